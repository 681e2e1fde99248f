/*
 * Runs the browser of an opened playlist, from staged construction to tab changes and remembered
 * positions. A click on the type tabs arrives as a string key, becomes a Type, and switchToType()
 * then stores the category being left, raises the pane and reloads categories or favourites.
 * open() does the same work for a whole playlist and forgets the remembered categories when the
 * playlist id differs. Positions gather in memory until flushPosition() writes them to the
 * database. The account pane is built on a later turn of the event loop, so both paths return
 * early while it does not exist.
 */
#include "ui/pages/browse/CategoryBrowserView.h"

#include "core/config/EpgConfig.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/KitTheme.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/SegmentedControl.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/SearchView.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/pages/live/LivePane.h"
#include "ui/settings/ParentalGate.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace xui {

namespace {

// These names are not passed through tr(), so log lines read the same in every interface language.
QString tabLogName(int type)
{
    switch (type) {
    case CategoryBrowserView::Live:
        return QStringLiteral("Live TV");
    case CategoryBrowserView::Vod:
        return QStringLiteral("Movies");
    case CategoryBrowserView::Series:
        return QStringLiteral("Series");
    case CategoryBrowserView::Favorites:
        return QStringLiteral("Favorites");
    case CategoryBrowserView::Search:
        return QStringLiteral("Search");
    case CategoryBrowserView::Account:
        return QStringLiteral("Account");
    default:
        return QStringLiteral("Live TV");
    }
}

} // namespace

// The result is the key of m_lastCategoryByTab and the tab name that gets stored, and for the
// three content tabs it also equals the segment value in m_tabs. Account gives "live", so this
// must not be used to select the account segment; open() spells out its own keys for that reason.
QString CategoryBrowserView::positionKey(int type)
{
    switch (type) {
    case Vod:
        return QStringLiteral("vod");
    case Series:
        return QStringLiteral("series");
    case Favorites:
        return QStringLiteral("favorites");
    case Search:
        return QStringLiteral("search");
    default:
        // The account tab remembers itself as the live tab.
        return QStringLiteral("live");
    }
}

// An empty string marks a tab without a category list. Movies are "vod" here but "movie" in
// contentKindFor(), so the two results cannot be exchanged. A value outside the enum gives "live"
// here and an empty string there.
QString CategoryBrowserView::categoryTypeFor(int type)
{
    switch (type) {
    case Vod:
        return QStringLiteral("vod");
    case Series:
        return QStringLiteral("series");
    case Favorites:
    case Search:
    case Account:
        return QString();
    default:
        return QStringLiteral("live");
    }
}

QString CategoryBrowserView::contentKindFor(int type)
{
    switch (type) {
    case Live:
        return QStringLiteral("live");
    case Vod:
        return QStringLiteral("movie");
    case Series:
        return QStringLiteral("series");
    default:
        return QString();
    }
}

// Delegates to the frame constructor and then builds the remaining parts in one go, so isBuilt()
// is already true when the caller gets the object.
CategoryBrowserView::CategoryBrowserView(storage::PlaylistDb *db, QWidget *parent)
    : CategoryBrowserView(db, parent, InParts{})
{
    completeBuild();
}

// The parent owns the result as usual in Qt; without a parent the caller has to delete it.
CategoryBrowserView *CategoryBrowserView::createInParts(storage::PlaylistDb *db, QWidget *parent)
{
    return new CategoryBrowserView(db, parent, InParts{});
}

