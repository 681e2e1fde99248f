/*
 * Lets a hosting page drive the panes of one playlist through a single widget. The page builds the
 * browser, tells it the playlist mode and account, then calls open() or openRestoringLastTab();
 * requests come back as signals. The current type, category list and current category describe the
 * tab in view, while m_lastCategoryByTab and m_tabKey carry positions from tab to tab until
 * flushPosition() stores them. Panes are found by Type through m_panes, where the account pane may
 * be entered late.
 */
#pragma once

#include "player/ui/PlaybackContext.h"
#include "player/ui/Player.h"
#include "storage/ContentRecords.h"
#include "ui/pages/browse/BrowseTypes.h"
#include "xtreamcodes/records/GeneralInformation.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QListWidget;
class QStackedWidget;

namespace guide {
class EpgManager;
}
namespace storage {
class PlaylistDb;
}

namespace xui {

// Only pointers to these classes appear below, so users of this header need not include the pane
// headers.
class AccountView;
class EpgGuideDrawer;
class FavoritesView;
class GradientLineEdit;
class GridPane;
class LivePane;
class ParentalGate;
class SearchView;
class SegmentedControl;

// The browser inside an opened playlist: type tabs over a category column and
// a stack of panes (live, movie and series grids, favourites, search, account
// settings and the parental gate). It remembers the tab and each tab's
// category per playlist, keeps locked categories behind the parental
// password, hides hidden ones, and relays every request of its panes upward.
class CategoryBrowserView : public QWidget
{
    Q_OBJECT
public:
    // The numbers matter: isContentType() takes Live to Series as one unbroken range, and the
    // values serve as keys in m_panes. A new type without categories must therefore stay outside 0
    // to 2.
    enum Type { Live = 0, Vod = 1, Series = 2, Favorites = 3, Search = 4, Account = 5 };
    Q_ENUM(Type)
    using GridSort = xui::GridSort;

    // List item roles of the category list.
    static constexpr int CategoryIdRole = Qt::UserRole;
    static constexpr int CategoryCountRole = Qt::UserRole + 2;
    static constexpr int CategoryLockRole = Qt::UserRole + 3;

    explicit CategoryBrowserView(storage::PlaylistDb *db, QWidget *parent = nullptr);
    // A browser of which only the frame (type tabs, category column, empty
    // pane stack) is built: each buildNextPart() builds one part more, so
    // that a caller can spread the construction over turns of the event
    // loop. Nothing but buildNextPart() and completeBuild() may be called
    // before isBuilt().
    static CategoryBrowserView *createInParts(storage::PlaylistDb *db, QWidget *parent);
    // Builds the next part; true while parts remain after it.
    bool buildNextPart();
    void completeBuild();
    // Already true while finishBuild() runs, because the count is raised before the last part is
    // built.
    bool isBuilt() const { return m_partsBuilt >= kPartCount; }
    ~CategoryBrowserView() override;

    static QString positionKey(int type);
    static QString categoryTypeFor(int type);
    static QString contentKindFor(int type);
    // Series (2) passes and Favorites (3) does not. These three types have a category column, a
    // remembered category and a playing mark.
    static bool isContentType(int type) { return type >= Live && type <= Series; }

    // Call this before openRestoringLastTab(), which restores movies, series and search only in
    // API mode.
    void setApiSupport(bool api);
    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *epgDb);
    // An empty publicId is accepted; the guide on the cards is then on.
    void setAccountContext(const QString &publicId, bool api, const xtreamcodes::GeneralInformation &info,
                           const QString &url);
    void setLiveEpgShiftHours(int hours);
    void setSettingsScope(const QString &scope);
    void openRestoringLastTab(int playlistId);
    // This is the way to enter a playlist. A new browser already has Live as its current type, so
    // switchToType(Live) alone would return without loading anything.
    void open(int playlistId, Type type);
    void switchToType(Type type);
    // Call this before open() with another playlist id, which discards the remembered categories.
    void flushPosition();
    void refreshCurrent();
    void reset();
    void clearBrowseState();
    void releasePlayback();
    void warmupInlinePlayer();
    void stopInlinePreview();
    void navigateToCategory(Type type, const QString &name);
    // Types other than live, movies and series are ignored.
    void setSectionPlaying(Type type, bool playing);
    void setTypeRailVisible(bool visible);
    void prewarmPanes();
    void ensureAccountPane();
    void scheduleAccountPaneBuild();
    void showPane(Type type);
    void markTabVisited(Type type);
    void refreshTypeTabs();
    void retranslateUi();
    // Empty on favourites, search and account, so callers must allow for a tab without categories.
    QString xtreamCategoryType() const { return categoryTypeFor(m_currentType); }
    QString contentTypeForCounts() const { return contentKindFor(m_currentType); }

