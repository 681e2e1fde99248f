#include "core/log/LogCategories.h"
#include "core/net/DownloadLimits.h"
#include "core/util/LogValue.h"
#include "session/guide/ChannelTally.h"
#include "session/guide/EpgWorker.h"
#include "session/guide/GuideBounds.h"
#include "session/guide/ProgrammeBuffer.h"
#include "session/guide/ProgrammePipe.h"
#include "session/guide/XmlRepairDevice.h"
#include "session/guide/XmltvParallelParser.h"
#include "session/guide/XmltvParser.h"
#include "storage/GuideStore.h"
#include "storage/SqliteFailures.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>

#include <array>
#include <functional>
#include <optional>
#include <thread>

namespace guide {

namespace {

// A parsed buffer goes to the writer once it holds this much; at most
// kQueuedBuffers of them wait, so the parse runs ahead of the writes by a
// few megabytes and the guide is never held whole.
constexpr qsizetype kHandOffBytes = 4 * ProgrammeBuffer::kBlockBytes;
constexpr std::size_t kQueuedBuffers = 8;

} // namespace

QString EpgWorker::storageFailureText(const QString &sqliteText)
{
    switch (storage::sqlite_failures::takeLast()) {
    case storage::SqliteFailure::DiskFull:
        return tr("The programme guide could not be saved: the disk is full. Free some space and it will "
                  "be fetched again.");
    case storage::SqliteFailure::CannotWrite:
        return tr("The programme guide could not be saved: the cache file cannot be written.");
    case storage::SqliteFailure::Damaged:
        return tr("The programme guide could not be saved: the cache file is damaged.");
    case storage::SqliteFailure::Busy:
        return tr("The programme guide could not be saved: the cache file was locked by other work. It will "
                  "be fetched again.");
    case storage::SqliteFailure::None:
    case storage::SqliteFailure::Other:
        break;
    }
    return sqliteText;
}

bool EpgWorker::finalizeReplaceTransaction(QIODevice &document, qint64 documentSize, const QByteArray &hash,
                                           const QString &signature, qint64 contentLength)
{
    qCDebug(lcEpg).noquote() << QStringLiteral("parsing xmltv body sizeKB=%1").arg(documentSize / 1024);
    QElapsedTimer parseTimer;
    parseTimer.start();

    // The new programmes are written while the document is still being read:
    // the parse runs on a thread of its own and hands its programmes over a
    // few blocks at a time. They go into a staging table beside the stored
    // guide, in short transactions that let the person's writes in between;
    // only once the whole document has read well does one transaction put
    // them in place of the stored programmes, so a document that is cut or
    // broken never replaces the guide the user has, which stays whole and
    // readable until then.
    qCDebug(lcEpg).noquote() << QStringLiteral("staging new programmes beside the stored guide");
    storage::GuideStore *store = m_store.get();
    // From here on, a failure SQLite reports on this thread is this import's.
    storage::sqlite_failures::takeLast();
    QString beginError = QStringLiteral("database not open");
    if (!store || !store->beginStaged(&beginError)) {
        qCCritical(lcEpg).noquote()
            << QStringLiteral("transaction begin failed error=%1").arg(util::logValue(beginError));
        const QString message = storageFailureText(beginError);
        finalizeFailure(message);
        emit failed(message);
        return false;
    }

    // The window of days kept reaches back to the oldest catch-up day the
    // playlist's channels offer; a catalogue that cannot be read offers none.
    qint64 catchUpDays = 0;
    {
        QString catchUpError;
        if (!store->longestCatchUpDays(&catchUpDays, &catchUpError))
            qCWarning(lcEpg).noquote()
                << QStringLiteral("catch-up days not read error=%1").arg(util::logValue(catchUpError));
    }
    GuideBounds bounds(QDateTime::currentSecsSinceEpoch(), catchUpDays, guideProgrammeTotal());
    qCDebug(lcEpg).noquote()
        << QStringLiteral("keeping programmes from=%1 to=%2 total=%3")
               .arg(QDateTime::fromSecsSinceEpoch(bounds.fromUtc(), Qt::UTC).toString(Qt::ISODate),
                    QDateTime::fromSecsSinceEpoch(bounds.toUtc(), Qt::UTC).toString(Qt::ISODate))
               .arg(bounds.maxProgrammes());

    const auto failInside = [&](const QString &raw) {
        const QString message = storageFailureText(raw);
        store->rollback();
        finalizeFailure(message);
        emit failed(message);
        return false;
    };

    ProgrammePipe pipe(kQueuedBuffers);
    const std::shared_ptr<std::atomic_bool> flag = m_cancelFlag;
    const CancelPredicate cancel = [flag, &pipe]() { return (flag && flag->load()) || pipe.isAbandoned(); };
    // Read through the repair: a stray byte or a bare "&" costs one character,
    // not the guide. A parse that must start over reads the document file
    // again through a new repair.
    const qint64 maxTokenBytes = net::downloadLimits(net::DownloadKind::Guide).maxTextTokenBytes;
    std::optional<XmlRepairDevice> repaired;
    repaired.emplace(document, maxTokenBytes);
    const DocumentRestart restart = [&document, &repaired, maxTokenBytes]() -> QIODevice * {
        if (!document.seek(0))
            return nullptr;
        repaired.emplace(document, maxTokenBytes);
        return &*repaired;
    };
    XmltvParseResult parsed;
    std::thread parser([&] {
        ParallelParseSettings settings;
        settings.handOffBytes = kHandOffBytes;
        parsed = parseXmltvParallel(
            *repaired, restart, cancel, [&pipe](ProgrammeBuffer &&buffer) { pipe.push(std::move(buffer)); },
            settings);
        pipe.close();
    });
    // Every way out of here stops the parse first: nothing of it outlives
    // this call.
    const auto stopParser = [&pipe, &parser] {
        pipe.abandon();
        if (parser.joinable())
            parser.join();
    };
    struct ParserGuard
    {
        std::function<void()> stop;
        ~ParserGuard() { stop(); }
    } parserGuard{stopParser};

    // The channels of the guide, kept with it so the settings page never
    // counts the programme table on the GUI thread; to a bound, past which
    // the programmes of further channels are skipped.
    ChannelTally channels;
    int done = 0;
    int total = -1; // known once the parse has ended
    const auto abortOnCancel = [&] {
        qCInfo(lcEpg).noquote() << QStringLiteral(
                                       "cancel requested during insert done=%1 total=%2 rolling back")
                                       .arg(done)
                                       .arg(total >= 0 ? total : int(pipe.pushedCount()));
        stopParser();
        store->rollback();
        restoreStatusAfterAbort();
        emit canceled();
        return false;
    };
    // Writes one handed-over buffer; false after a cancel or a failure, both
    // already reported. The programmes go to the store a few dozen at a
    // time, which writes them several to a statement. A programme outside
    // the window is skipped before it is stored; once the total is reached,
    // nothing more is stored and the rest of the buffer is left.
    const auto write = [&](const ProgrammeBuffer &buffer, bool &ok) {
        ProgrammeBuffer::Reader reader(buffer);
        std::array<storage::ProgrammeBytes, 4 * storage::GuideStore::kRowsPerStatement> rows;
        while (true) {
            qsizetype count = 0;
            while (count < qsizetype(rows.size()) && reader.next(rows[size_t(count)]))
                ++count;
            if (count == 0)
                break;
            qsizetype kept = 0;
            for (qsizetype i = 0; i < count; ++i) {
                const storage::ProgrammeBytes &row = rows[size_t(i)];
                if (!bounds.inWindow(row.startUtc, row.stopUtc) ||
                    !channels.admit(QByteArrayView(row.channelId, row.channelIdSize)))
                    continue;
                if (!bounds.take()) {
                    count = i;
                    break;
                }
                rows[size_t(kept++)] = row;
            }
            if (isCanceled()) {
                ok = abortOnCancel();
                return;
            }
            QString error;
            qsizetype failedAt = 0;
            if (!store->insertProgrammes(rows.data(), kept, &failedAt, &error)) {
                qCCritical(lcEpg).noquote()
                    << QStringLiteral("insert failed row=%1 error=%2")
                           .arg(QString::number(done + failedAt), util::logValue(error));
                stopParser();
                ok = failInside(error);
                return;
            }
            const int before = done;
            done += int(count);
            if (total >= 0) {
                for (int step = (before / 5000 + 1) * 5000; step <= done; step += 5000)
                    emit saveProgress(step, total);
            }
            if (count < qsizetype(rows.size()) || bounds.totalReached())
                break;
        }
        ok = true;
    };

    // Once the total is reached the parse is stopped: the rest of the
    // document is not read, and what it holds is no part of the outcome.
    const auto stopAtTotal =
        [&] {
            stopParser();
            qCWarning(lcEpg).noquote()
                << QStringLiteral(
                       "guide larger than the total kept: stored programmes=%1, the rest is not stored")
                       .arg(bounds.kept());
        };

    // While the parse runs: every buffer it hands over.
    ProgrammeBuffer buffer;
    while (!pipe.isClosed() && pipe.pop(buffer)) {
        bool ok = true;
        write(buffer, ok);
        if (!ok)
            return false;
        buffer.clear();
        if (bounds.totalReached()) {
            stopAtTotal();
            break;
        }
        // The wait for the next buffer (the parse of the next programmes)
        // holds no lock: a write of the person goes in meanwhile.
        QString error;
        if (!store->endStep(&error)) {
            qCCritical(lcEpg).noquote()
                << QStringLiteral("step commit failed error=%1").arg(util::logValue(error));
            stopParser();
            return failInside(error);
        }
    }
    if (parser.joinable())
        parser.join();
    const bool stoppedAtTotal = bounds.totalReached();
    if (stoppedAtTotal) {
        // The stop abandoned the parse: no cancel and no fault of the document.
        parsed.canceled = false;
        parsed.xmlError.clear();
    }

    if (!stoppedAtTotal && !repaired->error().isEmpty())
        parsed.xmlError = repaired->error(); // the reader only saw the document end early
    if (repaired->repair().bytesReplaced() > 0 || repaired->repair().ampersandsEscaped() > 0) {
        qCInfo(lcEpg).noquote() << QStringLiteral(
                                       "guide repaired bytesReadAsWindows1252=%1 bareAmpersands=%2")
                                       .arg(repaired->repair().bytesReplaced())
                                       .arg(repaired->repair().ampersandsEscaped());
    }
    const int parsedCount = parsed.canceled ? 0 : stoppedAtTotal ? done : int(pipe.pushedCount());
    qCInfo(lcEpg).noquote()
        << QStringLiteral("parsed programmes=%1 elapsed=%2 ms").arg(parsedCount).arg(parseTimer.elapsed());
    if (parsedCount == 0 && documentSize > 0)
        qCWarning(lcEpg).noquote() << QStringLiteral("parsed 0 programmes size=%1").arg(documentSize);
    if (parsed.skippedTimezoneLess > 0) {
        qCWarning(lcEpg).noquote() << QStringLiteral(
                                          "skipped programmes with timezone-less timestamps count=%1")
                                          .arg(parsed.skippedTimezoneLess);
    }
    if (parsed.skippedUnparseable > 0) {
        qCWarning(lcEpg).noquote() << QStringLiteral(
                                          "skipped programmes with unparseable timestamps count=%1")
                                          .arg(parsed.skippedUnparseable);
    }
    if (parsed.skippedLongChannelId > 0) {
        qCWarning(lcEpg).noquote() << QStringLiteral("skipped programmes with overlong channel ids count=%1")
                                          .arg(parsed.skippedLongChannelId);
    }
    if (parsed.textsCut > 0) {
        qCWarning(lcEpg).noquote()
            << QStringLiteral("cut overlong programme titles and descriptions count=%1").arg(parsed.textsCut);
    }
    if (parsed.canceled || isCanceled()) {
        qCInfo(lcEpg).noquote() << QStringLiteral("cancel requested right after parsing, rolling back");
        store->rollback();
        restoreStatusAfterAbort();
        emit canceled();
        return false;
    }

    // A document that is cut, malformed or holds no programme (an error page
    // delivered with status 200, a guide still being written on the server)
    // must never replace the guide the user has.
    if (!parsed.xmlError.isEmpty()) {
        store->rollback();
        // A repair that gave up says why in a sentence of its own.
        const QString message =
            !repaired->error().isEmpty()
                ? repaired->error()
                : QStringLiteral("Program guide is not readable XMLTV: %1").arg(parsed.xmlError);
        qCWarning(lcEpg).noquote() << QStringLiteral("guide rejected error=%1 programmes=%2")
                                          .arg(util::logValue(parsed.xmlError), QString::number(parsedCount));
        rememberRejectedDocument(hash, message);
        finalizeFailure(message);
        emit failed(message);
        return false;
    }
    if (parsedCount == 0) {
        store->rollback();
        const QString message = QStringLiteral("Program guide contains no programmes.");
        qCWarning(lcEpg).noquote()
            << QStringLiteral("guide rejected, no programmes size=%1").arg(documentSize);
        rememberRejectedDocument(hash, message);
        finalizeFailure(message);
        emit failed(message);
        return false;
    }

    // The count is known now: the progress of the rows already written, then
    // of the rest.
    total = parsedCount;
    qCDebug(lcEpg).noquote() << QStringLiteral("inserting programmes count=%1").arg(total);
    emit saveProgress(0, total);
    for (int step = 5000; step <= done; step += 5000)
        emit saveProgress(step, total);
    while (!bounds.totalReached() && pipe.pop(buffer)) {
        bool ok = true;
        write(buffer, ok);
        if (!ok)
            return false;
        buffer.clear();
    }
    if (bounds.totalReached() && !stoppedAtTotal)
        stopAtTotal();
    emit saveProgress(total, total);
    if (!bounds.totalReached() && done != total)
        return failInside(QStringLiteral("Program guide was not written whole."));
    if (bounds.outsideWindow() > 0) {
        qCInfo(lcEpg).noquote()
            << QStringLiteral("skipped programmes outside the days kept count=%1 from=%2 "
                              "to=%3")
                   .arg(bounds.outsideWindow())
                   .arg(QDateTime::fromSecsSinceEpoch(bounds.fromUtc(), Qt::UTC).toString(Qt::ISODate),
                        QDateTime::fromSecsSinceEpoch(bounds.toUtc(), Qt::UTC).toString(Qt::ISODate));
    }
    if (channels.refusedProgrammes() > channels.programmesPastChannelBound()) {
        qCWarning(lcEpg).noquote() << QStringLiteral("skipped programmes past the bound of channels count=%1 "
                                                     "channels=%2")
                                          .arg(channels.refusedProgrammes() -
                                               channels.programmesPastChannelBound())
                                          .arg(channels.count());
    }
    if (channels.programmesPastChannelBound() > 0) {
        qCWarning(lcEpg).noquote() << QStringLiteral(
                                          "skipped programmes past the bound of one channel count=%1 "
                                          "bound=%2")
                                          .arg(channels.programmesPastChannelBound())
                                          .arg(guide::ChannelTally::kMaxProgrammesPerChannel);
    }

    // One transaction from here to the commit: the staged programmes take the
    // stored ones' place with their indexes, the on-air tables and the
    // guide's keys follow.
    {
        QString error;
        if (!store->swapStaged(&error)) {
            qCCritical(lcEpg).noquote()
                << QStringLiteral("guide swap failed error=%1").arg(util::logValue(error));
            return failInside(error);
        }
    }

    // The tables the read of what is on air on every channel relies on;
    // without them that read takes the slower plain statement.
    {
        QString onAirError;
        if (!store->rebuildOnAir(&onAirError))
            qCWarning(lcEpg).noquote()
                << QStringLiteral("on-air slots not rebuilt error=%1").arg(util::logValue(onAirError));
    }

    if (isCanceled()) {
        qCInfo(lcEpg).noquote() << QStringLiteral("cancel requested just before commit, rolling back");
        store->rollback();
        restoreStatusAfterAbort();
        emit canceled();
        return false;
    }

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QList<QPair<QString, QString>> keys = {
        {QStringLiteral("epg_content_hash"), QString::fromLatin1(hash)},
        {QStringLiteral("epg_content_length"), QString::number(contentLength)},
        {QStringLiteral("epg_last_updated_at"), QString::number(now)},
        {QStringLiteral("epg_source_signature"), signature},
        {QStringLiteral("epg_status"), QStringLiteral("complete")},
        {QStringLiteral("epg_last_error"), QString()},
        {QStringLiteral("epg_failure_count"), QString()},
        {QStringLiteral("epg_last_failed_at"), QString()},
        {QStringLiteral("epg_rejected_hash"), QString()},
        {QStringLiteral("epg_rejected_error"), QString()},
        {QStringLiteral("epg_programme_count"), QString::number(bounds.kept())},
        // The person is told the guide was cut at the total.
        {QStringLiteral("epg_cut_at_total"),
         bounds.totalReached() ? QString::number(bounds.maxProgrammes()) : QString()},
        {QStringLiteral("epg_channel_count"), QString::number(channels.count())},
    };
    for (const auto &kv : keys) {
        if (!writeMetaValue(kv.first, kv.second))
            return failInside(QStringLiteral("Meta write failed."));
    }

    qCDebug(lcEpg).noquote() << QStringLiteral("committing transaction");
    QString commitError;
    if (!store->commit(&commitError)) {
        const QString error = commitError;
        qCCritical(lcEpg).noquote() << QStringLiteral("commit failed error=%1").arg(util::logValue(error));
        const QString message = storageFailureText(error);
        // Ends a transaction SQLite may have left open, so the next import can begin one.
        store->rollback();
        finalizeFailure(message);
        emit failed(message);
        return false;
    }
    qCInfo(lcEpg).noquote() << QStringLiteral("program guide saved programmes=%1").arg(bounds.kept());
    return true;
}

} // namespace guide
