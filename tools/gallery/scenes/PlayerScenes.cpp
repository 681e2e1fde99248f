// Scenes of the player's chrome and cards over a stand-in for the video: the
// inline, fullscreen and multi-screen looks, each card open once, and the
// status overlays. No video is the point here, so a painted picture takes the
// place of the video surface.
#include "Gallery.h"

#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ToColor.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/TabBar.h"
#include "player/ui/CastOverlay.h"
#include "player/ui/EpisodePickerOverlay.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/PlayerTrackOverlay.h"
#include "player/ui/StatusOverlays.h"
#include "player/ui/StreamInfoOverlay.h"
#include "player/ui/VideoSettingsOverlay.h"
#include "player/ui/VlcSeekBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace player;

namespace {

// A painted evening landscape in place of decoded video.
class VideoStandIn : public QWidget
{
public:
    // The size is fixed from the start because the overlays are children placed by hand from
    // width(), height() and rect(). setFixedSize() also resizes the widget at once, so those
    // values are right before a layout has run, and no layout can stretch the picture later and
    // leave the overlays out of place.
    explicit VideoStandIn(QWidget *parent, QSize size)
        : QWidget(parent)
    {
        setFixedSize(size);
    }

protected:
    // The positions are fractions of the widget's size, so one drawing serves both an 800 by 450
    // picture and a 306 by 300 tile. The sky fills the whole rectangle first, and the sun and the
    // hills are painted over it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(28, 44, 84));
        sky.setColorAt(0.55, QColor(214, 118, 82));
        sky.setColorAt(1, QColor(40, 26, 30));
        p.fillRect(rect(), sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 214, 150));
        // Both radii come from the height, which keeps the sun round at any aspect ratio. At 800
        // by 450 its centre is (544, 225) and its radius 40.5.
        p.drawEllipse(QPointF(width() * 0.68, height() * 0.5), height() * 0.09, height() * 0.09);
        QPainterPath hills;
        hills.moveTo(0, height() * 0.66);
        hills.cubicTo(width() * 0.3, height() * 0.52, width() * 0.55, height() * 0.74, width(),
                      height() * 0.6);
        // The curve ends on the right edge, so the outline goes on through the two bottom corners,
        // and filling it closes the left side.
        hills.lineTo(width(), height());
        hills.lineTo(0, height());
        p.fillPath(hills, QColor(22, 20, 28));
    }
};

// Installs a layout on the page itself. A widget holds one layout, so a scene may call this once,
// and the scenes with a grid of tiles set their own layout instead.
QVBoxLayout *centred(gallery::Stage &stage)
{
    auto *layout = new QVBoxLayout(stage.page());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    return layout;
}

// Gives a scene its single picture in the middle of the page. The returned widget already has its
// final size, so callers can place children on it straight away.
VideoStandIn *standIn(gallery::Stage &stage, QSize size)
{
    auto *video = new VideoStandIn(stage.page(), size);
    centred(stage)->addWidget(video, 0, Qt::AlignCenter);
    return video;
}

// Lays a control bar along the bottom edge of the picture. The bar is in no layout, so its
// geometry is worked out here: the height depends on the options and on the fullscreen flag, and a
// bar 60 px high on a 450 px picture would start at y = 390. Callers set what differs between
// scenes, such as the position or the volume, on the returned bar.
PlayerControlBar *bar(QWidget *video, const ControlBarOptions &options, bool fullscreen)
{
    auto *b = new PlayerControlBar(options, video);
    b->setFullscreen(fullscreen);
    const int h = PlayerControlBar::barHeight(options, fullscreen);
    b->setGeometry(0, video->height() - h, video->width(), h);
    b->setAudioTracksAvailable(true);
    b->setSubtitleTracksAvailable(true);
    b->setPaused(false);
    b->show();
    return b;
}

