// Scenes of the cards and controls drawn over the video besides the pickers:
// the action menu on each of its pages, the equaliser, the play/pause flash
// with the skip buttons, the resume and ended cards and the badge row. A
// painted picture stands in for the video, as in the other player scenes.
#include "Gallery.h"

#include "kit/widgets/Badge.h"
#include "kit/widgets/TabBar.h"
#include "player/ui/ActionRow.h"
#include "player/ui/EqualizerPanel.h"
#include "player/ui/PlayPauseFlash.h"
#include "player/ui/PlaybackBadgeRow.h"
#include "player/ui/PlayerActionMenu.h"
#include "player/ui/PlayerEndedOverlay.h"
#include "player/ui/ResumeOverlay.h"
#include "player/ui/SeekSkipButton.h"
#include "player/ui/VideoSettingsOverlay.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>

using namespace player;

namespace {

// A painted harbour at dusk in place of decoded video.
class Harbour : public QWidget
{
public:
    // setFixedSize() also resizes the widget at once. The builders rely on this: they read the
    // host's size to fit and centre cards before any layout has run.
    Harbour(QWidget *parent, QSize size)
        : QWidget(parent)
    {
        setFixedSize(size);
    }

protected:
    // Every coordinate is a fraction of the widget's size, so the picture keeps its composition in
    // tiles of different shapes. At 460 by 320 the sun is centred at 138, 153.6 with a radius of
    // 22.4.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(22, 38, 74));
        sky.setColorAt(0.5, QColor(196, 112, 86));
        sky.setColorAt(1, QColor(18, 24, 36));
        p.fillRect(rect(), sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 160));
        p.drawEllipse(QPointF(width() * 0.3, height() * 0.48), height() * 0.07, height() * 0.07);
        // The waterline curve stays between 0.58 and 0.66 of the height, below the sun's lower
        // edge at 0.55, so the two never touch. The lines to the bottom corners turn the curve
        // into an area, and filling closes the left side.
        QPainterPath sea;
        sea.moveTo(0, height() * 0.62);
        sea.cubicTo(width() * 0.4, height() * 0.58, width() * 0.6, height() * 0.66, width(), height() * 0.6);
        sea.lineTo(width(), height());
        sea.lineTo(0, height());
        p.fillPath(sea, QColor(14, 30, 48));
    }
};

// Puts the page's single horizontal layout in place, centred as a group. Builders call it first
// and pass the result to video() for each picture.
QHBoxLayout *tiles(gallery::Stage &stage)
{
    auto *row = new QHBoxLayout(stage.page());
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    row->setAlignment(Qt::AlignCenter);
    return row;
}

// Adds a picture to the row and returns it as the host for cards. The cards become its children
// and are not in any layout, so they have to be sized and moved by hand.
Harbour *video(gallery::Stage &stage, QHBoxLayout *row, QSize size)
{
    auto *v = new Harbour(stage.page(), size);
    row->addWidget(v, 0, Qt::AlignCenter);
    return v;
}

// The card takes its preferred size first, since the offsets are worked out from it. A card 200
// wide in a host 304 wide lands at x = 52. One larger than the host gets a negative offset and
// overhangs equally on both sides. The position is set once and does not follow later size
// changes.
void centreIn(QWidget *card, QWidget *host)
{
    card->adjustSize();
    card->move((host->width() - card->width()) / 2, (host->height() - card->height()) / 2);
    card->raise();
}

// Values first, then fitting to the host, showing and finally centring, because centring needs the
// card's filled and fitted size.
PlayerActionMenu *menuOn(QWidget *host)
{
    auto *menu = new PlayerActionMenu(host);
    menu->setRate(1.5f);
    menu->setTrackDelay(150, -1500);
    menu->fitToContainer(host->size());
    menu->showOverlay();
    centreIn(menu, host);
    return menu;
}

