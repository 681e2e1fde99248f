// Construction of the player's chrome and the small widgets of its own.
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/OverlayStyle.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "engine/config/PlayerSettingsKeys.h"
#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "player/ui/CastOverlay.h"
#include "player/ui/KeptOverlayEffect.h"
#include "player/ui/PlayPauseFlash.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerActionMenu.h"
#include "player/ui/PlayerControlBar.h"
#include "player/ui/PlayerEndedOverlay.h"
#include "player/ui/PlayerTokens.h"
#include "player/ui/PlayerTrackOverlay.h"
#include "player/ui/ResumeOverlay.h"
#include "player/ui/SeekSkipButton.h"
#include "player/ui/StatusOverlays.h"
#include "player/ui/StreamInfoOverlay.h"
#include "player/ui/VideoSettingsOverlay.h"
#include "player/ui/VlcSeekBar.h"
#include "player/video/VideoSurface.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace player {

// ---- Top bar frame -------------------------------------------------------------------

TopChromeFrame::TopChromeFrame(QWidget *parent)
    : QFrame(parent)
{}

TopChromeFrame::~TopChromeFrame() = default;

// Fades from peak at i = 0 to 0 at i = 28 on a power curve that drops fast near the top: with a
// peak of 200, step 14 gives 0.5^1.9 * 200, about 53.6, so 54. Keep i within 0 to 28, because past
// 28 the base turns negative and pow() with a fractional exponent yields NaN.
int TopChromeFrame::stopAlpha(int i, int peak)
{
    return static_cast<int>(std::round(std::pow(1.0 - i / 28.0, 1.9) * peak));
}

void TopChromeFrame::paintEvent(QPaintEvent *event)
{
    // The base frame paints first, so the gradient lies over whatever it draws.
    QFrame::paintEvent(event);
    QPainter p(this);
    const QPainter::RenderHints hints = p.renderHints();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Runs straight down and ends on the last pixel row, where the final stop is fully transparent
    // and the scrim meets the video without an edge.
    QLinearGradient gradient(0, 0, 0, height() - 1);
    const QColor base = tok::c(tok::scrim());
    // The loop includes 28 and so sets 29 stops, at positions 0.0 to 1.0. The divisor has to match
    // the one in stopAlpha(), or the curve would no longer reach zero at the bottom.
    for (int i = 0; i <= 28; ++i) {
        QColor c = base;
        c.setAlpha(stopAlpha(i, scrimAlpha));
        gradient.setColorAt(i / 28.0, c);
    }
    p.fillRect(rect(), gradient);
    // setRenderHints(..., true) only switches hints on, so restoring takes two calls: the first
    // clears every hint that was not set before, the second puts back those that were.
    p.setRenderHints(~hints, false);
    p.setRenderHints(hints, true);
}

// ---- Auto-next pill ---------------------------------------------------------------------

AutoNextButton::AutoNextButton(QWidget *parent)
    : QPushButton(parent)
{
    // Started here so that elapsed() has a valid origin even if a paint comes before the first
    // show event.
    m_pulseClock.start();
    m_repaintTimer = new QTimer(this);
    // About 30 repaints a second. The timer is only configured here; showEvent() starts it and
    // hideEvent() stops it, so a hidden pill costs no repaints.
    m_repaintTimer->setInterval(33);
    connect(m_repaintTimer, &QTimer::timeout, this, [this] { update(); });
}

AutoNextButton::~AutoNextButton() = default;

// Blends base towards accent for a pulse phase u from 0 to 1. The accent share runs from 0.22 to
// 0.52 and the opacity from 0.72 to 0.82, so at u = 0.5 a channel going from 0 to 1 comes out at
// 0.37, with alpha 0.77.
QColor AutoNextButton::pulseColor(double u, const QColor &base, const QColor &accent)
{
    const double mix = 0.22 + 0.3 * u;
    QColor c;
    c.setRgbF(base.redF() + (accent.redF() - base.redF()) * mix,
              base.greenF() + (accent.greenF() - base.greenF()) * mix,
              base.blueF() + (accent.blueF() - base.blueF()) * mix, 0.72 + 0.1 * u);
    return c;
}