// Lays the title strip along the top edge, with the title, an optional badge and the close button
// from left to right. The fullscreen look enlarges its parts by 1.25: the button's side goes from
// 36 to 45, its icon from 20 to 25, and the title's font is scaled by the same factor, so these
// values belong together.
TopChromeFrame *topBar(QWidget *video, const QString &title, const QString &badge, bool fullscreen, int alpha)
{
    auto *top = new TopChromeFrame(video);
    top->scrimAlpha = alpha;
    top->setGeometry(0, 0, video->width(), 164);
    auto *row = new QHBoxLayout(top);
    // The large bottom margin keeps the row in the upper part of the strip, while the strip itself
    // reaches further down over the picture. Outside fullscreen the row gets 164 - 112 = 52 px.
    row->setContentsMargins(fullscreen ? 52 : 20, fullscreen ? 14 : 0, fullscreen ? 44 : 12, 112);
    row->setSpacing(12);
    auto *label = new QLabel(title, top);
    QFont font = ui::type::titleStrong();
    // Scaling through pixelSize() needs a font that was sized in pixels, as one sized in points
    // reports -1 here.
    if (fullscreen)
        font.setPixelSize(qRound(font.pixelSize() * 1.25));
    label->setFont(font);
    label->setStyleSheet(
        QStringLiteral("color: %1;").arg(QString::fromLatin1(theme::roles()->overlayTextStrong)));
    // The title takes all the spare width, which pushes the badge and the close button to the
    // right edge.
    row->addWidget(label, 1);
    if (!badge.isEmpty()) {
        auto *b = new QLabel(badge, top);
        b->setFont(ui::type::labelSmall());
        // The fixed height goes with the 11 px corner radius below: half of 22 gives round ends.
        // Change both together.
        b->setFixedHeight(22);
        b->setAlignment(Qt::AlignCenter);
        // The accent is split into its channels because the style sheet adds an opacity of its own
        // to it.
        const QColor a = theme::toColor(theme::accentPalette().accent());
        b->setStyleSheet(
            QStringLiteral("QLabel {  color: #F2F4F7;  background: rgba(%1,%2,%3,0.60);  border: none;  "
                           "border-radius: 11px;  padding: 0 8px;}")
                .arg(a.red())
                .arg(a.green())
                .arg(a.blue()));
        row->addWidget(b, 0, Qt::AlignVCenter);
    }
    auto *close = new xui::IconButton(top);
    close->setChrome(xui::IconButton::Chrome::Overlay);
    close->setFixedSide(fullscreen ? 45 : 36);
    // The colour is given as a function, so the theme role is read when the button asks for it and
    // not at this point.
    close->setSvgIcon(QStringLiteral(":/icons/x.svg"), fullscreen ? 25 : 20,
                      [] { return theme::toColor(theme::roles()->overlayText); });
    row->addWidget(close);
    top->show();
    return top;
}

// Centres a card by its present size, so it has to come after the calls that fit, fill or show the
// card. A card of 400 by 300 on a 900 by 560 picture lands at (250, 130). raise() then puts it
// above its siblings.
void centreIn(QWidget *card, QWidget *video)
{
    card->move((video->width() - card->width()) / 2, (video->height() - card->height()) / 2);
    card->raise();
}

// Makes a track from the fields the scene cares about. The language may be empty, which the tracks
// scene uses for a track that does not tell its language.
AudioTrack track(int id, const QString &lang, bool selected = false)
{
    AudioTrack t;
    t.id = id;
    t.lang = lang;
    t.selected = selected;
    return t;
}

// Builds three seasons of ten episodes, with the same ten titles in each. An id is the season
// times 100 plus the episode number, so 204 is season 2, episode 4, and ids stay unique as long as
// a season has fewer than 100 episodes.
QList<PlaylistSeasonGroup> seasons()
{
    const char *titles[] = {"Arrival",    "The Long Road", "Low Tide",    "Signal Fire",    "Harbour Lights",
                            "Cold Front", "Glass Houses",  "Small Hours", "The Lighthouse", "Homecoming"};
    QList<PlaylistSeasonGroup> out;
    for (int s = 1; s <= 3; ++s) {
        PlaylistSeasonGroup g;
        g.label = QStringLiteral("Season %1").arg(s);
        // The episode number is also the index into the titles, less one, so this bound must not
        // exceed the number of titles.
        for (int e = 1; e <= 10; ++e)
            g.episodes.append({s * 100 + e, e, QString::fromLatin1(titles[e - 1])});
        out.append(g);
    }
    return out;
}

void buildInline(gallery::Stage &stage)
{
    QWidget *video = standIn(stage, QSize(800, 450));
    // The options are filled in by a lambda called on the spot, since they have to be complete
    // before the bar is made. Fields not named here keep their defaults.
    PlayerControlBar *b = bar(
        video,
        [] {
            ControlBarOptions o;
            o.showStop = true;
            o.showCast = true;
            o.showPip = true;
            o.barScrimAlpha = 235;
            return o;
        }(),
        false);
    b->setSeekMode(SeekMode::Dvr);
    b->setDvr(7200, 95, 1260);
    b->setVolume(80);
}

