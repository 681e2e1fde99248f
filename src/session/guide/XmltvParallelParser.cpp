#include "session/guide/XmltvParallelParser.h"

#include "session/guide/XmlTopLevelScanner.h"

#include <QIODevice>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace guide {
namespace {

constexpr qint64 kReadBytes = 1 << 20;
// A prolog (declaration, comments, document type, root start tag) longer
// than this is read by the single reader.
constexpr qsizetype kMaxPrologBytes = 1 << 20;

struct PieceResult
{
    ProgrammeBuffer programmes;
    int skippedTimezoneLess = 0;
    int skippedUnparseable = 0;
    int skippedLongChannelId = 0;
    int textsCut = 0;
    bool failed = false;
    bool canceled = false;
};

// Threads that parse pieces of the document; results are taken in the order
// the pieces were submitted.
class PiecePool
{
public:
    PiecePool(int workers, const CancelPredicate &cancel)
        : m_cancel(cancel)
    {
        for (int i = 0; i < workers; ++i)
            m_threads.emplace_back([this] { run(); });
    }
    ~PiecePool() { stop(); }
    PiecePool(const PiecePool &) = delete;
    PiecePool &operator=(const PiecePool &) = delete;

    void submit(QByteArray &&document)
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({m_submitted++, std::move(document)});
        m_changed.notify_all();
    }

    quint64 inFlight() const
    {
        std::lock_guard lock(m_mutex);
        return m_submitted - m_taken;
    }

    // The result of the oldest piece not taken yet; with `wait`, waits for
    // it. False when every submitted piece was taken, or (without wait) when
    // the oldest is not parsed yet.
    bool takeNext(PieceResult &out, bool wait)
    {
        std::unique_lock lock(m_mutex);
        if (m_taken == m_submitted)
            return false;
        if (wait)
            m_changed.wait(lock, [this] { return m_done.count(m_taken) > 0; });
        const auto it = m_done.find(m_taken);
        if (it == m_done.end())
            return false;
        out = std::move(it->second);
        m_done.erase(it);
        ++m_taken;
        return true;
    }

    // Drops the pieces not started and joins the threads.
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_jobs.clear();
            m_changed.notify_all();
        }
        for (std::thread &t : m_threads) {
            if (t.joinable())
                t.join();
        }
    }

private:
    struct Job
    {
        quint64 sequence;
        QByteArray document;
    };

    void run()
    {
        while (true) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping)
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            PieceResult result;
            const XmltvParseResult parsed =
                parseXmltv(job.document, m_cancel,
                           [&result](storage::EpgProgrammeRow &&row) { result.programmes.append(row); });
            job.document = QByteArray();
            result.skippedTimezoneLess = parsed.skippedTimezoneLess;
            result.skippedUnparseable = parsed.skippedUnparseable;
            result.skippedLongChannelId = parsed.skippedLongChannelId;
            result.textsCut = parsed.textsCut;
            result.failed = !parsed.xmlError.isEmpty();
            result.canceled = parsed.canceled;
            std::lock_guard lock(m_mutex);
            m_done.emplace(job.sequence, std::move(result));
            m_changed.notify_all();
        }
    }

    const CancelPredicate &m_cancel;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::map<quint64, PieceResult> m_done;
    quint64 m_submitted = 0;
    quint64 m_taken = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

int workerCount(const ParallelParseSettings &settings)
{
    if (settings.workers > 0)
        return settings.workers;
    // Half the cores: the download, the database writer and the GUI keep theirs.
    return std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, 4);
}

// The whole document through one reader, as parseXmltv(device, ...) reads
// it; the first `skip` programmes were delivered already.
XmltvParseResult parseSingle(QIODevice &device, qsizetype skip, const CancelPredicate &cancel,
                             const ProgrammeBufferSink &sink, const ParallelParseSettings &settings)
{
    ProgrammeBuffer pending;
    qsizetype seen = 0;
    XmltvParseResult result = parseXmltv(device, cancel, [&](storage::EpgProgrammeRow &&row) {
        if (seen++ < skip)
            return;
        pending.append(row);
        if (pending.capacityBytes() >= settings.handOffBytes)
            sink(pending.takeAll());
    });
    if (!pending.isEmpty())
        sink(pending.takeAll());
    return result;
}

XmltvParseResult canceledResult()
{
    XmltvParseResult result;
    result.canceled = true;
    return result;
}

} // namespace

