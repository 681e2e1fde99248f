// The actions that leave the page's player for a window or a dialog: the
// trailer, the stream report and the scene preview.
#include "ui/pages/detail/DetailPage.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/widgets/IconButton.h"
#include "session/PlaylistSession.h"
#include "ui/dialogs/SceneCountMenu.h"
#include "ui/dialogs/ScenePreviewDialog.h"
#include "ui/dialogs/StreamProbeDialog.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/TrailerWindow.h"

#include <QPointer>

namespace xui {

// Opens the trailer, the stream report and the scene preview for the title held by the content
// panel, and does nothing while what they need is missing. The report and the preview build the
// movie's stream URL through the session first; an empty URL is logged and shown as a failure, and
// no dialog appears. The count picked in the menu goes to openScenePreview(), and a scene chosen
// there comes back as a start position for startMoviePlayback().
void DetailPage::openTrailer()
{
    if (m_trailerUrl.isEmpty() || !m_contentPanel)
        return;
    auto *window = new TrailerWindow(this->window());
    window->open(m_trailerUrl, m_contentPanel->row().name);
}

void DetailPage::openStreamInfo()
{
    if (!m_session || !m_contentPanel)
        return;
    const storage::ContentRow row = m_contentPanel->row();
    const QString url = m_session->buildStreamUrl(row, app::StreamKind::Movie);
    if (url.isEmpty()) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("stream info url build failed name=%1").arg(util::logValue(row.name));
        showUrlBuildFailure(row.name);
        return;
    }
    auto *dialog = new StreamProbeDialog(url, row.name, this);
    dialog->exec();
    dialog->deleteLater();
}

void DetailPage::showSceneCountMenu()
{
    qCDebug(lcUi) << "scene preview menu opened";
    // The callback runs when a count is picked, by which time the page may be gone; the guarded
    // pointer turns that case into a no-op.
    QPointer<DetailPage> guard(this);
    SceneCountMenu::popupAbove(m_scenePreviewButton, [guard](int chosen) {
        if (guard)
            guard->openScenePreview(chosen);
    });
}

void DetailPage::openScenePreview(int count)
{
    if (!m_session || !m_contentPanel)
        return;
    const storage::ContentRow row = m_contentPanel->row();
    const QString url = m_session->buildStreamUrl(row, app::StreamKind::Movie);
    if (url.isEmpty()) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("scene preview url build failed name=%1").arg(util::logValue(row.name));
        showUrlBuildFailure(row.name);
        return;
    }
    auto *dialog = new ScenePreviewDialog(url, row.name, count, this);
    const int result = dialog->exec();
    const qint64 positionMs = dialog->selectedPositionMs();
    dialog->deleteLater();
    // Other results or a negative position leave playback as it is. The dialog gives milliseconds
    // and the player start takes seconds, so 90500 becomes 90.5.
    if (result == 1 && positionMs >= 0)
        startMoviePlayback(double(positionMs) / 1000.0, true);
}

} // namespace xui
