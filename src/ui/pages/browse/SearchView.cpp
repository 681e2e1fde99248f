/*
 * Runs a query over three kinds of content and fills three columns with the hits, a few chips at a
 * time. Typing starts a timer, the timer starts runSearch(), and the rows come from a worker
 * thread or, as a fallback, from a read on the GUI thread. Both ways meet in showOutcome(), which
 * queues the rows for zero-delay timer passes that build the chips. m_generation ties the stages
 * together: cancelPendingRender() raises it, and an answer or pass with an older number is
 * dropped. Columns are frozen during a refill, so showPlacedChips() has to follow.
 */
#include "ui/pages/browse/SearchView.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/GradientLineEdit.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/Text.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/ResultChip.h"
#include "ui/pages/browse/SearchWorker.h"
#include "ui/settings/PlaybackPreferences.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

namespace {

// Pixels kept free to the right of the timing label and the spinner, at the end of the field where
// the clear button appears.
constexpr int kTimingInset = 28;

} // namespace

SearchView::SearchView(storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(32);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(12);
    // Equal stretches on both sides keep the field centred.
    header->addStretch(1);
    m_searchField = new GradientLineEdit(this);
    m_searchField->setObjectName(QStringLiteral("SearchViewField"));
    m_searchField->setFocusPolicy(Qt::ClickFocus);
    m_searchField->setMinimumWidth(360);
    m_searchField->setMaximumWidth(520);
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setLeadingSearchIcon(16);
    m_searchField->setFont(ui::type::bodyLarge());
    theme::applyThemedStyleSheet(m_searchField, [] {
        // Each arg() fills the lowest placeholder left, so the colour goes to %1 although it
        // stands last in the text; 10 and 6 then give "padding: 10px 6px".
        return QStringLiteral("QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  "
                              "background: transparent;  color: %1;}")
            .arg(kit::qss(theme::roles()->textPrimary))
            .arg(10)
            .arg(6);
    });
    header->addWidget(m_searchField, 0, Qt::AlignVCenter);
    header->addStretch(1);
    outer->addLayout(header, 0);

    // The label and the spinner are children of the field, so they are placed in its coordinates.
    // They let the mouse through so that a click on them still lands in the field.
    m_timingLabel = new Text(QString(), Text::Variant::Caption, Text::Tone::Tertiary, m_searchField);
    m_timingLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_timingLabel->hide();
    m_spinner = new Spinner(m_searchField, 18);
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spinner->hide();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch(1);
    m_live = list_column::build(this, QString(), QStringLiteral(":/icons/tv.svg"), QString(), true);
    m_movies = list_column::build(this, QString(), QStringLiteral(":/icons/film.svg"), QString(), true);
    m_series =
        list_column::build(this, QString(), QStringLiteral(":/icons/clapperboard.svg"), QString(), true);
    m_firstDivider = new VerticalGradientDivider(this);
    m_secondDivider = new VerticalGradientDivider(this);
    m_firstDivider->setFixedHeight(list_column::kDividerHeight);
    m_secondDivider->setFixedHeight(list_column::kDividerHeight);
    for (list_column::Column *column : columns()) {
        // Chips are only ever added below the ones placed: growing the list
        // repaints just the new area, not the chips already on screen.
        column->scroll->widget()->setAttribute(Qt::WA_StaticContents);
    }
    row->addWidget(m_live.root);
    row->addWidget(m_firstDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_movies.root);
    row->addWidget(m_secondDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_series.root);
    row->addStretch(1);
    outer->addLayout(row, 1);

    applyIdleEmptyStates();

    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(kDebounceMs);
    connect(m_debounce, &QTimer::timeout, this, &SearchView::runSearch);
    connect(m_searchField, &QLineEdit::textChanged, this, &SearchView::onTextChanged);
    // The filter on the field catches its resizes, the one on the application catches presses on
    // other widgets. An event for the field passes through both, so what eventFilter() does must
    // bear being done twice.
    m_searchField->installEventFilter(this);
    qApp->installEventFilter(this);

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

QList<list_column::Column *> SearchView::columns()
{
    return {&m_live, &m_movies, &m_series};
}

void SearchView::clearInputFocus()
{
    m_searchField->clearFocus();
}

void SearchView::focusInput()
{
    m_searchField->setFocus(Qt::OtherFocusReason);
}

// Made on first use, so a view nobody types in starts no thread. As a child of the view it is
// destroyed with it.
SearchWorker *SearchView::worker()
{
    if (m_worker)
        return m_worker;
    m_worker = new SearchWorker(this);
    connect(m_worker, &SearchWorker::finished, this, [this](const SearchOutcome &outcome) {
        // An equal generation also proves that m_pendingQuery is still the text this answer
        // belongs to, because runSearch() raises the number before it stores a new query.
        if (outcome.generation != m_generation)
            return; // a newer search (or a cleared field) has taken over
        if (!outcome.ok) {
            // The worker could not read the file: read it here.
            runSearchHere(outcome.generation);
            return;
        }
        showOutcome(m_pendingQuery, outcome);
    });
    return m_worker;
}

// Text of two or more characters waits for the timer; anything shorter acts at once. Typing "ab"
// searches after the pause, while deleting back to "a" empties the columns immediately.
void SearchView::onTextChanged(const QString &text)
{
    if (text.trimmed().size() > 1) {
        // The worker copies the names while the field waits for the typing
        // to stop, so the first search is as quick as the later ones.
        if (!m_searchPrepared && m_db && !m_db->dbPath().isEmpty()) {
            // Never reset, so the preparation is asked for once in the life of the view.
            m_searchPrepared = true;
            worker()->prepareSearch(m_db->dbPath());
        }
        // Starting a running timer restarts it, so each keystroke pushes the search back by the
        // full interval.
        m_debounce->start();
        return;
    }
    m_debounce->stop();
    runSearch();
}

void SearchView::runSearch()
{
    const QString query = m_searchField->text().trimmed();
    // Has to come before the length check: a cleared field must also make the answer of a search
    // still being read out of date, or its hits would appear under an empty field.
    cancelPendingRender();
    if (query.size() < 2) {
        m_searched = false;
        for (list_column::Column *column : columns()) {
            column->scroll->verticalScrollBar()->setValue(0);
            list_column::clear(*column);
        }
        applyIdleEmptyStates();
        m_timingLabel->hide();
        m_spinner->stop();
        m_spinner->hide();
        return;
    }
    if (!m_db)
        return;
    qCDebug(lcUi()).noquote() << QStringLiteral("search query=%1").arg(util::logValue(query));
    m_timingLabel->hide();
    m_spinner->show();
    m_spinner->start();
    positionTimingLabel();

    // Read once per search and kept as it was set, since resultLabel() later compares the hit
    // count with it. The queries get -1 in place of any value below 1: a setting of 0 becomes -1,
    // 50 stays 50.
    m_resultLimit = customize::searchResultLimit();
    const int limit = m_resultLimit < 1 ? -1 : m_resultLimit;
    // The worker opens the file by its path on a connection of its own. Without a path it has
    // nothing to open, so the search runs on m_db instead.
    if (!m_db->dbPath().isEmpty()) {
        m_pendingQuery = query;
        SearchRequest request;
        request.generation = m_generation;
        request.query = query;
        request.limit = limit;
        // The worker searches through its own database object, so the filter held by this one has
        // to travel with the request.
        request.filter = m_db->parentalHidden();
        worker()->search(m_db->dbPath(), request);
        return;
    }
    m_pendingQuery = query;
    runSearchHere(m_generation);
}

// Runs the three queries on the GUI thread, which blocks until they are done. It relies on
// runSearch() having set m_pendingQuery and m_resultLimit and on m_db not being null.
void SearchView::runSearchHere(int generation)
{
    const int limit = m_resultLimit < 1 ? -1 : m_resultLimit;
    SearchOutcome outcome;
    outcome.generation = generation;
    outcome.ok = true;
    QElapsedTimer clock;
    clock.start();
    outcome.live = m_db->searchContent(m_pendingQuery, QStringLiteral("live"), limit);
    outcome.movies = m_db->searchContent(m_pendingQuery, QStringLiteral("movie"), limit);
    outcome.series = m_db->searchContent(m_pendingQuery, QStringLiteral("series"), limit);
    outcome.elapsedMs = clock.elapsed();
    showOutcome(m_pendingQuery, outcome);
}

void SearchView::showOutcome(const QString &query, const SearchOutcome &outcome)
{
    const QList<storage::ContentRow> &live = outcome.live;
    const QList<storage::ContentRow> &movies = outcome.movies;
    const QList<storage::ContentRow> &series = outcome.series;
    const qint64 elapsed = outcome.elapsedMs;
    qCInfo(lcUi()).noquote() << QStringLiteral(
                                    "search results query=%1 live=%2 movies=%3 series=%4 elapsed=%5ms")
                                    .arg(util::logValue(query))
                                    .arg(live.size())
                                    .arg(movies.size())
                                    .arg(series.size())
                                    .arg(elapsed);
    // Kept because they are needed after the rows are gone: the time is shown once the last chip
    // is placed, and the counts let a language change rebuild the labels without a new search.
    m_elapsedMs = elapsed;
    m_searched = true;
    m_liveCount = int(live.size());
    m_movieCount = int(movies.size());
    m_seriesCount = int(series.size());
    renderResults(live, movies, series);
}

// Replaces the content of all three columns, but only queues the chips. It does not raise the
// generation itself; passes of an earlier fill are stopped by the cancelPendingRender() call in
// runSearch().
void SearchView::renderResults(const QList<storage::ContentRow> &live,
                               const QList<storage::ContentRow> &movies,
                               const QList<storage::ContentRow> &series)
{
    // One read per kind here spares placeChip() a database query for every chip.
    if (m_db) {
        for (const QString &kind :
             {QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("series")})
            m_favoriteKeys.insert(kind, m_db->favoriteKeys(kind));
    }
    // From here until showPlacedChips() the columns do not repaint, so the old chips give way to
    // the first new ones without an empty column flashing up between.
    for (list_column::Column *column : columns()) {
        column->scroll->setUpdatesEnabled(false);
        column->scroll->verticalScrollBar()->setValue(0);
    }
    for (list_column::Column *column : columns())
        list_column::clear(*column);
    m_live.countLabel->setText(resultLabel(int(live.size())));
    m_movies.countLabel->setText(resultLabel(int(movies.size())));
    m_series.countLabel->setText(resultLabel(int(series.size())));
    const QList<QPair<list_column::Column *, const QList<storage::ContentRow> *>> lists{
        {&m_live, &live}, {&m_movies, &movies}, {&m_series, &series}};
    for (const auto &entry : lists) {
        const bool empty = entry.second->isEmpty();
        if (empty)
            list_column::setEmptyState(*entry.first, QStringLiteral(":/icons/search-x.svg"),
                                       tr("No matches"));
        list_column::setEmptyStateVisible(*entry.first, empty);
    }

    const int liveChips = std::min<int>(int(live.size()), kMaxChipsPerColumn);
    const int movieChips = std::min<int>(int(movies.size()), kMaxChipsPerColumn);
    const int seriesChips = std::min<int>(int(series.size()), kMaxChipsPerColumn);
    m_queue.clear();
    m_queue.reserve(liveChips + movieChips + seriesChips);
    const int longest = std::max({liveChips, movieChips, seriesChips});
    // Takes one row of each column in turn and skips columns that have run out. Two live hits and
    // one movie give live 0, movie 0, live 1. The rows are copied, as the caller's lists do not
    // outlive the call.
    for (int i = 0; i < longest; ++i) {
        if (i < liveChips)
            m_queue.append({&m_live, live.at(i)});
        if (i < movieChips)
            m_queue.append({&m_movies, movies.at(i)});
        if (i < seriesChips)
            m_queue.append({&m_series, series.at(i)});
    }
    m_firstScreen = firstScreenEntries(liveChips, movieChips, seriesChips);
    // With no hits at all there is no pass to wait for, so the columns are unfrozen and the
    // spinner stopped right here.
    if (m_queue.isEmpty())
        finishRender();
    else
        scheduleRenderTick();
}

// Counts the chips needed to fill the tallest viewport, with one more row for a chip cut off at
// the bottom. At a height of 600 and a spacing of 8, 600 / (64 + 8) + 1 gives 9 rows; with 20, 3
// and 0 hits that makes 9 + 3 + 0 = 12 entries.
int SearchView::firstScreenEntries(int live, int movies, int series) const
{
    // The queue interleaves the columns row by row, so the first rows of all
    // three columns are the front of the queue.
    int viewport = 0;
    for (const list_column::Column *column : {&m_live, &m_movies, &m_series})
        viewport = std::max(viewport, column->scroll ? column->scroll->viewport()->height() : 0);
    const int rows = std::max(1, viewport / (ResultChip::kHeight + m_live.list->spacing()) + 1);
    return std::min(live, rows) + std::min(movies, rows) + std::min(series, rows);
}

void SearchView::showPlacedChips()
{
    for (list_column::Column *column : columns()) {
        if (!column->scroll->updatesEnabled())
            column->scroll->setUpdatesEnabled(true);
    }
}

// A zero-delay timer returns to the event loop first, so input and painting get their turn between
// passes. The generation is captured now, so a search started in the meantime leaves this pass
// without effect.
void SearchView::scheduleRenderTick()
{
    const int generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] { renderTick(generation); });
}