XmltvParseResult parseXmltvParallel(QIODevice &device, const DocumentRestart &restart,
                                    const CancelPredicate &cancel, const ProgrammeBufferSink &sink,
                                    const ParallelParseSettings &settings)
{
    if (!restart)
        return parseSingle(device, 0, cancel, sink, settings);
    const auto canceledNow = [&cancel] { return cancel && cancel(); };
    // Reads the document again from its start through the single reader.
    const auto startOver = [&](qsizetype delivered) {
        QIODevice *again = restart();
        if (!again) {
            XmltvParseResult failed;
            failed.xmlError = QStringLiteral("The document could not be read again.");
            return failed;
        }
        return parseSingle(*again, delivered, cancel, sink, settings);
    };

    QByteArray pending;
    bool atEnd = false;
    bool readFailed = false;
    const auto readMore = [&] {
        const qsizetype had = pending.size();
        pending.resize(had + kReadBytes);
        const qint64 n = device.read(pending.data() + had, kReadBytes);
        pending.resize(had + qsizetype(std::max<qint64>(n, 0)));
        if (n < 0)
            readFailed = true;
        if (n <= 0)
            atEnd = true;
    };

    XmlProlog prolog;
    while (true) {
        prolog = findXmlProlog(pending);
        if (prolog.status != XmlProlog::Status::NeedMore)
            break;
        if (atEnd || pending.size() > kMaxPrologBytes) {
            prolog.status = XmlProlog::Status::Unsupported;
            break;
        }
        if (canceledNow())
            return canceledResult();
        readMore();
    }
    if (prolog.status == XmlProlog::Status::Unsupported)
        return startOver(0);

    const QByteArray head = pending.left(prolog.size);
    pending.remove(0, prolog.size);
    const QByteArray rootEnd = "</" + prolog.rootName + ">";
    // A piece that grows this far without a place to cut (one huge element,
    // or bytes after the root) goes to the single reader instead.
    const qsizetype maxPending = 8 * settings.pieceBytes + kReadBytes;

    PiecePool pool(workerCount(settings), cancel);
    const quint64 maxInFlight = 2 * quint64(workerCount(settings));
    XmltvParseResult result;
    qsizetype delivered = 0;
    bool startOverNeeded = false;
    bool canceled = false;

    // Hands the oldest parsed piece to the sink; false when there is none
    // (yet) or the parse must stop.
    const auto deliverNext = [&](bool wait) {
        PieceResult piece;
        if (!pool.takeNext(piece, wait))
            return false;
        if (piece.canceled) {
            canceled = true;
            return false;
        }
        if (piece.failed) {
            startOverNeeded = true;
            return false;
        }
        if (canceledNow()) {
            canceled = true; // nothing reaches the sink after a cancel
            return false;
        }
        result.skippedTimezoneLess += piece.skippedTimezoneLess;
        result.skippedUnparseable += piece.skippedUnparseable;
        result.skippedLongChannelId += piece.skippedLongChannelId;
        result.textsCut += piece.textsCut;
        delivered += piece.programmes.size();
        if (!piece.programmes.isEmpty())
            sink(std::move(piece.programmes));
        return true;
    };
    const auto stopped = [&] { return startOverNeeded || canceled; };
    const auto submit = [&](QByteArray &&document) {
        while (!stopped() && pool.inFlight() >= maxInFlight)
            deliverNext(true);
        if (!stopped())
            pool.submit(std::move(document));
    };

    XmlTopLevelScanner scanner;
    while (!stopped()) {
        scanner.scan(pending, settings.pieceBytes);
        if (!scanner.rootEnded() && scanner.lastBoundary() >= settings.pieceBytes) {
            const qsizetype cut = scanner.lastBoundary();
            QByteArray document;
            document.reserve(head.size() + cut + rootEnd.size());
            document.append(head).append(pending.constData(), cut).append(rootEnd);
            pending.remove(0, cut);
            scanner.dropFront(cut);
            submit(std::move(document));
            continue;
        }
        if (atEnd)
            break;
        if (pending.size() > maxPending) {
            startOverNeeded = true;
            break;
        }
        if (canceledNow()) {
            canceled = true;
            break;
        }
        readMore();
        if (readFailed) {
            // The single reader meets the same failure and reports it as the
            // document's.
            startOverNeeded = true;
            break;
        }
        while (!stopped() && deliverNext(false)) {
        }
    }
    if (!stopped()) {
        // The rest: the last children, the root's end tag and what follows it.
        submit(QByteArray(head + pending));
        pending = QByteArray();
    }
    while (!stopped() && deliverNext(true)) {
    }
    pool.stop();

    if (canceled || (!startOverNeeded && canceledNow()))
        return canceledResult();
    if (startOverNeeded)
        return startOver(delivered);
    return result;
}

} // namespace guide
