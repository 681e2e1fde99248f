/*
 * Builds the bar of playback controls along the bottom of the player and keeps its look in step
 * with the state it is told about. Clicks and drags leave as signals, while the setters bring
 * state back in and redraw just the parts concerned. Icons, sizes, margins and visibility are
 * worked out from the stored flags and the fullscreen look, so each setter stores its flag before
 * calling a refresh helper. The configuration decides whether the seek row and the restart and
 * stop buttons are created at all, so code touching them has to allow for null. The seek labels
 * follow the current seek mode, and a drag in progress takes precedence over position updates.
 */
#include "player/ui/PlayerControlBar.h"

#include "core/i18n/Language.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/PlayerTokens.h"
#include "player/ui/VlcSeekBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace player {

namespace {

// Each button carries its icon path and primary flag as dynamic properties, so refreshButtonIcon()
// can rebuild the icon later from the button alone.
const char *const kIconProperty = "iconResource";
const char *const kPrimaryProperty = "isPrimary";

QString icon(const char *name)
{
    return QStringLiteral(":/icons/") + QLatin1String(name) + QStringLiteral(".svg");
}

// The "/vidstack/" folder in the path does more than locate the file: refreshButtonIcon() looks
// for it to choose the icon size. Moving an icon between the two folders therefore changes how
// large it is drawn.
QString vidstack(const char *name)
{
    return QStringLiteral(":/icons/vidstack/") + QLatin1String(name) + QStringLiteral(".svg");
}

// std::round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(double v)
{
    return static_cast<int>(std::round(v));
}

} // namespace

// These are the same numbers as the left and right margins set in the constructor and in
// setFullscreen(), so all three places have to change together.
int controlBarSideMargin(bool fullscreen)
{
    return fullscreen ? 48 : 16;
}

// The inline 180 is the sum of the layout: 6 top margin, 112 top area, 4 spacing, 40 for the
// primary button and 18 bottom margin. The seek row adds 32, giving 212 inline and 246 in
// fullscreen. The height is fixed, so a change to any of those parts has to be carried over here.
int PlayerControlBar::barHeight(const Config &config, bool fullscreen)
{
    return (fullscreen ? 214 : 180) + (config.showSeekRow ? 32 : 0);
}

PlayerControlBar::PlayerControlBar(QWidget *parent)
    : PlayerControlBar(Config(), parent)
{}