CategoryBrowserView::CategoryBrowserView(storage::PlaylistDb *db, QWidget *parent, InParts)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("CategoryBrowserView"));
    // A QWidget subclass does not paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground, true);
    // The sheet is given as a function, so the colour is read from the theme when it runs and not
    // fixed at construction.
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral("QWidget#CategoryBrowserView { background: %1; }")
            .arg(kit::qss(theme::roles()->bgApp));
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(24);

    auto *tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(12);
    m_tabs = new SegmentedControl(this);
    tabRow->addStretch(1);
    tabRow->addWidget(m_tabs, 0, Qt::AlignVCenter);
    tabRow->addStretch(1);
    root->addLayout(tabRow);
    connect(m_tabs, &SegmentedControl::valueChanged, this, &CategoryBrowserView::onTabValueChanged);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);
    m_categoryColumn = new QWidget(this);
    // The column gets one fifth of the width within these limits. With 1600 pixels, 16 go to the
    // spacing and a fifth of 1584 is about 317, which fits. With 2000 the fifth would be about
    // 397, so the column stops at 326 and the pane stack takes the other 1658.
    m_categoryColumn->setMinimumWidth(276);
    m_categoryColumn->setMaximumWidth(326);
    m_categoryColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // m_paneStack is still null at this point, so building the column must not touch the stack.
    buildCategoryColumn();
    m_paneStack = new QStackedWidget(this);
    body->addWidget(m_categoryColumn, 1);
    body->addWidget(m_paneStack, 4);
    root->addLayout(body, 1);
}

// The counter is raised before the part is built, so the switch sees the number of the part to
// build: the first call sees 0 and leaves 1, the second sees 1 and leaves 2.
bool CategoryBrowserView::buildNextPart()
{
    // The live pane is the largest part and goes alone; the other panes, the
    // gate, the guide drawer and the wiring that needs them follow.
    switch (m_partsBuilt++) {
    case 0:
        buildLivePane();
        return true;
    case 1:
        buildCatalogPanes();
        finishBuild();
        return false;
    default:
        // Further calls would keep raising the counter; it is put back to kPartCount so that they
        // stay without effect.
        m_partsBuilt = kPartCount;
        return false;
    }
}

// Carries on from whatever has been built so far, so it can also finish a browser whose first part
// came from buildNextPart().
void CategoryBrowserView::completeBuild()
{
    while (buildNextPart()) {
    }
}

