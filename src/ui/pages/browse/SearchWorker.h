#pragma once

#include "storage/ContentRecords.h"
#include "storage/PlaylistDb.h"

#include <QList>
#include <QObject>
#include <QString>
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

// Runs the searches of the search view on a thread of its own, over a
// reading connection of its own to the same playlist file, so a search
// without a limit over a large catalogue never holds up the window. Requests
// run in order; one that a newer request has overtaken before it started is
// skipped, and its owner drops any outcome whose generation is not its
// newest. The outcome arrives on the owner's thread through finished().
class SearchWorker : public QObject
{
    Q_OBJECT

public:
    explicit SearchWorker(QObject *parent = nullptr);
    // Waits for a search under way, then closes the worker's connection.
    ~SearchWorker() override;

    // Searches the playlist database at `dbPath` (the path of a database
    // opened by the playlist page).
    void search(const QString &dbPath, const SearchRequest &request);

signals:
    void finished(const xui::SearchOutcome &outcome);

private:
    class Reader;

    QThread m_thread;
    Reader *m_reader = nullptr;
    std::shared_ptr<std::atomic_int> m_newest;
};

} // namespace xui

Q_DECLARE_METATYPE(xui::SearchOutcome)