// Shows an episode in the middle of a season: the title names episode 5, so the two pills in the
// bar's extra row lead to episodes 4 and 6. These texts are plain strings and have to be kept in
// step by hand.
void buildFullscreen(gallery::Stage &stage)
{
    QWidget *video = standIn(stage, QSize(gallery::Stage::kWidth, gallery::Stage::kHeight));
    topBar(video, QStringLiteral("Harbour Lights · S02E05"), QString(), true, 245);
    ControlBarOptions o;
    o.showStop = true;
    o.showCast = true;
    o.showPip = true;
    o.listShowsEpisodes = true;
    o.prevNextInFullscreen = true;
    PlayerControlBar *b = bar(video, o, true);
    b->setDuration(2700);
    b->setPosition(1834.5);
    // The row starts without a parent and is handed to the bar by setAccessory() further down,
    // once its pills are styled.
    auto *row = new QWidget;
    row->setFixedHeight(26);
    auto *prev = new QPushButton(QStringLiteral("Episode 4"), row);
    auto *next = new QPushButton(QStringLiteral("Episode 6"), row);
    const QColor a = theme::toColor(theme::accentPalette().accent());
    for (QPushButton *pill : {prev, next}) {
        QFont f = ui::type::labelSmall();
        f.setPixelSize(qRound(f.pixelSize() * 1.25));
        pill->setFont(f);
        // Half of this height is the 13 px corner radius in the style below, which gives the pill
        // round ends.
        pill->setFixedHeight(26);
        pill->setStyleSheet(QStringLiteral("QPushButton {  background: rgba(%1,%2,%3,0.320);  border: none;  "
                                           "border-radius: 13px;  padding: 0 12px;  color: #F2F4F7;}")
                                .arg(a.red())
                                .arg(a.green())
                                .arg(a.blue()));
        // No layout sizes the pills, so each takes the width its text needs. This has to follow
        // the font and the style sheet, because both change that width.
        pill->adjustSize();
    }
    b->setAccessory(row);
    row->show();
    b->setEpisodesAvailable(true);
    // The pills are placed from the row's width, so the row is resized first. On a row of 1000 px
    // the left pill starts at 80, and a right pill 100 px wide starts at 820 and ends at 920. The
    // places are fixed and would not follow a later resize.
    row->resize(b->width() - 96, 26);
    prev->move(int(row->width() * 0.08), 0);
    next->move(row->width() - int(row->width() * 0.08) - next->width(), 0);
}

// Four small players in two rows of two, each with its own top strip and control bar. The tiles
// are fixed in size, so the grid needs 2 * 456 + 8 + 32 = 952 px across and 2 * 300 + 8 + 32 = 640
// px down.
void buildMultiScreen(gallery::Stage &stage)
{
    auto *grid = new QGridLayout(stage.page());
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(8);
    const char *names[] = {"News 24", "Sports One", "Cinema Classics", "Nature HD"};
    for (int i = 0; i < 4; ++i) {
        auto *video = new VideoStandIn(stage.page(), QSize(456, 300));
        // The index runs along the rows: tile 2 goes to row 1, column 0. The badge shows the index
        // plus one.
        grid->addWidget(video, i / 2, i % 2);
        topBar(video, QString::fromLatin1(names[i]), QString::number(i + 1), false, 235);
        ControlBarOptions o;
        o.showRestart = true;
        o.showStop = true;
        o.showSettings = false;
        o.showSeekRow = false;
        o.barScrimAlpha = 235;
        PlayerControlBar *b = bar(video, o, false);
        if (i != 0) { // a muted tile shows volume 0, as the player sets it
            b->setMuted(true);
            b->setVolume(0);
        }
    }
}

// The track ids run on across both lists, so no audio track shares an id with the subtitle track.
// The card gets its tracks first, is then fitted and shown on the audio side, and is centred last.
void buildTracks(gallery::Stage &stage)
{
    QWidget *video = standIn(stage, QSize(900, 560));
    auto *card = new PlayerTrackOverlay(video);
    card->setAudioTracks(
        {track(1, QStringLiteral("eng"), true), track(2, QStringLiteral("ger")), track(3, QString())});
    card->setSubtitleTracks({track(4, QStringLiteral("fre"))});
    card->fitToContainer(video->size());
    card->showFor(PlayerTrackOverlay::Audio);
    centreIn(card, video);
}

