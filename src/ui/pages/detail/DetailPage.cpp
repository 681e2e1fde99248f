/*
 * Builds and runs the detail page: a header, a compact header, and a stack of loading, error and
 * content pages, with the player beside the content panel. Construction is split: buildChrome()
 * makes what does not need the player, then buildNextPart() adds the player host and finally the
 * connections, so the player-side widgets do not exist until then. Afterwards the player's state
 * changes drive the save timer, the episode mark and the minimize button, and host resizes drive
 * the player's size. The trailer button belongs to no layout and has to be placed again after the
 * geometry changes.
 */
#include "ui/pages/detail/DetailPage.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "engine/sleep/SleepTimer.h"
#include "kit/KitTheme.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/NowPlayingIndicator.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Text.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/SleepTimerMenu.h"
#include "ui/pages/detail/DetailContentPanel.h"
#include "ui/pages/detail/DetailGeometry.h"
#include "ui/pages/detail/DetailNowPlayingPanel.h"
#include "ui/settings/PlaybackPreferences.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace xui {

namespace {

IconButton *makeIconButton(QWidget *parent, IconButton::Chrome chrome, int side, const QString &icon,
                           int iconSize, IconButton::ColorFunction color)
{
    auto *b = new IconButton(parent);
    b->setChrome(chrome);
    b->setFixedSide(side);
    b->setSvgIcon(icon, iconSize, std::move(color));
    return b;
}

} // namespace

// Delegates to the part-wise constructor and then runs the remaining parts at once, so both ways
// of creating the page share one build order.
DetailPage::DetailPage(QWidget *parent)
    : DetailPage(parent, InParts{})
{
    completeBuild();
}

// The returned page has only its chrome. The caller has to run buildNextPart() until it returns
// false before calls such as retranslateUi(), which need the widgets of the player host.
DetailPage *DetailPage::createInParts(QWidget *parent)
{
    return new DetailPage(parent, InParts{});
}

DetailPage::DetailPage(QWidget *parent, InParts)
    : QWidget(parent)
{
    buildChrome();
}

// Builds one part per call and tells whether another remains: the first call returns true, the
// second false. Further calls build nothing and put the counter back to kPartCount, so it does not
// run on.
bool DetailPage::buildNextPart()
{
    // The player with its chrome is the largest part and goes alone; the
    // page's background and the wiring that needs the player follow.
    switch (m_partsBuilt++) {
    case 0:
        buildPlayerHost();
        return true;
    case 1:
        finishBuild();
        return false;
    default:
        m_partsBuilt = kPartCount;
        return false;
    }
}

void DetailPage::completeBuild()
{
    while (buildNextPart()) {
    }
}