PlayerControlBar::PlayerControlBar(const Config &config, QWidget *parent)
    : QFrame(parent)
    , m_config(config)
{
    setObjectName(QStringLiteral("PlayerControlBar"));
    setFixedHeight(barHeight(m_config, false));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The bar paints its own gradient in paintEvent(), so both the styled background and the
    // automatic fill stay off and the video can show through the upper part.
    setAttribute(Qt::WA_StyledBackground, false);
    setAutoFillBackground(false);
    m_scrimAlpha = m_config.barScrimAlpha;

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(16, 6, 16, 18);
    m_mainLayout->setSpacing(4);
    m_topArea = new QWidget(this);
    m_topArea->setFixedHeight(112);
    m_topArea->setAttribute(Qt::WA_TranslucentBackground);
    m_topArea->setAutoFillBackground(false);
    m_topLayout = new QHBoxLayout(m_topArea);
    m_topLayout->setContentsMargins(0, 0, 0, 8);
    m_topLayout->setSpacing(0);
    m_topLayout->setAlignment(Qt::AlignBottom);
    m_mainLayout->addWidget(m_topArea);

    // Without the seek row its labels, seek bar and Go Live button are never created, which is why
    // the seek methods test for null before they touch them.
    if (m_config.showSeekRow) {
        m_seekRow = new QWidget(this);
        m_seekRow->setAttribute(Qt::WA_TranslucentBackground);
        m_seekRow->setAutoFillBackground(false);
        auto *row = new QHBoxLayout(m_seekRow);
        row->setContentsMargins(0, 4, 0, 2);
        row->setSpacing(8);
        m_elapsedLabel = new QLabel(QStringLiteral("00:00"), m_seekRow);
        m_elapsedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_seekBar = new VlcSeekBar(m_seekRow);
        m_seekBar->setFixedHeight(20);
        m_seekBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_seekBar->setEnabled(false);
        m_durationLabel = new QLabel(QStringLiteral("00:00"), m_seekRow);
        m_goLiveButton = new QPushButton(m_seekRow);
        m_goLiveButton->hide();
        for (QLabel *label : {m_elapsedLabel, m_durationLabel})
            theme::applyThemedStyleSheet(label,
                                         [] { return QStringLiteral("color: %1;").arg(tok::timeText()); });
        // Both labels have to exist by now, because the helper sets the font and the fixed width
        // on the pair.
        applyTimeLabelFont();
        row->addWidget(m_elapsedLabel);
        row->addWidget(m_seekBar, 1);
        row->addWidget(m_durationLabel);
        row->addWidget(m_goLiveButton);
        m_mainLayout->addWidget(m_seekRow);

        m_goLiveButton->setCursor(Qt::PointingHandCursor);
        m_goLiveButton->setFocusPolicy(Qt::NoFocus);
        m_goLiveButton->setFixedHeight(20);
        m_goLiveButton->setFont(ui::type::labelLarge());
        // The style sheet contains colours already resolved to hex text, so it has to be built
        // again when the appearance changes; the callback registered next does that.
        styleGoLive();
        theme::connectAppearance(m_goLiveButton, [this] { styleGoLive(); });
        connect(m_goLiveButton, &QPushButton::clicked, this, &PlayerControlBar::goLiveClicked);

        // The elapsed label follows the handle during a drag. setPosition() ignores playback
        // updates in that time, so this is what keeps the label current.
        connect(m_seekBar, &VlcSeekBar::sliderMoved, this, [this](double s) {
            m_elapsedLabel->setText(scrubLabel(s));
            emit seekMoved(s);
        });
        connect(m_seekBar, &VlcSeekBar::sliderReleased, this, &PlayerControlBar::seekReleased);
    }

    m_buttonRow = new QWidget(this);
    m_buttonRowLayout = new QHBoxLayout(m_buttonRow);
    m_buttonRowLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonRowLayout->setSpacing(0);

    // The tool tips are left empty here and filled by retranslateUi() at the end of the
    // constructor, which also runs again on a language change.
    m_prevButton = makeIconButton(vidstack("previous"), QString(), false);
    m_playButton = makeIconButton(vidstack("play"), QString(), true);
    m_nextButton = makeIconButton(vidstack("next"), QString(), false);
    if (m_config.showRestart)
        m_restartButton = makeIconButton(vidstack("replay"), QString(), false);
    if (m_config.showStop)
        m_stopButton = makeIconButton(vidstack("stop"), QString(), false);
    m_muteButton = makeIconButton(vidstack("volume-high"), QString(), false);

    m_volumeSlider = new VlcSeekBar(this);
    m_volumeSlider->configureAsVolume(125, 100);
    m_volumeSlider->setFixedSize(98, 20);
    m_volumeSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The percentage bubble belongs to no layout; the drag handler below positions it by hand. It
    // lets mouse events through so that it can't take the pointer from what lies beneath it.
    m_volumeLabel = new QLabel(this);
    m_volumeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_volumeLabel->setAlignment(Qt::AlignCenter);
    m_volumeLabel->setFont(ui::type::labelSmall());
    m_volumeLabel->hide();
    theme::applyThemedStyleSheet(m_volumeLabel, [] {
        return QStringLiteral(
                   "QLabel { background: %1; color: %2; border-radius: %3px; padding: %4px %5px; }")
            .arg(tok::bubble(), tok::textPrimary())
            .arg(4)
            .arg(2)
            .arg(8);
    });

    m_audioTrackButton = makeIconButton(vidstack("language"), QString(), false);
    m_subtitleTrackButton = makeIconButton(vidstack("subtitles"), QString(), false);
    m_castButton = makeIconButton(icon("cast"), QString(), false);
    m_rateButton = makeIconButton(icon("gauge"), QString(), false);
    m_infoButton = makeIconButton(vidstack("info"), QString(), false);
    m_menuButton = makeIconButton(vidstack("settings"), QString(), false);
    m_listButton = makeIconButton(icon("list-video"), QString(), false);
    m_pipButton = makeIconButton(icon("picture-in-picture"), QString(), false);
    m_fullscreenButton = makeIconButton(vidstack("fullscreen"), QString(), false);

    // Adding a button to this layout moves it from the bar to the button row as its parent. A
    // hidden button gives up its own width, but the fixed spacings around it stay.
    QHBoxLayout *r = m_buttonRowLayout;
    r->addWidget(m_prevButton);
    r->addSpacing(8);
    if (m_restartButton) {
        r->addWidget(m_restartButton);
        r->addSpacing(8);
    }
    r->addWidget(m_playButton);
    if (m_stopButton) {
        r->addSpacing(8);
        r->addWidget(m_stopButton);
    }
    r->addSpacing(8);
    r->addWidget(m_nextButton);
    r->addStretch(1);
    r->addWidget(m_muteButton);
    r->addSpacing(2);
    r->addWidget(m_volumeSlider);
    r->addSpacing(8);
    r->addWidget(m_audioTrackButton);
    r->addSpacing(4);
    r->addWidget(m_subtitleTrackButton);
    r->addSpacing(4);
    r->addWidget(m_castButton);
    r->addSpacing(4);
    r->addWidget(m_pipButton);
    r->addSpacing(4);
    r->addWidget(m_listButton);
    r->addSpacing(4);
    r->addWidget(m_menuButton);
    r->addSpacing(4);
    r->addWidget(m_fullscreenButton);

    connect(m_prevButton, &QPushButton::clicked, this, &PlayerControlBar::previousClicked);
    connect(m_playButton, &QPushButton::clicked, this, &PlayerControlBar::playPauseClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &PlayerControlBar::nextClicked);
    if (m_restartButton)
        connect(m_restartButton, &QPushButton::clicked, this, &PlayerControlBar::restartClicked);
    if (m_stopButton)
        connect(m_stopButton, &QPushButton::clicked, this, &PlayerControlBar::stopClicked);
    connect(m_muteButton, &QPushButton::clicked, this, &PlayerControlBar::muteToggled);
    connect(m_audioTrackButton, &QPushButton::clicked, this, &PlayerControlBar::audioTracksClicked);
    connect(m_subtitleTrackButton, &QPushButton::clicked, this, &PlayerControlBar::subtitleTracksClicked);
    connect(m_castButton, &QPushButton::clicked, this, &PlayerControlBar::castClicked);
    connect(m_rateButton, &QPushButton::clicked, this, &PlayerControlBar::speedClicked);
    connect(m_infoButton, &QPushButton::clicked, this, &PlayerControlBar::infoClicked);
    connect(m_menuButton, &QPushButton::clicked, this, &PlayerControlBar::settingsClicked);
    connect(m_listButton, &QPushButton::clicked, this, &PlayerControlBar::channelListClicked);
    connect(m_pipButton, &QPushButton::clicked, this, &PlayerControlBar::pipClicked);
    connect(m_fullscreenButton, &QPushButton::clicked, this, &PlayerControlBar::fullscreenToggled);

    // Storing the rounded value before emitting means that a setVolume() call echoing the same
    // percentage returns early and leaves the slider alone during the drag.
    connect(m_volumeSlider, &VlcSeekBar::sliderMoved, this, [this](double v) {
        m_volume = roundHalfAway(v);
        emit volumeChanged(m_volume);
        m_volumeLabel->setText(QStringLiteral("%1%").arg(m_volume));
        m_volumeLabel->adjustSize();
        // The label is a child of the bar while the slider sits inside the button row, so the
        // slider's origin is mapped to bar coordinates first. The bubble then ends 4 pixels above
        // the slider, aligned with its left edge. Its height is read after adjustSize(), since the
        // text may have changed it.
        const QPoint at = m_volumeSlider->mapTo(this, QPoint(0, 0));
        m_volumeLabel->move(at.x(), at.y() - m_volumeLabel->height() - 4);
        m_volumeLabel->show();
        m_volumeLabel->raise();
    });
    connect(m_volumeSlider, &VlcSeekBar::sliderReleased, this, [this](double v) {
        m_volume = roundHalfAway(v);
        m_volumeSlider->setPosition(v);
        emit volumeChanged(m_volume);
        m_volumeLabel->hide();
    });

    // makeIconButton() drew each icon before its member pointer was assigned, so tints that depend
    // on which button it is could not apply yet. This pass draws them with the members in place.
    updateAllIcons();
    // These three start hidden because they belong to the fullscreen look; setFullscreen() decides
    // when they appear.
    m_prevButton->hide();
    m_nextButton->hide();
    m_listButton->hide();
    // The table is only used to hide. Widgets whose flag is set need no show() call, since
    // children that were not hidden explicitly appear together with the bar.
    const std::pair<QWidget *, bool> flags[] = {
        {m_playButton, m_config.showPlayPause},
        {m_muteButton, m_config.showMute},
        {m_volumeSlider, m_config.showVolume},
        {m_audioTrackButton, m_config.showAudioTracks},
        {m_subtitleTrackButton, m_config.showSubtitles},
        {m_castButton, m_config.showCast},
        {m_infoButton, m_config.showInfo},
        {m_menuButton, m_config.showSettings},
        {m_pipButton, m_config.showPip},
        {m_fullscreenButton, m_config.showFullscreen},
    };
    for (const auto &[widget, shown] : flags) {
        if (!shown)
            widget->hide();
    }
    if (m_seekRow && !m_config.showSeekRow)
        m_seekRow->hide();
    // Speed and info exist for their accessors and tool tips only.
    m_rateButton->hide();
    // Neither of these two was added to the button row's layout, so if shown they would float at
    // the bar's top left corner. This also overrides the showInfo flag applied above.
    m_infoButton->hide();
    m_mainLayout->addWidget(m_buttonRow);

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// The object name keeps the path given at creation, even after setButtonIcon() swaps the picture:
// the play button is still named after the play icon while it shows pause. The properties must be
// set before the refresh, which reads them.
xui::IconButton *PlayerControlBar::makeIconButton(const QString &iconPath, const QString &toolTip,
                                                  bool isPrimary)
{
    auto *button = new xui::IconButton(this);
    button->setObjectName(iconPath);
    button->setChrome(xui::IconButton::Chrome::Overlay);
    button->setToolTip(toolTip);
    button->setProperty(kIconProperty, iconPath);
    button->setProperty(kPrimaryProperty, isPrimary);
    refreshButtonIcon(button);
    return button;
}

void PlayerControlBar::setButtonIcon(xui::IconButton *button, const QString &iconPath)
{
    if (!button)
        return;
    button->setProperty(kIconProperty, iconPath);
    refreshButtonIcon(button);
}

// Recomputes size and colour from scratch, so it has to run after any change to the path, the
// enabled state, the fullscreen flag or the muted, casting and speed flags. Null buttons are
// skipped, which lets callers pass the optional ones unchecked.
void PlayerControlBar::refreshButtonIcon(xui::IconButton *button)
{
    if (!button)
        return;
    const QString path = button->property(kIconProperty).toString();
    if (path.isEmpty())
        return;
    const bool vid = path.contains(QLatin1String("/vidstack/"));
    const bool primary = button->property(kPrimaryProperty).toBool();
    // A primary vidstack icon gets 28, an icon that is just one of the two gets 24, and a plain
    // one gets 20. In fullscreen these become 35, 30 and 25, and the button sides of 40 and 36
    // become 50 and 45.
    int iconSize = primary && vid ? 28 : (vid || primary ? 24 : 20);
    int side = primary ? 40 : 36;
    if (m_fullscreen) {
        iconSize = roundHalfAway(iconSize * 1.25);
        side = roundHalfAway(side * 1.25);
    }
    QString token = button->isEnabled() ? tok::icon() : tok::iconDisabled();
    bool useAccent = false;
    if (button == m_muteButton && m_muted)
        token = tok::warning();
    if ((button == m_castButton && m_casting) || (button == m_rateButton && m_speedActive))
        useAccent = true;
    button->setFixedSide(side);
    // The colour name is captured by value, so later state changes need another refresh to show.
    // The accent is tested first and therefore wins over the normal, disabled and warning colours.
    button->setSvgIcon(path, iconSize,
                       [token, useAccent] { return useAccent ? tok::accent() : tok::c(token); });
}

void PlayerControlBar::updateAllIcons()
{
    for (xui::IconButton *b : {m_prevButton, m_nextButton, m_restartButton, m_stopButton, m_audioTrackButton,
                               m_subtitleTrackButton, m_castButton, m_infoButton, m_menuButton, m_listButton})
        refreshButtonIcon(b);
    updatePipIcon();
    updatePlayIcon();
    updateMuteIcon();
    updateFullscreenIcon();
}

// Restart mode wins over the paused state, so while it is on, setPaused() still records its flag
// but the replay icon stays.
void PlayerControlBar::updatePlayIcon()
{
    setButtonIcon(m_playButton,
                  m_restartMode ? vidstack("replay") : (m_paused ? vidstack("play") : vidstack("pause")));
}

void PlayerControlBar::updateMuteIcon()
{
    setButtonIcon(m_muteButton, m_muted ? vidstack("mute") : vidstack("volume-high"));
}

void PlayerControlBar::updateFullscreenIcon()
{
    setButtonIcon(m_fullscreenButton, m_fullscreen ? vidstack("fullscreen-exit") : vidstack("fullscreen"));
}

void PlayerControlBar::updatePipIcon()
{
    setButtonIcon(m_pipButton,
                  m_pipActive ? vidstack("picture-in-picture-exit") : icon("picture-in-picture"));
}

// Tips that depend on state are derived again from the current flags, so a language change keeps
// them right. The matching setters use the same strings when the state changes, so wording has to
// be edited in both places.
void PlayerControlBar::retranslateUi()
{
    auto tip = [](QWidget *w, const QString &text) {
        if (w)
            w->setToolTip(text);
    };
    tip(m_prevButton, tr("Previous"));
    tip(m_playButton, m_restartMode ? tr("Restart stream") : tr("Play / Pause"));
    tip(m_nextButton, tr("Next"));
    tip(m_restartButton, tr("Restart stream"));
    tip(m_stopButton, tr("Stop"));
    if (m_goLiveButton)
        m_goLiveButton->setText(tr("Go Live"));
    tip(m_muteButton, tr("Mute / Unmute"));
    tip(m_castButton, tr("Cast to device"));
    tip(m_rateButton, tr("Playback speed"));
    tip(m_infoButton, tr("Stream info"));
    tip(m_menuButton, tr("Settings"));
    tip(m_listButton, m_config.listShowsEpisodes ? tr("Episodes") : tr("Channel list"));
    tip(m_fullscreenButton, tr("Toggle fullscreen"));
    tip(m_audioTrackButton, m_audioTrackButton->isEnabled() ? tr("Audio tracks") : tr("No audio tracks"));
    tip(m_subtitleTrackButton, m_subtitleTrackButton->isEnabled() ? tr("Subtitles") : tr("No subtitles"));
    tip(m_pipButton, m_pipActive ? tr("Exit picture in picture") : tr("Picture in picture"));
}

void PlayerControlBar::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    updatePlayIcon();
}

