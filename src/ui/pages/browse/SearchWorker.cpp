#include "ui/pages/browse/SearchWorker.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace xui {

// Lives on the worker thread: the worker's own database object, opened on
// first use and reopened when the playlist changes. Created, used and
// deleted on that thread only, as a database connection must be.
class SearchWorker::Reader : public QObject
{
public:
    SearchOutcome run(const QString &dbPath, const SearchRequest &request)
    {
        SearchOutcome outcome;
        outcome.generation = request.generation;
        if (!openFor(dbPath))
            return outcome;
        QElapsedTimer clock;
        clock.start();
        const auto searched = [&](const QString &kind) {
            return request.kinds.contains(kind)
                       ? m_db->searchContent(request.query, kind, request.limit, request.filter)
                       : QList<storage::ContentRow>();
        };
        outcome.live = searched(QStringLiteral("live"));
        outcome.movies = searched(QStringLiteral("movie"));
        outcome.series = searched(QStringLiteral("series"));
        outcome.elapsedMs = clock.elapsed();
        outcome.ok = true;
        return outcome;
    }

    OnAirOutcome onAir(const QString &dbPath, quint64 generation, qint64 nowUtc)
    {
        OnAirOutcome outcome;
        outcome.generation = generation;
        if (!openFor(dbPath))
            return outcome;
        outcome.programmes = m_db->currentProgrammesForAllChannels(nowUtc);
        outcome.ok = true;
        return outcome;
    }

    CategoryRowsOutcome category(const QString &dbPath, quint64 generation, int categoryId,
                                 const QString &type, const storage::PlaylistDb::ParentalHidden &filter)
    {
        CategoryRowsOutcome outcome;
        outcome.generation = generation;
        if (!openFor(dbPath))
            return outcome;
        m_db->setParentalHidden(filter);
        outcome.rows = m_db->contentFor(categoryId, type, storage::ContentSort(0), 0, -1);
        outcome.ok = true;
        return outcome;
    }

    void prepareSearch(const QString &dbPath)
    {
        if (openFor(dbPath))
            m_db->prepareSearch();
    }

private:
    bool openFor(const QString &dbPath)
    {
        if (m_db && m_db->isOpen() && m_db->dbPath() == dbPath)
            return true;
        m_db.reset();
        // The file is named after the playlist's public identifier; only a
        // path the database itself would choose for it is opened.
        const QString publicId = QFileInfo(dbPath).completeBaseName();
        if (dbPath.isEmpty() || storage::PlaylistDb::dbPathFor(publicId) != dbPath)
            return false;
        auto db = std::make_unique<storage::PlaylistDb>();
        // The playlist number only has to be valid for the open; the file is
        // found by its identifier.
        if (!db->open(1, publicId))
            return false;
        m_db = std::move(db);
        return true;
    }

    std::unique_ptr<storage::PlaylistDb> m_db;
};

SearchWorker::SearchWorker(QObject *parent)
    : QObject(parent)
    , m_newest(std::make_shared<std::atomic_int>(0))
{
    qRegisterMetaType<xui::SearchOutcome>();
    qRegisterMetaType<xui::OnAirOutcome>();
    qRegisterMetaType<xui::CategoryRowsOutcome>();
    m_thread.setObjectName(QStringLiteral("search"));
    m_reader = new Reader;
    m_reader->moveToThread(&m_thread);
    m_thread.start();
}

SearchWorker::~SearchWorker()
{
    Reader *reader = m_reader;
    QMetaObject::invokeMethod(
        reader, [reader] { delete reader; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void SearchWorker::search(const QString &dbPath, const SearchRequest &request)
{
    m_newest->store(request.generation);
    Reader *reader = m_reader;
    const std::shared_ptr<std::atomic_int> newest = m_newest;
    QMetaObject::invokeMethod(
        reader,
        [this, reader, newest, dbPath, request] {
            if (newest->load() != request.generation)
                return; // overtaken while it waited
            const SearchOutcome outcome = reader->run(dbPath, request);
            // Back on the owner's thread; dropped there when the worker is gone.
            QMetaObject::invokeMethod(
                this, [this, outcome] { emit finished(outcome); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void SearchWorker::readOnAir(const QString &dbPath, quint64 generation, qint64 nowUtc)
{
    Reader *reader = m_reader;
    QMetaObject::invokeMethod(
        reader,
        [this, reader, dbPath, generation, nowUtc] {
            const OnAirOutcome outcome = reader->onAir(dbPath, generation, nowUtc);
            QMetaObject::invokeMethod(
                this, [this, outcome] { emit onAirRead(outcome); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void SearchWorker::readCategory(const QString &dbPath, quint64 generation, int categoryId,
                                const QString &type, const storage::PlaylistDb::ParentalHidden &filter)
{
    Reader *reader = m_reader;
    QMetaObject::invokeMethod(
        reader,
        [this, reader, dbPath, generation, categoryId, type, filter] {
            const CategoryRowsOutcome outcome =
                reader->category(dbPath, generation, categoryId, type, filter);
            QMetaObject::invokeMethod(
                this, [this, outcome] { emit categoryRead(outcome); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void SearchWorker::prepareSearch(const QString &dbPath)
{
    Reader *reader = m_reader;
    QMetaObject::invokeMethod(
        reader, [reader, dbPath] { reader->prepareSearch(dbPath); }, Qt::QueuedConnection);
}

} // namespace xui