void buildStreamInfo(gallery::Stage &stage)
{
    QWidget *video = standIn(stage, QSize(900, 560));
    auto *card = new StreamInfoOverlay(video);
    card->setIdentity(StreamInfoOverlay::Live, QStringLiteral("News 24 HD"),
                      QStringLiteral("http://provider.example:8080/live/viewer/secret/1201.ts?token=abc"));
    TrackInfo v;
    v.type = 1;
    v.codec = QStringLiteral("H264 - MPEG-4 AVC (part 10)");
    v.width = 1920;
    v.height = 1080;
    v.sarNum = v.sarDen = 1;
    // The rate is kept as a fraction: 30000 / 1001 is about 29.97 frames a second, which a whole
    // number could not express.
    v.frameRateNum = 30000;
    v.frameRateDen = 1001;
    TrackInfo au;
    au.type = 0;
    au.codec = QStringLiteral("MPEG AAC Audio");
    au.channels = 2;
    au.sampleRate = 48000;
    card->updateTracks({v, au});
    // The counters are made to agree with each other: 18234 pictures shown and 3 lost make 18237,
    // just under the 18240 decoded. Keep them plausible when changing one.
    StatsSnapshot s;
    s.valid = true;
    s.inputBitrate = 0.62f;
    s.demuxBitrate = 0.58f;
    s.bufferPercent = 100;
    s.displayedPictures = 18234;
    s.lostPictures = 3;
    s.decodedVideo = 18240;
    s.decodedAudio = 28500;
    s.readBytes = 412345678;
    s.demuxCorrupted = 0;
    s.demuxDiscontinuity = 1;
    card->updateStats(s);
    card->updatePlaybackStatus(StreamInfoOverlay::Playing);
    card->fitToContainer(video->size());
    card->showOverlay();
    // The card is fitted again now that it is visible, so centreIn() works with the size it has on
    // screen.
    card->fitToContainer(video->size());
    centreIn(card, video);
}

void buildCast(gallery::Stage &stage)
{
    QWidget *video = standIn(stage, QSize(900, 560));
    auto *card = new CastOverlay(video);
    card->setDevices({QStringLiteral("Living Room TV"), QStringLiteral("Bedroom Chromecast"),
                      QStringLiteral("Kitchen Display")});
    // The connected name repeats an entry of the device list letter for letter. Change both
    // together.
    card->setConnectedDevice(QStringLiteral("Living Room TV"));
    card->fitToContainer(video->size());
    card->showOverlay();
    centreIn(card, video);
}

void buildVideoSettings(gallery::Stage &stage)
{
    QWidget *video = standIn(stage, QSize(900, 560));
    auto *card = new VideoSettingsOverlay(video);
    card->setAspectValue(QStringLiteral("16:9"));
    card->fitToContainer(video->size());
    card->show();
    card->flashSaved();
    centreIn(card, video);
}

// Shows the same card as the scene above with its second tab open and some values moved from where
// they start.
void buildVideoSettingsPicture(gallery::Stage &stage)
{
    QWidget *video = standIn(stage, QSize(900, 560));
    auto *card = new VideoSettingsOverlay(video);
    card->setAdjustValues({{2, 1.2}, {1, 1.0}, {4, 1.6}, {5, 0.9}});
    card->fitToContainer(video->size());
    card->show();
    // The signal is emitted by hand to run what is connected to a change of tab, as if the tab
    // with index 1 had been chosen. The emit by itself does not change the tab bar's own state.
    emit card->tabBar()->currentChanged(1);
    centreIn(card, video);
}

void buildEpisodes(gallery::Stage &stage)
{
    QWidget *video = standIn(stage, QSize(gallery::Stage::kWidth, gallery::Stage::kHeight));
    auto *picker = new EpisodePickerOverlay(video);
    picker->applyMetrics({1.1});
    picker->setSeasons(seasons());
    // This id comes from the numbering in seasons(): season 2, episode 4. The button below
    // therefore offers episode 5.
    picker->setCurrentEpisode(204);
    picker->showPicker();
    auto *next = new AutoNextButton(video);
    QFont f = ui::type::labelSmall();
    f.setPixelSize(qRound(f.pixelSize() * 1.25));
    next->setFont(f);
    next->setFixedHeight(32);
    next->setText(QStringLiteral("Next episode 5"));
    next->setStyleSheet(
        QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0 12px;  "
                       "color: #ffffff;}"));
    // The button's height goes into its position, so it gets its size before the move. With the
    // fixed 32 px its top lies 92 px above the bottom edge.
    next->adjustSize();
    next->move(40, video->height() - next->height() - 60);
    next->show();
}