void PlayerControlBar::setPlayPauseRestartMode(bool on)
{
    if (on == m_restartMode)
        return;
    m_restartMode = on;
    updatePlayIcon();
    m_playButton->setToolTip(on ? tr("Restart stream") : tr("Play / Pause"));
}

void PlayerControlBar::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    updateMuteIcon();
}

// The blocker stops the slider's own signals while it is moved from code, so a volume reported
// from outside is not sent back out as if the user had dragged.
void PlayerControlBar::setVolume(int percent)
{
    if (percent == m_volume)
        return;
    m_volume = percent;
    const QSignalBlocker block(m_volumeSlider);
    m_volumeSlider->setPosition(percent);
}

void PlayerControlBar::setPipActive(bool active)
{
    if (active == m_pipActive)
        return;
    m_pipActive = active;
    m_pipButton->setToolTip(active ? tr("Exit picture in picture") : tr("Picture in picture"));
    updatePipIcon();
}

void PlayerControlBar::setCasting(bool casting)
{
    if (casting == m_casting)
        return;
    m_casting = casting;
    refreshButtonIcon(m_castButton);
}

void PlayerControlBar::setSpeedActive(bool active)
{
    if (active == m_speedActive)
        return;
    m_speedActive = active;
    refreshButtonIcon(m_rateButton);
}