// Must come after the panes are built. The gate goes into the stack but is not entered in m_panes
// here, so showPane() does not reach it through a Type.
void CategoryBrowserView::finishBuild()
{
    m_gate = new ParentalGate(m_paneStack);
    m_paneStack->addWidget(m_gate);
    connect(m_gate, &ParentalGate::submitted, this, &CategoryBrowserView::onGateSubmitted);
    buildGuideDrawer();

    // Connected this late so that a row change during construction does not reach the handler
    // while the gate is still null.
    connect(m_categoryList, &QListWidget::currentRowChanged, this,
            &CategoryBrowserView::onCategoryRowClicked);
    // Installed on the application, because a press on any other widget has to be seen in order to
    // take the focus from a search field.
    qApp->installEventFilter(this);

    theme::connectAppearance(this, [this] {
        // Existing rows are rebuilt for the new appearance; an empty list has nothing to rebuild
        // and only needs a repaint.
        if (m_categoryList->count() > 0)
            refreshCategoryList();
        else
            m_categoryList->viewport()->update();
    });

    // Sets the first texts and the first tab segments; later language changes run the same path.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

CategoryBrowserView::~CategoryBrowserView()
{
    // Without this the filter would stay registered until the QObject base is destroyed, when the
    // members of this class are already gone. If the last part was not built, no filter was
    // installed and Qt ignores the call.
    qApp->removeEventFilter(this);
}

void CategoryBrowserView::retranslateUi()
{
    refreshTypeTabs();
    updateCategorySearchPlaceholder();
    refreshAllCategoryRowName();
}

// Replaces the segments to suit the playlist mode and the language while keeping the selection.
// The "account" key is the same in both modes and only its label and icon differ, so the key
// handling needs no second version.
void CategoryBrowserView::refreshTypeTabs()
{
    // Replacing segments or setting the value back must not look like a click, which would run
    // onTabValueChanged() and switch the pane. The earlier blocking state is restored at the end,
    // in case a caller had already blocked signals.
    const bool blocked = m_tabs->blockSignals(true);
    const QVariant remembered = m_tabs->value();
    if (m_apiMode) {
        m_tabs->setSegments(
            {tr("Live"), tr("Movies"), tr("Series"), tr("Favorites"), tr("Search"), tr("Account")},
            {QStringLiteral("live"), QStringLiteral("vod"), QStringLiteral("series"),
             QStringLiteral("favorites"), QStringLiteral("search"), QStringLiteral("account")},
            {QStringLiteral(":/icons/tv.svg"), QStringLiteral(":/icons/film.svg"),
             QStringLiteral(":/icons/clapperboard.svg"), QStringLiteral(":/icons/heart.svg"),
             QStringLiteral(":/icons/search.svg"), QStringLiteral(":/icons/user-round.svg")});
    } else {
        m_tabs->setSegments({tr("Channels"), tr("Favorites"), tr("Settings")},
                            {QStringLiteral("live"), QStringLiteral("favorites"), QStringLiteral("account")},
                            {QStringLiteral(":/icons/tv.svg"), QStringLiteral(":/icons/heart.svg"),
                             QStringLiteral(":/icons/settings.svg")});
    }
    m_tabs->setIconNudgeY(QStringLiteral("live"), -1);
    // Before the first selection there is no value to put back.
    if (remembered.isValid())
        m_tabs->setValue(remembered);
    m_tabs->blockSignals(blocked);
}

// Turns a segment key into a Type. "search" has no branch of its own: it is the starting value, so
// an unknown key also leads to the search tab.
void CategoryBrowserView::onTabValueChanged(const QVariant &value)
{
    const QString key = value.toString();
    Type type = Search;
    if (key == QLatin1String("live"))
        type = Live;
    else if (key == QLatin1String("vod"))
        type = Vod;
    else if (key == QLatin1String("series"))
        type = Series;
    else if (key == QLatin1String("favorites"))
        type = Favorites;
    else if (key == QLatin1String("account"))
        type = Account;
    switchToType(type);
}

void CategoryBrowserView::setApiSupport(bool api)
{
    // Set first, because maybeEmitAllTabsBrowsed() and refreshTypeTabs() below both read it.
    m_apiMode = api;
    setFavoritesApiMode(api);
    // The three content tabs may have been visited before the mode was known; the signal held back
    // then is sent here.
    maybeEmitAllTabsBrowsed();
    refreshTypeTabs();
    m_tabs->show();
}

// The pointers are kept as well as passed on, because the account view may be built only after
// this call.
void CategoryBrowserView::setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *epgDb)
{
    m_epgManager = manager;
    m_epgDb = epgDb;
    passEpgToAccountView();
}

// Everything is stored in members first and then handed to the account view, which may not exist
// yet.
void CategoryBrowserView::setAccountContext(const QString &publicId, bool api,
                                            const xtreamcodes::GeneralInformation &info, const QString &url)
{
    m_publicId = publicId;
    // Without a public id there is no stored configuration to load, so the guide on the cards
    // defaults to on.
    m_showEpgOnCards = publicId.isEmpty() ? true : guide::epg_config::load(publicId).showOnCards;
    livePaneSetShowEpgOnCards(m_showEpgOnCards);
    m_accountApi = api;
    m_accountInfo = info;
    m_accountUrl = url;
    m_accountContextSet = true;
    // Runs after m_publicId has been replaced, so the filter is worked out for the new account.
    recomputeParentalFilter();
    passContextToAccountView();
}

