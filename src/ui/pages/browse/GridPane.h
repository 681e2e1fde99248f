#pragma once

#include "kit/layers/PopupMenuBase.h"
#include "storage/ContentRecords.h"
#include "ui/pages/browse/BrowseTypes.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

class QSortFilterProxyModel;
class QStackedWidget;
class QTimer;

namespace storage {
class PlaylistDb;
}

namespace xui {

class Button;
class ContentModel;
class EmptyState;
class GradientLineEdit;
class PosterDelegate;
class PosterGridView;
class SearchWorker;
class Spinner;
struct CategoryRowsOutcome;
struct SearchOutcome;

// The movies or the series of the category chosen in the category browser, as
// a poster grid under a filter field and a sort button. Without filter text
// the category is paged from the playlist's database into the content model;
// with filter text it is one filtered list (the whole category read once and
// filtered in memory, or a database search on the All row); both reads run on
// a worker thread over a connection of its own, so the window never waits
// for them, and an answer overtaken by newer text or another category is
// dropped. Keeps the hearts
// in step with the database, maps the sort choice onto the database order and
// the sort proxy, keeps its spinner up at least 500 ms and reports an
// activated poster as a row. Built and driven by the category browser, which
// owns it; the database belongs to the playlist page. GUI thread only.
class GridPane : public QWidget
{
    Q_OBJECT

public:
    enum Page { SpinnerPage = 0, GridPage = 1, EmptyPage = 2 };
    static constexpr int kSpinnerMinimumMs = 500;
    static constexpr int kAllRowSearchLimit = 500;

    GridPane(storage::PlaylistDb *db, BrowseType type, QWidget *parent = nullptr);

    // Used by the category browser.
    void setCategoryContext(int categoryId);
    void setContent(const QList<storage::ContentRow> &rows);
    void showSpinner(bool on);
    void dismissSpinner();
    void showEmptyState();
    void clear();
    void clearFilter();
    void setControlsEnabled(bool enabled);
    void refreshFavorites();
    GradientLineEdit *searchField() const { return m_searchEdit; }

    void rebuildGrid();
    void recomputeCardWidths();
    storage::ContentSort currentDbSort() const;
    QString sortLabel(GridSort sort) const;
    QString contentTypeString() const;
    QString contentLabelLower() const;
    QString caption() const;
    void updatePlaceholder();
    void retranslateUi();

    // The parts, for the browser's layout and for checks.
    int categoryId() const { return m_categoryId; }
    GridSort sort() const { return m_sort; }
    Button *sortButton() const { return m_sortButton; }
    QStackedWidget *stack() const { return m_stack; }
    Spinner *spinner() const { return m_spinner; }
    PosterGridView *grid() const { return m_grid; }
    ContentModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    PosterDelegate *delegate() const { return m_delegate; }
    QTimer *spinnerTimer() const { return m_spinnerTimer; }
    EmptyState *emptyState() const { return m_emptyState; }
    bool isSpinnerShown() const { return m_spinnerShown; }
    // True while the rows of the filter text wait for the worker's answer.
    bool isFilterPending() const { return m_filterPending; }
    // The sort menu while it is open.
    InlinePopupMenu *sortMenu() const { return m_sortMenu; }
    void openSortMenu();
    void chooseSort(GridSort sort);

    // The monotonic clock (ms) the spinner's minimum time is measured with;
    // checks replace it to step time by hand.
    void setClockForTest(std::function<qint64()> clock);

signals:
    void contentSelected(const storage::ContentRow &row);
    void reloadRequested();

private:
    void applyContentToModel();
    void applySortAndFilter();
    void populateModelFavorites();
    void markInsertedFavorites(int first, int last);
    void onFilterChanged(const QString &text);
    void onItemActivated(const QModelIndex &proxyIndex);
    void retintSortIcon();
    SearchWorker *worker();
    bool readsOnWorker() const;
    void showFilteredRows(const QList<storage::ContentRow> &rows);
    QList<storage::ContentRow> categoryRowsMatching(const QString &filter) const;
    void takeSearch(const SearchOutcome &outcome);
    void takeCategory(const CategoryRowsOutcome &outcome);

    storage::PlaylistDb *m_db = nullptr;
    BrowseType m_type = BrowseType::Vod;
    int m_categoryId = 0;
    QList<storage::ContentRow> m_categoryRows;
    int m_loadedCategoryId = 0;
    QString m_filterText;
    GridSort m_sort = GridSort::RecentlyAdded;
    GradientLineEdit *m_searchEdit = nullptr;
    Button *m_sortButton = nullptr;
    QStackedWidget *m_stack = nullptr;
    Spinner *m_spinner = nullptr;
    PosterGridView *m_grid = nullptr;
    ContentModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    PosterDelegate *m_delegate = nullptr;
    QTimer *m_spinnerTimer = nullptr;
    qint64 m_spinnerStartMs = -1;
    bool m_spinnerShown = false;
    EmptyState *m_emptyState = nullptr;
    QPointer<InlinePopupMenu> m_sortMenu;
    std::function<qint64()> m_clock;
    // Favourite ids of the shown kind as last read from the database; rows of
    // later batches are marked from it as they arrive.
    QSet<int> m_favoriteIds;
    QString m_favoriteKind;
    // The reads of filtered content, made for the first filter. Every change
    // of what is shown counts a generation; an answer of an older one is
    // dropped. m_categoryRead is the generation of the category read whose
    // answer is awaited (0: none).
    SearchWorker *m_worker = nullptr;
    int m_filterGeneration = 0;
    int m_categoryRead = 0;
    storage::ContentSort m_categoryReadSort = storage::ContentSort::Default;
    bool m_filterPending = false;
    bool m_readHere = false; // the worker could not open the file
};

} // namespace xui
