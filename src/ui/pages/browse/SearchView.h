#pragma once

#include "storage/ContentRecords.h"
#include "ui/pages/browse/ListColumn.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QWidget>

class QTimer;

namespace storage {
class PlaylistDb;
}

namespace xui {

class GradientLineEdit;
class SearchWorker;
class Spinner;
struct SearchOutcome;
class Text;
class VerticalGradientDivider;

// The search tab of the category browser: one field searches the open
// playlist's live channels, movies and series at once, 700 ms after the last
// keystroke and from 2 characters on, and shows the hits in three columns of
// result chips. The searches run on a worker thread over a connection of its
// own (the first keystroke has it copy the names while the debounce runs), so
// the window never waits for a read. The first pass of the event loop after the queries places
// what fills the columns' visible height and shows it; the chips below the
// fold follow in passes of a few milliseconds each, so the window keeps
// painting and a repaint of the whole window is paid a handful of times, not
// once every three chips. Every pass carries a generation number, so a newer
// search silently stops the placing of an older one. A heart on a chip
// changes the favourite in the database directly. Items of locked or hidden
// categories never show: the database leaves them out of every search once
// the browser has handed it the filter. Built and owned by the category
// browser; the database belongs to the playlist page. GUI thread only.
class SearchView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDebounceMs = 700;
    // A pass below the fold places at least this many chips, and more while
    // it has run for less than kTickBudgetMs.
    static constexpr int kChipsPerTick = 3;
    static constexpr int kTickBudgetMs = 8;
    // A column never holds more chips than a person can use; when more hits
    // come back the column's label says how many of them it shows.
    static constexpr int kMaxChipsPerColumn = 300;

    SearchView(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void clearInputFocus();
    // Gives the search field the keyboard focus (it takes no focus from the
    // Tab key or the wheel), so the next keys typed go into it.
    void focusInput();

    void runSearch();
    void renderResults(const QList<storage::ContentRow> &live, const QList<storage::ContentRow> &movies,
                       const QList<storage::ContentRow> &series);
    QString resultLabel(int count) const;
    void retranslateUi();

    // The parts, for the browser and for checks.
    GradientLineEdit *searchField() const { return m_searchField; }
    Text *timingLabel() const { return m_timingLabel; }
    Spinner *spinner() const { return m_spinner; }
    QTimer *debounceTimer() const { return m_debounce; }
    const list_column::Column &liveColumn() const { return m_live; }
    const list_column::Column &moviesColumn() const { return m_movies; }
    const list_column::Column &seriesColumn() const { return m_series; }
    VerticalGradientDivider *firstDivider() const { return m_firstDivider; }
    VerticalGradientDivider *secondDivider() const { return m_secondDivider; }
    int pendingChips() const { return int(m_queue.size()); }
    int renderGeneration() const { return m_generation; }
    bool isSearched() const { return m_searched; }
    int resultLimit() const { return m_resultLimit; }
    qint64 elapsedMs() const { return m_elapsedMs; }

signals:
    void contentSelected(const storage::ContentRow &row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SearchWorker *worker();
    void runSearchHere(int generation);
    void showOutcome(const QString &query, const SearchOutcome &outcome);
    void placeChip(list_column::Column &column, const storage::ContentRow &row);
    void scheduleRenderTick();
    void renderTick(int generation);
    void cancelPendingRender();
    void finishRender();
    int firstScreenEntries(int live, int movies, int series) const;
    void showPlacedChips();
    void applyIdleEmptyStates();
    void refreshResultLabels();
    void positionTimingLabel();
    void onTextChanged(const QString &text);
    QList<list_column::Column *> columns();

    storage::PlaylistDb *m_db = nullptr;
    GradientLineEdit *m_searchField = nullptr;
    Text *m_timingLabel = nullptr;
    Spinner *m_spinner = nullptr;
    list_column::Column m_live;
    list_column::Column m_movies;
    list_column::Column m_series;
    VerticalGradientDivider *m_firstDivider = nullptr;
    VerticalGradientDivider *m_secondDivider = nullptr;
    QTimer *m_debounce = nullptr;
    SearchWorker *m_worker = nullptr; // made for the first search
    bool m_searchPrepared = false;
    QString m_pendingQuery;
    QList<QPair<list_column::Column *, storage::ContentRow>> m_queue;
    int m_generation = 0;
    // Queue entries the first pass places: the chips of every column's
    // visible height.
    int m_firstScreen = 0;
    qint64 m_elapsedMs = 0;
    QHash<QString, QSet<int>> m_favoriteKeys;
    int m_liveCount = 0;
    int m_movieCount = 0;
    int m_seriesCount = 0;
    bool m_searched = false;
    int m_resultLimit = 100;
};

} // namespace xui
