// The live pane's player column: the inline preview player and what sits
// under it, binding and playing a channel, the row states that follow the
// player, the channel switcher, the guide, favourite and sleep-timer buttons.
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/sleep/SleepTimer.h"
#include "kit/widgets/Badge.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/FavoriteButton.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/SleepTimerMenu.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/EpgNowNextStrip.h"
#include "ui/pages/live/LatencyBadge.h"
#include "ui/pages/live/LiveChannelOverlay.h"
#include "ui/pages/live/LivePane.h"
#include "ui/pages/live/LiveSizing.h"
#include "ui/pages/live/LiveTokens.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

namespace tok = live_tokens;

// Builds the player column and keeps its widgets, the channel list's row indicator and the channel
// overlay in step with one inline player. Binding a row makes it the current channel without
// starting it; playing marks it active and starts the player, whose state signals then come back
// and are mapped to row states. m_currentRow is the channel shown, m_activeStreamId the one whose
// row carries the indicator, and m_previewStopped pins that row at Stopped whatever the player
// reports later. The column must be built before a row is bound or the pane reset, since those
// paths use its widgets unchecked.
LiveChannelDelegate::PlaybackState LivePane::rowStateFor(player::Player::PlaybackState state)
{
    switch (state) {
    case player::Player::Connecting:
        return LiveChannelDelegate::Connecting;
    case player::Player::Playing:
        return LiveChannelDelegate::Playing;
    case player::Player::Paused:
        return LiveChannelDelegate::Paused;
    case player::Player::Buffering:
        return LiveChannelDelegate::Buffering;
    case player::Player::Stopped:
    case player::Player::Ended:
        return LiveChannelDelegate::Stopped;
    case player::Player::Error:
        return LiveChannelDelegate::Error;
    // Idle falls out to None, which callers take as "no active row" and answer by clearing the
    // indicator; Stopped and Ended keep the row marked.
    case player::Player::Idle:
        break;
    }
    return LiveChannelDelegate::None;
}

// Returns string literals, so the pointer stays valid for the whole run and the caller can wrap it
// in QLatin1String without owning it.
const char *LivePane::rowStateLogName(LiveChannelDelegate::PlaybackState state)
{
    switch (state) {
    case LiveChannelDelegate::Connecting:
        return "connecting";
    case LiveChannelDelegate::Playing:
        return "playing";
    case LiveChannelDelegate::Paused:
        return "paused";
    case LiveChannelDelegate::Buffering:
        return "buffering";
    case LiveChannelDelegate::Stopped:
        return "stopped";
    case LiveChannelDelegate::Error:
        return "error";
    case LiveChannelDelegate::None:
        break;
    }
    return "none";
}

