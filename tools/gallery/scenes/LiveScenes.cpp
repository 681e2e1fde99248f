// Scenes of the live views' painted parts: channel rows in every playback
// state on the application surface and over video, the now/next strip, the
// latency badge and the programme cards of the guide.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "storage/EpgProgrammeRow.h"
#include "ui/pages/live/EpgNowNextStrip.h"
#include "ui/pages/live/EpgProgrammeDelegate.h"
#include "ui/pages/live/EpgProgrammeModel.h"
#include "ui/pages/live/LatencyBadge.h"
#include "ui/pages/live/LiveChannelDelegate.h"
#include "ui/pages/live/LiveChannelRole.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

using namespace xui;
using namespace xui::LiveChannelRole;

namespace {

// Paints white bold letters on a 96 by 96 square of one colour, so a row can have a logo without
// loading an image. The font is sized in pixels, not points, which keeps the letters in proportion
// to the square whatever the screen's DPI.
QImage letterLogo(const QColor &color, const QString &letters)
{
    QImage image(96, 96, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so the fill has to come before any drawing.
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, letters);
    return image;
}

// One list per playback state: the row of stream `id` is the playing one.
QListWidget *channelList(QWidget *parent, bool onVideo, int activeId,
                         LiveChannelDelegate::PlaybackState state)
{
    // Builds a non-interactive list of three rows whose item data feeds the delegate. The caller
    // chooses the surface, which row is active and in which state.
    auto *list = new QListWidget(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setUniformItemSizes(true);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both the viewport fill and the style sheet background are turned off, so that the surface
    // behind the list shows between and under the rows.
    list->viewport()->setAutoFillBackground(false);
    list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; border: none; }"));
    // The list is the delegate's parent because setItemDelegate() does not take ownership; without
    // a parent the delegate would outlive the list.
    auto *delegate = new LiveChannelDelegate(list);
    delegate->view = list;
    delegate->onVideo = onVideo;
    list->setItemDelegate(delegate);
    // The clock is read once, so the times of all rows are offsets from the same instant.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    struct Row
    {
        const char *name;
        const char *programme;
        QColor color;
        const char *letters;
        bool favorite;
        bool direct;
    };
    // The flags and texts differ on purpose: the first row is a favourite, the second has a direct
    // source, and the third has neither logo nor programme. Null pointers mark what is absent. The
    // loop below and the fixed height both assume three rows, so a new row means changing those
    // too.
    const Row rows[] = {{"News 24", "Morning Briefing", QColor(0xc0392b), "N24", true, false},
                        {"Sports Arena HD", "Champions Magazine", QColor(0x2471a3), "SP", false, true},
                        {"Weather Now", nullptr, QColor(), nullptr, false, false}};
    for (int i = 0; i < 3; ++i) {
        auto *item = new QListWidgetItem(QString::fromLatin1(rows[i].name));
        // Ids count from 1 while the loop counts from 0, so an activeId of 2 means the row with
        // index 1.
        item->setData(StreamIdRole, i + 1);
        item->setData(NumRole, i + 1);
        item->setData(FavoriteRole, rows[i].favorite);
        item->setData(DirectSourceRole, rows[i].direct);
        if (rows[i].letters) {
            item->setData(LogoRole, letterLogo(rows[i].color, QString::fromLatin1(rows[i].letters)));
            item->setData(IconUrlRole, QStringLiteral("gallery://logo/%1/%2").arg(onVideo).arg(i));
        }
        // Without a programme all four programme roles stay unset, rather than being filled with
        // an empty title and zero times.
        if (rows[i].programme) {
            item->setData(HasProgrammeRole, true);
            item->setData(ProgrammeTitleRole, QString::fromLatin1(rows[i].programme));
            // The start moves back with each row while the stop stays the same, so the elapsed
            // shares differ. Row 0 started 600 s ago and lasts 1800 s, so a third has passed; row
            // 1 started 1200 s ago and lasts 2400 s, so half has passed.
            item->setData(ProgrammeStartRole, QVariant::fromValue<qint64>(now - 600 * (i + 1)));
            item->setData(ProgrammeStopRole, QVariant::fromValue<qint64>(now + 1200));
        }
        list->addItem(item);
    }
    delegate->setActiveChannel(activeId, state);
    // The height holds exactly three rows plus 4 pixels. With both scroll bars off, a smaller
    // height would cut off the last row with no sign of it.
    list->setFixedSize(300, 3 * LiveChannelDelegate::kRowHeight + 4);
    return list;
}

// The style sheet selects by object name, so the background and rounded corners apply to this
// widget and are not inherited by the lists placed in it. The style is passed as a function, which
// reads the theme colour whenever it runs.
QWidget *videoBackdrop(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("LiveVideoBackdrop"));
    strip->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(strip, [] {
        return QStringLiteral("QWidget#LiveVideoBackdrop { background: %1; border-radius: 12px; }")
            .arg(kit::qss(theme::roles()->overlayBase));
    });
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    return strip;
}

