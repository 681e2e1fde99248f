// The category browser's side of its panes: building the live pane, the two
// poster grids, the favourites and search views, the guide drawer and the
// account view, and every call the browser makes into them.

#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/SmoothScroller.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/CategoryBrowserView.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/pages/browse/FavoritesView.h"
#include "ui/pages/browse/GridPane.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/browse/PolishedListDelegate.h"
#include "ui/pages/browse/SearchView.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/EpgNowNextStrip.h"
#include "ui/pages/live/LivePane.h"

#include "ui/settings/AccountView.h"

namespace xui {

// Builds the search field and the list below it. Both must exist before any method that redraws
// the categories runs.
void CategoryBrowserView::buildCategoryColumn()
{
    auto *layout = new QVBoxLayout(m_categoryColumn);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_categorySearch = new GradientLineEdit(m_categoryColumn);
    // The field takes the keyboard focus by a click only, not by the Tab key.
    m_categorySearch->setFocusPolicy(Qt::ClickFocus);
    m_categorySearch->setPlaceholderText(tr("Search in category"));
    m_categorySearch->setLeadingSearchIcon(14);
    m_categorySearch->setClearButtonEnabled(true);
    // The arguments fill the markers by number, not by place: %1 is the text colour, and the
    // padding becomes 6px 4px.
    theme::applyThemedStyleSheet(m_categorySearch, [] {
        return QStringLiteral(
                   "QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  background: "
                   "transparent;  color: %1;}")
            .arg(kit::qss(theme::roles()->textPrimary))
            .arg(6)
            .arg(4);
    });
    // Fires for changes made in code as well as for typing, so code that clears the field quietly
    // has to block its signals and reset m_filterText itself.
    connect(m_categorySearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_filterText = text;
        refreshCategoryList();
    });
    layout->addWidget(m_categorySearch);

    m_categoryList = new pane_chrome::GutterListWidget(m_categoryColumn);
    pane_chrome::setupCategoryList(m_categoryList);
    connect(m_categoryList, &QWidget::customContextMenuRequested, this,
            &CategoryBrowserView::onCategoryContextMenu);
    // The stretch of 1 gives the list all the height the search field leaves.
    layout->addWidget(m_categoryList, 1);
}

// Creates the live pane, passes its requests on as the browser's own signals and registers it in
// the stack and in m_panes.
void CategoryBrowserView::buildLivePane()
{
    m_livePane = new LivePane(m_db, m_paneStack);
    // The pane asks the browser each time instead of keeping a copy, so it sees locks as they
    // stand at that moment.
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
    // The refresh also reaches the live pane itself, so its refreshFavorites must not emit this
    // signal again, or the two would call each other without end.
    connect(m_livePane, &LivePane::favoritesChanged, this, &CategoryBrowserView::refreshFavoriteState);
    connect(m_livePane, &LivePane::playbackActiveChanged, this,
            [this](bool active) { setSectionPlaying(Live, active); });
    QWidget *live = m_livePane;
    m_paneStack->addWidget(live);
    m_panes.insert(Live, live);
}

// Creates the two grids, the favourites view and the search view, each added to the stack and
// entered in m_panes under its tab. Other methods use these pointers without a null test, so this
// must run before them.
void CategoryBrowserView::buildCatalogPanes()
{
    m_movieGrid = new GridPane(m_db, BrowseType::Vod, m_paneStack);
    m_seriesGrid = new GridPane(m_db, BrowseType::Series, m_paneStack);
    for (GridPane *grid : {m_movieGrid, m_seriesGrid}) {
        connect(grid, &GridPane::contentSelected, this, &CategoryBrowserView::contentSelected);
        // A reload goes through loadContentForCategory and not straight to the grid, so the lock
        // is checked again.
        connect(grid, &GridPane::reloadRequested, this,
                [this] { loadContentForCategory(m_currentCategory); });
    }
    QWidget *movies = m_movieGrid;
    QWidget *series = m_seriesGrid;
    m_paneStack->addWidget(movies);
    m_panes.insert(Vod, movies);
    m_paneStack->addWidget(series);
    m_panes.insert(Series, series);

    m_favoritesView = new FavoritesView(m_db, m_paneStack);
    connect(m_favoritesView, &FavoritesView::contentSelected, this, &CategoryBrowserView::contentSelected);
    QWidget *favorites = m_favoritesView;
    m_paneStack->addWidget(favorites);
    m_panes.insert(Favorites, favorites);

    m_searchView = new SearchView(m_db, m_paneStack);
    connect(m_searchView, &SearchView::contentSelected, this, &CategoryBrowserView::contentSelected);
    QWidget *search = m_searchView;
    m_paneStack->addWidget(search);
    m_panes.insert(Search, search);
}