// Puts six states side by side, three to a row, each on a tile of its own. The overlays are
// children of their tiles and take their place from the tile's fixed size, so they can be set up
// before the grid has placed anything. Code below picks tiles by index, in the order they were
// added.
void buildStatus(gallery::Stage &stage)
{
    auto *grid = new QGridLayout(stage.page());
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(8);
    QList<QWidget *> tiles;
    for (int i = 0; i < 6; ++i) {
        auto *video = new VideoStandIn(stage.page(), QSize(306, 300));
        grid->addWidget(video, i / 3, i % 3);
        tiles.append(video);
    }
    // Idle logo over black.
    auto *black = new QWidget(tiles[0]);
    black->setGeometry(tiles[0]->rect());
    black->setStyleSheet(QStringLiteral("background: #000000;"));
    // Made after the black cover, so it is stacked above it. Siblings lie in the order in which
    // they are created.
    auto *logo = new PlayerIdleLogo(tiles[0]);
    logo->setGeometry(tiles[0]->rect());
    auto *spinner = new BufferingOverlay(tiles[1]);
    spinner->setFixedSize(50, 50);
    // Centred by hand from the tile's size, which gives (128, 125). The numbers repeat the size
    // given to the tiles above.
    spinner->move((306 - 50) / 2, (300 - 50) / 2);
    spinner->show();
    auto *poster = new PlayerPosterOverlay(tiles[2]);
    QImage backdrop(640, 360, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image goes to the poster. A new QImage has
        // undefined pixels, so the fill has to cover all of it.
        QPainter p(&backdrop);
        QLinearGradient g(0, 0, 640, 360);
        g.setColorAt(0, QColor(40, 90, 120));
        g.setColorAt(1, QColor(200, 160, 90));
        p.fillRect(backdrop.rect(), g);
    }
    poster->setBackdrop(backdrop);
    poster->setGeometry(tiles[2]->rect());
    poster->show();
    auto *error = new PlayerErrorOverlay(tiles[3]);
    error->fitToContainer(tiles[3]->size());
    error->showError(
        QStringLiteral("Could not play stream"),
        QStringLiteral("The stream's server sent the player on to an address on the local network link, "
                       "which the player does not follow, so the stream was not opened."));
    // Centring waits until the text is set, because the text can change the card's size. The
    // notice below follows the same order.
    centreIn(error, tiles[3]);
    auto *notice = new PlayerNoticeOverlay(tiles[4]);
    notice->fitToContainer(tiles[4]->size());
    notice->showNotice(QStringLiteral(":/icons/cast.svg"), QStringLiteral("Casting is off"),
                       QStringLiteral("Turn on Chromecast in Settings, then restart the app."),
                       theme::toColor(theme::accentPalette().accent()));
    centreIn(notice, tiles[4]);
    auto *cast = new QWidget(tiles[5]);
    cast->setObjectName(QStringLiteral("CastStatus"));
    // Lets the widget paint the background from its style sheet. The rule names the object, so the
    // panel colour does not spread to the labels inside.
    cast->setAttribute(Qt::WA_StyledBackground);
    cast->setStyleSheet(QStringLiteral("QWidget#CastStatus { background: %1; }")
                            .arg(QString::fromLatin1(theme::roles()->overlayPanelBg)));
    cast->setGeometry(tiles[5]->rect());
    auto *layout = new QVBoxLayout(cast);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(16);
    auto *icon = new QLabel(cast);
    icon->setPixmap(svg::tinted(QStringLiteral(":/icons/cast.svg"), QColor(0xF2, 0xF4, 0xF7), QSize(56, 56)));
    layout->addWidget(icon, 0, Qt::AlignCenter);
    auto *text = new QLabel(QStringLiteral("Casting to Living Room TV"), cast);
    text->setFont(ui::type::titleMedium());
    text->setStyleSheet(QStringLiteral("QLabel { color: #F2F4F7; background: transparent; }"));
    layout->addWidget(text, 0, Qt::AlignCenter);
}

// These objects are the one way to the build functions above, which have internal linkage and are
// passed on as pointers when static objects are initialised. A new scene needs its own object
// here, with a name that differs from the others.
gallery::Registration inlineScene({QStringLiteral("player-inline"), buildInline, 100});
gallery::Registration fullscreenScene({QStringLiteral("player-fullscreen"), buildFullscreen, 100});
gallery::Registration multiScene({QStringLiteral("player-multi-screen"), buildMultiScreen, 100});
gallery::Registration tracksScene({QStringLiteral("player-card-tracks"), buildTracks, 100});
gallery::Registration infoScene({QStringLiteral("player-card-stream-info"), buildStreamInfo, 100});
gallery::Registration castScene({QStringLiteral("player-card-cast"), buildCast, 100});
gallery::Registration settingsScene({QStringLiteral("player-card-video-settings"), buildVideoSettings, 100});
gallery::Registration pictureScene({QStringLiteral("player-card-video-picture"), buildVideoSettingsPicture,
                                    100});
gallery::Registration episodesScene({QStringLiteral("player-card-episodes"), buildEpisodes, 500});
gallery::Registration statusScene({QStringLiteral("player-status-overlays"), buildStatus, 300});

} // namespace