// Choosing the current tab again does nothing, which also ends the echo when code sets the value
// of m_tabs after changing m_currentType.
void CategoryBrowserView::switchToType(Type type)
{
    if (type == m_currentType)
        return;
    qCDebug(lcUi).noquote() << QStringLiteral("tab switched tab=%1").arg(util::logValue(tabLogName(type)));
    if (m_currentType == Search)
        searchViewClearInputFocus();
    // Has to happen before m_currentType changes and the catalog state is cleared. Leaving the
    // movies tab with category 42 open stores "vod" with 42; an id of 0 is not worth remembering.
    if (isContentType(m_currentType) && m_currentCategory.id != 0) {
        m_lastCategoryByTab.insert(positionKey(m_currentType), m_currentCategory.id);
        qCDebug(lcUi).noquote() << QStringLiteral("position remember type=%1 category=%2 src=leave")
                                       .arg(positionKey(m_currentType))
                                       .arg(m_currentCategory.id);
    }
    m_currentType = type;
    if (isContentType(type))
        markTabVisited(type);
    // For the account tab this is "live", so a restored session opens on live television and not
    // in the settings.
    m_tabKey = positionKey(type);
    qCDebug(lcUi).noquote() << QStringLiteral("position remember tab=%1").arg(m_tabKey);
    m_categoryColumn->setVisible(isContentType(type));

    if (type == Account) {
        if (!m_panes.contains(Account)) {
            // The old pane stays in view until the deferred build raises the account pane, which
            // also does the clearing skipped by this return.
            scheduleAccountPaneBuild();
            return;
        }
        showPane(Account);
        livePaneClearBrowseState();
        clearCatalogState();
        accountViewResetToTop();
    } else {
        // The new pane is raised before the lists are cleared, so the pane being left is not seen
        // emptying.
        showPane(type);
        livePaneClearBrowseState();
        clearCatalogState();
    }

    // The search tab matches neither branch and loads nothing on entry.
    if (isContentType(type))
        loadCategories();
    else if (type == Favorites)
        refreshFavoritesView();
}

// Unlike switchToType(), this reloads even when playlist and type are unchanged, and
// refreshCurrent() relies on that. Opening playlist 3 again keeps its remembered categories; going
// from 3 to 5 drops them, because category ids belong to one playlist.
void CategoryBrowserView::open(int playlistId, Type type)
{
    if (playlistId != m_playlistId) {
        m_lastCategoryByTab.clear();
        // An empty key makes flushPosition() leave the stored tab as it is until a new key is set.
        m_tabKey.clear();
    }
    m_playlistId = playlistId;
    m_currentType = type;
    if (isContentType(type))
        markTabVisited(type);
    livePaneReset();
    clearCatalogState();
    // An unlocked category does not stay unlocked across an open, and that includes a refresh of
    // the same playlist.
    m_unlockedCategoryId = 0;
    // Search and favourites read through the filter too: it must hold before
    // any tab of this playlist is shown.
    recomputeParentalFilter();

    QString key;
    switch (type) {
    case Favorites:
        key = QStringLiteral("favorites");
        break;
    case Search:
        key = QStringLiteral("search");
        break;
    case Account:
        key = QStringLiteral("account");
        break;
    case Vod:
        key = QStringLiteral("vod");
        break;
    case Series:
        key = QStringLiteral("series");
        break;
    default:
        key = QStringLiteral("live");
        break;
    }
    // m_currentType already holds this type, so a change signal caused here stops at the first
    // check of switchToType().
    m_tabs->setValue(key);
    m_categoryColumn->setVisible(isContentType(type));

    if (type == Account && !m_panes.contains(Account)) {
        scheduleAccountPaneBuild();
        return;
    }
    showPane(type);
    if (isContentType(type))
        loadCategories();
    else if (type == Favorites)
        refreshFavoritesView();
}

// setApiSupport() must have run before this. Without API mode there are no movie, series or search
// segments, so a stored "vod" falls back to live, as does an empty or unknown value.
void CategoryBrowserView::openRestoringLastTab(int playlistId)
{
    const QString stored = m_db ? m_db->lastActiveTab() : QString();
    Type type = Live;
    if (stored == QLatin1String("favorites"))
        type = Favorites;
    else if (m_apiMode && stored == QLatin1String("series"))
        type = Series;
    else if (m_apiMode && stored == QLatin1String("search"))
        type = Search;
    else if (m_apiMode && stored == QLatin1String("vod"))
        type = Vod;
    qCInfo(lcUi).noquote() << QStringLiteral("position restore tab=%1")
                                  .arg(stored.isEmpty() ? QStringLiteral("(none, default live)") : stored);
    open(playlistId, type);
}