// The player is created before the latency badge and the playback badge row because both are
// handed it here. m_delegate must exist by the time this runs: the framePresented connection below
// names it as receiver, and Qt makes no connection to a null one.
void LivePane::buildPlayerColumn()
{
    m_playerColumn = new QWidget(this);
    m_playerColumn->setAttribute(Qt::WA_TranslucentBackground);
    m_playerColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_playerColumn->setMinimumWidth(320);
    m_playerColumn->installEventFilter(this);
    auto *column = new QVBoxLayout(m_playerColumn);
    column->setContentsMargins(0, 30, 0, 0);
    column->setSpacing(12);
    column->setAlignment(Qt::AlignTop);

    m_player = new player::Player(player::Player::Config::makeForLivePreview(), m_playerColumn);
    // The controls over the picture: pause, volume, channel list, picture-in-picture, fullscreen.
    player::PlayerChromeWidgets::install(m_player);
    // The layout must not stretch the picture: its size is computed in updateInlinePlayerSize and
    // set there as a fixed size.
    m_player->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    column->addWidget(m_player, 0, Qt::AlignTop);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(8);
    m_titleLabel = new Text(QString(), Text::Variant::TitleLarge, m_playerColumn);
    // Channel names are shown literally; with automatic format detection a name containing tags
    // would be rendered as rich text.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setWordWrap(false);
    titleRow->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    m_catchupBadge = new Badge(QString(), Badge::Variant::AccentSoft, m_playerColumn);
    m_catchupBadge->setIcon(QStringLiteral(":/icons/history.svg"));
    m_catchupBadge->hide();
    titleRow->addWidget(m_catchupBadge, 0, Qt::AlignVCenter);
    column->addLayout(titleRow);

    // The badge is given the player but is not added to the column's layout, so it takes no row of
    // its own there.
    m_latencyBadge = new LatencyBadge(m_playerColumn, m_player);

    m_strip = new EpgNowNextStrip(m_playerColumn);
    column->addWidget(m_strip);
    column->addStretch(1);
    // The playback adjustments in force (delays, rate) for the previewed channel.
    m_badgeRow = new player::PlaybackBadgeRow(m_playerColumn);
    m_badgeRow->setObjectName(QStringLiteral("LivePlaybackBadgeRow"));
    m_badgeRow->attachPlayer(m_player);
    column->addWidget(m_badgeRow);
    m_divider = new GradientDivider(m_playerColumn);
    column->addWidget(m_divider);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch();
    m_favoriteButton = new FavoriteButton(m_playerColumn);
    m_favoriteButton->setIconOnly(true, 36, 22);
    // Stays disabled until bindLiveRow gets a row with a positive id, as there is nothing to mark
    // as favourite before that.
    m_favoriteButton->setEnabled(false);
    connect(m_favoriteButton, &FavoriteButton::favoriteToggled, this, &LivePane::onFavoriteToggled);
    buttons->addWidget(m_favoriteButton);
    m_guideButton = new IconButton(m_playerColumn);
    m_guideButton->setChrome(IconButton::Chrome::Plain);
    m_guideButton->setFixedSide(36);
    m_guideButton->setSvgIcon(QStringLiteral(":/icons/calendar-days.svg"), 22,
                              [] { return tok::textSecondary(); });
    connect(m_guideButton, &IconButton::clicked, this, &LivePane::openEpgGuideForCurrent);
    buttons->addWidget(m_guideButton);
    m_sleepButton = new IconButton(m_playerColumn);
    m_sleepButton->setChrome(IconButton::Chrome::Plain);
    m_sleepButton->setFixedSide(36);
    connect(m_sleepButton, &IconButton::clicked, this, [this] {
        qCInfo(lcUi()).noquote() << QStringLiteral("sleep timer menu opened");
        SleepTimerMenu::popupAbove(m_sleepButton);
    });
    buttons->addWidget(m_sleepButton);
    buttons->addStretch();
    column->addLayout(buttons);
    updateEpgGuideButton();

    // The timer is a shared instance, not part of this pane. Using the pane as receiver ends both
    // connections when the pane is destroyed.
    app::SleepTimer *sleep = app::SleepTimer::instance();
    connect(sleep, &app::SleepTimer::changed, this, &LivePane::refreshSleepButton);
    connect(sleep, &app::SleepTimer::fired, this, &LivePane::onSleepTimerFired);
    refreshSleepButton();

    connect(m_player, &player::Player::fullscreenToggleRequested, this,
            [this] { emit inlineFullscreenToggleRequested(m_player); });
    connect(m_player, &player::Player::pipRequested, this, [this] { emit pipRequested(m_player); });
    connect(m_player, &player::Player::timeshiftSeekRequested, this, &LivePane::timeshiftSeekRequested);
    connect(m_player, &player::Player::goLiveRequested, this, &LivePane::goLiveRequested);
    // A restart is announced as a new selection of the bound row instead of being replayed here,
    // so it takes the same way as a click on the channel. Without a bound channel the request is
    // dropped.
    connect(m_player, &player::Player::restartRequested, this, [this] {
        if (m_currentRow.id > 0)
            emit contentSelected(m_currentRow);
    });
    connect(m_player, &player::Player::playbackStateChanged, this, &LivePane::onPlayerStateChanged);
    // The playing row's indicator moves with the pictures: no repaint of the
    // window of its own between two of them.
    connect(m_player, &player::Player::framePresented, m_delegate, &LiveChannelDelegate::advanceWithPicture);
    connect(m_player, &player::Player::playbackStateChanged, m_latencyBadge,
            [this](player::Player::PlaybackState state) { m_latencyBadge->onStateChanged(int(state)); });
    connect(m_player, &player::Player::channelListRequested, this, &LivePane::onChannelListRequested);
    // Closing the overlay also raises its closed signal, which lifts the modal state from the
    // player's controls; nothing more is needed here.
    connect(m_player, &player::Player::auxiliaryOverlaysShouldClose, this, [this] {
        if (m_overlay && m_overlay->isOpen())
            m_overlay->close();
    });
    connect(m_player, &player::Player::bufferingPercentChanged, m_latencyBadge,
            [this](float percent) { m_latencyBadge->onBufferingPercent(percent); });
    connect(m_player, &player::Player::openLatencyMeasured, m_latencyBadge, [this](qint64 ms) {
        qCInfo(lcPlayer()).noquote() << QStringLiteral("open latency name=%1 latency=%2ms")
                                            .arg(util::logValue(m_currentRow.name))
                                            .arg(ms);
        m_latencyBadge->onLatencyMeasured(ms);
    });
}

