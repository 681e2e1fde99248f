// The category browser's side of its panes: building the live pane, the two
// poster grids, the favourites and search views, the guide drawer and the
// account view, and every call the browser makes into them.

#include "core/log/LogCategories.h"
#include "storage/PlaylistDb.h"
#include "ui/kit/KitTheme.h"
#include "ui/kit/widgets/GradientLineEdit.h"
#include "ui/kit/widgets/SmoothScroller.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/CategoryListDelegate.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#if __has_include("ui/pages/live/LivePane.h")
#include "ui/pages/live/LivePane.h"
#define LUMIVEX_HAS_LIVE_PANE 1
#else
#define LUMIVEX_HAS_LIVE_PANE 0
#endif
#if __has_include("ui/pages/live/EpgGuideDrawer.h")
#include "ui/pages/live/EpgGuideDrawer.h"
#define LUMIVEX_HAS_GUIDE_DRAWER 1
#else
#define LUMIVEX_HAS_GUIDE_DRAWER 0
#endif
#if __has_include("ui/pages/browse/GridPane.h")
#include "ui/pages/browse/GridPane.h"
#define LUMIVEX_HAS_GRID_PANE 1
#else
#define LUMIVEX_HAS_GRID_PANE 0
#endif
#if __has_include("ui/pages/browse/SearchView.h")
#include "ui/pages/browse/SearchView.h"
#define LUMIVEX_HAS_SEARCH_VIEW 1
#else
#define LUMIVEX_HAS_SEARCH_VIEW 0
#endif
#if __has_include("ui/pages/browse/FavoritesView.h")
#include "ui/pages/browse/FavoritesView.h"
#define LUMIVEX_HAS_FAVORITES_VIEW 1
#else
#define LUMIVEX_HAS_FAVORITES_VIEW 0
#endif
#if __has_include("ui/pages/browse/PaneChrome.h")
#include "ui/pages/browse/PaneChrome.h"
#define LUMIVEX_HAS_GUTTER_LIST 1
#else
#define LUMIVEX_HAS_GUTTER_LIST 0
#endif
#if __has_include("ui/settings/AccountView.h")
#include "ui/settings/AccountView.h"
#define LUMIVEX_HAS_ACCOUNT_VIEW 1
#else
#define LUMIVEX_HAS_ACCOUNT_VIEW 0
#endif

namespace xui {

namespace {

// A pane that stands in the stack until the class that fills it is part of
// the program: an empty surface, so the tab shows nothing rather than the
// previous pane.
QWidget *placeholderPane(const QString &objectName, QWidget *parent)
{
    auto *pane = new QWidget(parent);
    pane->setObjectName(objectName);
    return pane;
}

#if !LUMIVEX_HAS_GUTTER_LIST
// A list with an 8 px gutter right of its viewport for the scroll bar.
class GutterList : public QListWidget
{
public:
    explicit GutterList(QWidget *parent)
        : QListWidget(parent)
    {
        setViewportMargins(0, 0, 8, 0);
    }
};
#endif

QListWidget *makeCategoryList(QWidget *parent)
{
#if LUMIVEX_HAS_GUTTER_LIST
    return new pane_chrome::GutterListWidget(parent);
#else
    return new GutterList(parent);
#endif
}

} // namespace

void CategoryBrowserView::buildCategoryColumn()
{
    auto *layout = new QVBoxLayout(m_categoryColumn);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_categorySearch = new GradientLineEdit(m_categoryColumn);
    m_categorySearch->setFocusPolicy(Qt::ClickFocus);
    m_categorySearch->setPlaceholderText(tr("Search in category"));
    m_categorySearch->setLeadingSearchIcon(14);
    m_categorySearch->setClearButtonEnabled(true);
    theme::applyThemedStyleSheet(m_categorySearch, [] {
        return QStringLiteral(
                   "QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  background: "
                   "transparent;  color: %1;}")
            .arg(kit::qss(theme::roles()->textPrimary))
            .arg(6)
            .arg(4);
    });
    connect(m_categorySearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filterText = text;
        refreshCategoryList();
    });
    layout->addWidget(m_categorySearch);