// The enabled state has to change before the refresh, which reads it to choose between the normal
// and the disabled icon colour.
void PlayerControlBar::setAudioTracksAvailable(bool available)
{
    m_audioTrackButton->setEnabled(available);
    refreshButtonIcon(m_audioTrackButton);
    m_audioTrackButton->setToolTip(available ? tr("Audio tracks") : tr("No audio tracks"));
}

void PlayerControlBar::setSubtitleTracksAvailable(bool available)
{
    m_subtitleTrackButton->setEnabled(available);
    refreshButtonIcon(m_subtitleTrackButton);
    m_subtitleTrackButton->setToolTip(available ? tr("Subtitles") : tr("No subtitles"));
}

void PlayerControlBar::setEpisodesAvailable(bool available)
{
    m_episodesAvailable = available;
    updateChannelListVisibility();
}

// The widget becomes a child of the top area, so Qt deletes it with the bar. Stretch 1 lets it
// take the free width, while the bottom alignment keeps it directly above the rows below. Null is
// ignored.
void PlayerControlBar::setAccessory(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(m_topArea);
    m_topLayout->addWidget(widget, 1, Qt::AlignBottom);
}

// The list button needs the fullscreen look in every case. There it shows if the channel list is
// configured, or if it stands for episodes and some have been reported available.
void PlayerControlBar::updateChannelListVisibility()
{
    const bool visible =
        m_fullscreen && (m_config.showChannelList || (m_config.listShowsEpisodes && m_episodesAvailable));
    m_listButton->setVisible(visible);
}

