/*
 * Shows the saved favourites in three columns and fills them in small steps so that the event loop
 * keeps running. refresh is the one way to rebuild: it reads the three lists, prepares the
 * columns, queues the chips and places the first chunk itself. placeChunk works through the queue
 * up to m_windowEnd and lets schedulePass continue on a later turn of the event loop, while
 * onColumnScrolled moves that limit further. Removing, clearing and retranslating change no chips
 * themselves but go back through refresh, so the columns follow what the database returns.
 */
#include "ui/pages/browse/FavoritesView.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/KitTheme.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/EmptyState.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/ResultChip.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

FavoritesView::FavoritesView(storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 12, 0, 0);
    outer->setSpacing(0);
    m_stack = new QStackedWidget(this);
    theme::applyThemedStyleSheet(
        m_stack, [] { return QStringLiteral("QStackedWidget { background: transparent; }"); });
    outer->addWidget(m_stack, 1);

    auto *emptyPage = new QWidget(m_stack);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->setSpacing(0);
    emptyLayout->addStretch();
    // The kit's empty state only makes a subtitle line for a subtitle given
    // at construction; retranslateUi sets the texts again.
    m_emptyState = new EmptyState(QStringLiteral(":/icons/heart.svg"), tr("No favorites yet"),
                                  tr("Tap the heart on a channel, movie, or series to save it here."),
                                  EmptyState::Size::Medium, emptyPage);
    emptyLayout->addWidget(m_emptyState, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    // The order of the two addWidget calls on the stack must match the Page enum: this page gets
    // index 0, the columns page index 1.
    m_stack->addWidget(emptyPage);

    auto *columnsPage = new QWidget(m_stack);
    columnsPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(columnsPage);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch(1);
    // Titles are left empty here because retranslateUi, called at the end of the constructor, sets
    // them according to the API mode.
    m_live = list_column::build(columnsPage, QString(), QStringLiteral(":/icons/tv.svg"), QString(), true);
    m_movies =
        list_column::build(columnsPage, QString(), QStringLiteral(":/icons/film.svg"), QString(), true);
    m_series = list_column::build(columnsPage, QString(), QStringLiteral(":/icons/clapperboard.svg"),
                                  QString(), true);
    m_firstDivider = new VerticalGradientDivider(columnsPage);
    m_secondDivider = new VerticalGradientDivider(columnsPage);
    m_firstDivider->setFixedHeight(list_column::kDividerHeight);
    m_secondDivider->setFixedHeight(list_column::kDividerHeight);
    row->addWidget(m_live.root);
    row->addWidget(m_firstDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_movies.root);
    row->addWidget(m_secondDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_series.root);
    row->addStretch(1);
    m_stack->addWidget(columnsPage);
    m_stack->setCurrentIndex(EmptyPage);

    const QList<QPair<list_column::Column *, QString>> kinds{{&m_live, QStringLiteral("live")},
                                                             {&m_movies, QStringLiteral("movie")},
                                                             {&m_series, QStringLiteral("series")}};
    for (const auto &entry : kinds) {
        list_column::Column *column = entry.first;
        // The lambda keeps a pointer to a member of this view, which stays valid as long as the
        // connection, since this is also its context.
        connect(column->scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, column] { onColumnScrolled(*column); });
        const QString kind = entry.second;
        // The label is worked out at the click, not here, so it follows a later change of language
        // or API mode.
        list_column::setClearable(*entry.first, [this, kind] { clearAll(kind, clearLabelForType(kind)); });
    }

    // The stack still shows the empty page, so this call sets texts without reading the database;
    // the first fill needs a call to refresh from outside.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void FavoritesView::setApiMode(bool api)
{
    if (api == m_apiMode)
        return;
    m_apiMode = api;
    retranslateUi();
}

