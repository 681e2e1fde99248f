/*
 * Fills a poster grid from paged database reads, from a category filtered in memory or from a name
 * search, and keeps sorting, favourites, spinner and texts in line with it. New filter text or new
 * content goes through applyContentToModel, which either fills the model at once or asks the
 * worker and returns. Worker answers arrive in takeSearch and takeCategory, which compare
 * generation numbers before showFilteredRows puts rows in the model. The view sees the model
 * through a sort proxy, so its indexes must be mapped back before a row is read. The category has
 * to be set before the content, because the row source is chosen from m_categoryId.
 */
#include "ui/pages/browse/GridPane.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/layers/PopupMenuBase.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/Spinner.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/PosterDelegate.h"
#include "ui/pages/browse/PosterGridView.h"
#include "ui/pages/browse/SearchWorker.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace xui {

namespace {

constexpr int kSortIconSize = 14;
constexpr int kSortMenuWidth = 188;
constexpr int kSortMenuGap = 4;

qint64 monotonicMs()
{
    // The timer starts on the first call and is shared by every pane, so the value counts from
    // then; only differences between two readings mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

GridPane::GridPane(storage::PlaylistDb *db, BrowseType type, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_type(type)
    , m_clock(monotonicMs)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(12);
    m_searchEdit = new GradientLineEdit(this);
    m_searchEdit->setObjectName(QStringLiteral("GridPaneFilter"));
    m_searchEdit->setFocusPolicy(Qt::ClickFocus);
    m_searchEdit->setLeadingSearchIcon(14);
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->setFont(ui::type::bodyMedium());
    // arg() replaces the lowest numbered marker first, so the colour goes to %1, 6 to %2 and 4 to
    // %3: 6 px above and below, 4 px at the sides.
    theme::applyThemedStyleSheet(m_searchEdit, [] {
        return QStringLiteral("QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  "
                              "background: transparent;  color: %1;}")
            .arg(kit::qss(theme::roles()->textPrimary))
            .arg(6)
            .arg(4);
    });
    top->addWidget(m_searchEdit, 1);

    m_sortButton = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, this);
    m_sortButton->setObjectName(QStringLiteral("GridPaneSort"));
    // The button carries the current sort as a number; openSortMenu reads it to tick an entry and
    // retranslateUi to rebuild the label. It has to change together with m_sort, as chooseSort
    // does.
    m_sortButton->setProperty("sortValue", int(GridSort::RecentlyAdded));
    m_sortButton->setFont(ui::type::bodySmall());
    m_sortButton->setIconSize(QSize(kSortIconSize, kSortIconSize));
    retintSortIcon();
    theme::connectAppearance(m_sortButton, [this] { retintSortIcon(); });
    connect(m_sortButton, &QPushButton::clicked, this, &GridPane::openSortMenu);
    top->addWidget(m_sortButton, 0);
    layout->addLayout(top, 0);

    // The model, its proxy and the delegate come before the grid.
    m_model = new ContentModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // Matches the initial m_sort, RecentlyAdded, so the order is right before applySortAndFilter
    // first runs.
    m_proxy->setSortRole(ContentModel::AddedRole);
    m_proxy->sort(0, Qt::DescendingOrder);
    m_delegate = new PosterDelegate(this);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { markInsertedFavorites(first, last); });

    // Pages are added in the order of the Page enum (spinner 0, grid 1, empty 2); setCurrentIndex
    // relies on those numbers, so a page inserted between them would shift the rest.
    m_stack = new QStackedWidget(this);
    auto *spinnerPage = new QWidget(m_stack);
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    spinnerLayout->addStretch();
    auto *spinnerRow = new QHBoxLayout;
    spinnerRow->setContentsMargins(0, 0, 0, 0);
    spinnerRow->addStretch();
    m_spinner = new Spinner(spinnerPage, 36);
    m_spinner->setFixedSize(40, 40);
    spinnerRow->addWidget(m_spinner);
    spinnerRow->addStretch();
    spinnerLayout->addLayout(spinnerRow);
    spinnerLayout->addStretch();
    m_stack->addWidget(spinnerPage);