void PlayerControlBar::applyTimeLabelFont()
{
    if (!m_elapsedLabel)
        return;
    QFont font = ui::type::code();
    // pixelSize() is -1 for a font sized in points, and such a font is left unscaled.
    if (m_fullscreen && font.pixelSize() > 0)
        font.setPixelSize(roundHalfAway(font.pixelSize() * 1.1));
    // Both labels get the width of the longest expected form, a negative time with hours.
    // Otherwise the seek bar between them would change width whenever a digit or the minus sign
    // came or went.
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("-00:00:00"));
    for (QLabel *label : {m_elapsedLabel, m_durationLabel}) {
        label->setFont(font);
        label->setFixedWidth(width);
    }
}

void PlayerControlBar::styleGoLive()
{
    if (!m_goLiveButton)
        return;
    const QColor accent = tok::accent();
    // The two-argument arg() fills %1 and %2, and the calls after it fill %3, %4 and %5 in turn,
    // wherever they stand in the text. The hover fill is the accent made 15 percent brighter.
    m_goLiveButton->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; border: none; border-radius: %3px; padding: 0 %4px; color: %2; }"
            "QPushButton:hover { background: %5; }")
            .arg(accent.name(QColor::HexRgb), tok::c(tok::textOnAccent()).name(QColor::HexRgb))
            .arg(10)
            .arg(10)
            .arg(accent.lighter(115).name(QColor::HexRgb)));
}

