// Scenes of the badges and chips, the tab bar, the progress and activity
// indicators, the empty state and the guidance arrow.
#include "Gallery.h"

#include "kit/KitTheme.h"
#include "kit/widgets/AttentionBeacon.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/GuidanceArrow.h"
#include "kit/widgets/NowPlayingIndicator.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/TabBar.h"
#include "kit/widgets/WatchProgressChip.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace xui;

namespace {

// This helper and endRow() repeat those of ShowcaseScenes.cpp. The unnamed namespace gives each
// file its own copy, so a change made here does not reach the carousel and avatar scenes.
QVBoxLayout *pageLayout(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(22);
    return layout;
}

void endRow(QWidget *line)
{
    // The cast is unchecked and needed because QLayout has no addStretch(). Pass only a widget
    // whose layout is a QHBoxLayout, and only after its last child has been added.
    static_cast<QHBoxLayout *>(line->layout())->addStretch();
}

// A dark strip like the player's overlays, for widgets made for video.
QWidget *videoStrip(QWidget *parent, int margin = 12)
{
    auto *strip = new QWidget(parent);
    // The style sheet below selects by this name, which limits the background to the strip and
    // keeps it off the widgets placed inside. The two strings must stay equal.
    strip->setObjectName(QStringLiteral("VideoStrip"));
    // Lets the style sheet's background be painted for this bare QWidget.
    strip->setAttribute(Qt::WA_StyledBackground);
    // The sheet is passed as a function, not as finished text: the overlay colour is looked up in
    // theme::roles() whenever the function runs, so the result matches the theme of that moment.
    theme::applyThemedStyleSheet(strip, [] {
        return QStringLiteral("QWidget#VideoStrip { background: %1; border-radius: 8px; }")
            .arg(kit::qss(theme::roles()->overlayChromeBg));
    });
    // Callers add their widgets through this layout. buildEmptyStates() casts it back to
    // QHBoxLayout, so changing the type here would break that cast.
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(margin, margin, margin, margin);
    return strip;
}

// Rating pills painted the way item delegates paint them.
class DelegatePills : public QWidget
{
public:
    using QWidget::QWidget;
    // A bare QWidget has no size hint of its own, and the row could squeeze it to nothing. The 220
    // px cover three pills that start 70 px apart: the last begins at 140 and has 80 px left.
    QSize sizeHint() const override { return {220, 24}; }

protected:
    // paintAt() is called without any RatingBadge object, as an item delegate would do it. The
    // three values cover a fraction, a whole number and zero.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        RatingBadge::paintAt(&painter, QPointF(0, 1), 7.25);
        RatingBadge::paintAt(&painter, QPointF(70, 1), 9.0);
        RatingBadge::paintAt(&painter, QPointF(140, 1), 0.0);
    }
};

void buildBadges(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    // The order must match the values of Badge::Variant, because the loops below turn the index
    // straight into a variant. A new variant needs an entry here, one in the icon list and a
    // higher bound in both loops.
    const char *names[] = {"Neutral", "Accent", "Accent soft", "Success",
                           "Warning", "Danger", "Info",        "Contrast"};
    QWidget *plain = gallery::column(stage.page(), QStringLiteral("Badges: the eight variants"));
    QWidget *line = gallery::row(plain);
    for (int v = 0; v < 8; ++v) {
        auto *badge = new Badge(QString::fromLatin1(names[v]), Badge::Variant(v), line);
        badge->setObjectName(QStringLiteral("badge-%1").arg(v));
        line->layout()->addWidget(badge);
    }
    endRow(line);
    QWidget *iconLine = gallery::row(plain);
    // Runs parallel to the names above: icon v belongs to variant v, so entry 3, the check mark,
    // goes with Success.
    const char *icons[] = {":/icons/tv.svg",    ":/icons/star.svg", ":/icons/zap.svg",  ":/icons/check.svg",
                           ":/icons/clock.svg", ":/icons/x.svg",    ":/icons/info.svg", ":/icons/eye.svg"};
    for (int v = 0; v < 8; ++v) {
        auto *badge = new Badge(QString::fromLatin1(names[v]), Badge::Variant(v), iconLine);
        badge->setIcon(QString::fromLatin1(icons[v]));
        // The prefix differs from that of the first row, so the sixteen badges keep distinct
        // object names although both loops count from 0.
        badge->setObjectName(QStringLiteral("badge-icon-%1").arg(v));
        iconLine->layout()->addWidget(badge);
    }
    endRow(iconLine);

    QWidget *ratings =
        gallery::column(stage.page(), QStringLiteral("Rating pills: widget, fallback, delegate"));
    QWidget *ratingLine = gallery::row(ratings);
    auto *rating = new RatingBadge(ratingLine);
    rating->setObjectName(QStringLiteral("rating-badge"));
    // Two decimals, so the picture also shows how the badge shortens a rating for display.
    rating->setRating(6.84);
    ratingLine->layout()->addWidget(rating);
    auto *fallback = new RatingBadge(ratingLine);
    // A rating of 0 together with a second value is the case the column title calls the fallback.
    fallback->setRating(0, 8);
    ratingLine->layout()->addWidget(fallback);
    ratingLine->layout()->addWidget(new DelegatePills(ratingLine));
    endRow(ratingLine);

    QWidget *chips =
        gallery::column(stage.page(), QStringLiteral("Watch progress: 0 %, a third, 52 %, done"));
    QWidget *chipLine = gallery::row(chips);
    // Each position is set against a total of 7200. For instance, 3725 / 7200 is 0.517, the 52 %
    // of the column title, and 7200 reaches the total exactly, which is the finished case.
    const long long positions[] = {0, 1200, 3725, 7200};
    for (int i = 0; i < 4; ++i) {
        auto *chip = new WatchProgressChip(chipLine);
        chip->setObjectName(QStringLiteral("watch-chip-%1").arg(i));
        chip->setWatch(positions[i], 7200);
        chipLine->layout()->addWidget(chip);
    }
    endRow(chipLine);
    layout->addStretch();
}