// Builds the guide drawer, which needs the live pane to exist already.
void CategoryBrowserView::buildGuideDrawer()
{
    QWidget *drawerParent = this;
    // A child widget is clipped to its parent, so the drawer goes into the window's first layout
    // widget, or the window itself, and can reach beyond the browser. If the browser is not yet
    // inside a window, window() returns the browser and the drawer stays in it.
    if (QWidget *top = window(); top && top != this) {
        drawerParent = top;
        if (QLayout *layout = top->layout(); layout && layout->count() > 0 && layout->itemAt(0)->widget())
            drawerParent = layout->itemAt(0)->widget();
    }
    m_guideDrawer = new EpgGuideDrawer(drawerParent);
    m_guideDrawer->setDb(m_db);
    connect(m_guideDrawer, &EpgGuideDrawer::catchupRequested, this, &CategoryBrowserView::catchupRequested);
    m_livePane->setEpgGuideDrawer(m_guideDrawer);
    // Applies the stored setting to the live pane again, now that the pane has its drawer.
    livePaneSetShowEpgOnCards(m_showEpgOnCards);
}

// The account view is made on first use; its entry in m_panes shows that it exists, so later calls
// return at once.
void CategoryBrowserView::ensureAccountPane()
{
    if (m_panes.contains(Account))
        return;
    m_accountView = new AccountView(m_paneStack);
    connect(m_accountView, &AccountView::epgConfigChanged, this,
            &CategoryBrowserView::onAccountEpgConfigChanged);
    QWidget *account = m_accountView;
    // The guide source and the account context may have been set before the view existed. They
    // were kept in members and are passed on now; both calls need m_accountView to be assigned.
    passEpgToAccountView();
    passContextToAccountView();
    m_paneStack->addWidget(account);
    m_panes.insert(Account, account);
}

// Does nothing until the view exists and at least one of the two guide objects is known; either
// may still be null when passed.
void CategoryBrowserView::passEpgToAccountView()
{
    if (m_accountView && (m_epgManager || m_epgDb))
        m_accountView->setEpgManager(m_epgManager, m_epgDb);
}

// The flag tells a context that was never set from one whose fields are empty.
void CategoryBrowserView::passContextToAccountView()
{
    if (m_accountView && m_accountContextSet)
        m_accountView->setContext(m_publicId, m_accountApi, m_accountInfo, m_accountUrl);
}

void CategoryBrowserView::accountViewResetToTop()
{
    if (m_accountView)
        m_accountView->resetToTop();
}

void CategoryBrowserView::setFavoritesApiMode(bool api)
{
    m_favoritesView->setApiMode(api);
}

void CategoryBrowserView::refreshFavoritesView()
{
    m_favoritesView->refresh();
}

void CategoryBrowserView::searchViewClearInputFocus()
{
    m_searchView->clearInputFocus();
}

void CategoryBrowserView::setLiveEpgShiftHours(int hours)
{
    // Both receivers may be absent, and each is tested on its own.
    if (m_guideDrawer)
        m_guideDrawer->setEpgShiftHours(hours);
    // The now/next strip under the player keeps the guide's clock.
    if (EpgNowNextStrip *strip = m_livePane->nowNextStrip())
        strip->setEpgShiftHours(hours);
}

void CategoryBrowserView::setSettingsScope(const QString &scope)
{
    m_livePane->setSettingsScope(scope);
}

void CategoryBrowserView::livePaneSetShowEpgOnCards(bool show)
{
    m_livePane->setShowEpgOnCards(show);
}

void CategoryBrowserView::livePaneReset()
{
    m_livePane->reset();
}