    m_categoryList = makeCategoryList(m_categoryColumn);
    m_categoryList->setFont(ui::type::bodyMedium());
    m_categoryList->setFrameShape(QFrame::NoFrame);
    m_categoryList->setUniformItemSizes(true);
    theme::applyThemedStyleSheet(m_categoryList, [] {
        const theme::Theme *t = theme::roles();
        return QStringLiteral(
                   "QListWidget {  background: transparent;  border: none;  padding: 0;  outline: none;}"
                   "QListWidget::item {  padding: %1px %2px;  color: %3;  border: none;  "
                   "border-radius: %4px;  margin: 2px 2px;  background: transparent;}"
                   "QListWidget::item:hover   { background: transparent; }"
                   "QListWidget::item:selected {  background: transparent;  color: %5;}")
                   .arg(8)
                   .arg(12)
                   .arg(kit::qss(t->textPrimary))
                   .arg(8)
                   .arg(kit::qss(t->textOnAccent)) +
               theme::subtleScrollbarQss();
    });
    m_categoryList->setFocusPolicy(Qt::NoFocus);
    m_categoryList->setMouseTracking(true);
    m_categoryList->setIconSize(QSize(16, 16));
    m_categoryList->setItemDelegate(new category_list::PolishedListDelegate(m_categoryList));
    m_categoryList->viewport()->setAutoFillBackground(false);
    m_categoryList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    SmoothScroller::install(m_categoryList);
    m_categoryList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_categoryList, &QWidget::customContextMenuRequested, this,
            &CategoryBrowserView::onCategoryContextMenu);
    layout->addWidget(m_categoryList, 1);
}

void CategoryBrowserView::buildPanes()
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane = new LivePane(m_db, m_paneStack);
    m_livePane->setCategoryLockPredicate(
        [this](const storage::CategoryRow &row) { return isCategoryLocked(row); });
    connect(m_livePane, &LivePane::contentSelected, this, &CategoryBrowserView::contentSelected);
    connect(m_livePane, &LivePane::multiScreenRequested, this, &CategoryBrowserView::multiScreenRequested);
    connect(m_livePane, &LivePane::streamInfoRequested, this, &CategoryBrowserView::streamInfoRequested);
    connect(m_livePane, &LivePane::timeshiftSeekRequested, this,
            &CategoryBrowserView::timeshiftSeekRequested);
    connect(m_livePane, &LivePane::goLiveRequested, this, &CategoryBrowserView::goLiveRequested);
    connect(m_livePane, &LivePane::inlineFullscreenToggleRequested, this,
            &CategoryBrowserView::inlineFullscreenToggleRequested);
    connect(m_livePane, &LivePane::pipRequested, this, &CategoryBrowserView::pipRequested);
    connect(m_livePane, &LivePane::favoritesChanged, this, &CategoryBrowserView::refreshFavoriteState);
    connect(m_livePane, &LivePane::playbackActiveChanged, this,
            [this](bool active) { setSectionPlaying(Live, active); });
    QWidget *live = m_livePane;
#else
    QWidget *live = placeholderPane(QStringLiteral("LivePanePlaceholder"), m_paneStack);
#endif
    m_paneStack->addWidget(live);
    m_panes.insert(Live, live);

#if LUMIVEX_HAS_GRID_PANE
    m_movieGrid = new GridPane(m_db, Vod, m_paneStack);
    m_seriesGrid = new GridPane(m_db, Series, m_paneStack);
    for (GridPane *grid : {m_movieGrid, m_seriesGrid}) {
        connect(grid, &GridPane::contentSelected, this, &CategoryBrowserView::contentSelected);
        connect(grid, &GridPane::reloadRequested, this,
                [this] { loadContentForCategory(m_currentCategory); });
    }
    QWidget *movies = m_movieGrid;
    QWidget *series = m_seriesGrid;
#else
    QWidget *movies = placeholderPane(QStringLiteral("MovieGridPlaceholder"), m_paneStack);
    QWidget *series = placeholderPane(QStringLiteral("SeriesGridPlaceholder"), m_paneStack);
#endif
    m_paneStack->addWidget(movies);
    m_panes.insert(Vod, movies);
    m_paneStack->addWidget(series);
    m_panes.insert(Series, series);

#if LUMIVEX_HAS_FAVORITES_VIEW
    m_favoritesView = new FavoritesView(m_db, m_paneStack);
    connect(m_favoritesView, &FavoritesView::contentSelected, this, &CategoryBrowserView::contentSelected);
    QWidget *favorites = m_favoritesView;
