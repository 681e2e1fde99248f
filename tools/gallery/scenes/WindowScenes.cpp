// Scenes of the player's windows: the picture-in-picture window floating
// over a page that shows the placeholder in the player's place, the
// fullscreen host over a screen, and the multi-screen window's closing cover.
// The windows are embedded in the stage for the picture; a painted picture
// stands in for the video, which is not the point here.
#include "Gallery.h"

#include "kit/theme/Theme.h"
#include "kit/theme/ToColor.h"
#include "kit/widgets/Text.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/PipPlaceholder.h"
#include "player/ui/windows/PipWindow.h"
#include "player/ui/windows/StandbyOverlay.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Colour bars in place of decoded video.
class BarsStandIn : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor bars[] = {QColor(192, 192, 192), QColor(192, 192, 0), QColor(0, 192, 192),
                               QColor(0, 192, 0),     QColor(192, 0, 192), QColor(192, 0, 0),
                               QColor(0, 0, 192)};
        const int n = int(std::size(bars));
        for (int i = 0; i < n; ++i)
            p.fillRect(QRect(i * width() / n, 0, width() / n + 1, height() * 3 / 4), bars[i]);
        p.fillRect(QRect(0, height() * 3 / 4, width(), height() - height() * 3 / 4), QColor(16, 16, 24));
    }
};

// Turns a top-level window into a child of the stage, at a place.
template <typename Window> Window *embedded(QWidget *parent, const QRect &geometry)
{
    auto *window = new Window(nullptr);
    window->setParent(parent, Qt::Widget);
    window->setGeometry(geometry);
    auto *video = new BarsStandIn(window);
    window->setContent(video);
    window->show();
    video->show();
    return window;
}

void buildPip(gallery::Stage &stage)
{
    QWidget *page = stage.page();
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(24);
    auto *list = new QVBoxLayout;
    for (const char *name : {"News 24", "Sports One", "Cinema Classics", "Nature HD"})
        list->addWidget(new xui::Text(QString::fromLatin1(name), xui::Text::Variant::BodyLarge, page));
    list->addStretch(1);
    row->addLayout(list, 1);
    auto *placeholder = new player::PipPlaceholder(page);
    placeholder->setMinimumSize(480, 270);
    row->addWidget(placeholder, 3, Qt::AlignTop);
    // The floating window in the lower right corner, over the page.
    auto *pip = embedded<player::PipWindow>(
        page, QRect(gallery::Stage::kWidth - 448 - 33, gallery::Stage::kHeight - 252 - 33, 448, 252));
    pip->raise();
}

void buildFullscreen(gallery::Stage &stage)
{
    embedded<player::FullscreenWindow>(stage.page(), QRect(80, 40, 800, 450));
}

void buildStandby(gallery::Stage &stage)
{
    auto *cover = new player::StandbyOverlay(stage.page());
    cover->setGeometry(0, 0, gallery::Stage::kWidth, gallery::Stage::kHeight);
    cover->setOpacity(1.0);
    cover->setLogoScale(1.0);
    cover->show();
}

gallery::Registration pipScene({QStringLiteral("window-picture-in-picture"), buildPip, 100});
gallery::Registration fullscreenScene({QStringLiteral("window-fullscreen"), buildFullscreen, 50});
gallery::Registration standbyScene({QStringLiteral("window-multi-screen-closing"), buildStandby, 50});

} // namespace