void DetailPage::finishBuild()
{
    // Runs only after buildPlayerHost(), because it connects to m_player and the action buttons.
    // The language hook comes last, so a language change cannot reach retranslateUi() while those
    // widgets are missing.
    connectEverything();
    refreshSleepButton();
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

DetailPage::~DetailPage()
{
    QObject::disconnect(m_posterConnection);
    QObject::disconnect(m_coverConnection);
}

void DetailPage::setTimings(const Timings &timings)
{
    m_timings = timings;
}

void DetailPage::setSession(app::PlaylistSession *session)
{
    m_session = session;
}

QColor DetailPage::secondaryIconColor() const
{
    return kit::color(theme::roles()->textSecondary);
}

QColor DetailPage::accentColor() const
{
    return kit::color(kit::accent());
}

void DetailPage::buildChrome()
{
    setObjectName(QStringLiteral("DetailPage"));
    // A QWidget subclass does not paint its style sheet background by itself;
    // applyPageBackground() relies on this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::StrongFocus);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(16, 12, 16, 16);
    page->setSpacing(0);
    buildHeaderRow(page);
    buildCompactHeader(page);
    buildStack(page);

    // Both timers are only prepared here. onPlayerStateChanged() starts the save timer, which then
    // calls persistWatchProgress() every 5 seconds while playback runs.
    m_saveTimer = new QTimer(this);
    m_saveTimer->setInterval(5000);
    m_compactProgressTimer = new QTimer(this);
    m_compactProgressTimer->setInterval(1000);
    applyPageBackground();
}

void DetailPage::buildHeaderRow(QLayout *pageLayout)
{
    m_headerRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_headerRow);
    row->setContentsMargins(0, 0, 0, 8);
    row->setSpacing(4);
    const auto secondary = [this] { return secondaryIconColor(); };
    m_backButton = makeIconButton(m_headerRow, IconButton::Chrome::Ghost, 36,
                                  QStringLiteral(":/icons/chevron-left.svg"), 22, secondary);
    row->addWidget(m_backButton, 0, Qt::AlignVCenter);
    row->addStretch(1);
    // The slot begins with height 0 and the button sits in it without a layout. A child is clipped
    // to its parent, so the slot's height decides how much of the button is seen.
    m_minimizeSlot = new QWidget(m_headerRow);
    m_minimizeSlot->setFixedWidth(36);
    m_minimizeSlot->setFixedHeight(0);
    m_minimizeSlot->hide();
    m_minimizeButton = makeIconButton(m_minimizeSlot, IconButton::Chrome::Ghost, 36,
                                      QStringLiteral(":/icons/chevron-down.svg"), 26, secondary);
    m_minimizeButton->move(0, 0);
    row->addWidget(m_minimizeSlot, 0, Qt::AlignTop);
    m_closeButton = makeIconButton(m_headerRow, IconButton::Chrome::Ghost, 36,
                                   QStringLiteral(":/icons/x.svg"), 22, secondary);
    row->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    pageLayout->addWidget(m_headerRow);
}

void DetailPage::buildCompactHeader(QLayout *pageLayout)
{
    m_compactHeader = new QWidget(this);
    m_compactHeader->setObjectName(QStringLiteral("DetailCompactHeader"));
    m_compactHeader->setAttribute(Qt::WA_StyledBackground);
    m_compactHeader->setFixedHeight(64);
    m_compactHeader->setCursor(Qt::PointingHandCursor);
    m_compactHeader->installEventFilter(this);
    auto *row = new QHBoxLayout(m_compactHeader);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(8);

    m_miniCover = new QLabel(m_compactHeader);
    m_miniCover->setFixedSize(38, 52);
    m_miniCover->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_miniCover, 0, Qt::AlignVCenter);
    m_nowPlayingIndicator = new NowPlayingIndicator(m_miniCover);
    m_nowPlayingIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nowPlayingIndicator->setBarColor(kit::color(theme::roles()->posterText));
    m_nowPlayingIndicator->resize(m_nowPlayingIndicator->sizeHint());
    // Leaves 4 pixels to the right and bottom edges of the 38 by 52 cover: an indicator of 14 by
    // 12 goes to 34 - 14 = 20 and 48 - 12 = 36.
    m_nowPlayingIndicator->move(34 - m_nowPlayingIndicator->width(), 48 - m_nowPlayingIndicator->height());
    m_nowPlayingIndicator->hide();

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addStretch(1);
    m_compactTitle = new Text(QString(), Text::Variant::LabelLarge, Text::Tone::Primary, m_compactHeader);
    // Plain text keeps a title with angle brackets from being read as markup.
    m_compactTitle->setTextFormat(Qt::PlainText);
    m_compactSubtitle = new Text(QString(), Text::Variant::Caption, Text::Tone::Secondary, m_compactHeader);
    m_compactProgress = new ProgressBar(m_compactHeader);
    m_compactProgress->setIndeterminate(false);
    m_compactProgress->setBarHeight(3);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_compactTitle, m_compactSubtitle, m_compactProgress}) {
        // Lets presses on the texts and bar fall through to the header, so the whole strip acts as
        // one target. The two buttons below are left out and keep their own clicks.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(w);
    }
    column->addStretch(1);
    row->addLayout(column, 1);

    m_restoreButton =
        makeIconButton(m_compactHeader, IconButton::Chrome::Plain, 32, QStringLiteral(":/icons/maximize.svg"),
                       16, [this] { return secondaryIconColor(); });
    m_compactCloseButton =
        makeIconButton(m_compactHeader, IconButton::Chrome::Plain, 32, QStringLiteral(":/icons/x.svg"), 16,
                       [this] { return secondaryIconColor(); });
    row->addWidget(m_restoreButton);
    row->addWidget(m_compactCloseButton);

    theme::applyThemedStyleSheet(m_compactHeader, [] {
        // The colour is split into channels so the fixed opacity of 0.94 can be added; the object
        // name in the selector keeps the border off the child widgets.
        const QColor bg = theme::toColor(theme::roles()->bgApp);
        return QStringLiteral(
                   "QWidget#DetailCompactHeader { background: rgba(%1, %2, %3, 0.94); border: 2px solid "
                   "%4; border-radius: %5px; }")
            .arg(bg.red())
            .arg(bg.green())
            .arg(bg.blue())
            .arg(QString::fromUtf8(kit::accent()))
            .arg(16);
    });
    m_compactHeader->hide();
    pageLayout->addWidget(m_compactHeader);
}