// The flag is stored first because the icon, font, list and inset helpers all read it. There is no
// early return for an unchanged value, so calling this again applies the whole look anew.
void PlayerControlBar::setFullscreen(bool on)
{
    m_fullscreen = on;
    updateAllIcons();
    if (m_seekBar)
        m_seekBar->setFixedHeight(on ? 22 : 20);
    applyTimeLabelFont();
    const bool prevNext = m_config.prevNextInFullscreen && on;
    m_prevButton->setVisible(prevNext);
    m_nextButton->setVisible(prevNext);
    updateChannelListVisibility();
    m_scrimAlpha = on ? m_config.fullscreenBarScrimAlpha : m_config.barScrimAlpha;
    if (on)
        m_mainLayout->setContentsMargins(48, 6, 48, 38);
    else
        m_mainLayout->setContentsMargins(16, 6, 16, 18);
    setFixedHeight(barHeight(m_config, on));
    updateButtonRowInset();
    update();
}

void PlayerControlBar::updateButtonRowInset()
{
    // Together with the 48 pixel side margin, the inset starts the buttons 8 percent of the width
    // from the edge. At a width of 1920 that is 154 - 48 = 106; at 600 and below the result would
    // be zero or negative and is held at 0.
    const int inset = m_fullscreen ? std::max(0, roundHalfAway(width() * 0.08) - 48) : 0;
    // Setting margins invalidates the layout, so equal values are skipped, as this runs on every
    // resize. Checking the left side is enough because both sides are set alike.
    if (m_buttonRowLayout->contentsMargins().left() != inset)
        m_buttonRowLayout->setContentsMargins(inset, 0, inset, 0);
}

