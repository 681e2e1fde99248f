#include "storage/GuideChannelSpans.h"

#include "storage/SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <limits>

namespace storage::guide_spans {

namespace {

const QString kTopIdKey = QStringLiteral("epg_spans_top_id");

// A statement on the raw handle that finalizes itself.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql)
    {
        if (db && sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement()
    {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

QString textColumn(sqlite3_stmt *stmt, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)) : QString();
}

// One programme row as the reads return it, with its id for the tie rule.
struct Candidate
{
    EpgProgrammeRow row;
    qint64 id = 0;
};

Candidate readCandidate(sqlite3_stmt *stmt)
{
    Candidate c;
    c.row.channelId = textColumn(stmt, 0);
    c.row.startUtc = sqlite3_column_int64(stmt, 1);
    if (sqlite3_column_type(stmt, 2) != SQLITE_NULL)
        c.row.stopUtc = sqlite3_column_int64(stmt, 2);
    c.row.title = textColumn(stmt, 3);
    if (sqlite3_column_type(stmt, 4) != SQLITE_NULL)
        c.row.description = textColumn(stmt, 4);
    c.id = sqlite3_column_int64(stmt, 5);
    return c;
}

// Whether `a` replaces `b` for its channel: a later start, or the same
// start and later in the order the plain statement lists programmes of one
// start (stop ascending with an open end first, then id).
bool replaces(const Candidate &a, const Candidate &b)
{
    if (a.row.startUtc != b.row.startUtc)
        return a.row.startUtc > b.row.startUtc;
    const qint64 aStop = a.row.stopUtc.value_or(std::numeric_limits<qint64>::min());
    const qint64 bStop = b.row.stopUtc.value_or(std::numeric_limits<qint64>::min());
    if (aStop != bStop)
        return aStop > bStop;
    return a.id > b.id;
}

std::optional<qint64> topProgrammeId(sqlite3 *db)
{
    Statement top(db, "SELECT MAX(id) FROM epg_programmes");
    if (!top.get() || sqlite3_step(top.get()) != SQLITE_ROW ||
        sqlite3_column_type(top.get(), 0) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int64(top.get(), 0);
}

std::optional<qint64> recordedTopId(sqlite3 *db)
{
    Statement recorded(db, "SELECT value FROM meta WHERE key = 'epg_spans_top_id'");
    if (!recorded.get() || sqlite3_step(recorded.get()) != SQLITE_ROW ||
        sqlite3_column_type(recorded.get(), 0) == SQLITE_NULL)
        return std::nullopt;
    bool ok = false;
    const qint64 id = textColumn(recorded.get(), 0).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

bool rebuild(const QSqlDatabase &db, QString *error)
{
    const QStringList statements = {
        QStringLiteral("DELETE FROM epg_channel_spans"),
        QStringLiteral("INSERT INTO epg_channel_spans (channel_id, longest_secs, open_start_utc) "
                       "SELECT channel_id, MAX(stop_utc - start_utc), "
                       "MIN(CASE WHEN stop_utc IS NULL THEN start_utc END) "
                       "FROM epg_programmes GROUP BY channel_id"),
        // A guide without programmes needs no key: both sides are absent.
        QStringLiteral("DELETE FROM meta WHERE key = '%1'").arg(kTopIdKey),
        QStringLiteral("INSERT INTO meta (key, value) SELECT '%1', MAX(id) FROM epg_programmes "
                       "WHERE EXISTS (SELECT 1 FROM epg_programmes)")
            .arg(kTopIdKey),
    };
    for (const QString &sql : statements) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool isCurrent(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle)
        return false;
    Statement table(handle, "SELECT 1 FROM epg_channel_spans LIMIT 1");
    if (!table.get())
        return false;
    return topProgrammeId(handle) == recordedTopId(handle);
}

std::optional<QHash<QString, EpgProgrammeRow>> currentProgrammes(const QSqlDatabase &db, qint64 nowUtc)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (!handle)
        return std::nullopt;
    const std::optional<qint64> top = topProgrammeId(handle);
    if (top != recordedTopId(handle))
        return std::nullopt;
    QHash<QString, EpgProgrammeRow> current;
    if (!top)
        return current; // no programmes at all

    // Per channel, the programmes with a stop that cover now and started
    // within the channel's longest programme before now (a covering one
    // cannot have started earlier), and the programmes without a stop that
    // started at the channel's latest such start not after now (looked for
    // only where the channel has one at all by now). The channel table drives
    // the join, so each channel costs one range of the (channel, start, stop)
    // index; title and description are read only for the rows that pass.
    Statement candidates(handle,
                         "SELECT p.channel_id, p.start_utc, p.stop_utc, p.title, p.description, p.id "
                         "FROM epg_channel_spans s CROSS JOIN epg_programmes p "
                         "ON p.channel_id = s.channel_id AND p.start_utc > ?1 - s.longest_secs "
                         "AND p.start_utc <= ?1 AND p.stop_utc > ?1 "
                         "UNION ALL "
                         "SELECT p.channel_id, p.start_utc, p.stop_utc, p.title, p.description, p.id "
                         "FROM epg_channel_spans s CROSS JOIN epg_programmes p "
                         "ON p.channel_id = s.channel_id AND p.stop_utc IS NULL AND p.start_utc = ("
                         "SELECT MAX(q.start_utc) FROM epg_programmes q WHERE q.channel_id = s.channel_id "
                         "AND q.stop_utc IS NULL AND q.start_utc <= ?1) "
                         "WHERE s.open_start_utc <= ?1");
    if (!candidates.get())
        return std::nullopt;
    sqlite3_bind_int64(candidates.get(), 1, nowUtc);
    QHash<QString, Candidate> best;
    best.reserve(10000);
    int rc;
    while ((rc = sqlite3_step(candidates.get())) == SQLITE_ROW) {
        Candidate c = readCandidate(candidates.get());
        auto it = best.find(c.row.channelId);
        if (it == best.end())
            best.insert(c.row.channelId, std::move(c));
        else if (replaces(c, *it))
            *it = std::move(c);
    }
    if (rc != SQLITE_DONE)
        return std::nullopt;

    // A programme without a stop lists before every programme of its start
    // that has one, covering now or not: where one was chosen, the last of
    // those (if any) is what the plain statement keeps.
    Statement finiteOfStart(
        handle, "SELECT channel_id, start_utc, stop_utc, title, description, id FROM epg_programmes "
                "WHERE channel_id = ?1 AND start_utc = ?2 AND stop_utc IS NOT NULL "
                "ORDER BY stop_utc DESC, id DESC LIMIT 1");
    current.reserve(best.size());
    for (auto it = best.begin(); it != best.end(); ++it) {
        if (!it->row.stopUtc) {
            if (!finiteOfStart.get())
                return std::nullopt;
            const QByteArray channel = it->row.channelId.toUtf8();
            sqlite3_reset(finiteOfStart.get());
            sqlite3_bind_text(finiteOfStart.get(), 1, channel.constData(), int(channel.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_int64(finiteOfStart.get(), 2, it->row.startUtc);
            const int step = sqlite3_step(finiteOfStart.get());
            if (step == SQLITE_ROW)
                *it = readCandidate(finiteOfStart.get());
            else if (step != SQLITE_DONE)
                return std::nullopt;
        }
        current.insert(it.key(), std::move(it->row));
    }
    return current;
}

} // namespace storage::guide_spans
