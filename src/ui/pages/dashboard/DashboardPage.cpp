/*
 * Shows the user's playlists in one of four panes that share a layout: loading, list, empty or
 * error. A refresh asks ApiClient for the list; the answer reaches onPlaylistsListed, which caches
 * it, ends offline mode, resolves each playlist's mode and hands a pending copy to
 * renderPendingPlaylists, which shows the carousel or the empty pane. The show methods each hide
 * the other three panes themselves, so a new pane must be added to all of them. m_playlists stays
 * the list that lookups and texts read.
 */
#include "ui/pages/dashboard/DashboardPage.h"

#include "core/config/PlaylistMode.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/widgets/AttentionBeacon.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/GuidanceArrow.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/Text.h"
#include "session/offline/OfflineMode.h"
#include "session/offline/PlaylistListCache.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshSpinMs = 900;

// The object name in the selector keeps the background on that one widget instead of letting its
// children take it too. The colour is read from the theme at each call, so callers pass this as a
// function to run again, not as a finished string.
QString pageStyle(const char *objectName)
{
    return QStringLiteral("QWidget#%1 { background: %2; }")
        .arg(QLatin1String(objectName), xui::kit::qss(theme::roles()->bgApp));
}

} // namespace

DashboardPage::DashboardPage(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("DashboardPage"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the colour from pageStyle would not show.
    setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(this, [] { return pageStyle("DashboardPage"); });

    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("DashboardContent"));
    m_content->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(m_content, [] { return pageStyle("DashboardContent"); });
    m_content->installEventFilter(this);
    pageLayout->addWidget(m_content, 1);

    buildPanes();
    buildStartupOverlays();
    // Must follow both building steps: connectSignals and retranslateUi use the buttons and labels
    // directly, without null checks.
    connectSignals();

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// Makes one of the two round refresh buttons. The icon and the corner radius are both half the
// side, so a side of 40 gives a 20 px icon and a radius of 20, which is a full circle. The click
// is connected later, in connectSignals.
xui::IconButton *DashboardPage::createRefreshButton(QWidget *parent, int side)
{
    auto *button = new xui::IconButton(parent);
    button->setFixedSize(side, side);
    auto tint = [button, side] {
        button->setIconPixmap(svg::tinted(QStringLiteral(":/icons/refresh-cw.svg"),
                                          xui::kit::color(xui::kit::accent()), QSize(side / 2, side / 2)));
    };
    // Run once by hand for the first look; the connection below covers later theme changes. The
    // pixmap has its colour baked in, so a style sheet update alone would leave the icon in the
    // old accent.
    tint();
    theme::connectAppearance(button, tint);
    theme::applyThemedStyleSheet(button, [side] {
        return QStringLiteral(
                   "QPushButton {  background: %1;  border: none;  border-radius: %2px;}"
                   "QPushButton:hover   { background: %3; }QPushButton:pressed { background: %4; }")
            .arg(xui::kit::qss(xui::kit::accentSoft()))
            .arg(side / 2)
            .arg(xui::kit::qss(xui::kit::accentSoftStrong()), xui::kit::qss(xui::kit::accentSoftStrong()));
    });
    return button;
}

void DashboardPage::buildPanes()
{
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(16, 0, 16, 24);
    contentLayout->setSpacing(0);

    // Loading.
    m_loadingPane = new QWidget(m_content);
    auto *loading = new QVBoxLayout(m_loadingPane);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->setSpacing(12);
    loading->addStretch(1);
    m_loadingSpinner = new xui::Spinner(m_loadingPane, 36);
    m_loadingSpinner->hide();
    loading->addWidget(m_loadingSpinner, 0, Qt::AlignHCenter);
    m_loadingLabel =
        new xui::Text(QString(), xui::Text::Variant::BodyLarge, xui::Text::Tone::Body, m_loadingPane);
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    loading->addWidget(m_loadingLabel, 0, Qt::AlignHCenter);
    loading->addStretch(1);

    // List.
    m_listPane = new QWidget(m_content);
    auto *list = new QVBoxLayout(m_listPane);
    list->setContentsMargins(0, 16, 0, 0);
    list->setSpacing(0);
    list->addStretch(1);
    m_sectionTitle = new QLabel(m_listPane);
    // updateSectionTitle colours the two words with HTML spans, which need rich text.
    m_sectionTitle->setTextFormat(Qt::RichText);
    m_sectionTitle->setFont(ui::type::displaySmall());
    m_sectionTitle->setAlignment(Qt::AlignCenter);
    list->addWidget(m_sectionTitle, 0, Qt::AlignHCenter);
    list->addSpacing(4);
    m_subtitleLabel =
        new xui::Text(QString(), xui::Text::Variant::BodyLarge, xui::Text::Tone::Secondary, m_listPane);
    m_subtitleLabel->setAlignment(Qt::AlignCenter);
    list->addWidget(m_subtitleLabel, 0, Qt::AlignHCenter);
    list->addStretch(1);
    m_carousel = new xui::PlaylistCarousel(m_listPane);
    list->addWidget(m_carousel);
    list->addSpacing(36);
    m_countLabel =
        new xui::Text(QString(), xui::Text::Variant::BodyLarge, xui::Text::Tone::Secondary, m_listPane);
    m_countLabel->setAlignment(Qt::AlignCenter);
    list->addWidget(m_countLabel, 0, Qt::AlignHCenter);
    list->addSpacing(8);
    m_listRefreshButton = createRefreshButton(m_listPane, 40);
    list->addWidget(m_listRefreshButton, 0, Qt::AlignHCenter);
    // The stretches around the texts and the carousel share the spare height 1:1:3, which keeps
    // the list in the upper part of the page.
    list->addStretch(3);

    // Empty.
    m_emptyPane = new QWidget(m_content);
    auto *empty = new QVBoxLayout(m_emptyPane);
    empty->setContentsMargins(0, 0, 0, 0);
    empty->setSpacing(0);
    empty->addStretch(1);
    // The state builds its subtitle line only for a subtitle given here.
    m_emptyState = new xui::EmptyState(QStringLiteral(":/icons/library.svg"), tr("No playlists yet."),
                                       tr("Add your first playlist to get started."),
                                       xui::EmptyState::Size::Large, m_emptyPane);
    empty->addWidget(m_emptyState);
    empty->addSpacing(20);
    m_emptyRefreshButton = createRefreshButton(m_emptyPane, 48);
    empty->addWidget(m_emptyRefreshButton, 0, Qt::AlignHCenter);
    empty->addStretch(1);

    // Error.
    m_errorPane = new QWidget(m_content);
    auto *error = new QVBoxLayout(m_errorPane);
    error->setContentsMargins(0, 0, 0, 0);
    error->setSpacing(0);
    error->addStretch(2);
    m_errorIcon = new QLabel(m_errorPane);
    m_errorIcon->setAttribute(Qt::WA_TranslucentBackground);
    m_errorIcon->setFixedSize(64, 64);
    m_errorIcon->setAlignment(Qt::AlignCenter);
    auto tintError = [this] {
        m_errorIcon->setPixmap(svg::tinted(QStringLiteral(":/icons/triangle-alert.svg"),
                                           xui::kit::color(theme::roles()->danger), QSize(64, 64)));
    };
    tintError();
    theme::connectAppearance(m_errorIcon, tintError);
    error->addWidget(m_errorIcon, 0, Qt::AlignHCenter);
    error->addSpacing(16);
    m_errorTitle =
        new xui::Text(QString(), xui::Text::Variant::HeadlineMedium, xui::Text::Tone::Primary, m_errorPane);
    m_errorTitle->setAlignment(Qt::AlignCenter);
    m_errorTitle->setWordWrap(true);
    // Set to plain text so that markup in a title handed to showError is shown as typed and not
    // interpreted.
    m_errorTitle->setTextFormat(Qt::PlainText);
    error->addWidget(m_errorTitle);
    error->addSpacing(8);
    m_errorBody =
        new xui::Text(QString(), xui::Text::Variant::BodyLarge, xui::Text::Tone::Tertiary, m_errorPane);
    m_errorBody->setAlignment(Qt::AlignCenter);
    m_errorBody->setWordWrap(true);
    // The body may be the account service's own sentence.
    m_errorBody->setTextFormat(Qt::PlainText);
    error->addWidget(m_errorBody);
    error->addSpacing(24);
    m_retryButton =
        new xui::Button(QString(), xui::Button::Variant::Outlined, xui::Button::Size::Medium, m_errorPane);
    error->addWidget(m_retryButton, 0, Qt::AlignHCenter);
    error->addSpacing(16);
    m_offlineButton =
        new xui::Button(QString(), xui::Button::Variant::Text, xui::Button::Size::Medium, m_errorPane);
    // Stays hidden until showError finds both a retryable error and a cached list to continue
    // with.
    m_offlineButton->hide();
    error->addWidget(m_offlineButton, 0, Qt::AlignHCenter);
    error->addStretch(3);

    // The panes are stacked in one layout, where a hidden widget takes no room, so the single
    // visible pane fills the page. All start hidden, and nothing shows until one of the show
    // methods runs.
    for (QWidget *pane : {m_loadingPane, m_emptyPane, m_errorPane, m_listPane}) {
        contentLayout->addWidget(pane, 1);
        pane->hide();
    }
}

// Wires the three sources of events: the API's answers, the requests made on the cards, and the
// page's own buttons. Both refresh buttons lead to the same triggerRefresh.
void DashboardPage::connectSignals()
{
    connect(m_api, &ApiClient::playlistsListed, this, &DashboardPage::onPlaylistsListed);
    connect(m_api, &ApiClient::playlistsFailed, this, &DashboardPage::onPlaylistsFailed);
    connect(m_api, &ApiClient::playlistCreated, this, &DashboardPage::onPlaylistCreated);
    connect(m_api, &ApiClient::playlistUpdated, this, &DashboardPage::onPlaylistUpdated);
    connect(m_api, &ApiClient::playlistDeleted, this, &DashboardPage::onPlaylistDeleted);
    connect(m_api, &ApiClient::playlistDeleteFailed, this, &DashboardPage::onPlaylistDeleteFailed);

    connect(m_carousel, &xui::PlaylistCarousel::deleteRequested, this, &DashboardPage::onDeleteRequested);
    connect(m_carousel, &xui::PlaylistCarousel::editRequested, this, &DashboardPage::onEditRequested);
    // A reload clears the cached content and fetches it again: offline the
    // fetch cannot happen, so the offline copy would be lost.
    connect(m_carousel, &xui::PlaylistCarousel::reloadCacheRequested, this,
            [this](int playlistId, const QString &publicId) {
                if (!refuseWhileOffline())
                    emit reloadCacheRequested(playlistId, publicId);
            });
    connect(m_carousel, &xui::PlaylistCarousel::deleteCacheRequested, this,
            &DashboardPage::deleteCacheRequested);
    // Deleting a playlist's settings removes its parental locks too, so it is
    // gated by the parental password before the window is asked.
    connect(m_carousel, &xui::PlaylistCarousel::deleteSettingsRequested, this,
            &DashboardPage::onDeleteSettingsRequested);
    connect(m_carousel, &xui::PlaylistCarousel::cardClicked, this, &DashboardPage::onCardClicked);

    connect(m_listRefreshButton, &QPushButton::clicked, this, &DashboardPage::triggerRefresh);
    connect(m_emptyRefreshButton, &QPushButton::clicked, this, &DashboardPage::triggerRefresh);
    connect(m_retryButton, &QPushButton::clicked, this, &DashboardPage::retry);
    connect(m_offlineButton, &QPushButton::clicked, this, &DashboardPage::enterOfflineMode);
    connect(m_fab, &QPushButton::clicked, this, &DashboardPage::onAddPlaylist);
    // The title's colours are written into its HTML, so a theme change has to build the text
    // again.
    theme::connectAppearance(m_sectionTitle, [this] { updateSectionTitle(); });
}

// ---------------------------------------------------------------- panes

void DashboardPage::hidePanesForSwitch()
{
    // Hides only the startup logo; each caller hides the panes it does not want itself.
    hideStartupLogo();
}

void DashboardPage::showLoading()
{
    hidePanesForSwitch();
    calmFabGuidance();
    m_fab->hide();
    m_listPane->hide();
    m_emptyPane->hide();
    m_errorPane->hide();
    m_loadingLabel->setText(tr("Loading playlists…"));
    m_loadingSpinner->show();
    m_loadingSpinner->start();
    m_loadingPane->show();
}

// Only switches the pane and announces it. It does not request the list, which is a separate call
// on the API.
void DashboardPage::startLoading()
{
    showLoading();
    emit loadingStarted();
}

void DashboardPage::showCarousel()
{
    hidePanesForSwitch();
    calmFabGuidance();
    m_loadingSpinner->stop();
    m_loadingPane->hide();
    m_emptyPane->hide();
    m_errorPane->hide();
    m_listPane->show();
    // Runs the layout now instead of at the next pass of the event loop, so that positionFab below
    // and the scrollToEnd that renderPendingPlaylists may call afterwards work with current
    // geometry.
    if (m_listPane->layout())
        m_listPane->layout()->activate();
    m_carousel->updateGeometry();
    m_fab->show();
    positionFab();
    applyOfflineGating();
    // Emitted once in the page's life, at the first list with cards; the empty pane does not
    // count.
    if (!m_firstShownEmitted) {
        m_firstShownEmitted = true;
        emit firstPlaylistsShown();
    }
}

// The only show method here that does not calm the add button's guidance, since this is the pane
// that turns it on. The signal at the end goes out each time the pane is shown, not just the first
// time.
void DashboardPage::showEmpty()
{
    hidePanesForSwitch();
    m_listPane->hide();
    m_loadingPane->hide();
    m_errorPane->hide();
    m_loadingSpinner->stop();
    m_emptyPane->show();
    m_fab->show();
    // The beacon and the arrow point to adding a playlist, so they are not started while offline.
    if (!app::OfflineMode::instance()->isActive()) {
        m_beacon->show();
        m_beacon->start();
        m_guidanceArrow->show();
    }
    positionFab();
    emit playlistListEmptyDetected();
}

void DashboardPage::showError(const QString &title, const QString &message, bool retryable)
{
    hidePanesForSwitch();
    calmFabGuidance();
    m_fab->hide();
    m_listPane->hide();
    m_loadingPane->hide();
    m_emptyPane->hide();
    m_loadingSpinner->stop();
    m_errorTitle->setText(title);
    m_errorBody->setText(message);
    m_retryButton->setVisible(retryable);
    // Going offline needs a saved list to show. An error that cannot be retried offers neither
    // button, even when such a list exists.
    m_offlineButton->setVisible(retryable && app::playlist_list_cache::exists());
    m_errorPane->show();
}

// ---------------------------------------------------------------- the list

void DashboardPage::resolveModes(QList<ApiClient::Playlist> &list) const
{
    // Iterates by non-const reference because the result is written back into the list. The value
    // already in the playlist is passed along with its public id, so the lookup can take both into
    // account.
    for (ApiClient::Playlist &playlist : list)
        playlist.apiSupport = iptv::playlist_mode::apiSupport(playlist.publicId, playlist.apiSupport);
}

// Refreshes the modes in m_playlists alone. The carousel is not given the list again, so its cards
// keep the copy they were last handed.
void DashboardPage::resolveCachedModesFromLocalStore()
{
    resolveModes(m_playlists);
}

// Handles a list that has arrived from the API. The cache gets the list as received, before
// resolveModes changes any entry, so locally resolved modes are not saved as if the service had
// sent them.
void DashboardPage::onPlaylistsListed(const QList<ApiClient::Playlist> &listed)
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("loaded count=%1").arg(listed.size());
    // Written on the cache's writer thread: a locked playlist's password is
    // hashed with a deliberately slow hash, which would stall the cards.
    app::playlist_list_cache::saveInBackground(listed);
    // A fresh list shows that the service answers again, so offline mode ends here. The mode is
    // switched off before the gating is applied, so that the gating works from the new state.
    if (app::OfflineMode::instance()->isActive()) {
        app::OfflineMode::instance()->setActive(false);
        qCInfo(lcApp).noquote() << QStringLiteral("offline mode exited");
        applyOfflineGating();
    }
    m_playlists = listed;
    resolveModes(m_playlists);
    qCDebug(lcPlaylists).noquote() << QStringLiteral("resolved api_support count=%1").arg(m_playlists.size());
    m_pendingPlaylists = m_playlists;
    // A flag is needed besides the list, because an empty pending list is a valid answer that must
    // lead to the empty pane.
    m_renderPending = true;
    renderPendingPlaylists();
}