void FavoritesView::refresh()
{
    // Whatever an older refresh still had to place is dropped.
    ++m_generation;
    m_queue.clear();
    m_queueHead = 0;
    m_windowEnd = kFirstWindow;
    m_passScheduled = false;
    if (!m_db) {
        m_stack->setCurrentIndex(EmptyPage);
        return;
    }
    const QList<storage::ContentRow> live = m_db->favoritesFor(QStringLiteral("live"));
    const QList<storage::ContentRow> movies = m_db->favoritesFor(QStringLiteral("movie"));
    const QList<storage::ContentRow> series = m_db->favoritesFor(QStringLiteral("series"));
    if (live.isEmpty() && movies.isEmpty() && series.isEmpty()) {
        // The columns are emptied even though their page is about to be hidden, so no chips of
        // removed favourites stay behind.
        for (list_column::Column *column : {&m_live, &m_movies, &m_series})
            list_column::clear(*column);
        m_stack->setCurrentIndex(EmptyPage);
        return;
    }
    m_stack->setCurrentIndex(ColumnsPage);
    prepareColumn(m_live, live);
    prepareColumn(m_movies, movies);
    prepareColumn(m_series, series);
    list_column::updateDividerVisibility(m_firstDivider, m_secondDivider, m_live, m_movies, m_series);
    // Done while the queue is still empty: a value change calls onColumnScrolled, which then
    // returns at once instead of widening the window.
    for (list_column::Column *column : {&m_live, &m_movies, &m_series})
        column->scroll->verticalScrollBar()->setValue(0);

    m_queue.reserve(live.size() + movies.size() + series.size());
    const qsizetype longest = std::max({live.size(), movies.size(), series.size()});
    // Takes one row from each list in turn and skips lists that have run out. With 3 channels, 1
    // movie and 2 series the order is L0 M0 S0 L1 S1 L2, so a limit on queue entries is shared
    // among the columns.
    for (qsizetype i = 0; i < longest; ++i) {
        if (i < live.size())
            m_queue.append({&m_live, live.at(i)});
        if (i < movies.size())
            m_queue.append({&m_movies, movies.at(i)});
        if (i < series.size())
            m_queue.append({&m_series, series.at(i)});
    }
    // The first chunk at once, so a short list is complete when refresh
    // returns and a long one shows its top without a blank pass.
    placeChunk();
}

void FavoritesView::prepareColumn(list_column::Column &column, const QList<storage::ContentRow> &rows)
{
    list_column::clear(column);
    if (rows.isEmpty()) {
        column.root->hide();
        return;
    }
    // Shows the full number of favourites at once, although many of the chips may still be waiting
    // in the queue.
    column.countLabel->setText(resultLabel(int(rows.size())));
    column.root->show();
}

void FavoritesView::placeChip(list_column::Column &column, const storage::ContentRow &row)
{
    auto *chip = new ResultChip(row, column.scroll->widget());
    // Both callbacks hold their own copy of the row, because the queue entry it came from is
    // dropped when the fill ends.
    chip->clickCallback = [this, row] { emit contentSelected(row); };
    chip->setDeleteCallback([this, row] { removeOne(row); });
    column.list->insertWidget(list_column::insertionIndex(column), chip);
}

// Places chips until the window is filled, 100 are placed or the time is spent. With 200
// favourites the window ends at 150: if time allows, refresh places 100 and the next pass 50, and
// the last 50 wait for a scroll.
void FavoritesView::placeChunk()
{
    QElapsedTimer clock;
    clock.start();
    m_passScheduled = false;
    const qsizetype end = std::min(m_windowEnd, m_queue.size());
    for (int placed = 0; placed < kMaxChipsPerPass && m_queueHead < end; ++placed) {
        const auto &entry = m_queue.at(m_queueHead++);
        placeChip(*entry.first, entry.second);
        // placed is still the index of the current chip, so placed + 1 is the number done. The
        // clock can stop the pass from the 12th chip on; a slow machine therefore still places at
        // least 12 per pass if the window has them.
        if (placed + 1 >= kChipsBeforeBudget && clock.elapsed() >= kPassBudgetMs)
            break;
    }
    if (m_queueHead < end) {
        schedulePass();
        return;
    }
    // Reached with the window full. Entries beyond it stay queued for onColumnScrolled; if none
    // are left, the queue is emptied to release its row copies.
    if (m_queueHead >= m_queue.size()) {
        m_queue.clear();
        m_queueHead = 0;
    }
}

