#pragma once

#include "storage/ContentRecords.h"
#include "storage/EpgProgrammeRow.h"
#include "storage/PlaylistDb.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

namespace xui {

// One search of the three kinds as the search view asks it of the worker.
struct SearchRequest
{
    int generation = 0;
    QString query;
    int limit = -1; // negative: no limit
    storage::PlaylistDb::ParentalHidden filter;
    // The kinds searched; the outcome's lists of the others stay empty.
    QStringList kinds{QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("series")};
};

// What the worker found for one request. `ok` is false when the worker could
// not open the playlist file; the lists are empty then.
struct SearchOutcome
{
    int generation = 0;
    bool ok = false;
    QList<storage::ContentRow> live;
    QList<storage::ContentRow> movies;
    QList<storage::ContentRow> series;
    qint64 elapsedMs = 0;
};

// Every row of one category, read for the live pane after its first rows.
struct CategoryRowsOutcome
{
    quint64 generation = 0;
    bool ok = false;
    QList<storage::ContentRow> rows;
    int categoryId = 0;
    storage::ContentSort sort = storage::ContentSort::Default;
};

// The programme on air of every channel, read for the live pane.
struct OnAirOutcome
{
    quint64 generation = 0;
    bool ok = false;
    QHash<QString, storage::EpgProgrammeRow> programmes;
};

// Runs the searches of the search view and of the poster grids' filters, the
// grids' reads of a whole category, and the live pane's reads of what is
// on air on every channel and of the rest of a large category, on a thread of
// its own, over a reading connection of its own to the same playlist file, so
// a search over a large catalogue (the first one also copies every name into
// memory), the on-air table of a large guide or a category of tens of
// thousands of channels never holds up the window. Search requests run in order; one that a newer request has
// overtaken before it started is skipped, and its owner drops any outcome whose generation is not its newest.
// The outcome arrives on the owner's thread through finished().
class SearchWorker : public QObject
{
    Q_OBJECT

public:
    explicit SearchWorker(QObject *parent = nullptr);
    // Returns at once: requests not yet started are dropped, a read under
    // way finishes on the worker thread, which then closes the worker's
    // connection and ends. Its answer is never delivered. The thread is
    // retired through core::retireThread, which the application's shutdown
    // waits for.
    ~SearchWorker() override;

    // Searches the playlist database at `dbPath` (the path of a database
    // opened by the playlist page).
    void search(const QString &dbPath, const SearchRequest &request);
    // Reads the programme on air at `nowUtc` on every channel; the answer
    // comes through onAirRead() with the same generation. A read that a
    // newer generation has overtaken before it started is skipped.
    void readOnAir(const QString &dbPath, quint64 generation, qint64 nowUtc);
    // Reads every row of category `categoryId` of `type` as the listing
    // orders it, leaving out what `filter` hides; the answer comes through
    // categoryRead() with the same generation.
    void readCategory(const QString &dbPath, quint64 generation, int categoryId, const QString &type,
                      const storage::PlaylistDb::ParentalHidden &filter,
                      storage::ContentSort sort = storage::ContentSort::Default);
    // Takes the in-memory copies of the names that search reads, ahead of
    // the first search (while the field waits for the typing to stop).
    void prepareSearch(const QString &dbPath);
    // Closes the worker's connection to `dbPath` on its thread, after the
    // reads queued before it; a later read opens the file again.
    void releaseConnection(const QString &dbPath);
    // Has every worker of the application close its connection to
    // `dbPath`. Releasing a playlist runs it, so that no reader keeps the
    // file (and its -wal and -shm files) open once the playlist is left.
    static void releaseConnections(const QString &dbPath);

signals:
    void finished(const xui::SearchOutcome &outcome);
    void onAirRead(const xui::OnAirOutcome &outcome);
    void categoryRead(const xui::CategoryRowsOutcome &outcome);

private:
    class Reader;
    struct Link;

    // Runs `job` on the worker thread unless the worker is gone by then.
    template <typename Job> void post(Job job);

    QThread *m_thread = nullptr; // ends and is deleted after the worker
    Reader *m_reader = nullptr;
    std::shared_ptr<std::atomic_int> m_newest;
    std::shared_ptr<std::atomic<quint64>> m_newestOnAir;
    std::shared_ptr<Link> m_link;
};

} // namespace xui

Q_DECLARE_METATYPE(xui::SearchOutcome)
Q_DECLARE_METATYPE(xui::OnAirOutcome)
Q_DECLARE_METATYPE(xui::CategoryRowsOutcome)
