// The playlist account view on its General info tab, and the subtitle preview
// in three styles.
#include "Gallery.h"

#include "ui/settings/AccountView.h"
#include "ui/settings/SubtitlePreview.h"

#include <QVBoxLayout>

using namespace xui;

namespace {

// Builds two scenes from fixed sample data: an account view filled through one setContext() call,
// and three subtitle previews stacked in a column. Each build function installs a new layout on
// the stage's page, so the page must have been cleared of an earlier scene's layout first. The
// Registration objects at namespace scope hand the functions over at program start, and nothing is
// built until a scene is rendered.
void buildAccountView(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(24, 16, 24, 0);
    auto *view = new AccountView(stage.page());
    layout->addWidget(view);
    xtreamcodes::GeneralInformation info;
    info.userInfo.username = QStringLiteral("viewer");
    info.userInfo.password = QStringLiteral("s3cret-pw");
    info.userInfo.status = QStringLiteral("Active");
    // A fixed instant in UTC keeps the sample the same on every run and in every time zone.
    info.userInfo.expDate = QDateTime(QDate(2027, 3, 1), QTime(12, 0), Qt::UTC);
    info.userInfo.isTrial = false;
    info.userInfo.maxConnections = 2;
    info.userInfo.allowedOutputFormats = QList<QString>{QStringLiteral("ts"), QStringLiteral("m3u8")};
    info.serverInfo.url = QStringLiteral("provider.example");
    info.serverInfo.port = 80;
    info.serverInfo.timezone = QStringLiteral("Europe/Berlin");
    view->setContext(QStringLiteral("gallery_pl"), true, info, QStringLiteral("http://provider.example"));
}

gallery::Registration accountViewScene({QStringLiteral("account-view"), buildAccountView, 900});

void buildSubtitlePreviews(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(16);
    auto *plain = new SubtitlePreview(stage.page());
    auto *boxed = new SubtitlePreview(stage.page());
    // The settings are changed right after construction, before the preview is laid out or shown.
    // The plain preview is left at its defaults for comparison.
    boxed->settings.relFontSize = 12;
    boxed->settings.textColor = QColor(255, 230, 0);
    boxed->settings.backgroundOpacity = 140;
    auto *small = new SubtitlePreview(stage.page());
    small->settings.relFontSize = 20;
    small->settings.outlineThickness = 0;
    for (SubtitlePreview *preview : {plain, boxed, small})
        layout->addWidget(preview);
    layout->addStretch();
}

gallery::Registration subtitlePreviewScene({QStringLiteral("subtitle-preview"), buildSubtitlePreviews, 0});

} // namespace