// Shows the pending list once: the flag is cleared first, so a second call without a new list does
// nothing. It also ends the busy state, whichever of triggerRefresh or setListRefreshBusy began
// it.
void DashboardPage::renderPendingPlaylists()
{
    if (!m_renderPending)
        return;
    m_renderPending = false;
    stopRefreshSpinners();
    m_carousel->setEnabled(true);
    if (!m_pendingPlaylists.isEmpty()) {
        m_carousel->setPlaylists(m_pendingPlaylists);
        updateCountLabel(int(m_pendingPlaylists.size()));
        showCarousel();
        // Comes after showCarousel, which has laid the pane out by then. The request is used up
        // only when there are cards; after an empty list it stays set for the next one.
        if (m_scrollToEndPending) {
            m_scrollToEndPending = false;
            m_carousel->scrollToEnd();
        }
        return;
    }
    qCInfo(lcPlaylists).noquote() << QStringLiteral("playlist list empty");
    showEmpty();
}

// Spins both buttons, whichever was clicked, because the answer may swap the list pane for the
// empty one. The carousel stays usable meanwhile, unlike under setListRefreshBusy.
void DashboardPage::triggerRefresh()
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("refreshing playlist list");
    m_listRefreshButton->startSpinning(kRefreshSpinMs);
    m_emptyRefreshButton->startSpinning(kRefreshSpinMs);
    m_api->listPlaylists();
}

