#include "storage/GuideOnAir.h"

#include "storage/RawStatement.h"
#include "storage/ReadTransaction.h"
#include "storage/ScopedTransaction.h"
#include "storage/SqliteStatement.h"

#include <QSet>
#include <QSqlDatabase>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace storage::guide_on_air {

namespace {

// One programme in a slot blob: start relative to the slot's start, length
// in seconds, programme id.
struct SlotEntry
{
    qint64 startOffset = 0;
    qint64 length = 0;
    qint64 id = 0;
};

// A slot blob lists its programmes by start, each as three base-128 varints:
// the start's distance from the previous start (from the slot's start for the
// first; zig-zag signed), the length, and the id's distance from the previous
// id (zig-zag signed). Programmes of one channel follow each other by a few
// minutes and were written one after the other, so an entry takes about five
// bytes.
void appendVarint(QByteArray &out, quint64 value)
{
    while (value >= 0x80) {
        out.append(char(0x80 | (value & 0x7f)));
        value >>= 7;
    }
    out.append(char(value));
}

quint64 zigzag(qint64 value)
{
    return (quint64(value) << 1) ^ quint64(value >> 63);
}

qint64 unzigzag(quint64 value)
{
    return qint64(value >> 1) ^ -qint64(value & 1);
}

// Reads one varint; false when the blob ends inside it.
bool readVarint(const uchar *&at, const uchar *end, quint64 &value)
{
    value = 0;
    for (int shift = 0; at < end && shift < 64; shift += 7) {
        const uchar byte = *at++;
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

class SlotWriter
{
public:
    void append(QByteArray &blob, const SlotEntry &entry)
    {
        if (blob.isEmpty())
            m_lastStart = m_lastId = 0;
        appendVarint(blob, zigzag(entry.startOffset - m_lastStart));
        appendVarint(blob, quint64(entry.length));
        appendVarint(blob, zigzag(entry.id - m_lastId));
        m_lastStart = entry.startOffset;
        m_lastId = entry.id;
    }

private:
    qint64 m_lastStart = 0;
    qint64 m_lastId = 0;
};

class SlotReader
{
public:
    SlotReader(const void *data, int size)
        : m_at(static_cast<const uchar *>(data))
        , m_end(m_at + (size > 0 ? size : 0))
    {}
    bool next(SlotEntry &entry)
    {
        quint64 start = 0, length = 0, id = 0;
        if (m_at >= m_end || !readVarint(m_at, m_end, start) || !readVarint(m_at, m_end, length) ||
            !readVarint(m_at, m_end, id))
            return false;
        m_lastStart += unzigzag(start);
        m_lastId += unzigzag(id);
        entry = {m_lastStart, qint64(length), m_lastId};
        return true;
    }

private:
    const uchar *m_at;
    const uchar *m_end;
    qint64 m_lastStart = 0;
    qint64 m_lastId = 0;
};

qint64 slotOf(qint64 utc)
{
    // Floor division: a time before the epoch still falls in the slot below it.
    return utc / kSlotSecs - (utc % kSlotSecs < 0 ? 1 : 0);
}

bool execAll(sqlite3 *db, const char *sql, QString *error)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

bool failWith(sqlite3 *db, QString *error)
{
    if (error)
        *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("no SQLite connection");
    return false;
}

QString textColumn(sqlite3_stmt *stmt, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)) : QString();
}

EpgProgrammeRow readProgramme(sqlite3_stmt *stmt)
{
    EpgProgrammeRow row;
    row.channelId = textColumn(stmt, 0);
    row.startUtc = sqlite3_column_int64(stmt, 1);
    if (sqlite3_column_type(stmt, 2) != SQLITE_NULL)
        row.stopUtc = sqlite3_column_int64(stmt, 2);
    row.title = textColumn(stmt, 3);
    if (sqlite3_column_type(stmt, 4) != SQLITE_NULL)
        row.description = textColumn(stmt, 4);
    return row;
}

std::optional<qint64> topProgrammeId(sqlite3 *db)
{
    RawStatement top(db, "SELECT MAX(id) FROM epg_programmes");
    if (!top.get() || sqlite3_step(top.get()) != SQLITE_ROW ||
        sqlite3_column_type(top.get(), 0) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int64(top.get(), 0);
}

std::optional<qint64> recordedTopId(sqlite3 *db)
{
    RawStatement recorded(db, "SELECT value FROM meta WHERE key = 'epg_on_air_top_id'");
    if (!recorded.get() || sqlite3_step(recorded.get()) != SQLITE_ROW ||
        sqlite3_column_type(recorded.get(), 0) == SQLITE_NULL)
        return std::nullopt;
    bool ok = false;
    const qint64 id = textColumn(recorded.get(), 0).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// The slots of one channel as its programmes are read in start order, and
// the earliest start the channel's own statement must answer from.
struct ChannelSlots
{
    std::map<qint64, std::pair<QByteArray, SlotWriter>> blobs;
    std::optional<qint64> exactFrom;

    void add(qint64 start, std::optional<qint64> stop, qint64 id)
    {
        if (stop && *stop <= start)
            return; // never on air, and never chosen over a programme that is
        // The difference of two times as an unsigned number: it cannot overflow.
        if (!stop || quint64(*stop) - quint64(start) > quint64(kLongestSlotted)) {
            exactFrom = exactFrom ? std::min(*exactFrom, start) : start;
            return;
        }
        for (qint64 slot = slotOf(start); slot <= slotOf(*stop - 1); ++slot) {
            const qint64 slotStart = slot * kSlotSecs;
            auto &[blob, writer] = blobs[slot];
            writer.append(blob, {start - slotStart, *stop - start, id});
        }
    }
};

// The rows of whole channels read since the last write, in the order of the
// channels' keys, and what they take.
struct Batch
{
    struct SlotRow
    {
        qint64 slot;
        std::size_t channel; // index in `channels`
        QByteArray entries;
    };
    std::vector<QByteArray> channels;
    std::vector<std::optional<qint64>> exactFrom; // by channel
    std::vector<SlotRow> slotRows;
    qsizetype bytes = 0;

    void add(QByteArray channel, ChannelSlots &slotted)
    {
        bytes += channel.size() + kRowOverheadBytes;
        for (auto &[slot, written] : slotted.blobs) {
            bytes += written.first.capacity() + kRowOverheadBytes;
            slotRows.push_back({slot, channels.size(), std::move(written.first)});
        }
        channels.push_back(std::move(channel));
        exactFrom.push_back(slotted.exactFrom);
    }
    // What a row costs besides its bytes: its entry here, the blob's header
    // and the map node it was built in.
    static constexpr qsizetype kRowOverheadBytes = 96;
};

// Reads the programmes of whole channels, from the first channel after
// `after` (from the first of all without it), into `batch` until it holds
// kBatchBytes; `done` once the table is read to its end.
bool readChannels(sqlite3 *db, const Tables &tables, const std::optional<QByteArray> &after, Batch &batch,
                  bool &done, QString *error)
{
    // The programme index (channel, start, stop) carries the id too, so this
    // reads the index alone, channel by channel in start order.
    RawStatement programmes(db, "SELECT channel_id, start_utc, stop_utc, id FROM \"" + tables.programmeTable +
                                    (after ? "\" WHERE channel_id > ?1" : "\"") +
                                    " ORDER BY channel_id, start_utc, stop_utc, id");
    if (!programmes.get())
        return failWith(db, error);
    sqlite3_stmt *row = programmes.get();
    if (after)
        sqlite3_bind_text(row, 1, after->constData(), int(after->size()), SQLITE_STATIC);
    std::optional<QByteArray> channel;
    ChannelSlots slotted;
    int rc;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        const QByteArrayView bytes(static_cast<const char *>(sqlite3_column_blob(row, 0)),
                                   sqlite3_column_bytes(row, 0));
        if (!channel || bytes != QByteArrayView(*channel)) {
            if (channel) {
                batch.add(std::move(*channel), slotted);
                slotted = ChannelSlots();
                if (batch.bytes >= kBatchBytes) {
                    done = false; // the next read starts with this channel
                    return true;
                }
            }
            channel = bytes.toByteArray();
        }
        std::optional<qint64> stop;
        if (sqlite3_column_type(row, 2) != SQLITE_NULL)
            stop = sqlite3_column_int64(row, 2);
        slotted.add(sqlite3_column_int64(row, 1), stop, sqlite3_column_int64(row, 3));
    }
    if (rc != SQLITE_DONE)
        return failWith(db, error);
    if (channel)
        batch.add(std::move(*channel), slotted);
    done = true;
    return true;
}

// Writes the rows of `batch`, each table's in the order of its keys.
bool writeBatch(sqlite3 *db, const Tables &tables, Batch &batch, ScopedTransaction *steps, QString *error)
{
    // A row written, and the next short transaction when this one is due.
    const auto written = [&](sqlite3_stmt *statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE)
            return failWith(db, error);
        if (steps && !steps->stepIfDue()) {
            if (error)
                *error = steps->error();
            return false;
        }
        return true;
    };
    {
        RawStatement exact(db, "INSERT INTO \"" + tables.exactTable +
                                   "\" (channel_id, exact_from_utc) VALUES (?1, ?2)");
        if (!exact.get())
            return failWith(db, error);
        for (std::size_t i = 0; i < batch.channels.size(); ++i) {
            if (!batch.exactFrom[i])
                continue;
            const QByteArray &channel = batch.channels[i];
            sqlite3_bind_text(exact.get(), 1, channel.constData(), int(channel.size()), SQLITE_STATIC);
            sqlite3_bind_int64(exact.get(), 2, *batch.exactFrom[i]);
            if (!written(exact.get()))
                return false;
        }
    }
    // The channels were read in the order of their keys; a slot's rows of
    // the batch follow each other in the table.
    std::sort(batch.slotRows.begin(), batch.slotRows.end(), [](const auto &a, const auto &b) {
        return a.slot != b.slot ? a.slot < b.slot : a.channel < b.channel;
    });
    RawStatement insert(db, "INSERT INTO \"" + tables.slotTable +
                                "\" (slot, channel_id, entries) VALUES (?1, ?2, ?3)");
    if (!insert.get())
        return failWith(db, error);
    for (const Batch::SlotRow &row : batch.slotRows) {
        const QByteArray &channel = batch.channels[row.channel];
        sqlite3_bind_int64(insert.get(), 1, row.slot);
        sqlite3_bind_text(insert.get(), 2, channel.constData(), int(channel.size()), SQLITE_STATIC);
        sqlite3_bind_blob(insert.get(), 3, row.entries.constData(), int(row.entries.size()), SQLITE_STATIC);
        if (!written(insert.get()))
            return false;
    }
    return true;
}

} // namespace