void CategoryBrowserView::flushPosition()
{
    if (!m_db)
        return;
    // switchToType() records a category only when its tab is left, so the one open now has to be
    // added here. With movies left at 42 and live open at 17, both are written and the log says 2.
    if (isContentType(m_currentType) && m_currentCategory.id != 0)
        m_lastCategoryByTab.insert(positionKey(m_currentType), m_currentCategory.id);
    int written = 0;
    for (auto it = m_lastCategoryByTab.cbegin(); it != m_lastCategoryByTab.cend(); ++it) {
        if (it.key().isEmpty() || it.value() == 0)
            continue;
        m_db->setLastSelectedCategory(it.key(), it.value());
        ++written;
    }
    // An empty key means no tab was recorded since the playlist was opened; the stored one is then
    // kept.
    if (!m_tabKey.isEmpty())
        m_db->setLastActiveTab(m_tabKey);
    qCInfo(lcUi).noquote() << QStringLiteral("position flush tab=%1 categories=%2")
                                  .arg(m_tabKey.isEmpty() ? QStringLiteral("(none)") : m_tabKey)
                                  .arg(written);
}

// Only the content tabs and favourites are refreshed; on search and account the call has no
// effect.
void CategoryBrowserView::refreshCurrent()
{
    if (m_playlistId <= 0)
        return;
    if (isContentType(m_currentType)) {
        // The rows are rebuilt from the refreshed store; the channel that
        // plays stays bound to the player column.
        const LivePane::BoundChannel bound = m_livePane->boundChannel();
        // open() resets the live pane, which is why the bound channel is read before this call and
        // given back after it.
        open(m_playlistId, m_currentType);
        m_livePane->rebindChannel(bound);
    } else if (m_currentType == Favorites) {
        refreshFavoritesView();
        refreshFavoriteState();
    }
}

void CategoryBrowserView::reset()
{
    // The readers of search, the grids, the live pane and its channel
    // switcher let go of the playlist's file with it, after the reads they
    // have under way; the session closes its own connections next.
    QString dbPath = m_db ? m_db->dbPath() : QString();
    // When the database object has no path, the path is worked out from the public id, but only
    // for an id that passes the validity check.
    if (dbPath.isEmpty() && storage::PlaylistDb::isValidPublicId(m_publicId))
        dbPath = storage::PlaylistDb::dbPathFor(m_publicId);
    SearchWorker::releaseConnections(dbPath);
    livePaneReset();
    clearCatalogState();
    // Nothing of this playlist's locks may filter the next one.
    if (m_db)
        m_db->setParentalHidden(storage::PlaylistDb::ParentalHidden());
}

void CategoryBrowserView::clearBrowseState()
{
    livePaneClearBrowseState();
    clearCatalogState();
}

void CategoryBrowserView::markTabVisited(Type type)
{
    // Only the three content tabs count; favourites, search and account return without a check.
    if (type == Live)
        m_visitedLive = true;
    else if (type == Vod)
        m_visitedVod = true;
    else if (type == Series)
        m_visitedSeries = true;
    else
        return;
    maybeEmitAllTabsBrowsed();
}

void CategoryBrowserView::maybeEmitAllTabsBrowsed()
{
    if (m_allTabsBrowsedEmitted || !m_apiMode || !(m_visitedLive && m_visitedVod && m_visitedSeries))
        return;
    // Set before the signal goes out, so a slot that comes back into this class cannot cause a
    // second one.
    m_allTabsBrowsedEmitted = true;
    qCInfo(lcUi) << "review trigger all content tabs browsed";
    Q_EMIT allContentTabsBrowsed();
}

void CategoryBrowserView::setSectionPlaying(Type type, bool playing)
{
    // The check matters because positionKey() gives "live" for the account tab, which would put
    // the playing mark on the wrong segment.
    if (isContentType(type))
        m_tabs->setNowPlaying(positionKey(type), playing);
}

