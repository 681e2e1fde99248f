#pragma once

#include "storage/ContentRecords.h"
#include "ui/pages/browse/ListColumn.h"

#include <QList>
#include <QWidget>

class QStackedWidget;

namespace storage {
class PlaylistDb;
}

namespace xui {

class EmptyState;
class VerticalGradientDivider;

// The favourites tab of the category browser: the open playlist's favourite
// live channels, movies and series in three columns of result chips, newest
// first, or one empty state when there are none. A click on a chip selects
// the item; its cross removes that favourite at once; a column's clear-all
// button removes the favourites of its kind after a confirmation, in one
// transaction. Reads and writes only through the playlist's database and
// re-reads it on every refresh. A refresh places the chips lazily: the first
// screens' worth in bounded chunks, one chunk per pass of the event loop, and
// more as a column is scrolled near its end, so thousands of favourites never
// freeze the window; every fill carries a generation number and a newer
// refresh silently stops an older fill. Built and owned by the category
// browser; the database belongs to the playlist page. GUI thread only.
class FavoritesView : public QWidget
{
    Q_OBJECT

public:
    enum Page { EmptyPage = 0, ColumnsPage = 1 };
    // One pass of the event loop places at most this many chips, and stops
    // earlier once its time budget is spent, but never before the first
    // kChipsBeforeBudget: a short list is complete when refresh() returns,
    // however busy the machine.
    static constexpr int kMaxChipsPerPass = 100;
    static constexpr int kPassBudgetMs = 8;
    static constexpr int kChipsBeforeBudget = 12;
    // Chips (of the three columns together) placed before any scrolling, and
    // how many more a scroll near a column's end asks for.
    static constexpr int kFirstWindow = 150;
    static constexpr int kWindowStep = 150;

    FavoritesView(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void setApiMode(bool api);
    bool isApiMode() const { return m_apiMode; }
    void refresh();

    void retranslateUi();
    QString resultLabel(int count) const;
    QString clearLabelForType(const QString &kind) const;
    void removeOne(const storage::ContentRow &row);
    void clearAll(const QString &kind, const QString &label);

    // The parts, for checks.
    QStackedWidget *stack() const { return m_stack; }
    EmptyState *emptyState() const { return m_emptyState; }
    const list_column::Column &liveColumn() const { return m_live; }
    const list_column::Column &moviesColumn() const { return m_movies; }
    const list_column::Column &seriesColumn() const { return m_series; }
    VerticalGradientDivider *firstDivider() const { return m_firstDivider; }
    VerticalGradientDivider *secondDivider() const { return m_secondDivider; }
    // Chips of the current fill not placed yet.
    int pendingChips() const { return int(m_queue.size() - m_queueHead); }
    // Whether chips of the asked window are still being placed.
    bool isFilling() const { return m_passScheduled; }

signals:
    void contentSelected(const storage::ContentRow &row);

private:
    void prepareColumn(list_column::Column &column, const QList<storage::ContentRow> &rows);
    void placeChip(list_column::Column &column, const storage::ContentRow &row);
    void placeChunk();
    void schedulePass();
    void onColumnScrolled(const list_column::Column &column);

    storage::PlaylistDb *m_db = nullptr;
    bool m_apiMode = true;
    QStackedWidget *m_stack = nullptr;
    EmptyState *m_emptyState = nullptr;
    list_column::Column m_live;
    list_column::Column m_movies;
    list_column::Column m_series;
    VerticalGradientDivider *m_firstDivider = nullptr;
    VerticalGradientDivider *m_secondDivider = nullptr;
    // The chips still to place, the three columns interleaved so each one
    // fills from its top; m_queueHead is the next entry.
    QList<QPair<list_column::Column *, storage::ContentRow>> m_queue;
    qsizetype m_queueHead = 0;
    int m_generation = 0;
    qsizetype m_windowEnd = 0; // entries of m_queue asked for so far
    bool m_passScheduled = false;
};

} // namespace xui