void FavoritesView::schedulePass()
{
    const int generation = m_generation;
    m_passScheduled = true;
    // A zero timer fires once control is back in the event loop, so input and painting get a turn
    // between chunks. With this as context the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation)
            placeChunk();
    });
}

void FavoritesView::onColumnScrolled(const list_column::Column &column)
{
    QScrollBar *bar = column.scroll->verticalScrollBar();
    if (m_queueHead >= m_queue.size() || m_queueHead < m_windowEnd)
        return; // everything placed, or the asked window still filling
    // Near the end of what is placed: the next window.
    if (bar->value() < bar->maximum() - 2 * column.scroll->viewport()->height())
        return;
    // May go past the end of the queue, for instance to 300 with 200 entries; placeChunk cuts it
    // to the queue's size.
    m_windowEnd += kWindowStep;
    if (!m_passScheduled)
        schedulePass();
}

void FavoritesView::removeOne(const storage::ContentRow &row)
{
    if (!m_db)
        return;
    qCInfo(lcDatabase()).noquote()
        << QStringLiteral("favorite removed name=%1").arg(util::logValue(row.name));
    m_db->removeFavorite(row.kind, row.id);
    // The chip whose cross was clicked is still handling its release: the
    // rebuild that deletes it waits for the event loop.
    QTimer::singleShot(0, this, &FavoritesView::refresh);
}

// kind selects the rows, while label is just the translated word used in the dialog and the log. A
// kind without favourites returns before any question is asked.
void FavoritesView::clearAll(const QString &kind, const QString &label)
{
    if (!m_db)
        return;
    const QList<storage::ContentRow> rows = m_db->favoritesFor(kind);
    if (rows.isEmpty())
        return;
    const bool confirmed = MessageDialog::confirm(
        this, tr("Clear %1?").arg(label),
        tr("This will remove all your saved %1 favorites. This cannot be undone.").arg(label),
        MessageDialog::Warning, tr("Clear"), tr("Cancel"));
    if (!confirmed) {
        qCDebug(lcDatabase()).noquote() << QStringLiteral("favorites clear cancelled");
        return;
    }
    qCInfo(lcDatabase()).noquote() << QStringLiteral("favorites cleared type=%1 count=%2")
                                          .arg(util::logValue(label), QString::number(rows.size()));
    // Exactly the rows listed before the dialog, all at once.
    m_db->removeFavorites(rows);
    refresh();
}

QString FavoritesView::resultLabel(int count) const
{
    // count replaces %n and also picks the plural form when a translation is loaded.
    return tr("%n favorites", nullptr, count);
}

QString FavoritesView::clearLabelForType(const QString &kind) const
{
    if (kind == QLatin1String("series"))
        return tr("series");
    if (kind == QLatin1String("movie"))
        return tr("movies");
    if (kind == QLatin1String("live"))
        return m_apiMode ? tr("live channels") : tr("channels");
    // An unknown kind is returned unchanged, so the dialog still has a word to show.
    return kind;
}

void FavoritesView::retranslateUi()
{
    m_emptyState->setTitle(tr("No favorites yet"));
    m_emptyState->setSubtitle(tr("Tap the heart on a channel, movie, or series to save it here."));
    m_live.title->setText(m_apiMode ? tr("LIVE") : tr("CHANNELS"));
    m_movies.title->setText(tr("MOVIES"));
    m_series.title->setText(tr("SERIES"));
    for (list_column::Column *column : {&m_live, &m_movies, &m_series})
        column->clearButton->setToolTip(tr("Clear all"));
    // Count labels and chips get their texts while a column is filled, so they need a full
    // refresh. This also scrolls the columns back to the top and starts again with the first
    // window.
    if (m_stack->currentIndex() == ColumnsPage)
        refresh();
}

} // namespace xui