// Shows six lists, one per playback state: three on the application surface, three on the
// backdrop. The active id moves down a row from list to list, so each state also falls on a row
// with different content.
void buildChannelRows(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    QWidget *surface = gallery::column(stage.page(), QStringLiteral("Channel rows: playing, paused, error"));
    QWidget *line = gallery::row(surface);
    line->layout()->addWidget(channelList(line, false, 1, LiveChannelDelegate::Playing));
    line->layout()->addWidget(channelList(line, false, 2, LiveChannelDelegate::Paused));
    line->layout()->addWidget(channelList(line, false, 3, LiveChannelDelegate::Error));
    layout->addWidget(surface);
    QWidget *video = gallery::column(stage.page(), QStringLiteral("Over video: connecting, stopped, none"));
    QWidget *backdrop = videoBackdrop(video);
    backdrop->layout()->addWidget(channelList(backdrop, true, 1, LiveChannelDelegate::Connecting));
    backdrop->layout()->addWidget(channelList(backdrop, true, 2, LiveChannelDelegate::Stopped));
    // Row ids run from 1 to 3, so -1 matches none of them and no row is the active one.
    backdrop->layout()->addWidget(channelList(backdrop, true, -1, LiveChannelDelegate::None));
    video->layout()->addWidget(backdrop);
    layout->addWidget(video);
    layout->addStretch();
}

void buildNowNext(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(22);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QWidget *strips = gallery::column(stage.page(), QStringLiteral("Now/next strip: two lines, one line"));
    auto *two = new EpgNowNextStrip(strips);
    two->setFixedWidth(420);
    // The current programme runs from 1200 s ago to 1200 s ahead, so it is half over. The next one
    // starts at the very second it stops and lasts 300 s.
    two->setProgrammes({true, QStringLiteral("Morning Briefing"), now - 1200, now + 1200},
                       {true, QStringLiteral("Weather"), now + 1200, now + 1500});
    strips->layout()->addWidget(gallery::caption(strips, QStringLiteral("current and next")));
    strips->layout()->addWidget(two);
    auto *one = new EpgNowNextStrip(strips);
    one->setFixedWidth(420);
    // A stop of 0 goes with the missing stop time, and the empty braces give a default next
    // programme, which leaves the strip with one line.
    one->setProgrammes({true, QStringLiteral("Open-ended coverage without a stop time"), now - 600, 0}, {});
    strips->layout()->addWidget(gallery::caption(strips, QStringLiteral("current only, no stop")));
    strips->layout()->addWidget(one);
    layout->addWidget(strips);

    QWidget *badges = gallery::column(stage.page(), QStringLiteral("Latency badge: buffering, measured"));
    QWidget *line = gallery::row(badges);
    auto *buffering = new LatencyBadge(line, nullptr);
    // The badge is driven by calling its handlers directly, the state first and then the
    // percentage, since no player is passed to it.
    buffering->onStateChanged(1);
    buffering->onBufferingPercent(62.0f);
    line->layout()->addWidget(buffering);
    auto *measured = new LatencyBadge(line, nullptr);
    measured->onLatencyMeasured(850);
    line->layout()->addWidget(measured);
    layout->addWidget(badges);

    QWidget *cards =
        gallery::column(stage.page(), QStringLiteral("Programme cards: past with catch-up, on air, later"));
    auto *list = new QListView(cards);
    list->setFrameShape(QFrame::NoFrame);
    list->setFixedSize(620, 3 * EpgProgrammeDelegate::kRowHeight + 4);
    list->viewport()->setAutoFillBackground(false);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    // Neither setModel() nor setItemDelegate() takes ownership, so the list is made the parent of
    // both.
    auto *model = new EpgProgrammeModel(list);
    auto *delegate = new EpgProgrammeDelegate(list);
    // Marks the first card, the past programme, as hovered without needing a pointer over the
    // list.
    delegate->hoverRow = 0;
    model->setCatchup(true, 86400);
    auto programme = [](qint64 start, qint64 stop, const char *title, const char *description) {
        storage::EpgProgrammeRow row;
        row.startUtc = start;
        row.stopUtc = stop;
        row.title = QString::fromLatin1(title);
        row.description = QString::fromLatin1(description);
        return row;
    };
    // The three programmes follow each other without gaps: 90 to 30 minutes ago, 30 minutes ago to
    // 30 minutes ahead, then 30 to 60 minutes ahead. The same now is passed along, so the model's
    // idea of the current programme agrees with these times; the middle card is half over.
    model->setProgrammes(
        {programme(now - 5400, now - 1800, "Business Daily", "Markets, companies and the economy."),
         programme(now - 1800, now + 1800, "Morning Briefing",
                   "An hour of headlines, interviews and analysis from around the world, with the "
                   "latest on politics, business and culture, and a look at the papers."),
         programme(now + 1800, now + 3600, "Weather", "")},
        now, 0);
    list->setModel(model);
    list->setItemDelegate(delegate);
    cards->layout()->addWidget(list);
    layout->addWidget(cards);
    layout->addStretch();
}

// The registrations are objects at namespace scope, so their constructors run during program
// start-up. Nothing else here refers to the builders, so removing a registration drops its scene.
gallery::Registration channelRows({QStringLiteral("live-channel-rows"), buildChannelRows, 100});
gallery::Registration nowNext({QStringLiteral("live-now-next-guide"), buildNowNext, 100});

} // namespace