// Three menus start out the same; the second and third are then moved to another page through
// their own rows, so the scene takes the same path as a user's click.
void buildActionMenu(gallery::Stage &stage)
{
    QHBoxLayout *row = tiles(stage);
    const QSize size(304, 420);
    menuOn(video(stage, row, size));
    PlayerActionMenu *speed = menuOn(video(stage, row, size));
    // Calls clicked by name, without a mouse event. Within one thread the call is direct, so
    // whatever is connected directly has run before the next line. A renamed signal would fail
    // only at run time.
    QMetaObject::invokeMethod(speed->speedRow(), "clicked");
    PlayerActionMenu *delays = menuOn(video(stage, row, size));
    // The delay row is made available before it is clicked, so the click acts on a row that is in
    // use.
    delays->setTrackDelayAvailable(true);
    QMetaObject::invokeMethod(delays->trackDelayRow(), "clicked");
}

void buildActionMenuStates(gallery::Stage &stage)
{
    QHBoxLayout *row = tiles(stage);
    // A live stream: no speed choice.
    QWidget *live = video(stage, row, QSize(460, 560));
    PlayerActionMenu *menu = menuOn(live);
    menu->setSpeedAvailable(false);
    QWidget *full = video(stage, row, QSize(460, 560));
    auto *big = new PlayerActionMenu(full);
    // The scale is applied before fitting and centring, so that both work with the enlarged card.
    big->applyMetrics({1.1});
    big->setRate(1.0f);
    big->fitToContainer(full->size());
    big->showOverlay();
    centreIn(big, full);
    // A hovered row, as under the pointer.
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    // sendEvent() delivers at once and does not keep the event, so an event on the stack is fine
    // here. The real pointer is not moved.
    QCoreApplication::sendEvent(big->trackDelayRow(), &enter);
}

void buildEqualizer(gallery::Stage &stage)
{
    QHBoxLayout *row = tiles(stage);
    QWidget *v = video(stage, row, QSize(900, 600));
    auto *card = new VideoSettingsOverlay(v);
    // Ten frequencies are matched by position with the ten band gains below: 60 goes with 8.0 and
    // 16000 with 9.0. Keep the two lists equal in length.
    card->setEqualizerBandFrequencies({60, 170, 310, 600, 1000, 3000, 6000, 12000, 14000, 16000});
    card->setEqualizerPresets({QStringLiteral("Flat"), QStringLiteral("Classical"), QStringLiteral("Club"),
                               QStringLiteral("Dance"), QStringLiteral("Full bass")});
    card->syncEqualizerState(true, 6.0f, {8.0f, 6.5f, 3.0f, 0.0f, -2.0f, -4.0f, 1.0f, 5.0f, 7.5f, 9.0f});
    // An index outside the preset list: the gains above are a curve of their own and belong to
    // none of the five names.
    card->setEqualizerPresetIndex(-1);
    card->fitToContainer(v->size());
    card->show();
    // The tab is chosen before centring, so the card is measured with the page that is to be seen.
    // Indices count from 0, which makes this the fourth tab.
    card->tabBar()->setCurrentIndex(3, false);
    centreIn(card, v);
}

// Builds two tiles from one loop: small buttons with the flash at its start, then large buttons
// with the flash and the forward pulse stopped midway.
void buildCentreControls(gallery::Stage &stage)
{
    QHBoxLayout *row = tiles(stage);
    for (int i = 0; i < 2; ++i) {
        QWidget *v = video(stage, row, QSize(460, 340));
        const int side = i == 0 ? 56 : 72;
        auto *back = new SeekSkipButton(SeekSkipButton::Back, v);
        auto *forward = new SeekSkipButton(SeekSkipButton::Forward, v);
        back->setFixedSize(side, side);
        forward->setFixedSize(side, side);
        // The buttons sit above the middle by 8 per cent of the height, rounded down. In a tile
        // 340 high that is 27 pixels, so a 56 pixel button gets y = 142 - 27 = 115 and a 72 pixel
        // one 134 - 27 = 107.
        const int y = (v->height() - side) / 2 - int(v->height() * 0.08);
        back->move(23, y);
        // The button's own width is subtracted so that the right gap equals the left one, 23
        // pixels: x is 381 for the small button and 365 for the large.
        forward->move(v->width() - 23 - side, y);
        auto *flash = new PlayPauseFlash(v);
        flash->setLarge(i == 1);
        flash->flash(i == 0);
        // Setting the time and pausing freezes the animation on a chosen frame, which makes the
        // picture repeatable. The flash has to be started first, because Qt refuses to pause a
        // stopped animation.
        flash->animation()->setCurrentTime(i == 0 ? 0 : 120);
        flash->animation()->pause();
        flash->move((v->width() - flash->width()) / 2, (v->height() - flash->height()) / 2);
        if (i == 1) {
            // A chained skip in progress: 30 s forward, mid-pulse.
            forward->setSeconds(30);
            // Start, seek, pause, in this order: starting a stopped animation sets its time back
            // to the beginning, so a seek made earlier would be lost.
            forward->pulseAnimation()->start();
            forward->pulseAnimation()->setCurrentTime(120);
            forward->pulseAnimation()->pause();
        }
        back->show();
        forward->show();
    }
}