const QStringList &createStatements()
{
    static const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS epg_on_air_slots (slot INTEGER NOT NULL, "
                       "channel_id TEXT NOT NULL, entries BLOB NOT NULL, PRIMARY KEY (slot, channel_id)) "
                       "WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS epg_on_air_exact (channel_id TEXT NOT NULL PRIMARY KEY, "
                       "exact_from_utc INTEGER NOT NULL) WITHOUT ROWID"),
    };
    return statements;
}

bool clear(const QSqlDatabase &db, QString *error)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle)
        return failWith(handle, error);
    return execAll(handle,
                   "DELETE FROM epg_on_air_slots; DELETE FROM epg_on_air_exact; "
                   "DELETE FROM meta WHERE key = 'epg_on_air_top_id';",
                   error);
}

bool writeRows(const QSqlDatabase &db, const Tables &tables, ScopedTransaction *steps, QString *error)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle)
        return failWith(handle, error);
    // The read outside the steps' transactions: what it read is written in
    // one begun after it, so the write starts from the file as it is now.
    const auto failedStep = [steps, error] {
        if (error)
            *error = steps->error();
        return false;
    };
    std::optional<QByteArray> after;
    for (bool done = false; !done;) {
        Batch batch;
        if (steps && !steps->commit())
            return failedStep();
        const bool read = readChannels(handle, tables, after, batch, done, error);
        if (steps) {
            steps->letWritesIn();
            if (!steps->begin())
                return failedStep();
        }
        if (!read)
            return false;
        if (batch.channels.empty())
            break;
        if (!writeBatch(handle, tables, batch, steps, error))
            return false;
        after = std::move(batch.channels.back());
    }
    return true;
}