void CategoryBrowserView::livePaneClearBrowseState()
{
    m_livePane->clearBrowseState();
}

void CategoryBrowserView::releasePlayback()
{
    m_livePane->releasePlayback();
}

void CategoryBrowserView::warmupInlinePlayer()
{
    m_livePane->warmupInlinePlayer();
}

void CategoryBrowserView::stopInlinePreview()
{
    m_livePane->stopInlinePreview();
}

void CategoryBrowserView::refreshLiveEpg()
{
    m_livePane->refreshLiveEpg();
}

// A favourite can show in several views at once, so all four are refreshed, whichever one changed
// it.
void CategoryBrowserView::refreshFavoriteState()
{
    m_movieGrid->refreshFavorites();
    m_seriesGrid->refreshFavorites();
    m_favoritesView->refresh();
    m_livePane->refreshFavorites();
}

// Starts the inline preview, then brings the channel into view.
void CategoryBrowserView::livePanePlay(const player::PlaybackContext &ctx, const storage::ContentRow &row)
{
    m_livePane->playInlinePreview(ctx, row);
    // Revealing waits for the next turn of the event loop. The id is copied because the row is a
    // reference that may be gone by then, and the pane as context cancels the call if it is
    // destroyed.
    QTimer::singleShot(0, m_livePane, [pane = m_livePane, id = row.id] { pane->revealChannel(id); });
}

// Empties all three lists, not just that of the current tab, before a new set of categories is
// shown. The grids' filters stay as they are, unlike in clearGrids.
void CategoryBrowserView::panesClearLists()
{
    m_livePane->clearList();
    m_movieGrid->clear();
    m_seriesGrid->clear();
}

// Clears the contents and also the filters of both grids; the live pane is not touched.
void CategoryBrowserView::clearGrids()
{
    for (GridPane *grid : {m_movieGrid, m_seriesGrid}) {
        grid->clear();
        grid->clearFilter();
    }
}

// Shows the empty state of the current tab and switches off that grid's controls.
// enableTabControls turns them on again once categories arrive.
void CategoryBrowserView::showEmptyTab()
{
    if (m_currentType == Series) {
        m_seriesGrid->showEmptyState();
        m_seriesGrid->setControlsEnabled(false);
    } else if (m_currentType == Vod) {
        m_movieGrid->showEmptyState();
        m_movieGrid->setControlsEnabled(false);
    }
    if (m_currentType == Live)
        m_livePane->showEmptyState();
}

void CategoryBrowserView::enableTabControls()
{
    if (m_currentType == Live)
        m_livePane->setListEnabled(true);
    // Both grids are enabled whatever the tab, since the one switched off may belong to a tab
    // shown earlier.
    m_movieGrid->setControlsEnabled(true);
    m_seriesGrid->setControlsEnabled(true);
}

// Only the two grids have a spinner; on other tabs the call does nothing.
void CategoryBrowserView::showGridSpinner(bool on)
{
    if (m_currentType == Series)
        m_seriesGrid->showSpinner(on);
    else if (m_currentType == Vod)
        m_movieGrid->showSpinner(on);
}

// Last step of loading a category, reached once the lock check has passed.
void CategoryBrowserView::showCategoryInPane(const storage::CategoryRow &row)
{
    if (m_currentType == Series || m_currentType == Vod) {
        GridPane *grid = m_currentType == Series ? m_seriesGrid : m_movieGrid;
        // The category id goes in first, so the grid already has its new category when its content
        // is reset.
        grid->setCategoryContext(row.id);
        grid->setContent({});
        // Ends the spinner that the category column started before the load.
        grid->showSpinner(false);
        return;
    }
    if (m_currentType == Live)
        m_livePane->renderCategory(row);
}

// Lists the category field and the search fields of the two grids and the live pane, so those
// panes must be built first. The search view's own input is not among them.
QList<QWidget *> CategoryBrowserView::searchFields() const
{
    QList<QWidget *> fields{m_categorySearch};
    fields << m_movieGrid->searchField() << m_seriesGrid->searchField();
    fields << m_livePane->searchField();
    return fields;
}

} // namespace xui
