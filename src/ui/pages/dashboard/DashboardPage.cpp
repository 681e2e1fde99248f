#include "ui/pages/dashboard/DashboardPage.h"

#include "core/config/PlaylistMode.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "session/offline/OfflineMode.h"
#include "session/offline/PlaylistListCache.h"
#include "ui/kit/KitTheme.h"
#include "ui/kit/widgets/AttentionBeacon.h"
#include "ui/kit/widgets/Button.h"
#include "ui/kit/widgets/EmptyState.h"
#include "ui/kit/widgets/GuidanceArrow.h"
#include "ui/kit/widgets/IconButton.h"
#include "ui/kit/widgets/Spinner.h"
#include "ui/kit/widgets/Text.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshSpinMs = 900;

QString pageStyle(const char *objectName)
{
    return QStringLiteral("QWidget#%1 { background: %2; }")
        .arg(QLatin1String(objectName), xui::kit::qss(theme::roles()->bgApp));
}

} // namespace

DashboardPage::DashboardPage(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , api(api)
{
    setObjectName(QStringLiteral("DashboardPage"));
    setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(this, [] { return pageStyle("DashboardPage"); });

    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    content = new QWidget(this);
    content->setObjectName(QStringLiteral("DashboardContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(content, [] { return pageStyle("DashboardContent"); });
    content->installEventFilter(this);
    pageLayout->addWidget(content, 1);

    buildPanes();
    buildStartupOverlays();
    connectSignals();

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

xui::IconButton *DashboardPage::createRefreshButton(QWidget *parent, int side)
{
    auto *button = new xui::IconButton(parent);
    button->setFixedSize(side, side);
    auto tint = [button, side] {
        button->setIconPixmap(svg::tinted(QStringLiteral(":/icons/refresh-cw.svg"),
                                          xui::kit::color(xui::kit::accent()), QSize(side / 2, side / 2)));
    };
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
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(16, 0, 16, 24);
    contentLayout->setSpacing(0);

    // Loading.
    loadingPane = new QWidget(content);
    auto *loading = new QVBoxLayout(loadingPane);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->setSpacing(12);
    loading->addStretch(1);
    loadingSpinner = new xui::Spinner(loadingPane, 36);
    loadingSpinner->hide();
    loading->addWidget(loadingSpinner, 0, Qt::AlignHCenter);
    loadingLabel =
        new xui::Text(QString(), xui::Text::Variant::BodyLarge, xui::Text::Tone::Body, loadingPane);
    loadingLabel->setAlignment(Qt::AlignCenter);
    loading->addWidget(loadingLabel, 0, Qt::AlignHCenter);
    loading->addStretch(1);

    // List.
    listPane = new QWidget(content);
    auto *list = new QVBoxLayout(listPane);
    list->setContentsMargins(0, 16, 0, 0);
    list->setSpacing(0);
    list->addStretch(1);
    sectionTitle = new QLabel(listPane);
    sectionTitle->setTextFormat(Qt::RichText);
    sectionTitle->setFont(ui::type::displaySmall());
    sectionTitle->setAlignment(Qt::AlignCenter);
    list->addWidget(sectionTitle, 0, Qt::AlignHCenter);
    list->addSpacing(4);
    subtitleLabel =
        new xui::Text(QString(), xui::Text::Variant::BodyLarge, xui::Text::Tone::Secondary, listPane);
    subtitleLabel->setAlignment(Qt::AlignCenter);
    list->addWidget(subtitleLabel, 0, Qt::AlignHCenter);
    list->addStretch(1);
    carousel = new xui::PlaylistCarousel(listPane);
    list->addWidget(carousel);
    list->addSpacing(36);
    countLabel =
        new xui::Text(QString(), xui::Text::Variant::BodyLarge, xui::Text::Tone::Secondary, listPane);
    countLabel->setAlignment(Qt::AlignCenter);
    list->addWidget(countLabel, 0, Qt::AlignHCenter);
    list->addSpacing(8);
    listRefreshButton = createRefreshButton(listPane, 40);
    list->addWidget(listRefreshButton, 0, Qt::AlignHCenter);
    list->addStretch(3);

    // Empty.
    emptyPane = new QWidget(content);
    auto *empty = new QVBoxLayout(emptyPane);
    empty->setContentsMargins(0, 0, 0, 0);
    empty->setSpacing(0);
    empty->addStretch(1);
    // The state builds its subtitle line only for a subtitle given here.
    emptyState = new xui::EmptyState(QStringLiteral(":/icons/library.svg"), tr("No playlists yet."),
                                     tr("Add your first playlist to get started."),
                                     xui::EmptyState::Size::Large, emptyPane);
    empty->addWidget(emptyState);
    empty->addSpacing(20);
    emptyRefreshButton = createRefreshButton(emptyPane, 48);
    empty->addWidget(emptyRefreshButton, 0, Qt::AlignHCenter);
    empty->addStretch(1);

    // Error.
    errorPane = new QWidget(content);
    auto *error = new QVBoxLayout(errorPane);
    error->setContentsMargins(0, 0, 0, 0);
    error->setSpacing(0);
    error->addStretch(2);
    errorIcon = new QLabel(errorPane);
    errorIcon->setAttribute(Qt::WA_TranslucentBackground);
    errorIcon->setFixedSize(64, 64);
    errorIcon->setAlignment(Qt::AlignCenter);
    auto tintError = [this] {
        errorIcon->setPixmap(svg::tinted(QStringLiteral(":/icons/triangle-alert.svg"),
                                         xui::kit::color(theme::roles()->danger), QSize(64, 64)));
    };
    tintError();
    theme::connectAppearance(errorIcon, tintError);
    error->addWidget(errorIcon, 0, Qt::AlignHCenter);
    error->addSpacing(16);
    errorTitle =
        new xui::Text(QString(), xui::Text::Variant::HeadlineMedium, xui::Text::Tone::Primary, errorPane);
    errorTitle->setAlignment(Qt::AlignCenter);
    errorTitle->setWordWrap(true);
    errorTitle->setTextFormat(Qt::PlainText);
    error->addWidget(errorTitle);
    error->addSpacing(8);
    errorBody = new xui::Text(QString(), xui::Text::Variant::BodyLarge, xui::Text::Tone::Tertiary, errorPane);
    errorBody->setAlignment(Qt::AlignCenter);
    errorBody->setWordWrap(true);
    // The body may be the account service's own sentence.
    errorBody->setTextFormat(Qt::PlainText);
    error->addWidget(errorBody);
    error->addSpacing(24);
    retryButton =
        new xui::Button(QString(), xui::Button::Variant::Outlined, xui::Button::Size::Medium, errorPane);
    error->addWidget(retryButton, 0, Qt::AlignHCenter);
    error->addSpacing(16);
    offlineButton =
        new xui::Button(QString(), xui::Button::Variant::Text, xui::Button::Size::Medium, errorPane);
    offlineButton->hide();
    error->addWidget(offlineButton, 0, Qt::AlignHCenter);
    error->addStretch(3);

    for (QWidget *pane : {loadingPane, emptyPane, errorPane, listPane}) {
        contentLayout->addWidget(pane, 1);
        pane->hide();
    }
}

void DashboardPage::connectSignals()
{
    connect(api, &ApiClient::playlistsListed, this, &DashboardPage::onPlaylistsListed);
    connect(api, &ApiClient::playlistsFailed, this, &DashboardPage::onPlaylistsFailed);
    connect(api, &ApiClient::playlistCreated, this, &DashboardPage::onPlaylistCreated);
    connect(api, &ApiClient::playlistUpdated, this, &DashboardPage::onPlaylistUpdated);
    connect(api, &ApiClient::playlistDeleted, this, &DashboardPage::onPlaylistDeleted);
    connect(api, &ApiClient::playlistDeleteFailed, this, &DashboardPage::onPlaylistDeleteFailed);

    connect(carousel, &xui::PlaylistCarousel::deleteRequested, this, &DashboardPage::onDeleteRequested);
    connect(carousel, &xui::PlaylistCarousel::editRequested, this, &DashboardPage::onEditRequested);
    connect(carousel, &xui::PlaylistCarousel::reloadCacheRequested, this,
            &DashboardPage::reloadCacheRequested);
    connect(carousel, &xui::PlaylistCarousel::deleteCacheRequested, this,
            &DashboardPage::deleteCacheRequested);
    // Deleting a playlist's settings removes its parental locks too, so it is
    // gated by the parental password before the window is asked.
    connect(carousel, &xui::PlaylistCarousel::deleteSettingsRequested, this,
            &DashboardPage::onDeleteSettingsRequested);
    connect(carousel, &xui::PlaylistCarousel::cardClicked, this, &DashboardPage::onCardClicked);

    connect(listRefreshButton, &QPushButton::clicked, this, &DashboardPage::triggerRefresh);
    connect(emptyRefreshButton, &QPushButton::clicked, this, &DashboardPage::triggerRefresh);
    connect(retryButton, &QPushButton::clicked, this, &DashboardPage::retry);
    connect(offlineButton, &QPushButton::clicked, this, &DashboardPage::enterOfflineMode);
    connect(fab, &QPushButton::clicked, this, &DashboardPage::onAddPlaylist);
    theme::connectAppearance(sectionTitle, [this] { updateSectionTitle(); });
}

// ---------------------------------------------------------------- panes

void DashboardPage::hidePanesForSwitch()
{
    hideStartupLogo();
}

void DashboardPage::showLoading()
{
    hidePanesForSwitch();
    calmFabGuidance();
    fab->hide();
    listPane->hide();
    emptyPane->hide();
    errorPane->hide();
    loadingLabel->setText(tr("Loading playlists…"));
    loadingSpinner->show();
    loadingSpinner->start();
    loadingPane->show();
}

void DashboardPage::startLoading()
{
    showLoading();
    emit loadingStarted();
}

void DashboardPage::showCarousel()
{
    hidePanesForSwitch();
    calmFabGuidance();
    loadingSpinner->stop();
    loadingPane->hide();
    emptyPane->hide();
    errorPane->hide();
    listPane->show();
    if (listPane->layout())
        listPane->layout()->activate();
    carousel->updateGeometry();
    fab->show();
    positionFab();
    applyOfflineGating();
    if (!firstShownEmitted) {
        firstShownEmitted = true;
        emit firstPlaylistsShown();
    }
}

void DashboardPage::showEmpty()
{
    hidePanesForSwitch();
    listPane->hide();
    loadingPane->hide();
    errorPane->hide();
    loadingSpinner->stop();
    emptyPane->show();
    fab->show();
    if (!app::OfflineMode::instance()->isActive()) {
        beacon->show();
        beacon->start();
        guidanceArrow->show();
    }
    positionFab();
    emit playlistListEmptyDetected();
}

void DashboardPage::showError(const QString &title, const QString &message, bool retryable)
{
    hidePanesForSwitch();
    calmFabGuidance();
    fab->hide();
    listPane->hide();
    loadingPane->hide();
    emptyPane->hide();
    loadingSpinner->stop();
    errorTitle->setText(title);
    errorBody->setText(message);
    retryButton->setVisible(retryable);
    offlineButton->setVisible(retryable && app::playlist_list_cache::exists());
    errorPane->show();
}

// ---------------------------------------------------------------- the list

void DashboardPage::resolveModes(QList<ApiClient::Playlist> &list) const
{
    for (ApiClient::Playlist &playlist : list)
        playlist.apiSupport = iptv::playlist_mode::apiSupport(playlist.publicId, playlist.apiSupport);
}

void DashboardPage::resolveCachedModesFromLocalStore()
{
    resolveModes(playlists);
}

void DashboardPage::onPlaylistsListed(const QList<ApiClient::Playlist> &listed)
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("loaded count=%1").arg(listed.size());
    if (!app::playlist_list_cache::save(listed))
        qCWarning(lcPlaylists).noquote() << QStringLiteral("offline copy not written");
    if (app::OfflineMode::instance()->isActive()) {
        app::OfflineMode::instance()->setActive(false);
        qCInfo(lcApp).noquote() << QStringLiteral("offline mode exited");
        applyOfflineGating();
    }
    playlists = listed;
    resolveModes(playlists);
    qCDebug(lcPlaylists).noquote() << QStringLiteral("resolved api_support count=%1").arg(playlists.size());
    pendingPlaylists = playlists;
    renderPending = true;
    renderPendingPlaylists();
}

void DashboardPage::renderPendingPlaylists()
{
    if (!renderPending)
        return;
    renderPending = false;
    stopRefreshSpinners();
    carousel->setEnabled(true);
    if (!pendingPlaylists.isEmpty()) {
        carousel->setPlaylists(pendingPlaylists);
        updateCountLabel(int(pendingPlaylists.size()));
        showCarousel();
        if (scrollToEndPending) {
            scrollToEndPending = false;
            carousel->scrollToEnd();
        }
        return;
    }
    qCInfo(lcPlaylists).noquote() << QStringLiteral("playlist list empty");
    showEmpty();
}

void DashboardPage::triggerRefresh()
{
    qCInfo(lcPlaylists).noquote() << QStringLiteral("refreshing playlist list");
    listRefreshButton->startSpinning(kRefreshSpinMs);
    emptyRefreshButton->startSpinning(kRefreshSpinMs);
    api->listPlaylists();
}

void DashboardPage::setListRefreshBusy(bool busy)
{
    if (busy) {
        listRefreshButton->startSpinning(kRefreshSpinMs);
        emptyRefreshButton->startSpinning(kRefreshSpinMs);
    } else {
        stopRefreshSpinners();
    }
    carousel->setEnabled(!busy);
}

void DashboardPage::stopRefreshSpinners()
{
    listRefreshButton->stopSpinning();
    emptyRefreshButton->stopSpinning();
}

const ApiClient::Playlist *DashboardPage::findById(int id) const
{
    for (const ApiClient::Playlist &playlist : playlists) {
        if (playlist.id == id)
            return &playlist;
    }
    return nullptr;
}

QList<std::pair<int, QString>> DashboardPage::playlistEntries() const
{
    QList<std::pair<int, QString>> entries;
    entries.reserve(playlists.size());
    for (const ApiClient::Playlist &playlist : playlists)
        entries.append({playlist.id, playlist.name});
    return entries;
}

// ---------------------------------------------------------------- texts

void DashboardPage::updateSectionTitle()
{
    sectionTitle->setText(
        QStringLiteral("<span style='color:%1;'>%2 </span><span style='color:%3;'>%4</span>")
            .arg(xui::kit::qss(theme::roles()->textPrimary), tr("Your"), xui::kit::qss(xui::kit::accent()),
                 tr("Playlists")));
}

void DashboardPage::updateCountLabel(int count)
{
    countLabel->setText(tr("You have %n playlists in total.", nullptr, count));
}

void DashboardPage::retranslateUi()
{
    updateSectionTitle();
    subtitleLabel->setText(tr("Manage and switch between your saved sources."));
    emptyState->setTitle(tr("No playlists yet."));
    emptyState->setSubtitle(tr("Add your first playlist to get started."));
    retryButton->setText(tr("Try again"));
    offlineButton->setText(tr("Continue offline"));
    fab->setToolTip(tr("New playlist"));
    guidanceArrow->setText(tr("Add playlist"));
    listRefreshButton->setToolTip(tr("Refresh"));
    emptyRefreshButton->setToolTip(tr("Refresh"));
    if (!loadingPane->isHidden())
        loadingLabel->setText(tr("Loading playlists…"));
    if (!listPane->isHidden())
        updateCountLabel(int(playlists.size()));
    if (app::OfflineMode::instance()->isActive())
        applyOfflineGating();
    applyCachedErrorText();
}