void DetailPage::buildStack(QLayout *pageLayout)
{
    m_stack = new QStackedWidget(this);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_loadingPage = new QWidget(m_stack);
    auto *loading = new QVBoxLayout(m_loadingPage);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->addStretch(1);
    auto *bar = new ProgressBar(m_loadingPage);
    bar->setFixedWidth(240);
    loading->addWidget(bar, 0, Qt::AlignHCenter);
    loading->addSpacing(16);
    m_loadingText = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Secondary, m_loadingPage);
    loading->addWidget(m_loadingText, 0, Qt::AlignHCenter);
    loading->addStretch(1);

    m_errorPage = new QWidget(m_stack);
    auto *error = new QVBoxLayout(m_errorPage);
    error->setContentsMargins(0, 16, 0, 16);
    error->addStretch(1);
    m_errorText = new Text(QString(), Text::Variant::BodyLarge, Text::Tone::Danger, m_errorPage);
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setAlignment(Qt::AlignCenter);
    m_errorText->setWordWrap(true);
    error->addWidget(m_errorText);
    error->addStretch(1);

    m_contentPage = new QWidget(m_stack);
    // buildPlayerHost() later adds the player host to this same layout and counts on it being a
    // QHBoxLayout. Until then the content panel has the whole width.
    auto *content = new QHBoxLayout(m_contentPage);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(20);
    m_contentPanel = new DetailContentPanel(m_contentPage);
    content->addWidget(m_contentPanel, 1);

    m_stack->addWidget(m_loadingPage);
    m_stack->addWidget(m_errorPage);
    m_stack->addWidget(m_contentPage);
    m_stack->setCurrentWidget(m_loadingPage);
    pageLayout->addWidget(m_stack);
}