#else
    QWidget *favorites = placeholderPane(QStringLiteral("FavoritesPlaceholder"), m_paneStack);
#endif
    m_paneStack->addWidget(favorites);
    m_panes.insert(Favorites, favorites);

#if LUMIVEX_HAS_SEARCH_VIEW
    m_searchView = new SearchView(m_db, m_paneStack);
    connect(m_searchView, &SearchView::contentSelected, this, &CategoryBrowserView::contentSelected);
    QWidget *search = m_searchView;
#else
    QWidget *search = placeholderPane(QStringLiteral("SearchPlaceholder"), m_paneStack);
#endif
    m_paneStack->addWidget(search);
    m_panes.insert(Search, search);
}

void CategoryBrowserView::buildGuideDrawer()
{
#if LUMIVEX_HAS_GUIDE_DRAWER
    QWidget *drawerParent = this;
    if (QWidget *top = window(); top && top != this) {
        drawerParent = top;
        if (QLayout *layout = top->layout(); layout && layout->count() > 0 && layout->itemAt(0)->widget())
            drawerParent = layout->itemAt(0)->widget();
    }
    m_guideDrawer = new EpgGuideDrawer(drawerParent);
    m_guideDrawer->setDb(m_db);
    connect(m_guideDrawer, &EpgGuideDrawer::catchupRequested, this, &CategoryBrowserView::catchupRequested);
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->setEpgGuideDrawer(m_guideDrawer);
#endif
#endif
    livePaneSetShowEpgOnCards(m_showEpgOnCards);
}

void CategoryBrowserView::ensureAccountPane()
{
    if (m_panes.contains(Account))
        return;
#if LUMIVEX_HAS_ACCOUNT_VIEW
    m_accountView = new AccountView(m_paneStack);
    connect(m_accountView, &AccountView::epgConfigChanged, this,
            &CategoryBrowserView::onAccountEpgConfigChanged);
    QWidget *account = m_accountView;
    passEpgToAccountView();
    passContextToAccountView();
#else
    // The playlist's account settings view is not part of this build: the tab
    // shows an empty pane.
    m_accountPlaceholder = placeholderPane(QStringLiteral("AccountPlaceholder"), m_paneStack);
    QWidget *account = m_accountPlaceholder;
#endif
    m_paneStack->addWidget(account);
    m_panes.insert(Account, account);
}

void CategoryBrowserView::passEpgToAccountView()
{
#if LUMIVEX_HAS_ACCOUNT_VIEW
    if (m_accountView && (m_epgManager || m_epgDb))
        m_accountView->setEpgManager(m_epgManager, m_epgDb);
#endif
}

void CategoryBrowserView::passContextToAccountView()
{
#if LUMIVEX_HAS_ACCOUNT_VIEW
    if (m_accountView && m_accountContextSet)
        m_accountView->setContext(m_publicId, m_accountApi, m_accountInfo, m_accountUrl);
#endif
}

void CategoryBrowserView::accountViewResetToTop()
{
#if LUMIVEX_HAS_ACCOUNT_VIEW
    if (m_accountView)
        m_accountView->resetToTop();
#endif
}

void CategoryBrowserView::setFavoritesApiMode(bool api)
{
#if LUMIVEX_HAS_FAVORITES_VIEW
    m_favoritesView->setApiMode(api);
#else
    Q_UNUSED(api);
#endif
}

void CategoryBrowserView::refreshFavoritesView()
{
#if LUMIVEX_HAS_FAVORITES_VIEW
    m_favoritesView->refresh();
#endif
}

void CategoryBrowserView::searchViewClearInputFocus()
{
#if LUMIVEX_HAS_SEARCH_VIEW
    m_searchView->clearInputFocus();
#endif
}

void CategoryBrowserView::setLiveEpgShiftHours(int hours)
{
#if LUMIVEX_HAS_GUIDE_DRAWER
    if (m_guideDrawer)
        m_guideDrawer->setEpgShiftHours(hours);
#else
    Q_UNUSED(hours);
#endif
}

void CategoryBrowserView::setSettingsScope(const QString &scope)
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->setSettingsScope(scope);
#else
    Q_UNUSED(scope);
#endif
}