// Paints the pulsing pill, then lets QPushButton draw icon and text on top. The inner block ends
// the first painter before the base class opens its own, as a widget may have only one active
// painter at a time.
void AutoNextButton::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the sine from -1..1 to 0..1. One full pulse takes 2 * pi * 760 ms, about 4.8
        // seconds.
        const double u = (std::sin(m_pulseClock.elapsed() / 760.0) + 1.0) / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(pulseColor(u, tok::c(tok::shade()), tok::accent()));
        // Half the height as radius makes both ends full half circles at whatever height the
        // button is given.
        const double r = height() / 2.0;
        p.drawRoundedRect(QRectF(rect()), r, r);
    }
    QPushButton::paintEvent(event);
}

void AutoNextButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    // Restarting the clock makes each appearance begin at the same phase: zero elapsed time gives
    // u = 0.5, the middle of the pulse.
    m_pulseClock.restart();
    m_repaintTimer->start();
}

void AutoNextButton::hideEvent(QHideEvent *event)
{
    QPushButton::hideEvent(event);
    m_repaintTimer->stop();
}

// The one registry is built on the first call and lives until the program ends, so callers must
// not delete it. Its lastDevice is therefore shared by all players in the process.
CastRegistry *CastRegistry::instance()
{
    static CastRegistry registry;
    return &registry;
}

// ---- Chrome ---------------------------------------------------------------------------------

PlayerChromeWidgets *PlayerChromeWidgets::install(Player *player)
{
    // The raw pointer is taken before the move, because the player owns the chrome afterwards and
    // the local unique_ptr is empty.
    auto chrome = std::make_unique<PlayerChromeWidgets>(player);
    PlayerChromeWidgets *raw = chrome.get();
    player->setChrome(std::move(chrome));
    // Volume and mute are copied over once the chrome is attached, so that the controls start from
    // the player's present state, and the children are laid out last.
    raw->setVolume(player->volume());
    raw->setMuted(player->isMuted());
    raw->layoutChildren();
    return raw;
}

PlayerChromeWidgets *PlayerChromeWidgets::of(const Player *player)
{
    // Gives null for a null player, for a player without chrome and for one whose chrome is of
    // another type, so callers must check the result.
    return player ? dynamic_cast<PlayerChromeWidgets *>(player->chrome()) : nullptr;
}

PlayerChromeWidgets::PlayerChromeWidgets(Player *player)
    : m_player(player)
{
    buildChrome();
}

PlayerChromeWidgets::~PlayerChromeWidgets()
{
    // A pointer the fullscreen look took must come back with the player gone.
    if (m_overrideCursorActive)
        QGuiApplication::restoreOverrideCursor();
    // Undoes the filter that buildChrome() put on the player, provided the player is still there.
    if (m_player)
        m_player->removeEventFilter(this);
}