    // Category list.
    void loadCategories();
    void renderCategories(const QList<storage::CategoryRow> &rows);
    void refreshCategoryList();
    void updateCategorySearchPlaceholder();
    void refreshAllCategoryRowName();
    QString allCategoryRowName() const;
    void onCategoryRowClicked(int row);
    void loadContentForCategory(const storage::CategoryRow &row);
    void clearCatalogState();

    // Locks and hidden categories.
    QString categoryIdentity(const storage::CategoryRow &row) const;
    bool isCategoryHidden(const storage::CategoryRow &row) const;
    bool isCategoryLocked(const storage::CategoryRow &row) const;
    void recomputeParentalFilter();
    void pruneHiddenOrphans(const QStringList &hiddenIdentities);
    void showLockGate(const storage::CategoryRow &row);
    void toggleCategoryLock(const storage::CategoryRow &row, bool locked);
    void toggleCategoryHidden(const storage::CategoryRow &row);
    void onGateSubmitted(const QString &password);
    void onCategoryContextMenu(const QPoint &pos);

    // Read access for the page and tests.
    Type currentType() const { return m_currentType; }
    int playlistId() const { return m_playlistId; }
    bool apiMode() const { return m_apiMode; }
    const QString &publicId() const { return m_publicId; }
    const QList<storage::CategoryRow> &categories() const { return m_categories; }
    // An id of 0 means there is no category to remember for the current tab.
    const storage::CategoryRow &currentCategory() const { return m_currentCategory; }
    const QHash<QString, int> &lastCategoryByTab() const { return m_lastCategoryByTab; }
    const QString &tabKey() const { return m_tabKey; }
    int allCount() const { return m_allCount; }
    int unlockedCategoryId() const { return m_unlockedCategoryId; }
    SegmentedControl *tabControl() const { return m_tabs; }
    QWidget *categoryColumn() const { return m_categoryColumn; }
    GradientLineEdit *categorySearchField() const { return m_categorySearch; }
    QListWidget *categoryList() const { return m_categoryList; }
    QStackedWidget *paneStack() const { return m_paneStack; }
    // Null for a type whose pane is not built yet, as the account pane can be for some time.
    QWidget *pane(Type type) const { return m_panes.value(int(type)); }
    ParentalGate *parentalGate() const { return m_gate; }
    LivePane *livePane() const { return m_livePane; }
    GridPane *movieGrid() const { return m_movieGrid; }
    GridPane *seriesGrid() const { return m_seriesGrid; }
    SearchView *searchView() const { return m_searchView; }
    FavoritesView *favoritesView() const { return m_favoritesView; }
    EpgGuideDrawer *guideDrawer() const { return m_guideDrawer; }
    AccountView *accountView() const { return m_accountView; }
    bool showEpgOnCards() const { return m_showEpgOnCards; }

public Q_SLOTS:
    void refreshFavoriteState();
    void refreshLiveEpg();
    // Switches to the live tab first when another one is open, so the call can change the current
    // type.
    void playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &row);