// Height the picture must leave free below it: a fixed 72 plus the parts that exist, a missing one
// counting as zero. With a title of 28, buttons of 36, a divider of 1 and an empty badge row the
// sum is 72 + 28 + 36 + 1 + 0 = 137, to which the strip's reserved height is added.
int LivePane::reservedInfoHeight() const
{
    int height = 72;
    if (m_titleLabel)
        height += m_titleLabel->sizeHint().height();
    // The buttons stand side by side, so the taller one counts, not their sum. The guide button's
    // minimum height is counted even while it is hidden; otherwise the picture would change size
    // between channels with and without a guide.
    height += std::max(m_favoriteButton ? m_favoriteButton->sizeHint().height() : 0,
                       m_guideButton ? m_guideButton->minimumHeight() : 0);
    if (m_divider)
        height += m_divider->minimumHeight();
    if (m_badgeRow)
        height += m_badgeRow->minimumHeight();
    return height + EpgNowNextStrip::reservedHeight();
}

void LivePane::updateInlinePlayerSize()
{
    // A player moved out to fullscreen or picture-in-picture belongs to that
    // window's size until it comes back (the move asks for this again then).
    if (!m_player || !m_playerColumn || m_player->parentWidget() != m_playerColumn)
        return;
    const QSize size = live_sizing::inlinePlayerSize(m_playerColumn->size(), reservedInfoHeight());
    // An invalid result keeps the last size, and an unchanged one is not set again, which spares a
    // needless layout pass.
    if (size.isValid() && size != m_player->size())
        m_player->setFixedSize(size);
}

// Runs the sizing without waiting for a resize event, for instance once the player is back in the
// column. While the player has another parent it changes nothing.
void LivePane::syncPlayerSlotGeometry()
{
    updateInlinePlayerSize();
}

void LivePane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateInlinePlayerSize();
    if (m_leftColumn)
        m_leftColumn->setFixedWidth(live_sizing::leftColumnWidth(width()));
}