// Creates the chrome in stacking order: among siblings, a widget created later lies above the
// earlier ones, so moving a block changes what covers what. Parts switched off in the config are
// not created and their pointers stay unset, which is why later code tests them before use.
void PlayerChromeWidgets::buildChrome()
{
    Player *p = m_player;
    const Player::Config &config = p->config();

    // 1-6: the top bar.
    m_topChrome = new TopChromeFrame(p);
    // Styled and automatic background filling stay off, so that the gradient from paintEvent() is
    // the backdrop and the video shows through it.
    m_topChrome->setAttribute(Qt::WA_StyledBackground, false);
    m_topChrome->setAutoFillBackground(false);
    m_topChrome->setObjectName(QStringLiteral("PlayerTopChrome"));
    m_topChrome->setAttribute(Qt::WA_MouseTracking);
    m_topChrome->installEventFilter(this);
    auto *row = new QHBoxLayout(m_topChrome);
    // The 112 px at the bottom hold no widgets; they give the gradient room to fade out below the
    // title row. applyTopChromeStyle() sets the same margins for the normal look, so change both
    // together.
    row->setContentsMargins(20, 0, 12, 112);
    row->setSpacing(12);
    // Drawn over the video's dark gradient: the fixed overlay text colour,
    // light in every theme (a theme's own text tones are dark in dark themes
    // where they are meant for light surfaces).
    m_titleLabel = new QLabel(m_topChrome);
    // Titles are shown literally; without this QLabel would guess the format and could render a
    // title containing tags as rich text.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ui::type::titleStrong());
    theme::applyThemedStyleSheet(m_titleLabel, &overlay::titleLabelQss);
    row->addWidget(m_titleLabel, 1);
    m_badgeLabel = new QLabel(m_topChrome);
    m_badgeLabel->setObjectName(QStringLiteral("PlayerTopBadge"));
    m_badgeLabel->setTextFormat(Qt::PlainText);
    m_badgeLabel->setFont(ui::type::labelSmall());
    // Pairs with the 11 px radius in the style sheet below: half the height makes the ends fully
    // round, so the two numbers must change together.
    m_badgeLabel->setFixedHeight(22);
    m_badgeLabel->setAlignment(Qt::AlignCenter);
    // The style is handed over as a function, not a finished string, so the accent and text
    // colours are read whenever it is called.
    theme::applyThemedStyleSheet(m_badgeLabel, [] {
        const QColor a = tok::accent();
        return QStringLiteral(
                   "QLabel#PlayerTopBadge {  color: %1;  background: rgba(%2,%3,%4,0.60);  border: none;  "
                   "border-radius: %5px;  padding: 0 %6px;}")
            .arg(tok::textPrimary())
            .arg(a.red())
            .arg(a.green())
            .arg(a.blue())
            .arg(11)
            .arg(8);
    });
    m_badgeLabel->hide();
    row->addWidget(m_badgeLabel, 0, Qt::AlignVCenter);
    m_closeButton = new xui::IconButton(m_topChrome);
    m_closeButton->setChrome(xui::IconButton::Chrome::Overlay);
    m_closeButton->setFixedSide(36);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), 20, [] { return tok::c(tok::icon()); });
    row->addWidget(m_closeButton, 0);
    connect(m_closeButton, &QPushButton::clicked, this, [this] { performContextualClose(); });
    // Sets the starting scrim strength and margins. It needs the row layout to exist already, as
    // it looks that layout up on the frame.
    applyTopChromeStyle();
    m_topChromeEffect = new QGraphicsOpacityEffect(m_topChrome);
    m_topChromeEffect->setOpacity(1.0);
    m_topChrome->setGraphicsEffect(m_topChromeEffect);
    m_topChrome->setVisible(config.top);

    // 7: the control bar and its seek bubble.
    if (config.bar) {
        m_controlBar = new PlayerControlBar(config.controlBar, p);
        m_controlBar->setAttribute(Qt::WA_MouseTracking);
        m_controlBar->installEventFilter(this);
        // Drawn from what it kept while only the video under it changes.
        m_controlBarEffect = new KeptOverlayEffect(m_controlBar);
        m_controlBar->setGraphicsEffect(m_controlBarEffect);
        // The handlers connected here use the action menu and the episode picker, which are
        // created further down. That works because they read the members only when a button is
        // clicked.
        wireControlBar();
        m_controlBar->setAudioTracksAvailable(false);
        m_controlBar->setSubtitleTracksAvailable(false);
        if (VlcSeekBar *seek = m_controlBar->seekBar()) {
            seek->installEventFilter(this);
            connect(seek, &VlcSeekBar::interactionChanged, this, [this](bool active) {
                // While the seek bar is in use, any pending hide is cancelled and the chrome is
                // shown, so the bar cannot vanish under a drag. Letting go hides the time bubble
                // and starts the hide countdown again.
                m_lockedBySeek = active;
                if (active) {
                    cancelChromeHide();
                    m_player->showChrome();
                } else {
                    hideSeekTimeBubble();
                    m_player->scheduleChromeHide();
                }
            });
        }
        m_seekTimeBubble = new QLabel(p);
        // The bubble floats close to the seek bar; letting mouse events through keeps it from
        // taking the pointer away in the middle of a drag.
        m_seekTimeBubble->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_seekTimeBubble->setAlignment(Qt::AlignCenter);
        m_seekTimeBubble->setFont(ui::type::caption());
        theme::applyThemedStyleSheet(m_seekTimeBubble, [] {
            return QStringLiteral(
                       "QLabel { background: %1; color: %2; border-radius: %3px; padding: %4px %5px; }")
                .arg(tok::bubble(), tok::textPrimary())
                .arg(4)
                .arg(2)
                .arg(8);
        });
        m_seekTimeBubble->hide();
    }

    // 8-11: status overlays.
    if (config.bufferingOverlay) {
        m_bufferingOverlay = new BufferingOverlay(p);
        m_bufferingOverlay->hide();
    }
    m_posterOverlay = new PlayerPosterOverlay(p);
    m_posterOverlay->hide();
    connect(m_posterOverlay, &PlayerPosterOverlay::playClicked, p, &Player::playRequested);
    m_idleLogo = new PlayerIdleLogo(p);
    // The logo appears at once only if the config wants it and the player is idle at this moment.
    m_idleLogo->setVisible(config.idleLogo && p->state() == Player::Idle);

    // 11-15: the play/pause flash, the skip buttons and the action menu.
    buildCentreControls();
    buildActionMenu();

    // 16-19: the cards.
    m_errorOverlay = new PlayerErrorOverlay(p);
    m_noticeOverlay = new PlayerNoticeOverlay(p);
    m_trackOverlay = new PlayerTrackOverlay(p);
    // Track choices go straight to the video surface without passing through the player.
    connect(m_trackOverlay, &PlayerTrackOverlay::audioTrackSelected, p->surface(),
            &VideoSurface::setAudioTrack);
    connect(m_trackOverlay, &PlayerTrackOverlay::subtitleTrackSelected, p->surface(),
            &VideoSurface::setSubtitleTrack);
    // The stream info and video settings cards are built the first time
    // they are asked for (ensureStreamInfoOverlay / ensureVideoSettingsOverlay):
    // they only appear on request and are the costliest part of the chrome.
    connect(p, &Player::playbackStateChanged, this, [this] { refreshStreamInfoStatus(); });
    // Statistics and track details are passed on only while the card is visible; otherwise the
    // update is dropped, which spares work for a card nobody sees.
    connect(p->surface(), &VideoSurface::statsChanged, this, [this](const StatsSnapshot &s) {
        if (m_streamInfoOverlay && m_streamInfoOverlay->isVisible())
            m_streamInfoOverlay->updateStats(s);
    });
    connect(p->surface(), &VideoSurface::trackDetailsChanged, this, [this](const StreamTracks &t) {
        if (m_streamInfoOverlay && m_streamInfoOverlay->isVisible())
            m_streamInfoOverlay->updateTracks(t);
    });
    connect(p, &Player::bufferingPercentChanged, this, [this](float percent) {
        // Unlike statistics and track details, the percentage is stored even when the card is
        // hidden or not yet built, so the latest value is at hand later.
        m_bufferPercent = percent;
        if (m_streamInfoOverlay && m_streamInfoOverlay->isVisible())
            m_streamInfoOverlay->updateBufferPercent(percent);
    });

    // 20: casting.
    if (config.controlBar.showCast) {
        m_castOverlay = new CastOverlay(p);
        connect(m_castOverlay, &CastOverlay::deviceSelected, this, [this](const QString &name) {
            // The position is read and the transition begun before the surface changes its output,
            // while the position still belongs to the playback being handed over.
            m_player->beginCastTransition(m_player->position());
            m_player->surface()->castToRenderer(name);
        });
        connect(m_castOverlay, &CastOverlay::disconnectRequested, this, [this] {
            // Forgets the device in the shared registry before casting stops, so the registry no
            // longer names it while the surface switches back.
            CastRegistry::instance()->lastDevice.clear();
            m_player->beginCastTransition();
            m_player->surface()->stopCasting();
        });
        connect(p->surface(), &VideoSurface::renderersChanged, this,
                &PlayerChromeWidgets::onRenderersChanged);
        connect(p->surface(), &VideoSurface::castingChanged, this, &PlayerChromeWidgets::onCastingChanged);
        connect(p->surface(), &VideoSurface::playingStarted, this, &PlayerChromeWidgets::maybeAutoResumeCast);
        // A child of the surface, not of the player, so it moves and stacks together with the
        // video picture.
        m_castStatus = new QWidget(p->surface());
        m_castStatus->setObjectName(QStringLiteral("CastStatus"));
        m_castStatus->setAttribute(Qt::WA_StyledBackground);
        // Clicks and mouse moves go through to the surface below; the icon and the label get the
        // same attribute.
        m_castStatus->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Selecting by object name limits the backdrop to this widget and keeps it off the labels
        // inside.
        m_castStatus->setStyleSheet(
            QStringLiteral("QWidget#CastStatus { background: %1; }").arg(tok::castBackdrop()));
        m_castStatus->hide();
        auto *layout = new QVBoxLayout(m_castStatus);
        layout->setAlignment(Qt::AlignCenter);
        layout->setSpacing(16);
        auto *icon = new QLabel(m_castStatus);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->setPixmap(
            svg::tinted(QStringLiteral(":/icons/cast.svg"), tok::c(tok::textPrimary()), QSize(56, 56)));
        layout->addWidget(icon, 0, Qt::AlignCenter);
        m_castStatusLabel = new QLabel(m_castStatus);
        m_castStatusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_castStatusLabel->setAlignment(Qt::AlignCenter);
        m_castStatusLabel->setTextFormat(Qt::PlainText);
        m_castStatusLabel->setFont(ui::type::titleMedium());
        m_castStatusLabel->setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: transparent; }").arg(tok::textPrimary()));
        layout->addWidget(m_castStatusLabel, 0, Qt::AlignCenter);
    }

    // 21-22: the resume offer and the ended card.
    buildResumeAndEndedCards();

    // 23: episodes.
    if (config.episodes) {
        m_episodePicker = new EpisodePickerOverlay(p);
        connect(m_episodePicker, &EpisodePickerOverlay::episodeSelected, this, [this](int id) {
            qCDebug(lcPlayer).noquote() << QStringLiteral("episode picked id=%1").arg(id);
            emit m_player->episodeSelected(id);
        });
        connect(m_episodePicker, &EpisodePickerOverlay::closed, this, [this] {
            // Closing the picker brings the chrome back only during a running session with no
            // blocking card or resume offer on screen; otherwise the chrome would appear over or
            // beside that card.
            if (m_player->isStoppedState() || chromeBlockingCardVisible() || isCardVisible(Card::Resume))
                return;
            m_player->showChrome();
            m_player->scheduleChromeHide();
        });
        // Created without a parent because its place depends on the config: further down it goes
        // into the control bar as an accessory or, when there is no bar, under the player.
        m_playlistRow = new QWidget;
        m_playlistRow->setObjectName(QStringLiteral("PlayerPlaylistRow"));
        m_playlistRow->setAttribute(Qt::WA_TranslucentBackground);
        m_playlistRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_playlistRow->setFixedHeight(26);
        m_playlistRow->installEventFilter(this);
        // Each pair holds the address of a member pointer, so the assignment through pill fills
        // m_previousPill and then m_nextPill. The pills take no keyboard focus, so a click on one
        // does not move it away from the widget that has it.
        for (auto [pill, icon] : {std::pair{&m_previousPill, "previous"}, {&m_nextPill, "next"}}) {
            *pill = new QPushButton(m_playlistRow);
            (*pill)->setCursor(Qt::PointingHandCursor);
            (*pill)->setFocusPolicy(Qt::NoFocus);
            (*pill)->setFont(ui::type::labelSmall());
            (*pill)->setFixedHeight(26);
            (*pill)->setIcon(
                QIcon(svg::tinted(QStringLiteral(":/icons/vidstack/%1.svg").arg(QLatin1String(icon)),
                                  tok::c(tok::icon()), QSize(14, 14))));
            (*pill)->setIconSize(QSize(14, 14));
            (*pill)->hide();
        }
        applyPillStyle();
        theme::connectAppearance(this, [this] { applyPillStyle(); });
        m_playlistRow->hide();
        if (m_controlBar)
            m_controlBar->setAccessory(m_playlistRow);
        else
            m_playlistRow->setParent(p);
        connect(m_previousPill, &QPushButton::clicked, this, [this] { selectNeighbour(-1); });
        connect(m_nextPill, &QPushButton::clicked, this, [this] { selectNeighbour(+1); });

        m_autoNextButton = new AutoNextButton(p);
        m_autoNextButton->setCursor(Qt::PointingHandCursor);
        m_autoNextButton->setFocusPolicy(Qt::NoFocus);
        m_autoNextButton->setFont(ui::type::labelSmall());
        m_autoNextButton->setFixedHeight(32);
        m_autoNextButton->setIcon(QIcon(svg::tinted(QStringLiteral(":/icons/vidstack/next.svg"),
                                                    tok::c(tok::textOnAccent()), QSize(16, 16))));
        m_autoNextButton->setIconSize(QSize(16, 16));
        // The background has to stay transparent, because AutoNextButton::paintEvent() draws the
        // pulsing pill first and the style sheet paints over it.
        theme::applyThemedStyleSheet(m_autoNextButton, [] {
            return QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0 %1px;  "
                                  "color: %2;}")
                .arg(12)
                .arg(tok::c(tok::textOnAccent()).name());
        });
        m_autoNextEffect = new QGraphicsOpacityEffect(m_autoNextButton);
        // Starts fully transparent to match the hidden state, so the first fade-in begins from
        // nothing.
        m_autoNextEffect->setOpacity(0.0);
        m_autoNextButton->setGraphicsEffect(m_autoNextEffect);
        m_autoNextFade = new QPropertyAnimation(m_autoNextEffect, "opacity", this);
        m_autoNextFade->setDuration(220);
        m_autoNextFade->setEasingCurve(QEasingCurve::OutCubic);
        m_autoNextSlide = new QPropertyAnimation(m_autoNextButton, "pos", this);
        m_autoNextSlide->setDuration(260);
        m_autoNextSlide->setEasingCurve(QEasingCurve::OutCubic);
        // One animation serves both directions, so its end alone does not tell whether the pill
        // came or went. m_autoNextShown decides: after a fade-in it is true and the button stays,
        // after a fade-out the button is hidden.
        connect(m_autoNextFade, &QPropertyAnimation::finished, this, [this] {
            if (!m_autoNextShown)
                m_autoNextButton->hide();
        });
        m_autoNextButton->hide();
        connect(m_autoNextButton, &QPushButton::clicked, this, [this] {
            const int next = m_episodePicker->neighborEpisode(+1);
            // An id of zero or less means there is no following episode, and the click does
            // nothing.
            if (next <= 0)
                return;
            qCInfo(lcPlayer).noquote() << QStringLiteral("auto-next accepted id=%1").arg(next);
            // stop() does not emit finished(), so the handler above will not hide the button; it
            // is hidden by hand before the next episode is announced.
            m_autoNextShown = false;
            m_autoNextFade->stop();
            m_autoNextSlide->stop();
            m_autoNextButton->hide();
            emit m_player->episodeSelected(next);
        });
        // Each position update first refreshes the offer and then checks whether to advance by
        // itself, so both follow the playback position, not a timer of their own.
        connect(p->surface(), &VideoSurface::positionChanged, this, [this] {
            updateAutoNextButton();
            maybeAutoAdvanceEpisode();
        });
        connect(p, &Player::playbackStateChanged, this, [this](Player::PlaybackState s) {
            if (s == Player::Connecting) {
                // A new play: one automatic advance again, with the settings of now.
                m_autoAdvanceFired = false;
                QSettings settings;
                m_autoPlayNext =
                    settings.value(QLatin1String(player::settings_keys::kAutoPlayNextEpisode), false)
                        .toBool();
                // The lead time is held between 1 and 10 seconds: a missing value gives 1, text
                // that is no number converts to 0 and becomes 1, and 25 becomes 10.
                m_autoNextLeadSeconds = std::clamp(
                    settings.value(QLatin1String(player::settings_keys::kAutoNextLeadSecs), 1).toInt(), 1,
                    10);
            }
            // When playback is over or has failed the pill goes at once, without a fade, and the
            // flag is cleared with it so that flag and visibility agree.
            if (s == Player::Idle || s == Player::Stopped || s == Player::Ended || s == Player::Error) {
                m_autoNextShown = false;
                if (m_autoNextButton)
                    m_autoNextButton->hide();
            }
            updateAutoNextButton();
        });
    }

    buildPointerPolls();
    // Installed last, so events of the player and the surface reach this object only once the
    // widgets above exist; the child events caused by building them pass unseen.
    p->installEventFilter(this);
    p->surface()->installEventFilter(this);
    // Fills in the first texts through the same path as a later language change. It has to follow
    // the building steps, since it refreshes widgets they create.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// Builds the card on first use and returns the same one afterwards. The early return also keeps
