#include "ui/pages/browse/SearchWorker.h"

#include "core/log/LogCategories.h"
#include "core/thread/OwnedThread.h"
#include "core/thread/RetiredThreads.h"
#include "core/util/LogValue.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>

namespace xui {

namespace {

// Every worker alive, for releaseConnections(). Workers are made and
// destroyed on the GUI thread only.
QList<SearchWorker *> &liveWorkers()
{
    static QList<SearchWorker *> workers;
    return workers;
}

} // namespace

// What the worker thread knows of its owner: the owner while it lives. A job
// that finds it gone does nothing, and an answer is only posted while it
// lives; the owner clears it under the lock before it is destroyed, so an
// answer is never posted to a destroyed object (one posted before is dropped
// with the object's other pending events).
struct SearchWorker::Link
{
    QMutex lock;
    SearchWorker *owner = nullptr;

    bool alive()
    {
        const QMutexLocker hold(&lock);
        return owner != nullptr;
    }

    template <typename Deliver> void answer(Deliver deliver)
    {
        const QMutexLocker hold(&lock);
        if (SearchWorker *to = owner)
            QMetaObject::invokeMethod(
                to, [to, deliver] { deliver(to); }, Qt::QueuedConnection);
    }
};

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
        QElapsedTimer clock;
        clock.start();
        outcome.programmes = m_db->currentProgrammesForAllChannels(nowUtc);
        outcome.ok = true;
        qCDebug(lcDatabase()).noquote() << QStringLiteral("on-air table read channels=%1 elapsed=%2ms")
                                               .arg(outcome.programmes.size())
                                               .arg(clock.elapsed());
        return outcome;
    }

    CategoryRowsOutcome category(const QString &dbPath, quint64 generation, int categoryId,
                                 const QString &type, const storage::PlaylistDb::ParentalHidden &filter,
                                 storage::ContentSort sort)
    {
        CategoryRowsOutcome outcome;
        outcome.generation = generation;
        outcome.categoryId = categoryId;
        outcome.sort = sort;
        if (!openFor(dbPath))
            return outcome;
        QElapsedTimer clock;
        clock.start();
        m_db->setParentalHidden(filter);
        outcome.rows = m_db->contentFor(categoryId, type, sort, 0, -1);
        outcome.ok = true;
        qCDebug(lcDatabase()).noquote() << QStringLiteral("category rows read type=%1 rows=%2 elapsed=%3ms")
                                               .arg(type)
                                               .arg(outcome.rows.size())
                                               .arg(clock.elapsed());
        return outcome;
    }

    void prepareSearch(const QString &dbPath)
    {
        if (openFor(dbPath))
            m_db->prepareSearch();
    }

    void release(const QString &dbPath)
    {
        if (!m_db || m_db->dbPath() != dbPath)
            return;
        m_db.reset();
        qCDebug(lcDatabase()).noquote()
            << QStringLiteral("reader connection closed path=%1").arg(util::logValue(dbPath));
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
    , m_newestOnAir(std::make_shared<std::atomic<quint64>>(0))
    , m_link(std::make_shared<Link>())
{
    qRegisterMetaType<xui::SearchOutcome>();
    qRegisterMetaType<xui::OnAirOutcome>();
    qRegisterMetaType<xui::CategoryRowsOutcome>();
    m_link->owner = this;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("search"));
    m_reader = new Reader;
    m_reader->moveToThread(m_thread);
    // Owned by the program's end from its start: an end that comes while a
    // search reads (the display gone) ends its thread after the read and
    // waits for it.
    core::ownThread(m_thread, [thread = m_thread] { thread->quit(); });
    m_thread->start();
    liveWorkers().append(this);
}

SearchWorker::~SearchWorker()
{
    liveWorkers().removeOne(this);
    {
        const QMutexLocker hold(&m_link->lock);
        m_link->owner = nullptr;
    }
    // Watched for its end before it can end. The reader's last job, after
    // every one queued before it (each of which now returns at once): close
    // the connection on the thread that opened it, then end the thread.
    Reader *reader = m_reader;
    QThread *thread = m_thread;
    core::retireThread(thread);
    QMetaObject::invokeMethod(
        reader,
        [reader, thread] {
            delete reader;
            thread->quit();
        },
        Qt::QueuedConnection);
}

template <typename Job> void SearchWorker::post(Job job)
{
    const std::shared_ptr<Link> link = m_link;
    QMetaObject::invokeMethod(
        m_reader,
        [link, job] {
            if (link->alive())
                job(*link);
        },
        Qt::QueuedConnection);
}

void SearchWorker::search(const QString &dbPath, const SearchRequest &request)
{
    m_newest->store(request.generation);
    Reader *reader = m_reader;
    const std::shared_ptr<std::atomic_int> newest = m_newest;
    post([reader, newest, dbPath, request](Link &link) {
        if (newest->load() != request.generation)
            return; // overtaken while it waited
        const SearchOutcome outcome = reader->run(dbPath, request);
        link.answer([outcome](SearchWorker *to) { emit to->finished(outcome); });
    });
}

void SearchWorker::readOnAir(const QString &dbPath, quint64 generation, qint64 nowUtc)
{
    m_newestOnAir->store(generation);
    Reader *reader = m_reader;
    const std::shared_ptr<std::atomic<quint64>> newest = m_newestOnAir;
    post([reader, newest, dbPath, generation, nowUtc](Link &link) {
        if (newest->load() != generation)
            return; // overtaken while it waited
        const OnAirOutcome outcome = reader->onAir(dbPath, generation, nowUtc);
        link.answer([outcome](SearchWorker *to) { emit to->onAirRead(outcome); });
    });
}

void SearchWorker::readCategory(const QString &dbPath, quint64 generation, int categoryId,
                                const QString &type, const storage::PlaylistDb::ParentalHidden &filter,
                                storage::ContentSort sort)
{
    Reader *reader = m_reader;
    post([reader, dbPath, generation, categoryId, type, filter, sort](Link &link) {
        const CategoryRowsOutcome outcome =
            reader->category(dbPath, generation, categoryId, type, filter, sort);
        link.answer([outcome](SearchWorker *to) { emit to->categoryRead(outcome); });
    });
}

void SearchWorker::prepareSearch(const QString &dbPath)
{
    Reader *reader = m_reader;
    post([reader, dbPath](Link &) { reader->prepareSearch(dbPath); });
}

void SearchWorker::releaseConnection(const QString &dbPath)
{
    if (dbPath.isEmpty())
        return;
    // Queued behind the reads asked before, so none of them reopens the file.
    Reader *reader = m_reader;
    QMetaObject::invokeMethod(
        m_reader, [reader, dbPath] { reader->release(dbPath); }, Qt::QueuedConnection);
}

void SearchWorker::releaseConnections(const QString &dbPath)
{
    for (SearchWorker *worker : std::as_const(liveWorkers()))
        worker->releaseConnection(dbPath);
}

} // namespace xui