bool markCurrent(const QSqlDatabase &db, QString *error)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle)
        return failWith(handle, error);
    // A guide without programmes needs no marker: both sides are absent.
    return execAll(handle,
                   "DELETE FROM meta WHERE key = 'epg_on_air_top_id'; "
                   "INSERT INTO meta (key, value) SELECT 'epg_on_air_top_id', MAX(id) FROM epg_programmes "
                   "WHERE EXISTS (SELECT 1 FROM epg_programmes)",
                   error);
}

bool rebuild(const QSqlDatabase &db, QString *error)
{
    return clear(db, error) && writeRows(db, Tables{}, nullptr, error) && markCurrent(db, error);
}

bool isCurrent(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle)
        return false;
    RawStatement table(handle, "SELECT 1 FROM epg_on_air_slots LIMIT 1");
    if (!table.get())
        return false;
    return topProgrammeId(handle) == recordedTopId(handle);
}

std::optional<QHash<QString, EpgProgrammeRow>> currentProgrammes(const QSqlDatabase &db, qint64 nowUtc,
                                                                 ReadCache *cache)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle)
        return std::nullopt;
    const ReadTransaction snapshot(handle); // one state of the file, one read lock
    const std::optional<qint64> top = topProgrammeId(handle);
    if (top != recordedTopId(handle))
        return std::nullopt;
    if (!top) {
        if (cache)
            *cache = ReadCache();
        return QHash<QString, EpgProgrammeRow>(); // no programmes at all
    }
    if (cache && cache->topId != top)
        *cache = ReadCache(); // another guide: nothing kept applies

    // Channels whose programmes without a stop (or very long ones) may be on
    // air: each answered by its own statement below, never from the slots.
    QSet<QByteArray> exactChannels;
    {
        RawStatement exact(handle, "SELECT channel_id FROM epg_on_air_exact WHERE exact_from_utc <= ?1");
        if (!exact.get())
            return std::nullopt;
        sqlite3_bind_int64(exact.get(), 1, nowUtc);
        int rc;
        while ((rc = sqlite3_step(exact.get())) == SQLITE_ROW) {
            exactChannels.insert(QByteArray(static_cast<const char *>(sqlite3_column_blob(exact.get(), 0)),
                                            sqlite3_column_bytes(exact.get(), 0)));
        }
        if (rc != SQLITE_DONE)
            return std::nullopt;
    }

    // Per channel of the slot holding now: among the programmes that cover
    // now, the latest start; of that start, the latest stop, then the latest
    // written. Every programme of the slot has a stop, and a programme of that
    // start that does not cover now ends before the chosen one does.
    const qint64 slot = slotOf(nowUtc);
    const qint64 offset = nowUtc - slot * kSlotSecs;
    std::vector<qint64> chosenIds;
    {
        RawStatement slotRows(handle, "SELECT channel_id, entries FROM epg_on_air_slots WHERE slot = ?1");
        if (!slotRows.get())
            return std::nullopt;
        sqlite3_bind_int64(slotRows.get(), 1, slot);
        chosenIds.reserve(cache && !cache->chosenIds.empty() ? cache->chosenIds.size() + 64 : 4096);
        int rc;
        while ((rc = sqlite3_step(slotRows.get())) == SQLITE_ROW) {
            if (!exactChannels.isEmpty()) {
                const QByteArray channel(static_cast<const char *>(sqlite3_column_blob(slotRows.get(), 0)),
                                         sqlite3_column_bytes(slotRows.get(), 0));
                if (exactChannels.contains(channel))
                    continue;
            }
            SlotReader entries(sqlite3_column_blob(slotRows.get(), 1),
                               sqlite3_column_bytes(slotRows.get(), 1));
            std::optional<SlotEntry> best;
            SlotEntry e;
            while (entries.next(e)) {
                if (e.startOffset > offset)
                    break; // ordered by start
                if (e.startOffset + e.length <= offset)
                    continue;
                if (!best || e.startOffset > best->startOffset ||
                    (e.startOffset == best->startOffset &&
                     (e.length > best->length || (e.length == best->length && e.id > best->id))))
                    best = e;
            }
            if (best)
                chosenIds.push_back(best->id);
        }
        if (rc != SQLITE_DONE)
            return std::nullopt;
    }
    std::sort(chosenIds.begin(), chosenIds.end());

    QHash<QString, EpgProgrammeRow> current;
    if (cache && cache->chosenIds == chosenIds) {
        current = cache->slotAnswer; // the same programmes as last time
    } else {
        // The chosen rows, read by id in id order (rows of one import lie in
        // id order in the file); rows kept from the last answer are not read
        // again: a programme row never changes once written.
        RawStatement byId(handle,
                          "SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
                          "WHERE id = ?1");
        if (!byId.get())
            return std::nullopt;
        QHash<qint64, EpgProgrammeRow> rowsById;
        rowsById.reserve(qsizetype(chosenIds.size()));
        current.reserve(qsizetype(chosenIds.size()));
        for (const qint64 id : chosenIds) {
            EpgProgrammeRow row;
            const auto kept =
                cache ? cache->rowsById.constFind(id) : QHash<qint64, EpgProgrammeRow>::const_iterator();
            if (cache && kept != cache->rowsById.cend()) {
                row = *kept;
            } else {
                sqlite3_bind_int64(byId.get(), 1, id);
                const int rc = sqlite3_step(byId.get());
                if (rc != SQLITE_ROW)
                    return std::nullopt; // the tables name a programme that is gone
                row = readProgramme(byId.get());
                sqlite3_reset(byId.get());
            }
            current.insert(row.channelId, row);
            if (cache)
                rowsById.insert(id, std::move(row));
        }
        if (cache) {
            cache->topId = top;
            cache->chosenIds = std::move(chosenIds);
            cache->rowsById = std::move(rowsById);
            cache->slotAnswer = current;
        }
    }

    // The plain statement's choice, one channel at a time: of the latest
    // start that covers now, every programme of that start listed by stop
    // (an open end first), then by id, the last.
    if (!exactChannels.isEmpty()) {
        RawStatement exact(
            handle, "SELECT channel_id, start_utc, stop_utc, title, description FROM epg_programmes "
                    "WHERE channel_id = ?1 AND start_utc = (SELECT MAX(start_utc) FROM epg_programmes "
                    "WHERE channel_id = ?1 AND start_utc <= ?2 AND (stop_utc IS NULL OR stop_utc > ?2)) "
                    "ORDER BY stop_utc IS NULL, stop_utc DESC, id DESC LIMIT 1");
        if (!exact.get())
            return std::nullopt;
        for (const QByteArray &channel : std::as_const(exactChannels)) {
            sqlite3_bind_text(exact.get(), 1, channel.constData(), int(channel.size()), SQLITE_STATIC);
            sqlite3_bind_int64(exact.get(), 2, nowUtc);
            const int rc = sqlite3_step(exact.get());
            if (rc == SQLITE_ROW) {
                EpgProgrammeRow row = readProgramme(exact.get());
                const QString key = row.channelId;
                current.insert(key, std::move(row));
            } else if (rc != SQLITE_DONE) {
                return std::nullopt;
            }
            sqlite3_reset(exact.get());
        }
    }
    return current;
}

} // namespace storage::guide_on_air