void SearchView::renderTick(int generation)
{
    // Without this check a leftover pass would take chips from the newer search's queue and keep a
    // second chain of passes running.
    if (generation != m_generation)
        return;
    if (m_queue.isEmpty()) {
        finishRender();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // This pass ignores the time budget, because the columns stay frozen until all of its chips
    // are in.
    if (m_firstScreen > 0) {
        // What a person sees first goes on screen in this one pass.
        const int count = std::min<int>(m_firstScreen, int(m_queue.size()));
        for (int i = 0; i < count; ++i)
            placeChip(*m_queue.at(i).first, m_queue.at(i).second);
        m_queue.remove(0, count);
        m_firstScreen = 0;
        showPlacedChips();
    } else {
        int placed = 0;
        // The count guarantees progress when chips are slow, the clock allows more when they are
        // fast. At 2 ms a chip the pass stops after 4 chips, at 5 ms after 3.
        while (!m_queue.isEmpty() && (placed < kChipsPerTick || clock.elapsed() < kTickBudgetMs)) {
            const auto entry = m_queue.takeFirst();
            placeChip(*entry.first, entry.second);
            ++placed;
        }
    }
    if (m_queue.isEmpty())
        finishRender();
    else
        scheduleRenderTick();
}

void SearchView::placeChip(list_column::Column &column, const storage::ContentRow &row)
{
    if (!column.list || !column.scroll)
        return;
    auto *chip = new ResultChip(row, column.scroll->widget());
    // The row is captured by value because its queue entry is removed once the chip is placed.
    chip->clickCallback = [this, row] { emit contentSelected(row); };
    if (m_favoriteKeys.value(row.kind).contains(row.id))
        chip->setFavorite(true);
    QPointer<ResultChip> guard(chip);
    // The state is asked of the database at the time of the click, as it may have changed since
    // the chip was placed. The guard turns null when the chip is destroyed, and the heart is then
    // left alone.
    chip->setFavoriteToggleCallback([this, row, guard] {
        if (!m_db)
            return;
        const bool wasFavorite = m_db->isFavorite(row.kind, row.id);
        if (wasFavorite)
            m_db->removeFavorite(row.kind, row.id);
        else
            m_db->addFavorite(row);
        if (guard)
            guard->setFavorite(!wasFavorite);
    });
    column.list->insertWidget(list_column::insertionIndex(column), chip);
    // Shown (and so polished) here rather than in a later pass the layout
    // posts: each pass's time budget then holds the chips' whole cost.
    chip->show();
}

// Drops whatever is still queued, but leaves the chips already placed on screen until the next
// results or a cleared field remove them. The columns are unfrozen here because the pass that
// would have done it no longer runs.
void SearchView::cancelPendingRender()
{
    ++m_generation;
    m_queue.clear();
    m_firstScreen = 0;
    showPlacedChips();
}

void SearchView::finishRender()
{
    showPlacedChips();
    m_spinner->stop();
    m_spinner->hide();
    // This is the time of the queries alone, without the placing of the chips.
    m_timingLabel->setText(QStringLiteral("%1 ms").arg(m_elapsedMs));
    m_timingLabel->show();
    positionTimingLabel();
}

void SearchView::positionTimingLabel()
{
    // The label has to take the size of its new text first, since its width decides where it
    // starts: a 40 px label in a 520 px field goes to 520 - 40 - 28 = 452. The lower bound of 0
    // keeps both widgets from starting outside a small field.
    m_timingLabel->adjustSize();
    const int fieldWidth = m_searchField->width();
    const int fieldHeight = m_searchField->height();
    m_timingLabel->move(std::max(0, fieldWidth - m_timingLabel->width() - kTimingInset),
                        std::max(0, fieldHeight - m_timingLabel->height() - 6));
    m_timingLabel->raise();
    m_spinner->move(std::max(0, fieldWidth - m_spinner->width() - kTimingInset),
                    std::max(0, (fieldHeight - m_spinner->height()) / 2));
    m_spinner->raise();
}

QString SearchView::resultLabel(int count) const
{
    // A column gets at most kMaxChipsPerColumn chips: the label counts what
    // the column shows, and says so whenever more were found.
    const int shown = std::min(count, int(kMaxChipsPerColumn));
    // Checked first because a count that reaches the limit is a cut-off, not a total. With a limit
    // of 500, 500 hits read "First 300 of many"; without a limit, 450 hits read "First 300 of 450"
    // and 40 read "40 results".
    if (m_resultLimit >= 1 && count >= m_resultLimit)
        return tr("First %1 of many").arg(shown);
    if (count > shown)
        return tr("First %1 of %2").arg(QString::number(shown), QString::number(count));
    return tr("%n results", nullptr, count);
}

// Only sets the hints and the labels; chips from an earlier search must have been cleared before,
// as runSearch() does.
void SearchView::applyIdleEmptyStates()
{
    const QString search = QStringLiteral(":/icons/search.svg");
    list_column::setEmptyState(m_live, search, tr("Find a channel"));
    list_column::setEmptyState(m_movies, search, tr("Find a movie"));
    list_column::setEmptyState(m_series, search, tr("Find a series"));
    for (list_column::Column *column : columns()) {
        column->root->show();
        list_column::setEmptyStateVisible(*column, true);
        column->countLabel->setText(resultLabel(0));
    }
}

// Rebuilds the texts from the stored counts and leaves the chips untouched.
void SearchView::refreshResultLabels()
{
    const QList<QPair<list_column::Column *, int>> counts{
        {&m_live, m_liveCount}, {&m_movies, m_movieCount}, {&m_series, m_seriesCount}};
    for (const auto &entry : counts) {
        entry.first->countLabel->setText(resultLabel(entry.second));
        if (entry.second == 0)
            list_column::setEmptyState(*entry.first, QStringLiteral(":/icons/search-x.svg"),
                                       tr("No matches"));
    }
}

void SearchView::retranslateUi()
{
    m_searchField->setPlaceholderText(tr("Search across Live, Movies, Series"));
    m_live.title->setText(tr("LIVE"));
    m_movies.title->setText(tr("MOVIES"));
    m_series.title->setText(tr("SERIES"));
    for (list_column::Column *column : columns())
        column->clearButton->setToolTip(tr("Clear all"));
    // Until a first outcome has arrived, and again after the field is cleared, the columns carry
    // the idle hints instead of result counts.
    if (m_searched)
        refreshResultLabels();
    else
        applyIdleEmptyStates();
}

// Takes the focus from the field on a press outside it. The press may belong to any widget, so
// both sides are compared in global coordinates. The event is passed on, so the click still does
// its work where it landed.
bool SearchView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && isVisible() && m_searchField->hasFocus()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QRect field(m_searchField->mapToGlobal(QPoint(0, 0)), m_searchField->size());
        if (!field.contains(mouse->globalPosition().toPoint()))
            m_searchField->clearFocus();
    } else if (watched == m_searchField && event->type() == QEvent::Resize) {
        positionTimingLabel();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