// Beside the content panel: the player host, then the trailer button that
// floats over both.
void DetailPage::buildPlayerHost()
{
    m_playerHost = new QWidget(m_contentPage);
    m_playerHost->setObjectName(QStringLiteral("DetailPlayerHost"));
    m_playerHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_playerHost->setMinimumWidth(320);
    // Watched for resizes, since the player's size is computed from the host's and not by the
    // layout.
    m_playerHost->installEventFilter(this);
    auto *host = new QVBoxLayout(m_playerHost);
    host->setContentsMargins(0, 0, 0, 0);
    host->setSpacing(0);

    m_player = new player::Player(player::Player::Config::makeForDetailPage(), m_playerHost);
    // The controls, cards and episode picker over the video.
    player::PlayerChromeWidgets::install(m_player);
    m_player->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    host->addWidget(m_player, 0, Qt::AlignTop | Qt::AlignHCenter);
    m_nowPlayingPanel = new DetailNowPlayingPanel(m_playerHost);
    host->addWidget(m_nowPlayingPanel, 0, Qt::AlignTop | Qt::AlignHCenter);
    host->addStretch(1);
    // The playback adjustments in force (delays, rate) under the player.
    m_badgeRow = new player::PlaybackBadgeRow(m_playerHost);
    m_badgeRow->setObjectName(QStringLiteral("DetailBadgeRow"));
    m_badgeRow->attachPlayer(m_player);
    host->addWidget(m_badgeRow);
    host->addSpacing(12);
    m_divider = new GradientDivider(m_playerHost);
    host->addWidget(m_divider);
    host->addSpacing(12);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(8);
    actions->addStretch(1);
    m_favoriteButton = new FavoriteButton(m_playerHost);
    m_favoriteButton->setIconOnly(true, 36, 22);
    m_favoriteButton->setEnabled(false);
    actions->addWidget(m_favoriteButton);
    const auto secondary = [this] { return secondaryIconColor(); };
    m_clearHistoryButton = makeIconButton(m_playerHost, IconButton::Chrome::Plain, 36,
                                          QStringLiteral(":/icons/history.svg"), 22, secondary);
    m_scenePreviewButton = makeIconButton(m_playerHost, IconButton::Chrome::Plain, 36,
                                          QStringLiteral(":/icons/clapperboard.svg"), 22, secondary);
    m_streamInfoButton = makeIconButton(m_playerHost, IconButton::Chrome::Plain, 36,
                                        QStringLiteral(":/icons/info.svg"), 22, secondary);
    // The colour function asks the timer each time it is called, so the icon takes the accent
    // colour while a sleep timer runs.
    m_sleepButton = makeIconButton(
        m_playerHost, IconButton::Chrome::Plain, 36, QStringLiteral(":/icons/moon.svg"), 22,
        [this] { return app::SleepTimer::instance()->isActive() ? accentColor() : secondaryIconColor(); });
    // These act on what is open or playing and start disabled. The sleep button is not in the
    // list, because it works on the application-wide timer.
    for (IconButton *b : {m_clearHistoryButton, m_scenePreviewButton, m_streamInfoButton}) {
        b->setEnabled(false);
        actions->addWidget(b);
    }
    actions->addWidget(m_sleepButton);
    actions->addStretch(1);
    host->addLayout(actions);
    // Both sides have stretch 1, so the content panel and the player host share the width evenly
    // as far as their minimum widths allow.
    static_cast<QHBoxLayout *>(m_contentPage->layout())->addWidget(m_playerHost, 1);

    // In no layout, so positionTrailerButton() has to give it a size and a place. It stays hidden
    // until trailerChanged brings an address that is not blank.
    m_trailerButton = new Button(QString(), Button::Variant::Tonal, Button::Size::Small, m_contentPage);
    m_trailerButton->setPill(true);
    m_trailerButton->setFont(ui::type::labelLarge());
    m_trailerButton->setIconSize(QSize(16, 16));
    m_trailerButton->hide();
}