gallery::Registration badges({QStringLiteral("badges-chips"), buildBadges, 450});

void buildTabs(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *packed = gallery::column(stage.page(), QStringLiteral("Packed tabs (second chosen)"));
    auto *tabs = new TabBar(packed);
    tabs->setObjectName(QStringLiteral("tabs-packed"));
    tabs->setTabs({QStringLiteral("Overview"), QStringLiteral("Added"), QStringLiteral("Removed"),
                   QStringLiteral("Changed")});
    // Chosen after setTabs(), when index 1 refers to an existing tab, here "Added".
    tabs->setCurrentIndex(1, false);
    packed->layout()->addWidget(tabs);

    QWidget *stretched = gallery::column(stage.page(), QStringLiteral("Stretched tabs, long label elided"));
    auto *wide = new TabBar(stretched);
    wide->setObjectName(QStringLiteral("tabs-stretched"));
    wide->setDistribution(TabBar::Distribution::Stretched);
    wide->setTabs({QStringLiteral("Audio"), QStringLiteral("Subtitles"),
                   QStringLiteral("A label far too long to fit into its share of the strip at all")});
    // Three tabs share 600 px, about 200 px each on average, which is too little for the last
    // label. The fixed width keeps that so however wide the page is.
    wide->setFixedWidth(600);
    stretched->layout()->addWidget(wide);

    QWidget *overlay = gallery::column(stage.page(), QStringLiteral("Over video"));
    QWidget *strip = videoStrip(overlay);
    auto *video = new TabBar(strip);
    video->setObjectName(QStringLiteral("tabs-overlay"));
    // The tab bar sits on the dark strip, so it is switched to its overlay surface; the two bars
    // above keep their default one.
    video->setSurface(TabBar::Surface::Overlay);
    video->setDistribution(TabBar::Distribution::Stretched);
    video->setTabs({QStringLiteral("Audio"), QStringLiteral("Subtitles"), QStringLiteral("Video")});
    // Index 2 is the last of the three tabs, so this scene shows the selection at the right end,
    // whereas the packed one shows it inside the strip.
    video->setCurrentIndex(2, false);
    strip->layout()->addWidget(video);
    overlay->layout()->addWidget(strip);
    layout->addStretch();
}

gallery::Registration tabs({QStringLiteral("tab-bar"), buildTabs, 50});