// the connections single; connecting again would run each player handler twice for one change.
VideoSettingsOverlay *PlayerChromeWidgets::ensureVideoSettingsOverlay()
{
    if (m_videoSettingsOverlay)
        return m_videoSettingsOverlay;
    Player *p = m_player;
    // Built now with the current theme and language; the caller pushes the
    // current settings before showing it.
    m_videoSettingsOverlay = new VideoSettingsOverlay(p);
    // The card may be created while the fullscreen look is already on, so it takes the factor of
    // the current look now: 1.1 in fullscreen, 1.0 otherwise.
    m_videoSettingsOverlay->applyMetrics(OverlayMetrics{m_fullscreenLook ? 1.1 : 1.0});
    m_videoSettingsOverlay->installEventFilter(this);
    VideoSettingsOverlay *vs = m_videoSettingsOverlay;
    connect(vs, &VideoSettingsOverlay::aspectRatioSelected, p, &Player::onAspectRatioSelected);
    connect(vs, &VideoSettingsOverlay::adjustEnabledRequested, p, &Player::onAdjustEnabledRequested);
    connect(vs, &VideoSettingsOverlay::videoAdjustChanged, p, &Player::onVideoAdjustChanged);
    connect(vs, &VideoSettingsOverlay::deinterlaceChanged, p, &Player::onDeinterlaceChanged);
    connect(vs, &VideoSettingsOverlay::equalizerEnabledToggled, p, &Player::onEqualizerEnabledToggled);
    connect(vs, &VideoSettingsOverlay::equalizerPresetSelected, p, &Player::onEqualizerPresetSelected);
    connect(vs, &VideoSettingsOverlay::equalizerPreampChanged, p, &Player::onEqualizerPreampChanged);
    connect(vs, &VideoSettingsOverlay::equalizerBandChanged, p, &Player::onEqualizerBandChanged);
    connect(vs, &VideoSettingsOverlay::saveRequested, p, &Player::saveMediaSettings);
    connect(vs, &VideoSettingsOverlay::restoreDefaultsRequested, p, &Player::restoreDefaultMediaSettings);
    return vs;
}