void DetailPage::connectEverything()
{
    connect(m_backButton, &QPushButton::clicked, this, &DetailPage::requestClose);
    connect(m_minimizeButton, &QPushButton::clicked, this, &DetailPage::minimizeRequested);
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        qCDebug(lcUi) << "detail close requested";
        requestClose();
    });
    connect(m_restoreButton, &QPushButton::clicked, this, &DetailPage::restoreRequested);
    connect(m_compactCloseButton, &QPushButton::clicked, this, &DetailPage::backRequested);
    connect(m_contentPanel, &DetailContentPanel::playEpisodeRequested, this,
            [this](const xtreamcodes::Episode &ep) { requestPlayEpisode(ep, false); });
    connect(m_contentPanel, &DetailContentPanel::trailerChanged, this, [this](const QString &url) {
        m_trailerUrl = url.trimmed();
        // Made visible before it is placed, because positionTrailerButton() ignores a hidden
        // button.
        m_trailerButton->setVisible(!m_trailerUrl.isEmpty());
        positionTrailerButton();
        // Layout changes caused by the same update may still be pending, so the button is placed a
        // second time from the event loop.
        QTimer::singleShot(0, this, [this] { positionTrailerButton(); });
    });
    connect(m_trailerButton, &QPushButton::clicked, this, &DetailPage::openTrailer);

    connect(m_player, &player::Player::fullscreenToggleRequested, this,
            [this] { emit fullscreenToggleRequested(m_player); });
    connect(m_player, &player::Player::pipRequested, this, [this] { emit pipRequested(m_player); });
    connect(m_player, &player::Player::playRequested, this, &DetailPage::playFromPoster);
    connect(m_player, &player::Player::restartRequested, this, &DetailPage::replayCurrent);
    connect(m_player, &player::Player::resumeDeclined, this, &DetailPage::clearWatchProgressForPlaying);
    connect(m_player, &player::Player::userSeeked, this, &DetailPage::onUserSeeked);
    connect(m_player, &player::Player::episodeSelected, this, [this](int id) {
        const auto it = m_episodesById.constFind(id);
        if (it == m_episodesById.cend()) {
            qCWarning(lcPlayer).noquote() << QStringLiteral("unknown episode id=%1").arg(id);
            return;
        }
        requestPlayEpisode(*it, false);
    });
    connect(m_player, &player::Player::playbackStateChanged, this, &DetailPage::onPlayerStateChanged);

    connect(m_saveTimer, &QTimer::timeout, this, &DetailPage::persistWatchProgress);
    connect(m_compactProgressTimer, &QTimer::timeout, this, &DetailPage::updateCompactProgress);
    connect(m_favoriteButton, &FavoriteButton::favoriteToggled, this, &DetailPage::toggleFavorite);
    connect(m_clearHistoryButton, &QPushButton::clicked, this, &DetailPage::clearWatchHistoryForOpen);
    connect(m_sleepButton, &QPushButton::clicked, this, [this] {
        qCDebug(lcUi) << "sleep timer menu opened";
        SleepTimerMenu::popupAbove(m_sleepButton);
    });
    connect(m_scenePreviewButton, &QPushButton::clicked, this, &DetailPage::showSceneCountMenu);
    connect(m_streamInfoButton, &QPushButton::clicked, this, &DetailPage::openStreamInfo);
    connect(app::SleepTimer::instance(), &app::SleepTimer::changed, this, &DetailPage::refreshSleepButton);
    connect(app::SleepTimer::instance(), &app::SleepTimer::fired, this, &DetailPage::onSleepTimerFired);

    theme::connectAppearance(this, [this] { applyPageBackground(); });
    theme::connectAppearance(m_trailerButton, [this] {
        m_trailerButton->setIcon(
            QIcon(svg::tinted(QStringLiteral(":/icons/vidstack/play.svg"), accentColor(), QSize(16, 16))));
    });
    m_trailerButton->setIcon(
        QIcon(svg::tinted(QStringLiteral(":/icons/vidstack/play.svg"), accentColor(), QSize(16, 16))));
}

void DetailPage::applyPageBackground()
{
    // The compact header has its own background and border, so the page behind it stays
    // transparent.
    if (m_compact)
        setStyleSheet(QStringLiteral("QWidget#DetailPage { background: transparent; }"));
    else
        setStyleSheet(QStringLiteral("QWidget#DetailPage { background: %1; border-radius: %2px; }")
                          .arg(QString::fromUtf8(theme::roles()->bgApp))
                          .arg(16));
}

bool DetailPage::playerInHost() const
{
    // Fullscreen and picture-in-picture requests hand the player out through signals, and a
    // receiver may give it another parent. The test on the parent keeps the page from resizing a
    // player it is not hosting.
    return m_player && m_player->parentWidget() == m_playerHost;
}

