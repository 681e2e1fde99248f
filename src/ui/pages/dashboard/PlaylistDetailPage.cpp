/*
 * Runs a page that loads one playlist and then shows it, as a stack of loading, error and summary
 * panes plus a browser that is built separately. setPlaylist hands the playlist to the session
 * object, whose signals then feed the progress widgets, raise the error or summary pane, or lead
 * to enterBrowser. m_browser stays null until a build is complete, so code that can run earlier
 * tests it first. m_settled keeps the end of a load from being announced twice, and
 * m_silentSyncActive decides whether a failure is shown or only logged. Hiding the page for good
 * releases playback, overlays and the session.
 */
#include "ui/pages/dashboard/PlaylistDetailPage.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/Format.h"
#include "core/util/LogValue.h"
#include "engine/config/TrackDelayStore.h"
#include "kit/KitTheme.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Text.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MultiScreenTicket.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "session/offline/OfflineMode.h"
#include "storage/UserWriteNotices.h"
#include "ui/dialogs/StreamProbeDialog.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/dashboard/CenteredStatusPane.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace xui {

// Signals are connected before the panes exist, which works because the session is opened only
// later, in setPlaylist. The three build calls must come before retranslateUi, which writes to the
// panes' labels and buttons without null checks. The browser is not built here.
PlaylistDetailPage::PlaylistDetailPage(ApiClient *apiClient, QWidget *parent)
    : QWidget(parent)
{
    // At 80 ms a tick comes more often than the tenths of a second shown by onParseTick change, so
    // the displayed time does not skip digits while the event loop is free.
    m_parseTimer = new QTimer(this);
    m_parseTimer->setInterval(80);
    m_session = new app::PlaylistSession(apiClient, this);
    connectSession();
    connect(m_parseTimer, &QTimer::timeout, this, &PlaylistDetailPage::onParseTick);
    // Default targets for multi-screen requests and for counting the streams already there.
    // setMultiScreenSink replaces both together, because the count has to describe the same place
    // the sink adds to.
    m_multiScreenSink = [](const MultiScreenRequest &request) {
        return player::MultiScreenWindow::addStream(
            {request.url, request.name, request.playlist, request.settingsScope, request.mediaOptions});
    };
    m_multiScreenCount = [] { return player::MultiScreenWindow::streamCount(); };
    // exec runs a nested event loop and returns once the dialog is closed. The dialog has a
    // parent, so without deleteLater each closed one would stay alive as long as that parent.
    m_streamProbeRunner = [](QWidget *parent, const QString &url, const QString &title) {
        auto *dialog = new StreamProbeDialog(url, title, parent);
        dialog->exec();
        dialog->deleteLater();
    };

    // The object name is what the style sheet's selector matches, so the background applies to
    // this page and not to its child widgets. A QWidget subclass paints a style sheet background
    // only with WA_StyledBackground set.
    setObjectName(QStringLiteral("PlaylistDetailPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral("QWidget#PlaylistDetailPage { background: %1; }")
            .arg(kit::qss(theme::roles()->bgApp));
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(16, 0, 16, 20);
    contentLayout->setSpacing(0);
    m_stack = new QStackedWidget(m_content);
    contentLayout->addWidget(m_stack, 1);
    root->addWidget(m_content);

    buildLoadingPane();
    buildErrorPane();
    buildSummaryPane();
    m_stack->setCurrentWidget(m_loadingPane);

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

PlaylistDetailPage::~PlaylistDetailPage() = default;

// Ties each session signal to its effect on the page. Called once, from the constructor; a second
// call would double the connections and with them every toast and refresh.
void PlaylistDetailPage::connectSession()
{
    using S = app::PlaylistSession;
    // A new load may overtake a silent sync. The flag is then cleared here and the change
    // announced, so that a failure of the new load reaches the error pane instead of being
    // swallowed by onSessionFailed.
    connect(m_session, &S::loadStarted, this, [this] {
        m_settled = false;
        if (m_silentSyncActive) {
            m_silentSyncActive = false;
            Q_EMIT silentSyncActiveChanged(false);
        }
        setPhase(Phase::Loading);
        if (m_browser && m_session->epg())
            m_browser->setLiveEpgShiftHours(m_session->epg()->epgShiftHours());
    });
    connect(m_session, &S::phaseTitleChanged, this, &PlaylistDetailPage::setPhaseTitle);
    connect(m_session, &S::progressIndeterminate, this, &PlaylistDetailPage::setProgressIndeterminate);
    connect(m_session, &S::progressDeterminate, this, &PlaylistDetailPage::setProgressDeterminate);
    connect(m_session, &S::syncProgress, this, &PlaylistDetailPage::onSyncProgress);
    connect(m_session, &S::workerPhaseChanged, this, &PlaylistDetailPage::onWorkerPhaseChanged);
    // Size and clock are set before the timer starts, so the first tick already shows the figures
    // of this parse and not those of the previous one.
    connect(m_session, &S::parseStarted, this, [this](qint64 bytes) {
        m_parseBytes = bytes;
        m_parseClock.start();
        m_parseTimer->start();
    });
    // Covers a parse that ends normally. showError and releaseActivePlaylist stop the timer as
    // well, for loads that end without this signal.
    connect(m_session, &S::parseFinished, m_parseTimer, &QTimer::stop);
    connect(m_session, &S::readyToBrowse, this, &PlaylistDetailPage::enterBrowser);
    connect(m_session, &S::syncStarting, this, &PlaylistDetailPage::markSyncStarted);
    // The signal's last string is not used by the summary, so a lambda drops it and passes the
    // other arguments on.
    connect(m_session, &S::finished, this,
            [this](const storage::PlaylistDb::ContentCountsByType &before,
                   const storage::PlaylistDb::ContentCountsByType &after,
                   const storage::SyncContentDiff &diff, qint64 elapsedMs, bool isXtreamKind,
                   const QString &) { presentSyncSummary(before, after, diff, elapsedMs, isXtreamKind); });
    connect(m_session, &S::silentSyncStarted, this, [this] {
        m_silentSyncActive = true;
        Q_EMIT silentSyncActiveChanged(true);
    });
    connect(m_session, &S::silentSyncFinished, this, &PlaylistDetailPage::onSilentSyncFinished);
    connect(m_session, &S::failed, this, &PlaylistDetailPage::onSessionFailed);
    // A favourite, watch position or browsing choice the playlist's file did
    // not take: the person is told, and a dropped one leaves the page.
    connect(storage::UserWriteNotices::instance(), &storage::UserWriteNotices::writeFailed, this,
            [this](const QString &path, storage::SqliteFailure cause, bool kept) {
                // The notices come from one shared instance and can concern any playlist's file.
                // Comparing the path with that of the open database lets through only those about
                // the playlist on this page.
                storage::PlaylistDb *db = m_session->database();
                if (!db || !db->isOpen() || path != db->dbPath())
                    return;
                if (kept) {
                    // Once per spell of trouble: the writes wait, in order, and
                    // go in as soon as the file can take them.
                    showToast(cause == storage::SqliteFailure::DiskFull
                                  ? tr("Your changes are not saved yet: the disk is full. They will be saved "
                                       "as soon as there is room.")
                                  : tr("Your changes are not saved yet: the playlist's file cannot be "
                                       "written. They will be saved as soon as it can."),
                              Toast::Warning);
                    return;
                }
                showToast(tr("A change could not be saved. The page shows what is saved."), Toast::Error);
                // In the other phases there are no rows on screen to correct, so the toast alone
                // is enough.
                if (m_phase == Phase::Browser && m_browser)
                    m_browser->refreshCurrent();
            });
    connect(m_session, &S::cacheRepaired, this,
            [this](const QString &message) { showToast(message, Toast::Warning); });
    connect(m_session, &S::epgChanged, this, [this](bool changed) {
        // The live guide is read again only when something changed and there is an open database;
        // a browser kept from an earlier playlist may exist without one.
        if (changed && m_browser && m_session->database() && m_session->database()->isOpen())
            m_browser->refreshLiveEpg();
    });
}

// Builds the pane with empty texts. setPhase and the session's progress signals fill the title and
// the line below the bar, retranslateUi the button, and setPlaylist the line at the bottom.
void PlaylistDetailPage::buildLoadingPane()
{
    m_loadingPane = new QWidget(m_stack);
    auto *layout = new QVBoxLayout(m_loadingPane);
    layout->setContentsMargins(32, 0, 32, 0);
    layout->setSpacing(0);
    layout->addStretch(1);

    m_phaseTitle = new Text(QString(), Text::Variant::TitleLarge, m_loadingPane);
    m_phaseTitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_phaseTitle, 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    m_progressBar = new ProgressBar(m_loadingPane);
    m_progressBar->setBarHeight(4);
    m_progressBar->setFixedWidth(360);
    m_progressBar->setIndeterminate(true);
    auto *barRow = new QHBoxLayout;
    barRow->addStretch(1);
    barRow->addWidget(m_progressBar);
    barRow->addStretch(1);
    layout->addLayout(barRow);
    layout->addSpacing(12);

    m_progressLine = new QLabel(m_loadingPane);
    m_progressLine->setAlignment(Qt::AlignCenter);
    // The minimum size matches the width of the bar and reserves a line's height, so the pane does
    // not shift when the text is cleared or changes length.
    m_progressLine->setMinimumSize(360, 18);
    m_progressLine->setFont(ui::type::labelMediumTabular());
    m_progressLine->setTextFormat(Qt::PlainText);
    theme::applyThemedStyleSheet(m_progressLine, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(kit::qss(theme::roles()->textSecondary));
    });
    layout->addWidget(m_progressLine, 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    m_cancelButton = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, m_loadingPane);
    // Cancelling only asks for the way back to the list. The load itself is released in hideEvent,
    // when the page is left.
    connect(m_cancelButton, &QPushButton::clicked, this, &PlaylistDetailPage::backToListRequested);
    layout->addWidget(m_cancelButton, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    auto *divider = new Divider(m_loadingPane);
    divider->setFixedWidth(40);
    auto *dividerRow = new QHBoxLayout;
    dividerRow->addStretch(1);
    dividerRow->addWidget(divider);
    dividerRow->addStretch(1);
    layout->addLayout(dividerRow);
    layout->addSpacing(12);

    m_updatingLine = new QLabel(m_loadingPane);
    // Rich text, because setPlaylist wraps the line in a coloured span. Whatever is inserted there
    // has to be escaped first.
    m_updatingLine->setTextFormat(Qt::RichText);
    m_updatingLine->setAlignment(Qt::AlignCenter);
    m_updatingLine->setFont(ui::type::bodyLarge());
    m_updatingLine->setStyleSheet(QStringLiteral("QLabel { }"));
    layout->addWidget(m_updatingLine, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    m_stack->addWidget(m_loadingPane);
}

// Builds the pane that showError fills. Title and button texts come from retranslateUi, while the
// message and the technical detail belong to each single failure.
void PlaylistDetailPage::buildErrorPane()
{
    m_errorPane = new QWidget(m_stack);
    const CenteredStatusColumn status = buildCenteredStatusColumn(
        m_errorPane, 460, QStringLiteral(":/icons/triangle-alert.svg"), Text::Tone::Danger, 56, 16);
    QWidget *column = status.column;
    QVBoxLayout *layout = status.layout;
    m_errorIcon = status.icon;
    m_errorTitle = status.title;
    layout->addSpacing(12);

    m_errorMessage = new Text(QString(), Text::Variant::BodyLarge, Text::Tone::Secondary, column);
    m_errorMessage->setAlignment(Qt::AlignCenter);
    m_errorMessage->setWordWrap(true);
    // Plain text keeps angle brackets in a message literal instead of having them read as markup.
    // The text can be selected, so it can be copied into a report.
    m_errorMessage->setTextFormat(Qt::PlainText);
    m_errorMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_errorMessage);

    auto *technicalRow = new QHBoxLayout;
    technicalRow->setContentsMargins(0, 12, 0, 0);
    m_errorTechnical = new QLabel(column);
    m_errorTechnical->setAlignment(Qt::AlignCenter);
    m_errorTechnical->setWordWrap(true);
    m_errorTechnical->setTextFormat(Qt::PlainText);
    m_errorTechnical->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_errorTechnical->setFont(ui::type::code());
    theme::applyThemedStyleSheet(m_errorTechnical, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(kit::qss(theme::roles()->textTertiary));
    });
    // Hidden until showError has a detail to show.
    m_errorTechnical->hide();
    technicalRow->addWidget(m_errorTechnical);
    layout->addLayout(technicalRow);
    layout->addSpacing(24);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    m_backButton = new BackButton(QString(), column);
    connect(m_backButton, &QPushButton::clicked, this, &PlaylistDetailPage::backToListRequested);
    buttons->addWidget(m_backButton);
    m_tryAgainButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small, column);
    m_tryAgainButton->setPill(true);
    m_tryAgainButton->setMinimumWidth(160);
    connect(m_tryAgainButton, &QPushButton::clicked, this, &PlaylistDetailPage::retryLastFailed);
    buttons->addWidget(m_tryAgainButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addSpacing(16);

    m_logsLink = new Link(QString(), Link::Small, column);
    connect(m_logsLink, &QPushButton::clicked, this, &PlaylistDetailPage::appLogsRequested);
    layout->addWidget(m_logsLink, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    m_stack->addWidget(m_errorPane);
}

// The browser comes first, because the overlay is acquired only once m_browser is set. Calling
// this again does nothing further while both exist.
void PlaylistDetailPage::ensureFullyBuilt()
{
    buildBrowser();
    acquireFirstOverlayIfNeeded();
}

// Without a browser this has no effect, so callers that build in steps need to finish
// buildBrowserPart first.
void PlaylistDetailPage::buildDetailPage()
{
    acquireFirstOverlayIfNeeded();
}

void PlaylistDetailPage::acquireFirstOverlayIfNeeded()
{
    if (m_overlays.empty() && m_browser)
        acquireOverlay();
}

// A browser still being built in parts does not count, since m_browser is set only when its last
// part is done.
bool PlaylistDetailPage::isFullyBuilt() const
{
    return m_browser && !m_overlays.empty();
}

void PlaylistDetailPage::prewarmPanes()
{
    if (m_browser)
        m_browser->prewarmPanes();
}

void PlaylistDetailPage::setPrevalidatedSession(const xtreamcodes::GeneralInformation &info)
{
    m_session->setPrevalidatedSession(info);
}

xtreamcodes::GeneralInformation PlaylistDetailPage::session() const
{
    return m_session->accountInformation();
}

// Both are replaced at once and the defaults from the constructor are dropped.
void PlaylistDetailPage::setMultiScreenSink(MultiScreenSink sink, StreamCountSource count)
{
    m_multiScreenSink = std::move(sink);
    m_multiScreenCount = std::move(count);
}

void PlaylistDetailPage::setStreamProbeRunner(StreamProbeRunner runner)
{
    m_streamProbeRunner = std::move(runner);
}

// Starts every load, the first one as well as a retry. It only prepares the page and opens the
// session; the panes change later, through the session's signals.
void PlaylistDetailPage::setPlaylist(const ApiClient::Playlist &playlist, bool apiSupport)
{
    // The name is escaped because the label shows rich text: "Rock & Pop" goes in as "Rock &amp;
    // Pop" and reads correctly. Both values are passed in one arg call, so a "%1" inside a
    // playlist's name is not taken for a placeholder.
    m_updatingLine->setText(
        QStringLiteral("<span style='color:%1;'>Updating your &ldquo;%2&rdquo; playlist\u2026</span>")
            .arg(kit::qss(theme::roles()->textSecondary), playlist.name.toHtmlEscaped()));
    // A session that cannot start reports only `failed`, without the
    // `loadStarted` that would clear the flag: clear it here so that every
    // load releases the main window's transition once.
    m_settled = false;
    // Kept for retryLastFailed, which opens the playlist again with the same value, and for
    // enterBrowser when online.
    m_apiSupport = apiSupport;
    m_session->open(playlist, apiSupport);
}

// Switches the pane and resets what it shows. Error and Browser end the load and report it through
// markLoadSettled; Loading and Summary do not.
void PlaylistDetailPage::setPhase(Phase phase)
{
    m_phase = phase;
    switch (phase) {
    case Phase::Loading:
        m_phaseTitle->setText(tr("Connecting"));
        m_progressBar->setIndeterminate(true);
        m_progressLine->setText(tr("Reaching server"));
        m_stack->setCurrentWidget(m_loadingPane);
        break;
    case Phase::Error:
        m_stack->setCurrentWidget(m_errorPane);
        markLoadSettled();
        break;
    case Phase::Browser:
        // Without a browser the pane on screen stays, but the load still counts as settled.
        if (m_browser)
            m_stack->setCurrentWidget(m_browser);
        markLoadSettled();
        break;
    case Phase::Summary:
        m_stack->setCurrentWidget(m_summaryPane);
        break;
    }
}

// Shares m_settled with markSyncStarted, so a load emits at most one of the two signals. If the
// sync starts first, syncStarted is emitted and a later arrival in the browser stays silent until
// setPlaylist or loadStarted clears the flag.
void PlaylistDetailPage::markLoadSettled()
{
    if (m_settled)
        return;
    m_settled = true;
    Q_EMIT loadSettled();
}

void PlaylistDetailPage::markSyncStarted()
{
    if (m_settled)
        return;
    m_settled = true;
    Q_EMIT syncStarted();
}

void PlaylistDetailPage::setPhaseTitle(const QString &title)
{
    m_phaseTitle->setText(title);
}

void PlaylistDetailPage::setProgressIndeterminate(const QString &subtitle)
{
    m_progressBar->setIndeterminate(true);
    m_progressLine->setText(subtitle);
}

// A total below 1 gives an empty bar instead of a division by zero; 3 of 12 gives 0.25.
void PlaylistDetailPage::setProgressDeterminate(int current, int total, const QString &subtitle)
{
    m_progressBar->setIndeterminate(false);
    m_progressBar->setProgress(total < 1 ? 0.0 : double(current) / double(total));
    m_progressLine->setText(subtitle);
}

void PlaylistDetailPage::onSyncProgress(const QString &, int current, int total)
{
    if (total <= 0)
        return;
    m_progressBar->setIndeterminate(false);
    m_progressBar->setProgress(double(current) / double(total));
    const long percent = std::lround(double(current) * 100.0 / double(total));
    m_progressLine->setText(
        QStringLiteral("%L1 / %L2  \u00b7  %3%").arg(current).arg(total).arg(qlonglong(percent)));
}

// A new phase has no count yet, so the bar goes back to indeterminate and the figures of the
// previous phase are cleared.
void PlaylistDetailPage::onWorkerPhaseChanged(const QString &title)
{
    m_phaseTitle->setText(title);
    m_progressBar->setIndeterminate(true);
    m_progressLine->clear();
}

// Shows the size given by parseStarted and the time since then, with one decimal: 2340 ms reads as
// 2.3s. A clock that was never started counts as 0.
void PlaylistDetailPage::onParseTick()
{
    m_progressLine->setText(
        QStringLiteral("Parsing %1  \u00b7  %2s")
            .arg(fmt::formatBytes(m_parseBytes))
            .arg(double(m_parseClock.isValid() ? m_parseClock.elapsed() : 0) / 1000.0, 0, 'f', 1));
    m_progressBar->setIndeterminate(true);
}

// Makes sure a complete browser exists, whatever state the build is in, and returns at once if
// there is one.
void PlaylistDetailPage::buildBrowser()
{
    if (m_browser)
        return;
    // A browser begun by buildBrowserPart is finished in one go instead of creating a second one
    // beside it. The exchange clears m_browserInParts before the adoption, so the same widget is
    // never held as both unfinished and ready.
    if (m_browserInParts) {
        m_browserInParts->completeBuild();
        adoptBrowser(std::exchange(m_browserInParts, nullptr));
        return;
    }
    auto *browser = new CategoryBrowserView(m_session->database(), m_content);
    m_stack->addWidget(browser);
    adoptBrowser(browser);
}

// Builds the browser in small steps; call it until it returns false. The first call creates the
// widget, the following ones build a part each, and the call that finds nothing left adopts it.
// Until then m_browser is null, so the rest of the page behaves as if there were no browser.
// buildBrowser may step in between two calls.
bool PlaylistDetailPage::buildBrowserPart()
{
    if (m_browser)
        return false;
    if (!m_browserInParts) {
        m_browserInParts = CategoryBrowserView::createInParts(m_session->database(), m_content);
        // In the stack from the start, which keeps it hidden until it is current.
        m_stack->addWidget(m_browserInParts);
        return true;
    }
    if (m_browserInParts->buildNextPart())
        return true;
    adoptBrowser(std::exchange(m_browserInParts, nullptr));
    return false;
}

// Both ways of building end here. Their early return once m_browser is set means this runs once
// per browser, so that no signal is connected twice.
void PlaylistDetailPage::adoptBrowser(CategoryBrowserView *browser)
{
    m_browser = browser;

    using B = CategoryBrowserView;
    connect(m_browser, &B::contentSelected, this, &PlaylistDetailPage::handleContentSelected);
    connect(m_browser, &B::multiScreenRequested, this, &PlaylistDetailPage::playRowInMultiScreen);
    connect(m_browser, &B::streamInfoRequested, this, &PlaylistDetailPage::showStreamProbe);
    connect(m_browser, &B::allContentTabsBrowsed, this, &PlaylistDetailPage::allTabsBrowsed);
    connect(m_browser, &B::inlineFullscreenToggleRequested, this,
            &PlaylistDetailPage::inlineFullscreenToggleRequested);
    connect(m_browser, &B::pipRequested, this, &PlaylistDetailPage::pipRequested);
    connect(m_browser, &B::timeshiftSeekRequested, this, &PlaylistDetailPage::onTimeshiftSeekRequested);
    connect(m_browser, &B::goLiveRequested, this, &PlaylistDetailPage::onGoLiveRequested);
    connect(m_browser, &B::catchupRequested, this, &PlaylistDetailPage::playCatchup);
    connect(m_browser, &B::accountEpgConfigChanged, this, &PlaylistDetailPage::onAccountEpgConfigChanged);
}

void PlaylistDetailPage::warmupPlayer()
{
    warmupBrowserPlayer();
    warmupOverlayPlayer();
}

void PlaylistDetailPage::warmupBrowserPlayer()
{
    if (m_browser)
        m_browser->warmupInlinePlayer();
}

// Readies the browser for the session's playlist and shows it. Everything the browser needs, from
// the database and guide to the account and settings scope, is handed over before
// openRestoringLastTab, which is the step that opens content.
void PlaylistDetailPage::enterBrowser()
{
    buildBrowser();
    acquireFirstOverlayIfNeeded();

    storage::PlaylistDb *db = m_session->database();
    const ApiClient::Playlist &playlist = m_session->currentPlaylist();
    // Opens the database only if the session has not done so, and only for a playlist with a
    // public id, which open needs.
    if (db && !db->isOpen() && !playlist.publicId.isEmpty())
        db->open(playlist.id, playlist.publicId);

    guide::EpgManager *epg = m_session->epg();
    m_browser->setApiSupport(m_session->isXtream());
    m_browser->setEpgManager(epg, db);
    // Offline the opener knew no kind; the session took it from the stored copy.
    const bool apiSupport = app::OfflineMode::instance()->isActive() ? m_session->isXtream() : m_apiSupport;
    m_browser->setAccountContext(playlist.publicId, apiSupport, m_session->accountInformation(),
                                 playlist.url);
    // Without a guide manager the shift is set to 0, so that a shift from the previous playlist
    // does not linger.
    m_browser->setLiveEpgShiftHours(epg ? epg->epgShiftHours() : 0);
    m_browser->setSettingsScope(playlist.publicId);
    m_browser->openRestoringLastTab(playlist.id);

    // Does what setPhase(Phase::Browser) does, with the browser known to exist after buildBrowser.
    m_phase = Phase::Browser;
    m_stack->setCurrentWidget(m_browser);
    markLoadSettled();

    // The warm-up waits for the next turn of the event loop, so the switch to the browser is not
    // held up by it. With the browser as context object, the call is dropped if the browser is
    // destroyed first.
    QTimer::singleShot(0, m_browser, [browser = m_browser] { browser->warmupInlinePlayer(); });
}

// The toast appears in either case, but the rows are read again only if the sync changed something
// and the browser is on screen.
void PlaylistDetailPage::onSilentSyncFinished(const storage::SyncContentDiff &diff)
{
    m_silentSyncActive = false;
    Q_EMIT silentSyncActiveChanged(false);
    const bool changed = diff.hasChanges();
    qCInfo(lcPlaylists).noquote() << QStringLiteral("silent sync finished changed=%1")
                                         .arg(changed ? QStringLiteral("true") : QStringLiteral("false"));
    if (changed && m_phase == Phase::Browser && m_browser)
        m_browser->refreshCurrent();
    showToast(changed ? tr("Playlist updated in the background") : tr("Your playlist is already up to date"),
              Toast::Info);
}

// A failed silent sync must not replace the cached content the person is looking at, so it is
// logged and the page stays. Any other failure goes to the error pane.
void PlaylistDetailPage::onSessionFailed(const QString &message, const QString &technical)
{
    if (m_silentSyncActive) {
        m_silentSyncActive = false;
        Q_EMIT silentSyncActiveChanged(false);
        qCInfo(lcPlaylists) << "silent sync failed quietly staying on cached content";
        return;
    }
    showError(message, technical);
}

// The parse timer is stopped first, as a load that fails while parsing may not report
// parseFinished and the ticks would go on behind the error pane. A detail that is empty or only
// spaces hides its label, which also removes the text of an earlier failure.
void PlaylistDetailPage::showError(const QString &message, const QString &technical)
{
    m_parseTimer->stop();
    m_errorMessage->setText(message);
    // Provider URLs in the detail would carry the account's credentials.
    const QString detail = fmt::sanitizeCredentials(technical.trimmed());
    if (detail.isEmpty()) {
        m_errorTechnical->clear();
        m_errorTechnical->hide();
    } else {
        m_errorTechnical->setText(detail);
        m_errorTechnical->show();
    }
    setPhase(Phase::Error);
}

void PlaylistDetailPage::retryLastFailed()
{
    // A copy, so that the playlist handed to open does not depend on what the session does with
    // its own while it starts again.
    const ApiClient::Playlist playlist = m_session->currentPlaylist();
    // An empty public id means there is nothing to open again, so the button leads back to the
    // list.
    if (playlist.publicId.isEmpty()) {
        Q_EMIT backToListRequested();
        return;
    }
    setPlaylist(playlist, m_apiSupport);
}

// Order matters: playback is released and the position flushed while the session still holds the
// playlist, and the session is reset last. The browser widget itself is kept and used again for
// the next playlist.
void PlaylistDetailPage::releaseActivePlaylist()
{
    if (m_browser) {
        m_browser->releasePlayback();
        m_browser->flushPosition();
        m_browser->reset();
    }
    closeAllDetails();
    m_parseTimer->stop();
    player::TrackDelayStore::instance().clearAll();
    m_session->reset();
}

// Lets go of a playlist's files only if it is the one on this page. The test for an empty id is
// needed because a session without a playlist has an empty id too, and the two would compare
// equal.
void PlaylistDetailPage::releaseCacheBindings(const QString &publicId)
{
    if (publicId.isEmpty() || publicId != m_session->currentPlaylist().publicId)
        return;
    qCInfo(lcPlaylists).noquote() << QStringLiteral("cache bindings released publicId=%1").arg(publicId);
    releaseActivePlaylist();
}

// Decides whether the page is really being left. Spontaneous hides come from the window system,
// for example on minimising, and release nothing; neither does a hide to the tray or one where the
// page is still current in its stack.
void PlaylistDetailPage::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous()) {
        QWidget *top = window();
        QWidget *stack = parentWidget();
        if (top && top->property("xui/trayHide").toBool()) {
            qCDebug(lcPlaylists) << "hideEvent tray hide skipping cleanup";
        } else if (stack && stack->inherits("PageStack") && isVisibleTo(stack)) {
            // The page stack hides the pages it leaves explicitly; a page that
            // is not hidden itself is still the stack's current page and only
            // goes out of sight with its window or for a native-window set-up.
            qCDebug(lcPlaylists) << "hideEvent page still active in stack skipping cleanup (likely transient "
                                    "hide from child dialog or native-window setup)";
        } else {
            qCDebug(lcPlaylists).noquote() << QStringLiteral("hideEvent releasing resources name=%1")
                                                  .arg(util::logValue(m_session->currentPlaylist().name));
            // Closes the overlays before the browser's playback is released; releaseActivePlaylist
            // on its own closes them only afterwards.
            closeAllDetails();
            releaseActivePlaylist();
        }
    }
    QWidget::hideEvent(event);
}

void PlaylistDetailPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutDetailOverlays();
}

// The variant arrives as an int and is cast without a check, so pass only values of
// Toast::Variant.
void PlaylistDetailPage::showToast(const QString &text, int variant)
{
    Toast::show(this, text, Toast::Variant(variant), 3000);
}

// Runs at the end of construction and on each language change. It covers the fixed labels; the
// phase title and progress line keep their text until the next phase or signal writes them.
void PlaylistDetailPage::retranslateUi()
{
    m_cancelButton->setText(tr("Cancel"));
    m_errorTitle->setText(tr("Something went wrong"));
    m_backButton->setText(tr("Back to playlists"));
    m_tryAgainButton->setText(tr("Try again"));
    m_logsLink->setText(tr("Show app logs"));
    m_summaryTitle->setText(tr("Playlist updated"));
    m_viewDetailsLink->setText(tr("View details"));
    m_continueButton->setText(tr("Continue"));
    // The summary's texts are composed from figures, so they are filled in again from the last
    // summary, and only once there has been one to show.
    if (m_summaryShown)
        fillSummary(m_lastSummary);
}

} // namespace xui