void CategoryBrowserView::setTypeRailVisible(bool visible)
{
    m_tabs->setVisible(visible);
}

// Building the account pane ahead of time lets a later switch to it take the direct path, without
// the deferred build.
void CategoryBrowserView::prewarmPanes()
{
    ensureAccountPane();
}

void CategoryBrowserView::scheduleAccountPaneBuild()
{
    if (m_panes.contains(Account))
        return;
    // A zero timer fires once control is back in the event loop, so the tab change itself is not
    // held up by the build. Since this object is the context, the call is dropped if the browser
    // is destroyed first.
    QTimer::singleShot(0, this, &CategoryBrowserView::runDeferredAccountBuild);
}

void CategoryBrowserView::runDeferredAccountBuild()
{
    // Two requests can be queued before the first one runs, or prewarmPanes() may have built the
    // pane meanwhile.
    if (m_panes.contains(Account))
        return;
    livePaneClearBrowseState();
    clearCatalogState();
    ensureAccountPane();
    // The person may have moved to another tab before this turn came; the finished pane is then
    // kept but not raised.
    if (m_currentType == Account) {
        showPane(Account);
        accountViewResetToTop();
    }
}

void CategoryBrowserView::showPane(Type type)
{
    // A type without a pane gives null, and the pane in view simply stays.
    if (QWidget *widget = m_panes.value(int(type)))
        m_paneStack->setCurrentWidget(widget);
    // The search opens ready for typing: what the person types next goes
    // into its field.
    if (type == Search && m_searchView)
        m_searchView->focusInput();
}

void CategoryBrowserView::onAccountEpgConfigChanged()
{
    // Without a public id there is nothing to reload, but the signal still goes out. The live pane
    // is updated first, so listeners find the new setting in place.
    if (!m_publicId.isEmpty()) {
        m_showEpgOnCards = guide::epg_config::load(m_publicId).showOnCards;
        livePaneSetShowEpgOnCards(m_showEpgOnCards);
    }
    Q_EMIT accountEpgConfigChanged();
}

void CategoryBrowserView::playInlinePreview(const player::PlaybackContext &ctx,
                                            const storage::ContentRow &row)
{
    // The tab is changed before playing starts, because switchToType() clears the live pane's
    // browse state.
    if (m_currentType != Live) {
        qCInfo(lcPlayer).noquote()
            << QStringLiteral("play jumping to live tab name=%1").arg(util::logValue(row.name));
        if (!row.categoryName.trimmed().isEmpty()) {
            navigateToCategory(Live, row.categoryName);
        } else {
            // The segment and the type are both set. If setting the segment has already switched
            // the tab, the second call returns at once.
            m_tabs->setValue(QStringLiteral("live"));
            switchToType(Live);
        }
    }
    livePanePlay(ctx, row);
}

// Finds a category by its shown text, an exact and case-sensitive match in which the first hit
// wins. If none matches, the tab has still changed but no row is selected here.
void CategoryBrowserView::navigateToCategory(Type type, const QString &name)
{
    const QString wanted = name.trimmed();
    if (!isContentType(type) || wanted.isEmpty())
        return;
    if (type != m_currentType) {
        switchToType(type);
        m_tabs->setValue(positionKey(type));
    }
    for (int i = 0; i < m_categoryList->count(); ++i) {
        QListWidgetItem *item = m_categoryList->item(i);
        if (item->text() == wanted) {
            // The change of row runs onCategoryRowClicked() through currentRowChanged; a row that
            // is already current sends no signal.
            m_categoryList->setCurrentRow(i);
            m_categoryList->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

// Takes the focus from a search field when a press lands outside it, and passes the event on so
// the click still works. A field at screen position (100, 50) with size 200 by 40 covers x 100 to
// 299, so a press at (300, 60) clears its focus.
bool CategoryBrowserView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        for (QWidget *field : searchFields()) {
            if (!field || !field->hasFocus())
                continue;
            const QRect rect(field->mapToGlobal(QPoint(0, 0)), field->size());
            if (!rect.contains(global))
                field->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