Q_SIGNALS:
    void contentSelected(const storage::ContentRow &row);
    void multiScreenRequested(const storage::ContentRow &row);
    void streamInfoRequested(const storage::ContentRow &row);
    void inlineFullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void timeshiftSeekRequested(qint64 targetUtcSec);
    void goLiveRequested();
    void catchupRequested(const storage::ContentRow &channel, qint64 startUtc);
    // Sent after the live pane has taken over the new setting.
    void accountEpgConfigChanged();
    // Needs API mode and a visit to live, movies and series in whatever order. It is held back
    // until both hold, then m_allTabsBrowsedEmitted stops repeats.
    void allContentTabsBrowsed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An empty tag that gives the frame constructor a signature of its own. As it is private,
    // outside code has to go through createInParts().
    struct InParts
    {
    };
    // The live pane, then the rest.
    static constexpr int kPartCount = 2;

    // Builds the frame only; m_partsBuilt is still 0 afterwards, and the live pane, the grids and
    // the gate are null.
    CategoryBrowserView(storage::PlaylistDb *db, QWidget *parent, InParts);
    void finishBuild();

    // Building and driving the panes (the live pane, the grids, search,
    // favourites, guide drawer and account view).
    void buildLivePane();
    void buildCatalogPanes();
    void buildGuideDrawer();
    void buildCategoryColumn();
    void onTabValueChanged(const QVariant &value);
    void maybeEmitAllTabsBrowsed();
    void onAccountEpgConfigChanged();
    void runDeferredAccountBuild();
    void livePaneClearBrowseState();
    void livePaneReset();
    void panesClearLists();
    void showEmptyTab();
    void enableTabControls();
    void showGridSpinner(bool on);
    void showCategoryInPane(const storage::CategoryRow &row);
    void refreshFavoritesView();
    void setFavoritesApiMode(bool api);
    void passEpgToAccountView();
    void passContextToAccountView();
    void accountViewResetToTop();
    void livePaneSetShowEpgOnCards(bool show);
    void livePanePlay(const player::PlaybackContext &ctx, const storage::ContentRow &row);
    void searchViewClearInputFocus();
    void clearGrids();
    // The list may hold null entries, which eventFilter() skips.
    QList<QWidget *> searchFields() const;

    // May be null: restoring then opens live, flushPosition() writes nothing, and reset() works
    // out the path from m_publicId.
    storage::PlaylistDb *m_db = nullptr;
    // Counts the parts started. kPartCount has to match the building cases in buildNextPart():
    // with a third part and the constant left at 2, isBuilt() would turn true too early.
    int m_partsBuilt = 0;
    // Stays 0 until the first open(); refreshCurrent() does nothing for 0 or less.
    int m_playlistId = 0;
    Type m_currentType = Live;
    QList<storage::CategoryRow> m_categories;
    storage::CategoryRow m_currentCategory;
    // Keyed by positionKey(), for example "vod" with 42. The ids mean something only within one
    // playlist, so open() empties the map when the playlist changes.
    QHash<QString, int> m_lastCategoryByTab;
    // The tab to store at the next flush; empty leaves the stored tab untouched.
    QString m_tabKey;
    QHash<int, int> m_categoryCounts;
    int m_allCount = 0;
    SegmentedControl *m_tabs = nullptr;
    QWidget *m_categoryColumn = nullptr;
    GradientLineEdit *m_categorySearch = nullptr;
    QString m_filterText;
    QListWidget *m_categoryList = nullptr;
    QStackedWidget *m_paneStack = nullptr;
    // Keyed by int(Type). Whether Account has an entry decides between showing the pane at once
    // and scheduling its build.
    QHash<int, QWidget *> m_panes;
    LivePane *m_livePane = nullptr;
    SearchView *m_searchView = nullptr;
    FavoritesView *m_favoritesView = nullptr;
    ParentalGate *m_gate = nullptr;
    bool m_apiMode = false;
    // A single id, so at most one locked category is open at a time; 0 means none.
    int m_unlockedCategoryId = 0;
    bool m_visitedLive = false;
    bool m_visitedVod = false;
    bool m_visitedSeries = false;
    bool m_allTabsBrowsedEmitted = false;
    QString m_publicId;
    bool m_showEpgOnCards = true;
    EpgGuideDrawer *m_guideDrawer = nullptr;
    GridPane *m_movieGrid = nullptr;
    GridPane *m_seriesGrid = nullptr;
    AccountView *m_accountView = nullptr;
    // Tells values given by setAccountContext() from the initial ones, since a false API flag or
    // an empty address can also be a real value.
    bool m_accountContextSet = false;
    bool m_accountApi = false;
    // Kept for an account view that is built after setEpgManager() was called.
    guide::EpgManager *m_epgManager = nullptr;
    storage::PlaylistDb *m_epgDb = nullptr;
    xtreamcodes::GeneralInformation m_accountInfo;
    QString m_accountUrl;
};

} // namespace xui