void buildProgress(gallery::Stage &stage)
{
    QVBoxLayout *layout = pageLayout(stage);
    QWidget *bars =
        gallery::column(stage.page(), QStringLiteral("Progress bars: 0, 35 %, 100 %, sweeping, 8 px"));
    // The two ends of the range and one value between them, so an empty and a completely filled
    // bar are both covered.
    const double values[] = {0.0, 0.35, 1.0};
    for (int i = 0; i < 3; ++i) {
        auto *bar = new ProgressBar(bars);
        bar->setObjectName(QStringLiteral("progress-%1").arg(i));
        // A bar starts out in its sweeping state: the sweep bar below gets no such call and
        // sweeps. Without this line the progress value would not be shown as a fixed bar.
        bar->setIndeterminate(false);
        bar->setProgress(values[i]);
        bars->layout()->addWidget(bar);
    }
    auto *sweep = new ProgressBar(bars);
    sweep->setObjectName(QStringLiteral("progress-sweep"));
    bars->layout()->addWidget(sweep);
    auto *thick = new ProgressBar(bars);
    thick->setIndeterminate(false);
    thick->setProgress(0.6);
    thick->setBarHeight(8);
    // The colour is read from the theme once, at this call. Unlike the style sheet function in
    // videoStrip(), it is not looked up again later.
    thick->setChunkColor(kit::color(theme::roles()->success));
    bars->layout()->addWidget(thick);

    QWidget *playing =
        gallery::column(stage.page(), QStringLiteral("Now playing: 16 x 11, 32 x 22, over video"));
    QWidget *line = gallery::row(playing);
    auto *small = new NowPlayingIndicator(line);
    small->setFixedSize(16, 11);
    line->layout()->addWidget(small);
    auto *large = new NowPlayingIndicator(line);
    // Exactly twice the size above in both directions, so the two indicators can be compared at
    // the same proportions.
    large->setFixedSize(32, 22);
    line->layout()->addWidget(large);
    // The smaller margin keeps the strip compact: around the 24 x 16 indicator it needs 40 x 32
    // px.
    QWidget *strip = videoStrip(line, 8);
    auto *onVideo = new NowPlayingIndicator(strip);
    onVideo->setFixedSize(24, 16);
    // The bars lie on the dark strip, so they take the theme's colour for text on overlays.
    onVideo->setBarColor(kit::color(theme::roles()->overlayText));
    strip->layout()->addWidget(onVideo);
    line->layout()->addWidget(strip);
    endRow(line);

    QWidget *beacons =
        gallery::column(stage.page(), QStringLiteral("Attention beacon: 52 px core, 20 px core"));
    QWidget *beaconLine = gallery::row(beacons);
    auto *beacon = new AttentionBeacon(beaconLine);
    beacon->setObjectName(QStringLiteral("beacon"));
    // The two beacons get different phases, 0.3 and 0.6, so that one picture shows two moments of
    // the animation.
    beacon->setPhase(0.3);
    beaconLine->layout()->addWidget(beacon);
    auto *smallBeacon = new AttentionBeacon(beaconLine);
    smallBeacon->setCoreDiameter(20);
    smallBeacon->setPhase(0.6);
    beaconLine->layout()->addWidget(smallBeacon);
    endRow(beaconLine);
    layout->addStretch();
}

gallery::Registration progress({QStringLiteral("progress-indicators"), buildProgress, 400});

void buildEmptyStates(gallery::Stage &stage)
{
    // A grid instead of pageLayout(): the top row holds the three sizes, the second row the video
    // strip across two columns and the arrow in the third.
    auto *layout = new QGridLayout(stage.page());
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setHorizontalSpacing(32);
    layout->setVerticalSpacing(24);
    // Used only for the object names, but the order still has to follow EmptyState::Size, since
    // the same index is cast to a size. Index 1 gives "empty-medium".
    const char *sizes[] = {"Small", "Medium", "Large"};
    for (int s = 0; s < 3; ++s) {
        // The large state (s == 2) gets no second text, so the scene also covers an empty state
        // that consists of icon and title alone.
        auto *state =
            new EmptyState(QStringLiteral(":/icons/search-x.svg"), QStringLiteral("No results"),
                           s == 2 ? QString() : QStringLiteral("Try another word or a shorter one."),
                           EmptyState::Size(s), stage.page());
        state->setObjectName(QStringLiteral("empty-%1").arg(QString::fromLatin1(sizes[s]).toLower()));
        layout->addWidget(state, 0, s, Qt::AlignCenter);
    }
    QWidget *strip = videoStrip(stage.page(), 24);
    auto *onVideo =
        new EmptyState(QStringLiteral(":/icons/tv.svg"), QStringLiteral("No channels in this group"),
                       QStringLiteral("Pick another group on the left."), EmptyState::Size::Medium, strip);
    onVideo->setObjectName(QStringLiteral("empty-video"));
    onVideo->setOnVideoCanvas();
    // With the 24 px margins on both sides, the strip becomes at least 408 px wide.
    onVideo->setMinimumWidth(360);
    // The cast gives access to the box layout's addWidget() with stretch and alignment; the one in
    // QLayout takes only the widget.
    static_cast<QHBoxLayout *>(strip->layout())->addWidget(onVideo, 0, Qt::AlignCenter);
    // Row 1, column 0, one row high and two columns wide, which leaves column 2 free for the
    // arrow.
    layout->addWidget(strip, 1, 0, 1, 2);
    auto *arrow = new GuidanceArrow(QStringLiteral("Add your first playlist here"), stage.page());
    arrow->setObjectName(QStringLiteral("guidance-arrow"));
    layout->addWidget(arrow, 1, 2, Qt::AlignRight | Qt::AlignTop);
}

gallery::Registration emptyStates({QStringLiteral("empty-state-guidance"), buildEmptyStates, 50});

} // namespace