    m_grid = new PosterGridView(m_stack);
    m_grid->setPosterDelegate(m_delegate);
    m_grid->setModel(m_proxy);
    m_stack->addWidget(m_grid);
    // The delegate's cached pixmaps hold colours of the old appearance, so they are dropped before
    // the viewport repaints.
    theme::connectAppearance(this, [this] {
        m_delegate->invalidateAllPixmapCaches();
        m_grid->viewport()->update();
    });

    auto *emptyPage = new QWidget(m_stack);
    emptyPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(16, 16, 16, 16);
    emptyLayout->setSpacing(12);
    emptyLayout->addStretch();
    // The kit's empty state only makes a subtitle line for a subtitle given
    // at construction; retranslateUi sets the texts again.
    const bool movies = m_type == BrowseType::Vod;
    m_emptyState = new EmptyState(
        movies ? QStringLiteral(":/icons/film.svg") : QStringLiteral(":/icons/clapperboard.svg"),
        movies ? tr("No movies") : tr("No series"),
        movies ? tr("This playlist has no movies.") : tr("This playlist has no series."),
        EmptyState::Size::Medium, emptyPage);
    emptyLayout->addWidget(m_emptyState, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_stack->addWidget(emptyPage);
    m_stack->setCurrentIndex(GridPage);
    layout->addWidget(m_stack, 1);

    connect(m_grid, &PosterGridView::itemActivated, this, &GridPane::onItemActivated);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &GridPane::onFilterChanged);
    m_spinnerTimer = new QTimer(this);
    m_spinnerTimer->setSingleShot(true);
    connect(m_spinnerTimer, &QTimer::timeout, this, &GridPane::dismissSpinner);

