#include "storage/XtreamInPlaceChange.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/SqliteStatement.h"
#include "storage/SyncWorker.h"
#include "storage/XtreamStoreCommit.h"
#include "storage/XtreamStoreKind.h"

#include <QSet>
#include <QSqlDatabase>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace storage::xtreamstore {

namespace {

// Rows written between two looks at the cancel flag.
constexpr int kCancelCheckRows = 256;

// A stored category link: xtream id and category id.
using Link = std::pair<int, int>;

// What the change is applied to: the kind's stored links, sorted, and its
// stored ids below 1 (which the identity map leaves out).
struct StoredState
{
    std::vector<Link> links;
    QList<int> nonPositiveIds;
};

// The incoming ids; those below 1 are kept apart, as the identity map of the
// incoming list leaves them out too.
class IncomingIds
{
public:
    template <typename Row>
    IncomingIds(const QList<Row> &rows, const QHash<int, QString> &after)
        : m_after(after)
    {
        for (const Row &row : rows) {
            if (keyOf(row) < 1)
                m_nonPositive.insert(keyOf(row));
        }
    }
    bool contains(int id) const { return id < 1 ? m_nonPositive.contains(id) : m_after.contains(id); }

private:
    const QHash<int, QString> &m_after;
    QSet<int> m_nonPositive;
};

// Logs a failure of the in-place path; false (the store's transaction is
// rolled back as it ends).
bool failApplying(const QString &message)
{
    qCCritical(lcDatabase()).noquote() << message;
    return false;
}

// Runs a read of two integer columns with an optional text parameter and
// hands each pair to `take`; false (with the error text) when it fails.
template <typename Take>
bool readIntPairs(const QSqlDatabase &db, const QString &sql, const QString &param, Take take, QString *error)
{
    SqliteStatement read(db, sql);
    if (!param.isNull())
        read.add(param);
    while (read.next())
        take(read.intAt(0), read.intAt(1));
    *error = read.lastError();
    return error->isEmpty();
}

bool readStoredState(const QSqlDatabase &db, const StoreKind &kind, StoredState *stored)
{
    QString error;
    const QString linkSql = QStringLiteral("SELECT xtream_id, category_id FROM content_categories "
                                           "WHERE type = ?1 ORDER BY xtream_id, category_id");
    const QString lowIdSql =
        QStringLiteral("SELECT %1, 0 FROM %2 WHERE %1 < 1").arg(text(kind.idColumn), text(kind.table));
    if (!readIntPairs(
            db, linkSql, text(kind.linkType),
            [stored](int id, int category) { stored->links.emplace_back(id, category); }, &error) ||
        !readIntPairs(
            db, lowIdSql, QString(), [stored](int id, int) { stored->nonPositiveIds << id; }, &error)) {
        qCWarning(lcDatabase()).noquote() << QStringLiteral("link read failed type=%1 error=%2")
                                                 .arg(text(kind.typeWord), util::logValue(error));
        return false;
    }
    return true;
}

// Deletes the stored rows whose id is not in the incoming list.
bool dropGoneRows(QSqlDatabase &db, const StoreKind &kind, const QHash<int, QString> &before,
                  const QHash<int, QString> &after, const StoredState &stored, const IncomingIds &incoming)
{
    const QString table = text(kind.table);
    SqliteStatement dropRow(db,
                            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, text(kind.idColumn)));
    QList<int> gone = stored.nonPositiveIds;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            gone << it.key();
    }
    for (int id : std::as_const(gone)) {
        if (incoming.contains(id))
            continue;
        dropRow.add(id);
        if (!dropRow.exec()) {
            return failApplying(QStringLiteral("wipe failed table=%1 error=%2")
                                    .arg(table, util::logValue(dropRow.lastError())));
        }
    }
    return true;
}

// Deletes the stored links of every id that is not in the incoming list.
bool dropGoneLinks(QSqlDatabase &db, const StoreKind &kind, const StoredState &stored,
                   const IncomingIds &incoming)
{
    SqliteStatement dropLinks(db, linkDeleteSql(kind));
    const std::vector<Link> &links = stored.links;
    for (size_t i = 0; i < links.size(); ++i) {
        const int id = links[i].first;
        if ((i > 0 && links[i - 1].first == id) || incoming.contains(id))
            continue;
        dropLinks.add(id);
        if (!dropLinks.exec()) {
            return failApplying(QStringLiteral("wipe failed table=content_categories type=%1 error=%2")
                                    .arg(text(kind.typeWord), util::logValue(dropLinks.lastError())));
        }
    }
    return true;
}

// An insert that updates the stored row of the same id only when a column
// differs (an unchanged row is not written and keeps its index entries).
QString upsertSql(const StoreKind &kind)
{
    const QStringList &columns = *kind.columns;
    QStringList placeholders;
    QStringList sets;
    QStringList differs;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        placeholders << QStringLiteral("?");
        if (i == 0)
            continue; // the id column, the conflict target
        // Quoted: series has a column named like a keyword ("cast").
        sets << QStringLiteral("\"%1\" = excluded.\"%1\"").arg(columns.at(i));
        differs << QStringLiteral("\"%1\" IS NOT excluded.\"%1\"").arg(columns.at(i));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(%4) DO UPDATE SET %5 WHERE %6")
        .arg(text(kind.table), columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")),
             text(kind.idColumn), sets.join(QStringLiteral(", ")), differs.join(QStringLiteral(" OR ")));
}