void DashboardPage::setListRefreshBusy(bool busy)
{
    if (busy) {
        m_listRefreshButton->startSpinning(kRefreshSpinMs);
        m_emptyRefreshButton->startSpinning(kRefreshSpinMs);
    } else {
        stopRefreshSpinners();
    }
    // Locks the cards for as long as the caller is busy. A list that arrives in between unlocks
    // them through renderPendingPlaylists, without waiting for the call with false.
    m_carousel->setEnabled(!busy);
}

void DashboardPage::stopRefreshSpinners()
{
    m_listRefreshButton->stopSpinning();
    m_emptyRefreshButton->stopSpinning();
}

// The pointer leads into m_playlists and is valid only until that list is replaced or changed, as
// the next listing does. Use it at once or copy the playlist. An unknown id gives null, which
// callers must check.
const ApiClient::Playlist *DashboardPage::findById(int id) const
{
    for (const ApiClient::Playlist &playlist : m_playlists) {
        if (playlist.id == id)
            return &playlist;
    }
    return nullptr;
}

QList<std::pair<int, QString>> DashboardPage::playlistEntries() const
{
    QList<std::pair<int, QString>> entries;
    entries.reserve(m_playlists.size());
    for (const ApiClient::Playlist &playlist : m_playlists)
        entries.append({playlist.id, playlist.name});
    return entries;
}