    // Runs last because it writes to the empty state, the sort button and the search field, which
    // must all exist by now.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// An empty function puts the real clock back, so m_clock can be called without a check.
void GridPane::setClockForTest(std::function<qint64()> clock)
{
    m_clock = clock ? std::move(clock) : std::function<qint64()>(monotonicMs);
}

// The accent colour is baked into the pixmap, so the icon has to be drawn again after each
// appearance change.
void GridPane::retintSortIcon()
{
    m_sortButton->setIcon(
        QIcon(svg::tinted(QStringLiteral(":/icons/list-filter.svg"), theme::toColor(kit::accent()),
                          QSize(kSortIconSize, kSortIconSize))));
}

// The kind as the database and the worker expect it. It is a key, not a text for the user, and so
// stays untranslated.
QString GridPane::contentTypeString() const
{
    return m_type == BrowseType::Vod ? QStringLiteral("movie") : QStringLiteral("series");
}

QString GridPane::contentLabelLower() const
{
    return m_type == BrowseType::Vod ? tr("movies") : tr("series");
}

QString GridPane::caption() const
{
    return m_type == BrowseType::Vod ? tr("Movies") : tr("Series");
}

QString GridPane::sortLabel(GridSort sort) const
{
    switch (sort) {
    case GridSort::AToZ:
        return tr("A-Z");
    case GridSort::ZToA:
        return tr("Z-A");
    case GridSort::RatingHigh:
        return tr("Rating: high");
    case GridSort::RatingLow:
        return tr("Rating: low");
    // Leaves the switch to share the final return, which also labels a value outside the enum.
    case GridSort::RecentlyAdded:
        break;
    case GridSort::OldestAdded:
        return tr("Oldest added");
    }
    return tr("Recently added");
}

storage::ContentSort GridPane::currentDbSort() const
{
    return gridSortSpec(m_sort).dbSort;
}

// Choosing another category gives up the awaited category read: with m_categoryRead at 0,
// takeCategory drops its answer. Setting the same category again keeps the read alive.
void GridPane::setCategoryContext(int categoryId)
{
    if (categoryId != m_categoryId)
        m_categoryRead = 0;
    m_categoryId = categoryId;
}

// Takes rows from the owner. Resetting m_loadedCategoryId marks them as not being a full read of
// the category, so the first filter in a category other than 0 reads it again; for category 0
// these rows are themselves what is filtered.
void GridPane::setContent(const QList<storage::ContentRow> &rows)
{
    m_categoryRows = rows;
    m_loadedCategoryId = 0;
    m_categoryRead = 0;
    applyContentToModel();
    applySortAndFilter();
    m_grid->recomputeCardSize();
    updatePlaceholder();
}

void GridPane::rebuildGrid()
{
    applyContentToModel();
    applySortAndFilter();
    updatePlaceholder();
}

void GridPane::recomputeCardWidths()
{
    m_grid->recomputeCardSize();
}

// Created on first need and parented to the pane, so the two result signals are connected exactly
// once.
SearchWorker *GridPane::worker()
{
    if (m_worker)
        return m_worker;
    m_worker = new SearchWorker(this);
    connect(m_worker, &SearchWorker::finished, this, &GridPane::takeSearch);
    connect(m_worker, &SearchWorker::categoryRead, this, &GridPane::takeCategory);
    return m_worker;
}

// The worker opens the database by its path, so an empty path means reading on the GUI thread. So
// does m_readHere, which nothing in the pane sets back once an open has failed.
bool GridPane::readsOnWorker() const
{
    return m_db && !m_readHere && !m_db->dbPath().isEmpty();
}

// Keeps rows whose name contains the text anywhere, in any case, in their existing order: "star"
// keeps both "Starlight" and "Dark Star".
QList<storage::ContentRow> GridPane::categoryRowsMatching(const QString &filter) const
{
    QList<storage::ContentRow> kept;
    for (const storage::ContentRow &row : std::as_const(m_categoryRows)) {
        if (row.name.contains(filter, Qt::CaseInsensitive))
            kept << row;
    }
    return kept;
}

// Chooses the row source from the trimmed filter text and the category. Where a worker is asked,
// the method returns with the old rows still in the model and m_filterPending set;
// showFilteredRows then does the rest when the answer comes.
void GridPane::applyContentToModel()
{
    if (!m_model)
        return;
    // Makes any search still under way outdated, because takeSearch accepts only the current
    // number.
    ++m_filterGeneration;
    m_filterPending = false;
    const QString filter = m_filterText.trimmed();
    const QString kind = contentTypeString();
    const storage::ContentSort order = currentDbSort();
    // Category -1 is the All row: its filter is a database search capped at kAllRowSearchLimit
    // rows, not a pass over rows in memory.
    if (!filter.isEmpty() && m_categoryId == -1) {
        if (readsOnWorker()) {
            // The first search on a connection copies every name of the
            // kind: that and the search run on the worker.
            SearchRequest request;
            request.generation = m_filterGeneration;
            request.query = filter;
            request.limit = kAllRowSearchLimit;
            request.filter = m_db->parentalHidden();
            request.kinds = QStringList{kind};
            m_filterPending = true;
            worker()->search(m_db->dbPath(), request);
            return;
        }
        const QList<storage::ContentRow> rows =
            m_db ? m_db->searchContent(filter, kind, kAllRowSearchLimit) : QList<storage::ContentRow>();
        m_model->setRows(rows);
    } else if (!filter.isEmpty()) {
        // Category 0 and a category already loaded skip the read and filter m_categoryRows
        // directly.
        if (m_categoryId != 0 && m_categoryId != m_loadedCategoryId) {
            if (readsOnWorker()) {
                // The whole category is read once, on the worker; further
                // typing filters it in memory. A read of this category
                // under way already serves the new text too.
                m_filterPending = true;
                // Typing "a" at generation 5 starts a read numbered 5. Typing "ab" makes the
                // generation 6 but leaves m_categoryRead at 5, so the same answer is still
                // accepted and then filtered by "ab". Only a changed sort order starts a second
                // read.
                if (m_categoryRead == 0 || m_categoryReadSort != order) {
                    m_categoryRead = m_filterGeneration;
                    m_categoryReadSort = order;
                    worker()->readCategory(m_db->dbPath(), quint64(m_categoryRead), m_categoryId, kind,
                                           m_db->parentalHidden(), order);
                }
                return;
            }
            m_categoryRows =
                m_db ? m_db->contentFor(m_categoryId, kind, order, 0, -1) : QList<storage::ContentRow>();
            m_loadedCategoryId = m_categoryId;
        }
        m_model->setRows(categoryRowsMatching(filter));
    } else {
        const int total = m_db ? m_db->contentCountFor(m_categoryId, kind) : 0;
        // The model keeps the source function and calls it for later batches, so it must not rely
        // on the database still existing: once that is deleted the guarded pointer is null and the
        // batch is empty. Category, kind and order are copied, so a batch keeps the order its list
        // began with.
        QPointer<storage::PlaylistDb> db(m_db);
        const int categoryId = m_categoryId;
        m_model->setSource(
            [db, categoryId, kind, order](int offset, int limit) {
                return db ? db->contentFor(categoryId, kind, order, offset, limit)
                          : QList<storage::ContentRow>();
            },
            total);
    }
    // Favourites come after the rows, since the kind to look up is taken from the first row.
    populateModelFavorites();
    m_grid->verticalScrollBar()->setValue(0);
}

void GridPane::showFilteredRows(const QList<storage::ContentRow> &rows)
{
    m_filterPending = false;
    m_model->setRows(rows);
    populateModelFavorites();
    m_grid->verticalScrollBar()->setValue(0);
    applySortAndFilter();
    m_grid->recomputeCardSize();
    updatePlaceholder();
}

void GridPane::takeSearch(const SearchOutcome &outcome)
{
    if (outcome.generation != m_filterGeneration)
        return; // newer text, another category or a cleared pane has taken over
    if (!outcome.ok) {
        // The worker could not open the file: read it here from now on.
        m_readHere = true;
        // With m_readHere set, readsOnWorker is now false, so the same request is answered
        // directly on this thread instead of going back to the worker.
        rebuildGrid();
        return;
    }
    showFilteredRows(m_type == BrowseType::Vod ? outcome.movies : outcome.series);
}

void GridPane::takeCategory(const CategoryRowsOutcome &outcome)
{
    if (m_categoryRead == 0 || outcome.generation != quint64(m_categoryRead))
        return; // another category, or content applied anew since it was asked
    m_categoryRead = 0;
    if (!outcome.ok) {
        m_readHere = true;
        rebuildGrid();
        return;
    }
    // The rows are kept even when they are not shown below, for example because the filter was
    // cleared meanwhile; the next filter in this category then needs no read.
    m_categoryRows = outcome.rows;
    m_loadedCategoryId = outcome.categoryId;
    const QString filter = m_filterText.trimmed();
    // Shown only if a filter still waits for them and the category and order are those asked for;
    // otherwise the grid already holds newer content.
    if (!m_filterPending || filter.isEmpty() || m_categoryId != outcome.categoryId ||
        outcome.sort != currentDbSort())
        return;
    showFilteredRows(categoryRowsMatching(filter));
}

// Only sorts: the name filter is never set on the proxy, because rows reach the model already
// filtered. An invalid spec leaves the proxy's previous order in place.
void GridPane::applySortAndFilter()
{
    if (!m_proxy)
        return;
    const GridSortSpec spec = gridSortSpec(m_sort);
    if (!spec.valid)
        return;
    m_proxy->setSortRole(spec.proxyRole);
    if (spec.caseInsensitive)
        m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->sort(0, spec.proxyOrder);
}

// Reads the favourite ids once per fill and marks the rows present now. The ids stay in
// m_favoriteIds so that rowsInserted can mark later batches without another query.
void GridPane::populateModelFavorites()
{
    if (!m_model || !m_db || m_model->rowCount() < 1)
        return;
    m_favoriteKind = m_model->rowAt(0).kind;
    m_favoriteIds = m_db->favoriteKeys(m_favoriteKind);
    markInsertedFavorites(0, m_model->rowCount() - 1);
}

void GridPane::markInsertedFavorites(int first, int last)
{
    if (m_favoriteIds.isEmpty())
        return;
    for (int i = first; i <= last; ++i) {
        const storage::ContentRow row = m_model->rowAt(i);
        // The kind is compared as well as the id, because m_favoriteIds holds ids of one kind only
        // and may still belong to earlier content.
        if (row.id > 0 && row.kind == m_favoriteKind && m_favoriteIds.contains(row.id))
            m_model->setFavorite(row.kind, row.id, true);
    }
}

void GridPane::refreshFavorites()
{
    if (!m_model || !m_db || m_model->rowCount() < 1)
        return;
    const QString kind = m_model->rowAt(0).kind;
    // Ids remembered for another kind say nothing about this one, so the comparison then starts
    // from an empty set. With {3, 7} before and {7, 9} now, 3 is cleared, 9 is set and 7 gets no
    // signal.
    const QSet<int> previous = kind == m_favoriteKind ? m_favoriteIds : QSet<int>();
    const QSet<int> now = m_db->favoriteKeys(kind);
    m_favoriteKind = kind;
    m_favoriteIds = now;
    // The model holds every flag the pane set, loaded row or not, so only
    // the ids whose state changed need a signal: with thousands of rows
    // loaded a pass over all of them would stall the view.
    for (int id : previous) {
        if (id > 0 && !now.contains(id))
            m_model->setFavorite(kind, id, false);
    }
    for (int id : now) {
        if (id > 0 && !previous.contains(id))
            m_model->setFavorite(kind, id, true);
    }
}

// Stores the text as typed; it is trimmed where it is used, so a field holding only spaces counts
// as no filter.
void GridPane::onFilterChanged(const QString &text)
{
    m_filterText = text;
    applyContentToModel();
    applySortAndFilter();
    m_grid->recomputeCardSize();
    updatePlaceholder();
}

void GridPane::onItemActivated(const QModelIndex &proxyIndex)
{
    if (!proxyIndex.isValid() || !m_proxy || !m_model)
        return;
    // The proxy reorders rows, so the view's row number would pick a different title in the model.
    const QModelIndex source = m_proxy->mapToSource(proxyIndex);
    if (!source.isValid())
        return;
    // A row numbered below 1 is not reported as a selection.
    const storage::ContentRow row = m_model->rowAt(source.row());
    if (row.num >= 1)
        emit contentSelected(row);
}

void GridPane::openSortMenu()
{
    if (m_sortMenu)
        m_sortMenu->close();
    auto *menu = new InlinePopupMenu(QStringLiteral("GridSortMenu"), kSortMenuWidth, m_sortButton);
    // Closing deletes the menu, and m_sortMenu, a guarded pointer, then becomes null; sortMenu()
    // therefore never returns a deleted menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_sortMenu = menu;
    const int current = m_sortButton->property("sortValue").toInt();
    for (int value = 0; value < kGridSortCount; ++value) {
        const QString icon = value == current ? QStringLiteral(":/icons/check.svg")
                                              : QStringLiteral(":/icons/list-filter.svg");
        QPushButton *item = menu->addItem(icon, sortLabel(GridSort(value)), false);
        item->setProperty("sortValue", value);
        item->setProperty("iconPath", icon);
        // Closing only schedules the deletion, so the clicked item outlives this handler. The menu
        // goes first because chooseSort may start a reload through reloadRequested.
        connect(item, &QPushButton::clicked, this, [this, menu, value] {
            menu->close();
            chooseSort(GridSort(value));
        });
    }
    menu->popUpUnder(m_sortButton, kSortMenuGap);
}

void GridPane::chooseSort(GridSort sort)
{
    // Set before the signal below, so a receiver that calls sort() or currentDbSort() gets the new
    // order.
    m_sort = sort;
    m_sortButton->setText(QStringLiteral(" %1").arg(sortLabel(sort)));
    m_sortButton->setProperty("sortValue", int(sort));
    // For a chosen category, the All row included, the owner supplies the content anew; with
    // category 0 the pane reapplies what it has.
    if (m_categoryId != 0) {
        emit reloadRequested();
        return;
    }
    applyContentToModel();
    applySortAndFilter();
    updatePlaceholder();
}

// Hiding may be delayed: a spinner hidden 120 ms after it appeared stays for another 380 ms, while
// one shown for 500 ms or longer goes at once.
void GridPane::showSpinner(bool on)
{
    if (!m_stack || !m_spinner)
        return;
    if (on) {
        // Cancels a delayed hide, so a new load that begins during the wait keeps its spinner.
        m_spinnerTimer->stop();
        // The start time is taken only when the spinner first appears; repeated calls do not
        // lengthen the minimum.
        if (!m_spinnerShown) {
            m_spinnerShown = true;
            m_spinnerStartMs = m_clock();
        }
        m_spinner->start();
        m_stack->setCurrentIndex(SpinnerPage);
        return;
    }
    // Hiding a spinner that is not up leaves the current page alone, so an empty state on display
    // stays.
    if (!m_spinnerShown)
        return;
    if (m_spinnerStartMs >= 0) {
        const qint64 shown = m_clock() - m_spinnerStartMs;
        if (shown < kSpinnerMinimumMs) {
            m_spinnerTimer->start(int(kSpinnerMinimumMs - shown));
            return;
        }
    }
    dismissSpinner();
}

// Also the timer's slot. It always goes to the grid page, so a caller that wants the empty page
// must call showEmptyState afterwards.
void GridPane::dismissSpinner()
{
    m_spinnerShown = false;
    m_spinner->stop();
    m_stack->setCurrentIndex(GridPage);
}

void GridPane::showEmptyState()
{
    updatePlaceholder();
    m_stack->setCurrentIndex(EmptyPage);
}

// Forgets category and rows and makes answers still on their way unusable: the new generation
// rejects a search, the zero in m_categoryRead a category read. The filter text stays; clearFilter
// handles that.
void GridPane::clear()
{
    ++m_filterGeneration;
    m_filterPending = false;
    m_categoryRead = 0;
    m_spinnerTimer->stop();
    m_spinnerShown = false;
    m_categoryId = 0;
    m_categoryRows.clear();
    m_loadedCategoryId = 0;
    m_model->clearRows();
}

void GridPane::clearFilter()
{
    ++m_filterGeneration;
    m_filterPending = false;
    m_filterText.clear();
    // Blocks textChanged, which would run onFilterChanged and refill the model; m_filterText is
    // therefore cleared by hand. The rows stay as they are until the caller applies content.
    const QSignalBlocker block(m_searchEdit);
    m_searchEdit->clear();
}

void GridPane::setControlsEnabled(bool enabled)
{
    m_searchEdit->setEnabled(enabled);
    m_sortButton->setEnabled(enabled);
}

void GridPane::updatePlaceholder()
{
    const QString text = contentLabelLower();
    const int total = m_model ? m_model->total() : 0;
    // Qt puts total in place of %n and picks the plural form from it, so languages with several
    // plurals read correctly. With nothing to count, the text carries no number.
    if (total > 0)
        m_searchEdit->setPlaceholderText(m_type == BrowseType::Vod
                                             ? tr("Search in %n movies", nullptr, total)
                                             : tr("Search in %n series", nullptr, total));
    else
        m_searchEdit->setPlaceholderText(tr("Search in %1").arg(text));
}

void GridPane::retranslateUi()
{
    if (m_type == BrowseType::Vod) {
        m_emptyState->setTitle(tr("No movies"));
        m_emptyState->setSubtitle(tr("This playlist has no movies."));
    } else {
        m_emptyState->setTitle(tr("No series"));
        m_emptyState->setSubtitle(tr("This playlist has no series."));
    }
    const int value = m_sortButton->property("sortValue").toInt();
    // Only 0 to kGridSortCount - 1 may be cast to a GridSort; any other property value falls back
    // to RecentlyAdded.
    const GridSort sort = value >= 0 && value < kGridSortCount ? GridSort(value) : GridSort::RecentlyAdded;
    m_sortButton->setText(QStringLiteral(" %1").arg(sortLabel(sort)));
    updatePlaceholder();
}

} // namespace xui