bool DetailPage::isPlaybackActive() const
{
    if (!m_player)
        return false;
    const auto s = m_player->state();
    return s == player::Player::Connecting || s == player::Player::Playing || s == player::Player::Paused ||
           s == player::Player::Buffering;
}

void DetailPage::onPlayerStateChanged(player::Player::PlaybackState state)
{
    // Left at 0 when nothing is playing or paused, so no episode is marked. Paused keeps the mark
    // but not the animation.
    int markId = 0;
    bool animating = false;
    switch (state) {
    case player::Player::Connecting:
    case player::Player::Playing:
    case player::Player::Buffering:
        // Calling start() on a running timer begins its 5 seconds again. With the state changing
        // between playing and buffering every 3 seconds, it would never fire.
        if (!m_saveTimer->isActive())
            m_saveTimer->start();
        markId = m_currentEpisodeId;
        animating = true;
        break;
    case player::Player::Paused:
        m_saveTimer->stop();
        markId = m_currentEpisodeId;
        break;
    case player::Player::Ended:
        m_saveTimer->stop();
        onPlaybackEnded();
        break;
    default:
        m_saveTimer->stop();
        break;
    }
    // Asks the player anew instead of testing the argument, so whatever onPlaybackEnded() did to
    // the state counts. m_minimizeActive keeps the animation from running again at each change
    // within active playback.
    if (!isPlaybackActive()) {
        hideMinimizeButton();
    } else if (!m_minimizeActive) {
        m_minimizeActive = true;
        showMinimizeButtonAnimated();
    }
    m_contentPanel->setNowPlaying(markId, animating);
    updateCompactNowPlaying();
    updateCompactProgress();
}

void DetailPage::requestClose()
{
    // The question appears only with active playback, which includes a paused player, and with the
    // preference switched on. Choosing to keep watching returns before backRequested, so nothing
    // changes.
    if (isPlaybackActive() && customize::confirmClosePlayer()) {
        const bool confirmed = MessageDialog::confirm(
            this, tr("Close player"), tr("This will stop the stream you're watching. Are you sure?"),
            MessageDialog::Warning, tr("Close"), tr("Keep watching"));
        if (!confirmed)
            return;
    }
    emit backRequested();
}

void DetailPage::keyPressEvent(QKeyEvent *event)
{
    // Escape closes only the full page; in compact mode it goes on to the base class.
    if (event->key() == Qt::Key_Escape && !m_compact) {
        requestClose();
        event->accept();
        return;
    }
    // Auto-repeat is ignored, or holding the key would flip fullscreen back and forth. The null
    // check covers a page whose player part is not built yet.
    if (event->key() == Qt::Key_F && !event->isAutoRepeat() && m_player &&
        m_player->displayMode() != player::Player::Hidden && !m_player->isStoppedState()) {
        emit fullscreenToggleRequested(m_player);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DetailPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Takes the focus so that Escape and F reach keyPressEvent().
    setFocus(Qt::OtherFocusReason);
    updateDetailPlayerSize();
    positionTrailerButton();
}

bool DetailPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_compactHeader)
        return handlePillEvent(event) || QWidget::eventFilter(watched, event);
    // The host's resize is only observed and still reaches the host. The player is sized first,
    // since the trailer button's place depends on the result.
    if (watched == m_playerHost && event->type() == QEvent::Resize) {
        updateDetailPlayerSize();
        positionTrailerButton();
    }
    return QWidget::eventFilter(watched, event);
}

void DetailPage::syncPlayerSlotGeometry()
{
    updateDetailPlayerSize();
}