void buildResume(gallery::Stage &stage)
{
    QHBoxLayout *row = tiles(stage);
    QWidget *inlineVideo = video(stage, row, QSize(460, 320));
    auto *card = new ResumeOverlay(inlineVideo);
    card->fitToContainer(inlineVideo->size());
    // The first number is about 68 per cent of the second, while the other card gets 0 for both
    // and so covers the case without usable times.
    card->showFor(1834.5, 2700);
    centreIn(card, inlineVideo);
    QWidget *fullVideo = video(stage, row, QSize(460, 320));
    auto *big = new ResumeOverlay(fullVideo);
    big->applyMetrics({1.1});
    big->fitToContainer(fullVideo->size());
    big->showFor(0, 0);
    centreIn(big, fullVideo);
}

void buildEnded(gallery::Stage &stage)
{
    QHBoxLayout *row = tiles(stage);
    QWidget *inlineVideo = video(stage, row, QSize(460, 320));
    auto *card = new PlayerEndedOverlay(inlineVideo);
    card->fitToContainer(inlineVideo->size());
    card->show();
    centreIn(card, inlineVideo);
    // The same card in a host of 300 instead of 460 pixels, with equal height, so any difference
    // between the two comes from the width.
    QWidget *narrow = video(stage, row, QSize(300, 320));
    auto *small = new PlayerEndedOverlay(narrow);
    small->fitToContainer(narrow->size());
    small->show();
    centreIn(small, narrow);
}

void buildBadgeRow(gallery::Stage &stage)
{
    auto *column = new QVBoxLayout(stage.page());
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(24);
    column->setAlignment(Qt::AlignCenter);
    auto addRow = [&](const QString &audio, const QString &subtitle, const QString &rate) {
        auto *row = new PlaybackBadgeRow(stage.page());
        // The fixed width lines the rows up under each other, however many badges are visible in
        // them.
        row->setFixedWidth(600);
        // Each pair ties a badge of this row to its text, so one loop treats all three alike. An
        // empty text hides its badge: the second row below shows only the subtitle badge.
        for (auto [badge, text] :
             {std::pair{row->audioBadge(), audio}, std::pair{row->subtitleBadge(), subtitle},
              std::pair{row->rateBadge(), rate}}) {
            badge->setText(text);
            badge->setVisible(!text.isEmpty());
        }
        column->addWidget(row, 0, Qt::AlignCenter);
    };
    addRow(QStringLiteral("+250 ms"), QStringLiteral("-1.5 s"), QStringLiteral("1.5×"));
    addRow(QString(), QStringLiteral("+2 s"), QString());
    addRow(QString(), QString(), QStringLiteral("0.75×"));
    addRow(QString(), QString(), QString()); // nothing adjusted: empty, same height
}

// These objects are constructed at program start-up and are the only link to the builders above.
gallery::Registration actionMenuScene({QStringLiteral("player-card-action-menu"), buildActionMenu, 400});
gallery::Registration actionStatesScene({QStringLiteral("player-card-action-menu-states"),
                                         buildActionMenuStates, 100});
gallery::Registration equalizerScene({QStringLiteral("player-card-equalizer"), buildEqualizer, 100});
gallery::Registration centreScene({QStringLiteral("player-centre-controls"), buildCentreControls, 100});
gallery::Registration resumeScene({QStringLiteral("player-card-resume"), buildResume, 100});
gallery::Registration endedScene({QStringLiteral("player-card-ended"), buildEnded, 100});
gallery::Registration badgeScene({QStringLiteral("player-badge-row"), buildBadgeRow, 100});

} // namespace