// ---------------------------------------------------------------- texts

void DashboardPage::updateSectionTitle()
{
    // All four values go into one arg() call, which replaces the markers in a single pass, so a
    // "%1" inside a translated word would not be filled in by mistake. The space between the words
    // is part of the first span.
    m_sectionTitle->setText(
        QStringLiteral("<span style='color:%1;'>%2 </span><span style='color:%3;'>%4</span>")
            .arg(xui::kit::qss(theme::roles()->textPrimary), tr("Your"), xui::kit::qss(xui::kit::accent()),
                 tr("Playlists")));
}

void DashboardPage::updateCountLabel(int count)
{
    // The count passed to tr() fills %n and also selects the plural form of the language in use.
    m_countLabel->setText(tr("You have %n playlists in total.", nullptr, count));
}

// Runs at the end of the constructor and again on each language change, so a text set only while
// building would stay in the old language.
void DashboardPage::retranslateUi()
{
    updateSectionTitle();
    m_subtitleLabel->setText(tr("Manage and switch between your saved sources."));
    m_emptyState->setTitle(tr("No playlists yet."));
    m_emptyState->setSubtitle(tr("Add your first playlist to get started."));
    m_retryButton->setText(tr("Try again"));
    m_offlineButton->setText(tr("Continue offline"));
    m_fab->setToolTip(tr("New playlist"));
    m_guidanceArrow->setText(tr("Add playlist"));
    m_listRefreshButton->setToolTip(tr("Refresh"));
    m_emptyRefreshButton->setToolTip(tr("Refresh"));
    // isHidden() tells whether the pane itself was hidden, while isVisible() would also be false
    // when just the page is not on screen. The text is thus updated even when the language changes
    // while another page is in front.
    if (!m_loadingPane->isHidden())
        m_loadingLabel->setText(tr("Loading playlists…"));
    if (!m_listPane->isHidden())
        updateCountLabel(int(m_playlists.size()));
    if (app::OfflineMode::instance()->isActive())
        applyOfflineGating();
    applyCachedErrorText();
}