void DetailPage::updateDetailPlayerSize()
{
    if (!playerInHost() || m_playerHost->width() < 1)
        return;
    // Height that the player may not use. With minimum heights of 2, 36 and 0 for divider,
    // favourite button and badge row it is 14 + 48 + 12 = 74.
    int reserved = 0;
    if (m_divider)
        reserved += m_divider->minimumHeight() + 12;
    if (m_favoriteButton)
        reserved += m_favoriteButton->minimumHeight() + 12;
    if (m_badgeRow)
        reserved += m_badgeRow->minimumHeight() + 12;
    // The episode text's height depends on its width, which in turn follows the player's, so the
    // geometry gets a function to ask and not one number. It stays empty while the panel is
    // hidden. isVisibleTo() gives the right answer even when the page itself is not on screen.
    std::function<int(int)> below;
    if (m_nowPlayingPanel && m_nowPlayingPanel->isVisibleTo(m_playerHost))
        below = [this](int w) { return m_nowPlayingPanel->heightForPanelWidth(w); };
    const QSize size =
        detail_geometry::playerSlot(m_playerHost->width(), m_playerHost->height(), reserved, below);
    if (below && m_nowPlayingPanel)
        m_nowPlayingPanel->setPanelWidth(size.width());
    // Both are compared because a size that happens to fit may not be fixed yet. An unchanged size
    // is skipped, which saves a layout pass; activate() applies a changed one at once, so
    // positionTrailerButton() after it reads the divider's new place.
    if (m_player->size() != size || m_player->minimumSize() != size) {
        m_player->setFixedSize(size);
        if (m_playerHost->layout())
            m_playerHost->layout()->activate();
    }
}

void DetailPage::positionTrailerButton()
{
    if (!m_trailerButton || m_trailerButton->isHidden() || !m_contentPage)
        return;
    m_trailerButton->resize(m_trailerButton->sizeHint());
    const int h = m_trailerButton->height();
    // For a series the button sits above the divider: a divider at 500 and a button height of 28
    // give 500 - 28 - 8 = 464. mapTo() is needed because the divider is a child of the host and
    // the button a child of the content page.
    if (m_kind == Series && m_divider) {
        const QPoint p = m_divider->mapTo(m_contentPage, QPoint(0, 0));
        m_trailerButton->move(p.x(), p.y() - h - 8);
    } else {
        // Otherwise it goes to the lower left of the content panel: a top of 0 and a height of 600
        // give 600 - 1 - 28 - 16 = 555.
        const QRect g = m_contentPanel->geometry();
        m_trailerButton->move(g.left() + 16, g.top() + g.height() - 1 - h - 16);
    }
    m_trailerButton->raise();
}

void DetailPage::retranslateUi()
{
    m_backButton->setToolTip(tr("Back"));
    m_minimizeButton->setToolTip(tr("Minimize"));
    m_closeButton->setToolTip(tr("Close"));
    m_restoreButton->setToolTip(tr("Restore"));
    m_compactCloseButton->setToolTip(tr("Close"));
    m_clearHistoryButton->setToolTip(tr("Clear watch history"));
    m_scenePreviewButton->setToolTip(tr("Scene preview"));
    m_streamInfoButton->setToolTip(tr("Stream info"));
    m_loadingText->setText(tr("Getting information"));
    m_trailerButton->setText(tr("Watch Trailer"));
    refreshSleepButton();
    m_contentPanel->retranslateUi();
    m_nowPlayingPanel->retranslateUi();
    if (m_seriesInfo)
        feedEpisodePlaylist(*m_seriesInfo);
    // The error text is rewritten only when it is on show. m_staticError holds which fixed message
    // was used, so it can be translated again; a value matched by no branch leaves the text as it
    // is. For the value 3 the kind of title picks the wording.
    if (m_stack->currentWidget() == m_errorPage) {
        if (m_staticError == NotConnected)
            m_errorText->setText(tr("Not connected."));
        else if (m_staticError == MovieDetailsUnavailable || (m_staticError == 3 && m_kind == Movie))
            m_errorText->setText(tr("Movie details cannot be loaded right now."));
        else if (m_staticError == 3)
            m_errorText->setText(tr("Series details cannot be loaded right now."));
    }
}

} // namespace xui