// Creates the stream information card on the first request and reuses it later. Until then the
// signal handlers in buildChrome() find a null pointer and skip it.
StreamInfoOverlay *PlayerChromeWidgets::ensureStreamInfoOverlay()
{
    if (m_streamInfoOverlay)
        return m_streamInfoOverlay;
    m_streamInfoOverlay = new StreamInfoOverlay(m_player);
    m_streamInfoOverlay->applyMetrics(OverlayMetrics{m_fullscreenLook ? 1.1 : 1.0});
    m_streamInfoOverlay->installEventFilter(this);
    // The identity the player gave while the card did not exist yet.
    if (m_streamInfoIdentity)
        m_streamInfoOverlay->setIdentity(m_streamInfoIdentity->mode, m_streamInfoIdentity->title,
                                         m_streamInfoIdentity->url);
    return m_streamInfoOverlay;
}

// Links the bar's buttons to the player or to this object. It requires m_controlBar to be set, so
// buildChrome() calls it only in the branch that creates the bar.
void PlayerChromeWidgets::wireControlBar()
{
    PlayerControlBar *bar = m_controlBar;
    Player *p = m_player;
    connect(bar, &PlayerControlBar::playPauseClicked, this, &PlayerChromeWidgets::onPlayPauseClicked);
    connect(bar, &PlayerControlBar::muteToggled, p, &Player::onMuteToggleClicked);
    connect(bar, &PlayerControlBar::volumeChanged, p, &Player::onVolumeSliderChanged);
    connect(bar, &PlayerControlBar::fullscreenToggled, p, &Player::fullscreenToggleRequested);
    connect(bar, &PlayerControlBar::restartClicked, this, [p] {
        qCInfo(lcPlayer).noquote() << QStringLiteral("restart requested");
        emit p->restartRequested();
    });
    connect(bar, &PlayerControlBar::stopClicked, this, [p] {
        qCInfo(lcPlayer).noquote() << QStringLiteral("stop requested");
        // The picture is blacked out before the stop, unless the player is already shut down;
        // stop() itself is called in both cases.
        if (!p->isShutDown())
            p->blackOut();
        p->stop();
    });
    connect(bar, &PlayerControlBar::previousClicked, this, [this] { selectNeighbour(-1); });
    connect(bar, &PlayerControlBar::nextClicked, this, [this] { selectNeighbour(+1); });
    connect(bar, &PlayerControlBar::audioTracksClicked, this, &PlayerChromeWidgets::onAudioTracksClicked);
    connect(bar, &PlayerControlBar::subtitleTracksClicked, this,
            &PlayerChromeWidgets::onSubtitleTracksClicked);
    connect(bar, &PlayerControlBar::castClicked, this, &PlayerChromeWidgets::onCastClicked);
    connect(bar, &PlayerControlBar::infoClicked, this, [this] {
        // Marks the card as opened straight from the bar and not by way of the action menu.
        m_returnToActionMenu = false;
        onInfoClicked();
    });
    connect(bar, &PlayerControlBar::channelListClicked, this, [this, p] {
        // One button has two jobs: with episodes configured it toggles the episode picker,
        // otherwise it only asks the player's owner for a channel list through a signal.
        if (p->config().episodes) {
            toggleEpisodePicker();
            return;
        }
        qCInfo(lcPlayer).noquote() << QStringLiteral("channel list requested");
        emit p->channelListRequested();
    });
    connect(bar, &PlayerControlBar::pipClicked, this, [p] {
        qCInfo(lcPlayer).noquote() << QStringLiteral("pip requested");
        emit p->pipRequested();
    });
    // Moving the slider here only updates the time bubble; the player hears of the new position
    // through seekReleased, once the slider is let go.
    connect(bar, &PlayerControlBar::seekMoved, this, &PlayerChromeWidgets::showSeekTimeBubble);
    connect(bar, &PlayerControlBar::seekReleased, p, &Player::onSeekReleased);
    connect(bar, &PlayerControlBar::goLiveClicked, this, [p] {
        qCInfo(lcPlayer).noquote() << QStringLiteral("dvr go live button");
        p->onGoLiveClicked();
    });
    // The settings button toggles the action menu, which leads on to the
    // stream information and video settings cards.
    connect(bar, &PlayerControlBar::settingsClicked, this, [this] {
        if (m_actionMenu->isVisible()) {
            m_actionMenu->close();
            return;
        }
        m_returnToActionMenu = false;
        openActionMenu();
    });
}