// Brings the stored links of one incoming id to the ones its row names,
// touching them only when they differ.
class LinkCorrection
{
public:
    LinkCorrection(QSqlDatabase &db, const StoreKind &kind, const std::vector<Link> &stored)
        : m_kind(kind)
        , m_stored(stored)
        , m_link(db, linkInsertSql(kind))
        , m_dropLinks(db, linkDeleteSql(kind))
    {}

    // False when it failed and rolled back.
    template <typename Row> bool correct(const Row &row)
    {
        const int id = keyOf(row);
        m_wanted = rowsql::categoryLinkIds(row.categoryIds, row.categoryId);
        std::sort(m_wanted.begin(), m_wanted.end());
        m_wanted.erase(std::unique(m_wanted.begin(), m_wanted.end()), m_wanted.end());
        const auto first = std::lower_bound(m_stored.cbegin(), m_stored.cend(), Link(id, INT_MIN));
        auto last = first;
        while (last != m_stored.cend() && last->first == id)
            ++last;
        const bool same =
            std::equal(first, last, m_wanted.cbegin(), m_wanted.cend(),
                       [](const Link &stored, int category) { return stored.second == category; });
        if (same)
            return true;
        if (first != last && !dropStored(id))
            return false;
        writeWanted(id);
        return true;
    }

private:
    bool dropStored(int id)
    {
        m_dropLinks.add(id);
        if (m_dropLinks.exec())
            return true;
        return failApplying(QStringLiteral("wipe failed table=content_categories type=%1 error=%2")
                                .arg(text(m_kind.typeWord), util::logValue(m_dropLinks.lastError())));
    }

    // A link that cannot be written is left out with its message; the row
    // stays.
    void writeWanted(int id)
    {
        for (int categoryId : std::as_const(m_wanted)) {
            m_link.add(id);
            m_link.add(categoryId);
            if (!m_link.exec()) {
                qCCritical(lcDatabase()).noquote()
                    << QStringLiteral("category map failed type=%1 error=%2")
                           .arg(text(m_kind.typeWord), util::logValue(m_link.lastError()));
            }
        }
    }

    const StoreKind &m_kind;
    const std::vector<Link> &m_stored;
    SqliteStatement m_link;
    SqliteStatement m_dropLinks;
    QList<int> m_wanted;
};

// Inserts or updates every incoming row (the first row of an id) and corrects
// its links, with progress and cancel points. False when it failed or was
// cancelled, and rolled back.
template <typename Row>
bool upsertRows(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows, const StoredState &stored,
                QSqlDatabase &db)
{
    const QString phase = text(kind.phase);
    SqliteStatement upsert(db, upsertSql(kind));
    LinkCorrection links(db, kind, stored.links);

    const int n = int(rows.size());
    const int step = SyncWorker::progressStep(n);
    Q_EMIT worker.progress(phase, 0, n);
    QSet<int> done;
    done.reserve(n);
    int inserted = 0;
    int skipped = 0;
    for (const Row &row : rows) {
        if (!firstRowOfId(done, keyOf(row), skipped))
            continue;
        bindRow(upsert, row);
        if (!upsert.exec()) {
            return failApplying(QStringLiteral("insert failed table=%1 error=%2")
                                    .arg(text(kind.table), util::logValue(upsert.lastError())));
        }
        if (!links.correct(row))
            return false;
        if (++inserted % kCancelCheckRows == 0 && worker.cancelRequestedOnWorker())
            return cancelStore(kind);
        if (inserted % step == 0)
            Q_EMIT worker.progress(phase, inserted, n);
    }
    Q_EMIT worker.progress(phase, n, n);
    if (skipped > 0)
        qCDebug(lcDatabase()).noquote() << text(kind.skippedText).arg(skipped);
    return true;
}

} // namespace

bool preferApplyingChanges(const QHash<int, QString> &before, const QHash<int, QString> &after,
                           qsizetype incomingCount, qsizetype turnover)
{
    if (before.isEmpty() || incomingCount == 0)
        return false;
    const qsizetype limit = std::max(before.size(), incomingCount) / 4;
    qsizetype changed = turnover;
    if (changed > limit)
        return false;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto stored = before.constFind(it.key());
        if (stored != before.cend() && *stored != it.value() && ++changed > limit)
            return false;
    }
    return true;
}

template <typename Row>
bool applyXtreamChanges(SyncWorker &worker, const StoreKind &kind, const QList<Row> &rows,
                        const QHash<int, QString> &before, const QHash<int, QString> &after, QSqlDatabase &db,
                        bool *fallBack)
{
    StoredState stored;
    *fallBack = !readStoredState(db, kind, &stored);
    if (*fallBack)
        return false;
    const IncomingIds incoming(rows, after);
    return dropGoneRows(db, kind, before, after, stored, incoming) &&
           dropGoneLinks(db, kind, stored, incoming) && upsertRows(worker, kind, rows, stored, db);
}

template bool applyXtreamChanges(SyncWorker &, const StoreKind &, const QList<LiveStreamRow> &,
                                 const QHash<int, QString> &, const QHash<int, QString> &, QSqlDatabase &,
                                 bool *);
template bool applyXtreamChanges(SyncWorker &, const StoreKind &, const QList<VodStreamRow> &,
                                 const QHash<int, QString> &, const QHash<int, QString> &, QSqlDatabase &,
                                 bool *);
template bool applyXtreamChanges(SyncWorker &, const StoreKind &, const QList<SeriesRow> &,
                                 const QHash<int, QString> &, const QHash<int, QString> &, QSqlDatabase &,
                                 bool *);

} // namespace storage::xtreamstore