// Hides a fixed group of buttons and later gives each one back the visibility it had. The early
// return matters: a second call with true would otherwise save the already hidden states and lose
// the real ones.
void PlayerControlBar::setCompact(bool on)
{
    if (on == m_compact)
        return;
    m_compact = on;
    const QList<QWidget *> buttons = {m_prevButton, m_nextButton, m_infoButton, m_menuButton,
                                      m_fullscreenButton};
    if (on) {
        m_compactSaved.clear();
        for (QWidget *b : buttons) {
            // isHidden() reports a button's own flag, whereas isVisible() would also be false
            // whenever the bar or one of its parents is hidden, and the buttons would then stay
            // hidden after leaving compact mode.
            m_compactSaved.insert(b, !b->isHidden());
            b->hide();
        }
    } else {
        for (auto it = m_compactSaved.cbegin(); it != m_compactSaved.cend(); ++it)
            it.key()->setVisible(it.value());
        m_compactSaved.clear();
    }
}

QString PlayerControlBar::formatTime(double seconds)
{
    return VlcSeekBar::fmtTime(seconds);
}

// In DVR mode the label gives the distance behind the live edge, which is the end of the bar. With
// a duration of 3600, a handle at 3000 is 600 seconds behind and shows that time with a minus
// sign; less than 5 seconds behind counts as live and shows 00:00. Other modes show the position
// itself.
QString PlayerControlBar::scrubLabel(double seconds) const
{
    if (m_seekMode == SeekMode::Dvr && m_seekBar) {
        const double behind = m_seekBar->duration() - seconds;
        if (behind < 5)
            return QStringLiteral("00:00");
        return QStringLiteral("-") + formatTime(behind);
    }
    return formatTime(seconds);
}

void PlayerControlBar::setSeekMode(SeekMode mode)
{
    m_seekMode = mode;
    if (!m_seekRow)
        return;
    m_seekRow->setVisible(m_config.showSeekRow);
    m_seekBar->setLive(mode == SeekMode::Live);
    // Undoes what setDvr() may have left behind, where a position behind live shows the Go Live
    // button in place of the duration label.
    m_goLiveButton->hide();
    m_durationLabel->show();
    if (mode == SeekMode::Live || mode == SeekMode::Dvr) {
        m_elapsedLabel->setText(QStringLiteral("00:00"));
        m_durationLabel->setText(QStringLiteral("00:00"));
    }
}

