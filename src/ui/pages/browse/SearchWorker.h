#pragma once

#include "storage/ContentRecords.h"
#include "storage/EpgProgrammeRow.h"
#include "storage/PlaylistDb.h"

#include <QHash>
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

// The programme on air of every channel, read for the live pane.
struct OnAirOutcome
{
    quint64 generation = 0;
    bool ok = false;
    QHash<QString, storage::EpgProgrammeRow> programmes;
};

// Runs the searches of the search view, and the live pane's read of what is
// on air on every channel, on a thread of its own, over a reading connection
// of its own to the same playlist file, so a search without a limit over a
// large catalogue or the on-air table of a large guide never holds up the
// window. Search requests run in order; one that a newer request has overtaken before it started is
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
    // Reads the programme on air at `nowUtc` on every channel; the answer
    // comes through onAirRead() with the same generation.
    void readOnAir(const QString &dbPath, quint64 generation, qint64 nowUtc);

signals:
    void finished(const xui::SearchOutcome &outcome);
    void onAirRead(const xui::OnAirOutcome &outcome);

private:
    class Reader;

    QThread m_thread;
    Reader *m_reader = nullptr;
    std::shared_ptr<std::atomic_int> m_newest;
};

} // namespace xui

Q_DECLARE_METATYPE(xui::SearchOutcome)
Q_DECLARE_METATYPE(xui::OnAirOutcome)