void CategoryBrowserView::livePaneSetShowEpgOnCards(bool show)
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->setShowEpgOnCards(show);
#else
    Q_UNUSED(show);
#endif
}

void CategoryBrowserView::livePaneReset()
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->reset();
#endif
}

void CategoryBrowserView::livePaneClearBrowseState()
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->clearBrowseState();
#endif
}

void CategoryBrowserView::releasePlayback()
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->releasePlayback();
#endif
}

void CategoryBrowserView::warmupInlinePlayer()
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->warmupInlinePlayer();
#endif
}

void CategoryBrowserView::stopInlinePreview()
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->stopInlinePreview();
#endif
}

void CategoryBrowserView::refreshLiveEpg()
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->refreshLiveEpg();
#endif
}

void CategoryBrowserView::refreshFavoriteState()
{
#if LUMIVEX_HAS_GRID_PANE
    m_movieGrid->refreshFavorites();
    m_seriesGrid->refreshFavorites();
#endif
#if LUMIVEX_HAS_FAVORITES_VIEW
    m_favoritesView->refresh();
#endif
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->refreshFavorites();
#endif
}

void CategoryBrowserView::livePanePlay(const player::PlaybackContext &ctx, const storage::ContentRow &row)
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->playInlinePreview(ctx, row);
    QTimer::singleShot(0, m_livePane, [pane = m_livePane, id = row.id] { pane->revealChannel(id); });
#else
    Q_UNUSED(ctx);
    Q_UNUSED(row);
#endif
}

void CategoryBrowserView::panesClearLists()
{
#if LUMIVEX_HAS_LIVE_PANE
    m_livePane->clearList();
#endif
#if LUMIVEX_HAS_GRID_PANE
    m_movieGrid->clear();
    m_seriesGrid->clear();
#endif
}

void CategoryBrowserView::clearGrids()
{
#if LUMIVEX_HAS_GRID_PANE
    for (GridPane *grid : {m_movieGrid, m_seriesGrid}) {
        grid->clear();
        grid->clearFilter();
    }
#endif
}

void CategoryBrowserView::showEmptyTab()
{
#if LUMIVEX_HAS_GRID_PANE
    if (m_currentType == Series) {
        m_seriesGrid->showEmptyState();
        m_seriesGrid->setControlsEnabled(false);
    } else if (m_currentType == Vod) {
        m_movieGrid->showEmptyState();
        m_movieGrid->setControlsEnabled(false);
    }
#endif
#if LUMIVEX_HAS_LIVE_PANE
    if (m_currentType == Live)
        m_livePane->showEmptyState();
#endif
}

void CategoryBrowserView::enableTabControls()
{
#if LUMIVEX_HAS_LIVE_PANE
    if (m_currentType == Live)
        m_livePane->setListEnabled(true);
#endif
#if LUMIVEX_HAS_GRID_PANE
    m_movieGrid->setControlsEnabled(true);
    m_seriesGrid->setControlsEnabled(true);
#endif
}

void CategoryBrowserView::showGridSpinner(bool on)
{
#if LUMIVEX_HAS_GRID_PANE
    if (m_currentType == Series)
        m_seriesGrid->showSpinner(on);
    else if (m_currentType == Vod)
        m_movieGrid->showSpinner(on);
#else
    Q_UNUSED(on);
#endif
}

void CategoryBrowserView::showCategoryInPane(const storage::CategoryRow &row)
{
#if LUMIVEX_HAS_GRID_PANE
    if (m_currentType == Series || m_currentType == Vod) {
        GridPane *grid = m_currentType == Series ? m_seriesGrid : m_movieGrid;
        grid->setCategoryContext(row.id);
        grid->setContent({});
        grid->showSpinner(false);
        return;
    }
#endif
#if LUMIVEX_HAS_LIVE_PANE
    if (m_currentType == Live)
        m_livePane->renderCategory(row);
#else
    Q_UNUSED(row);
#endif
}

QList<QWidget *> CategoryBrowserView::searchFields() const
{
    QList<QWidget *> fields{m_categorySearch};
#if LUMIVEX_HAS_GRID_PANE
    fields << m_movieGrid->searchField() << m_seriesGrid->searchField();
#endif
#if LUMIVEX_HAS_LIVE_PANE
    fields << m_livePane->searchField();
#endif
    return fields;
}

} // namespace xui