// Makes a row the current channel and refreshes what is drawn from it. It does not touch the
// player or m_activeStreamId, so the bound channel and the playing one can differ for a while.
void LivePane::bindLiveRow(const storage::ContentRow &row)
{
    // Compared before m_currentRow is overwritten. Binding the same channel again keeps the replay
    // time, so a replay stays labelled with its own programme.
    if (row.id != m_currentRow.id)
        m_replayStartUtc = 0;
    // Must be set before the guide button and the strip are updated below, because both read
    // m_currentRow and not the argument.
    m_currentRow = row;
    if (m_favoriteButton && m_db && row.id > 0) {
        m_favoriteButton->setEnabled(true);
        m_favoriteButton->setFavorite(m_db->isFavorite(row.kind, row.id));
    }
    m_titleLabel->setText(row.name);
    m_catchupBadge->setVisible(row.tvArchive);
    updateEpgGuideButton();
    updateNowNextEpg();
    // A drawer that is already open follows the channel; a closed one is left closed.
    if (m_drawer && m_drawer->isOpen())
        m_drawer->openFor(row);
}

// Sets up all row state first and calls play last, so that state changes raised from within play
// already meet the new channel's id.
void LivePane::playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &row)
{
    if (!m_player)
        return;
    // Cleared before playing; left set, it would make onPlayerStateChanged return early and the
    // row would stay at Stopped.
    m_previewStopped = false;
    if (row.id > 0) {
        // After a choice in the overlay the row is already bound, and a restart plays the same
        // one; both skip the database lookups of a second binding.
        if (row.id != m_currentRow.id)
            bindLiveRow(row);
        if (m_delegate) {
            m_activeStreamId = row.id;
            // Shows Connecting at once, without waiting for the player's first state signal.
            m_delegate->setActiveChannel(row.id, LiveChannelDelegate::Connecting);
        }
    }
    // A catch-up replay is labelled with the programme it replays; live
    // again, with the one on air.
    const qint64 replayStartUtc = ctx.timeshiftStartUtc > 0 ? ctx.timeshiftStartUtc : 0;
    // With a stored 0 and a context starting at 1700000000 the values differ, so the strip is read
    // again for that moment. Going live gives 0, which differs again and brings back the programme
    // on air. An ordinary live start compares 0 with 0 and skips the read.
    if (replayStartUtc != m_replayStartUtc) {
        m_replayStartUtc = replayStartUtc;
        updateNowNextEpg();
    }
    m_player->play(ctx);
    // Focus on the pane lets the F key reach keyPressEvent, but it is not taken from someone
    // typing in the search field.
    if (!m_searchEdit->hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void LivePane::onPlayerStateChanged(player::Player::PlaybackState state)
{
    // Sent before the checks below, so listeners hear of each state change even when no row is
    // active. Connecting, playing, paused and buffering count as active; stopped, ended, failed
    // and idle do not.
    emit playbackActiveChanged(state == player::Player::Connecting || state == player::Player::Playing ||
                               state == player::Player::Paused || state == player::Player::Buffering);
    // Once stopInlinePreview has set m_previewStopped, later player states must not replace the
    // Stopped mark.
    if (!m_delegate || m_activeStreamId <= 0 || m_previewStopped)
        return;
    const LiveChannelDelegate::PlaybackState rowState = rowStateFor(state);
    qCDebug(lcPlayer()).noquote() << QStringLiteral("row state xtreamId=%1 state=%2")
                                         .arg(m_activeStreamId)
                                         .arg(QLatin1String(rowStateLogName(rowState)));
    // Idle ends the row's activity: if channel 42 goes from Playing to Idle, its mark is cleared
    // and the id becomes -1, and further states return at the check above until a channel is
    // played again.
    if (rowState == LiveChannelDelegate::None) {
        m_delegate->clearActiveChannel();
        m_activeStreamId = -1;
    } else {
        if (rowState == LiveChannelDelegate::Error)
            qCWarning(lcPlayer()).noquote()
                << QStringLiteral("inline preview failed name=%1").arg(util::logValue(m_currentRow.name));
        m_delegate->setActiveChannel(m_activeStreamId, rowState);
    }
    if (m_overlay)
        m_overlay->setActivePlaybackState(rowState);
}

// Puts the indicator back from the player's present state, for use when the rows have changed. If
// the active channel is not among them only the mark is cleared; m_activeStreamId is kept, so a
// later call can restore it.
void LivePane::reapplyActiveLiveIcon()
{
    if (!m_delegate || !m_player || m_activeStreamId <= 0)
        return;
    // The open category's rows are searched, or all rows when no category is chosen or its list is
    // empty: category 5 with no rows falls back to m_rows. Both operands are lvalues of one type,
    // so the reference binds without copying a list.
    const QList<storage::ContentRow> &pool =
        (m_currentCategory.id != -1 && !m_categoryRows.isEmpty()) ? m_categoryRows : m_rows;
    const bool found = std::any_of(pool.cbegin(), pool.cend(), [this](const storage::ContentRow &row) {
        return row.id == m_activeStreamId;
    });
    if (!found) {
        m_delegate->clearActiveChannel();
        return;
    }
    // The stopped flag takes precedence over the player's own state, as it does in
    // onPlayerStateChanged.
    if (m_previewStopped) {
        m_delegate->setActiveChannel(m_activeStreamId, LiveChannelDelegate::Stopped);
        return;
    }
    const LiveChannelDelegate::PlaybackState state = rowStateFor(m_player->state());
    if (state == LiveChannelDelegate::None)
        m_delegate->clearActiveChannel();
    else
        m_delegate->setActiveChannel(m_activeStreamId, state);
}

// Stops playback but remembers the channel: its id stays and the row is held at Stopped.
// releasePlayback, by contrast, forgets the active channel.
void LivePane::stopInlinePreview()
{
    emit playbackActiveChanged(false);
    m_chunkTimer.stop();
    if (m_player && m_player->state() != player::Player::Idle) {
        qCInfo(lcPlayer()).noquote() << QStringLiteral("parental gate stopping inline preview");
        m_player->blackOut();
        m_player->stop();
    }
    // The flag is set after stop, so a state reported during that call still passes through
    // onPlayerStateChanged. Had that been Idle, the id would now be -1 and no row would be marked.
    if (m_activeStreamId > 0) {
        m_previewStopped = true;
        if (m_delegate)
            m_delegate->setActiveChannel(m_activeStreamId, LiveChannelDelegate::Stopped);
    }
}

// Ends playback for good: both timers are stopped, the row mark goes and the player returns to
// idle.
void LivePane::releasePlayback()
{
    emit playbackActiveChanged(false);
    m_chunkTimer.stop();
    m_progressTimer.stop();
    clearLiveIconPending();
    if (m_delegate)
        m_delegate->clearActiveChannel();
    // Dropped before the player is reset, so that the state changes of the reset no longer reach a
    // row.
    m_activeStreamId = -1;
    if (m_player) {
        qCInfo(lcPlayer()).noquote() << QStringLiteral("teardown releasing inline preview");
        m_player->resetToIdle();
    }
}

void LivePane::warmupInlinePlayer()
{
    if (m_player)
        m_player->warmupEngine();
}

void LivePane::setSettingsScope(const QString &scope)
{
    if (m_player)
        m_player->setSettingsScope(scope);
}

// Only stores the pointer and does not reparent the drawer. Null is allowed: the guide then does
// not open and the strip's hour shift is left as it is.
void LivePane::setEpgGuideDrawer(EpgGuideDrawer *drawer)
{
    m_drawer = drawer;
}

void LivePane::setCategoryLockPredicate(std::function<bool(const storage::CategoryRow &)> predicate)
{
    // Kept here because the overlay is created on first use and gets the predicate then; one that
    // already exists is updated at once. The member is passed on since the argument has been moved
    // from.
    m_lockPredicate = std::move(predicate);
    if (m_overlay)
        m_overlay->setCategoryLockPredicate(m_lockPredicate);
}

void LivePane::keyPressEvent(QKeyEvent *event)
{
    // Key repeats are ignored, or holding F would flip fullscreen back and forth. With a hidden or
    // stopped player the key goes on to the base class.
    if (event->key() == Qt::Key_F && !event->isAutoRepeat() && m_player &&
        m_player->displayMode() != player::Player::Hidden && !m_player->isStoppedState()) {
        emit inlineFullscreenToggleRequested(m_player);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LivePane::setAuxiliaryModal(bool active)
{
    // The cast gives null both for a missing player or chrome and for a chrome of another type,
    // and the call then does nothing.
    if (auto *chrome = m_player ? dynamic_cast<player::PlayerChromeWidgets *>(m_player->chrome()) : nullptr) {
        if (!active)
            chrome->setAuxiliaryModalActive(false);
        else {
            // The controls' own transient overlays are closed first, so none stays open beneath
            // the channel list.
            chrome->closeTransientOverlays();
            chrome->setAuxiliaryModalActive(true);
        }
    }
}

// Creates the overlay on the first request and keeps it; later calls return at the check.
void LivePane::ensureChannelOverlay()
{
    if (!m_player || m_overlay)
        return;
    m_overlay = new LiveChannelOverlay(m_db, m_player);
    if (m_lockPredicate)
        m_overlay->setCategoryLockPredicate(m_lockPredicate);
    connect(m_overlay, &LiveChannelOverlay::channelActivated, this, &LivePane::activateChannelFromOverlay);
    // However the overlay is closed, this signal undoes the modal state that
    // onChannelListRequested switched on.
    connect(m_overlay, &LiveChannelOverlay::closed, this, [this] { setAuxiliaryModal(false); });
}

// Works as a toggle: a request while the list is open closes it.
void LivePane::onChannelListRequested()
{
    if (!m_player)
        return;
    ensureChannelOverlay();
    if (m_overlay->isOpen()) {
        m_overlay->close();
        return;
    }
    // Switched on before the list opens. The closing branch above needs no counterpart, as the
    // closed signal takes care of it.
    setAuxiliaryModal(true);
    m_overlay->openForChannel(m_activeStreamId, m_currentRow.categoryId, m_currentRow.categoryName);
}

// The title and strip change at once, while the selection is announced on the next pass of the
// event loop, after the overlay's own handler has returned. The row is copied because the
// reference need not live that long.
void LivePane::activateChannelFromOverlay(const storage::ContentRow &row)
{
    bindLiveRow(row);
    const storage::ContentRow copy = row;
    QTimer::singleShot(0, this, [this, copy] { emit contentSelected(copy); });
}

// A channel has a guide if a programme is on air or one is still to come. In a gap at 14:00 with
// the next programme at 14:30 the first lookup finds nothing and the second gives true. An id of
// blanks alone is refused without a query.
bool LivePane::channelHasGuide(const storage::ContentRow &row)
{
    if (!m_db || row.epgChannelId.trimmed().isEmpty())
        return false;
    const qint64 now = nowUtc();
    return m_db->currentProgrammeFor(row.epgChannelId, now).has_value() ||
           m_db->nextProgrammeFor(row.epgChannelId, now).has_value();
}

void LivePane::updateEpgGuideButton()
{
    if (!m_guideButton)
        return;
    // The number 0 stands for no bound channel and is tested first, which avoids the database
    // lookups.
    const bool available = m_currentRow.num != 0 && channelHasGuide(m_currentRow);
    m_guideButton->setVisible(available);
    m_guideButton->setEnabled(available);
}

void LivePane::openEpgGuideForCurrent()
{
    if (!m_drawer || m_currentRow.num == 0)
        return;
    qCDebug(lcEpg()).noquote()
        << QStringLiteral("guide opened name=%1").arg(util::logValue(m_currentRow.name));
    m_drawer->openFor(m_currentRow);
}

// Fills the strip for the bound channel at a reference time. Without a database, a channel number
// or a guide id the strip is emptied, so it never keeps the previous channel's programmes.
void LivePane::updateNowNextEpg()
{
    if (!m_strip)
        return;
    if (!m_db || m_currentRow.num == 0 || m_currentRow.epgChannelId.isEmpty()) {
        m_strip->clear();
        return;
    }
    // For a replay that started at 20:15 and is watched at 22:40, both lookups below use 20:15.
    const qint64 now = m_replayStartUtc > 0 ? m_replayStartUtc : nowUtc();
    const std::optional<storage::EpgProgrammeRow> current =
        m_db->currentProgrammeFor(m_currentRow.epgChannelId, now);
    // Without a programme at that time the strip is emptied, even if a later one is known.
    if (!current) {
        m_strip->clear();
        return;
    }
    // The strip shows its times on the guide drawer's clock.
    if (m_drawer)
        m_strip->setEpgShiftHours(m_drawer->epgShiftHours());
    EpgNowNextStrip::Slot now_;
    now_.valid = true;
    now_.title = current->title;
    now_.startUtc = current->startUtc;
    // A programme with no known end is passed with a stop time of 0.
    now_.stopUtc = current->stopUtc.value_or(0);
    EpgNowNextStrip::Slot next;
    if (const std::optional<storage::EpgProgrammeRow> upcoming =
            m_db->nextProgrammeFor(m_currentRow.epgChannelId, now)) {
        next.valid = true;
        next.title = upcoming->title;
        next.startUtc = upcoming->startUtc;
        next.stopUtc = upcoming->stopUtc.value_or(0);
    }
    m_strip->setProgrammes(now_, next);
}

// The stored state decides the direction, not the button's look. The signal comes after the write,
// so a listener that reads the database finds the new state.
void LivePane::onFavoriteToggled()
{
    if (!m_db || m_currentRow.id < 1)
        return;
    if (m_db->isFavorite(m_currentRow.kind, m_currentRow.id)) {
        qCInfo(lcDatabase()).noquote()
            << QStringLiteral("favorite removed name=%1").arg(util::logValue(m_currentRow.name));
        m_db->removeFavorite(m_currentRow.kind, m_currentRow.id);
    } else {
        qCInfo(lcDatabase()).noquote()
            << QStringLiteral("favorite added name=%1").arg(util::logValue(m_currentRow.name));
        m_db->addFavorite(m_currentRow);
    }
    emit favoritesChanged();
}

void LivePane::refreshSleepButton()
{
    if (!m_sleepButton)
        return;
    app::SleepTimer *sleep = app::SleepTimer::instance();
    const bool active = sleep->isActive();
    const QColor tint = active ? tok::accent() : tok::textSecondary();
    // The colour is captured by value, so a change of timer state shows only because the icon is
    // set again on each refresh. The remaining time in the tooltip is likewise that of the last
    // refresh.
    m_sleepButton->setSvgIcon(QStringLiteral(":/icons/moon.svg"), 22, [tint] { return tint; });
    m_sleepButton->setToolTip(
        active ? tr("Sleep timer · stops in %1").arg(app::SleepTimer::formatDuration(sleep->remainingSecs()))
               : tr("Sleep timer"));
}

// The button is refreshed even without a player. The notice appears only if something was active,
// and after the stop; an idle, stopped, ended or failed player is left alone.
void LivePane::onSleepTimerFired()
{
    refreshSleepButton();
    if (!m_player)
        return;
    const player::Player::PlaybackState state = m_player->state();
    if (state == player::Player::Connecting || state == player::Player::Playing ||
        state == player::Player::Paused || state == player::Player::Buffering) {
        qCInfo(lcPlayer()).noquote() << QStringLiteral("sleep timer stopping playback");
        stopInlinePreview();
        m_player->showNotice(QStringLiteral(":/icons/moon.svg"), tr("Stream stopped"),
                             tr("Your stream was stopped by the sleep timer."), QColor());
    }
}

// Returns the pane to having no channel. It does not stop the player, but with the id at -1 later
// player states no longer mark a row.
void LivePane::reset()
{
    m_currentRow = storage::ContentRow();
    m_replayStartUtc = 0;
    m_previewStopped = false;
    if (m_delegate)
        m_delegate->clearActiveChannel();
    m_activeStreamId = -1;
    clearBrowseState();
    m_titleLabel->setText(tr("Select a channel"));
    m_catchupBadge->hide();
    m_latencyBadge->hide();
    m_strip->clear();
    m_favoriteButton->setFavorite(false);
    m_favoriteButton->setEnabled(false);
    // Comes last because it reads m_currentRow, which has been emptied by now, and so hides the
    // button.
    updateEpgGuideButton();
}

// A snapshot to take before the rows are reloaded and to hand to rebindChannel afterwards. If row
// 9 is bound while 7 still plays, active is false, and 9 will not be given the player's indicator.
LivePane::BoundChannel LivePane::boundChannel() const
{
    BoundChannel bound;
    bound.row = m_currentRow;
    bound.active = m_currentRow.id > 0 && m_activeStreamId == m_currentRow.id;
    bound.previewStopped = m_previewStopped;
    return bound;
}

// Finds the channel again by id and binds the freshly read row, so a changed name or guide id is
// taken over. If it is gone, nothing is bound and the pane stays as it is.
void LivePane::rebindChannel(const BoundChannel &bound)
{
    if (bound.row.id < 1 || !m_db)
        return;
    const auto sameStream = [&bound](const storage::ContentRow &row) { return row.id == bound.row.id; };
    // Its own category first (the row keeps its place there), then every channel.
    QList<storage::ContentRow> rows;
    if (bound.row.categoryId >= 1)
        rows = m_db->contentFor(bound.row.categoryId, QStringLiteral("live"), storage::ContentSort(0), 0, -1);
    auto found = std::find_if(rows.cbegin(), rows.cend(), sameStream);
    if (found == rows.cend()) {
        rows = m_db->contentFor(-1, QStringLiteral("live"), storage::ContentSort(0), 0, -1);
        // Searched anew because assigning to rows invalidates the earlier iterator.
        found = std::find_if(rows.cbegin(), rows.cend(), sameStream);
    }
    if (found == rows.cend()) {
        qCInfo(lcUi()).noquote()
            << QStringLiteral("bound channel gone after refresh name=%1").arg(util::logValue(bound.row.name));
        return;
    }
    storage::ContentRow row = *found;
    // The known category name is carried over only if the channel is still in that category; after
    // a move it would be the wrong one.
    if (row.categoryId == bound.row.categoryId)
        row.categoryName = bound.row.categoryName;
    m_previewStopped = bound.previewStopped;
    bindLiveRow(row);
    if (bound.active) {
        // The id and the stopped flag must both be in place before the indicator is reapplied,
        // which reads them.
        m_activeStreamId = row.id;
        reapplyActiveLiveIcon();
    }
    qCDebug(lcUi()).noquote()
        << QStringLiteral("bound channel kept after refresh name=%1").arg(util::logValue(row.name));
}

// Also supplies texts that building the column leaves out, such as the catch-up badge's label and
// the guide button's tooltip, so it is needed once after building and not just on a language
// change.
void LivePane::retranslateUi()
{
    m_emptyState->setTitle(tr("No live channels"));
    m_emptyState->setSubtitle(tr("This playlist has no live channels."));
    m_guideButton->setToolTip(tr("Program guide"));
    m_catchupBadge->setText(tr("Catch-up"));
    refreshSleepButton();
    // With a channel bound the title holds its name, which must not be overwritten.
    if (m_currentRow.id < 1)
        m_titleLabel->setText(tr("Select a channel"));
    updateLiveSearchPlaceholder(m_channelCount);
}

} // namespace xui