// Ignored during a drag, since a playback update would pull the handle and the label away from
// where the user is holding them.
void PlayerControlBar::setPosition(double seconds)
{
    if (!m_seekBar || m_seekBar->isDragging())
        return;
    m_elapsedLabel->setText(formatTime(seconds));
    m_seekBar->setPosition(seconds);
}

void PlayerControlBar::setDuration(double seconds)
{
    if (!m_seekBar)
        return;
    m_durationLabel->setText(formatTime(seconds));
    m_seekBar->setDuration(seconds);
}

// Clears the times and the bar but keeps the seek mode, which only setSeekMode() changes.
void PlayerControlBar::resetSeek()
{
    if (!m_config.showSeekRow || !m_seekBar)
        return;
    m_elapsedLabel->setText(QStringLiteral("00:00"));
    m_durationLabel->setText(QStringLiteral("00:00"));
    m_durationLabel->show();
    m_goLiveButton->hide();
    m_seekBar->resetPlayback();
}

void PlayerControlBar::setLiveElapsed(double seconds)
{
    if (!m_seekBar || m_seekBar->isDragging())
        return;
    // In the other modes the label holds the playback position, which an elapsed time must not
    // overwrite.
    if (m_seekMode != SeekMode::Live && m_seekMode != SeekMode::Dvr)
        return;
    m_elapsedLabel->setText(formatTime(seconds));
}

void PlayerControlBar::setDvr(double windowSeconds, double behindLiveSeconds, double elapsedSeconds)
{
    if (m_seekMode != SeekMode::Dvr || !m_seekBar)
        return;
    // The window length is updated even during a drag, because scrubLabel() measures the distance
    // to live from the bar's duration. The handle and labels below wait until the drag ends.
    m_seekBar->setDuration(windowSeconds);
    if (m_seekBar->isDragging())
        return;
    // The bar runs from the oldest point of the window to the live edge, so 600 seconds behind in
    // a window of 3600 puts the handle at 3000. The 5 second limit for being live matches the one
    // in scrubLabel().
    m_seekBar->setPosition(windowSeconds - behindLiveSeconds);
    const bool atLive = behindLiveSeconds < 5;
    m_elapsedLabel->setText(atLive ? formatTime(elapsedSeconds)
                                   : QStringLiteral("-") + formatTime(behindLiveSeconds));
    m_durationLabel->setVisible(atLive);
    if (atLive)
        m_durationLabel->setText(QStringLiteral("00:00"));
    m_goLiveButton->setVisible(!atLive);
}

void PlayerControlBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QPainter::RenderHints hints = painter.renderHints();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // The scrim runs from clear at the top to m_scrimAlpha at the bottom, in 29 stops. The
    // exponent 1.9 keeps the upper part light: halfway down, a peak of 255 gives 0.5^1.9 * 255,
    // about 68, where a straight ramp would give 128.
    QLinearGradient gradient(0, 0, 0, height() - 1);
    const QColor base = tok::c(tok::scrim());
    for (int i = 0; i <= 28; ++i) {
        const double t = i / 28.0;
        QColor c = base;
        c.setAlpha(roundHalfAway(std::pow(t, 1.9) * m_scrimAlpha));
        gradient.setColorAt(t, c);
    }
    painter.fillRect(rect(), gradient);
    // setRenderHints() only switches the given hints on or off, so restoring takes two calls: one
    // clears those that were off before, the other sets those that were on.
    painter.setRenderHints(~hints, false);
    painter.setRenderHints(hints, true);
}

// The fullscreen inset is a share of the width, so it has to be worked out again for each new
// size.
void PlayerControlBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateButtonRowInset();
}

} // namespace player