// Looks up the translated texts again, so it can run any number of times. Text that depends on
// state is derived from the current members, not from what was shown before.
void PlayerChromeWidgets::retranslateUi()
{
    refreshCloseButtonTip();
    updateEpisodeNav();
    updateAutoNextButton();
    refreshCastStatusText();
}

void PlayerChromeWidgets::refreshCloseButtonTip()
{
    // The same button restores the window in picture-in-picture chrome and closes the player
    // otherwise, so the tip depends on m_pipChrome as well as on the language.
    if (m_closeButton)
        m_closeButton->setToolTip(m_pipChrome ? Player::tr("Restore") : Player::tr("Close player"));
}

void PlayerChromeWidgets::refreshCastStatusText()
{
    // An empty device name leaves the label as it is. The template is translated first and the
    // name inserted afterwards, so translators can place it freely.
    if (m_castStatusLabel && !m_castDevice.isEmpty())
        m_castStatusLabel->setText(Player::tr("Casting to %1").arg(m_castDevice));
}

// Applies the scrim strength and margins of the current look, and does nothing before the top bar
// exists.
void PlayerChromeWidgets::applyTopChromeStyle()
{
    if (!m_topChrome)
        return;
    const Player::Config &config = m_player->config();
    const int alpha = m_fullscreenLook ? config.fullscreenTopScrimAlpha : config.topScrimAlpha;
    // paintEvent() reads scrimAlpha as the peak of its gradient, so a change needs a repaint; an
    // equal value skips it.
    if (alpha != m_topChrome->scrimAlpha) {
        m_topChrome->scrimAlpha = alpha;
        m_topChrome->update();
    }
    // The fullscreen look moves the row further in from the edges, while the 112 px below it stay
    // the same in both looks.
    if (auto *row = qobject_cast<QHBoxLayout *>(m_topChrome->layout())) {
        if (m_fullscreenLook)
            row->setContentsMargins(52, 14, 44, 112);
        else
            row->setContentsMargins(20, 0, 12, 112);
    }
}

} // namespace player
