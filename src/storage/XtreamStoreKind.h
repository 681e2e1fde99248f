#pragma once

#include "storage/CatalogueRows.h"
#include "storage/RowBinding.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// What the Xtream Codes content stores of storage::SyncWorker share: the
// table, texts and columns of each kind, and how a row of each kind is keyed,
// named and bound.
namespace storage::xtreamstore {

struct StoreKind
{
    const char *table;
    const char *idColumn;
    const char *linkType; // the type of the kind's rows in content_categories
    const char *phase;    // the progress phase
    const char *op;       // the operation named in failure lines
    const char *typeWord; // the type named in link failure lines
    const char *storingText;
    const char *diffText;
    const char *skippedText;
    const QStringList *columns;
};

extern const StoreKind kLiveKind;
extern const StoreKind kVodKind;
extern const StoreKind kSeriesKind;

inline QString text(const char *s)
{
    return QString::fromLatin1(s);
}

using rowsql::keyOf;

inline std::optional<QString> titleOf(const LiveStreamRow &)
{
    return std::nullopt;
}
inline std::optional<QString> titleOf(const VodStreamRow &r)
{
    return r.title;
}
inline std::optional<QString> titleOf(const SeriesRow &r)
{
    return r.title;
}

template <typename Binder> void bindRow(Binder &b, const LiveStreamRow &r)
{
    rowsql::bindLiveRow(b, r);
}
template <typename Binder> void bindRow(Binder &b, const VodStreamRow &r)
{
    rowsql::bindVodRow(b, r);
}
template <typename Binder> void bindRow(Binder &b, const SeriesRow &r)
{
    rowsql::bindSeriesRow(b, r);
}

// Name shown for a row in the change summary: trimmed name, else trimmed title
// (movies and series), else "#id".
template <typename Row> QString displayNameOf(const Row &row)
{
    QString name = row.name ? row.name->trimmed() : QString();
    if (name.isEmpty()) {
        const auto title = titleOf(row);
        name = title ? title->trimmed() : QString();
    }
    if (name.isEmpty())
        name = QStringLiteral("#%1").arg(keyOf(row));
    return name;
}

// A list may name an id twice: only its first row is stored, a later one is
// counted in `skipped`. True for the first row of `id`.
inline bool firstRowOfId(QSet<int> &seen, int id, int &skipped)
{
    if (seen.contains(id)) {
        ++skipped; // an earlier row of this list had the same id
        return false;
    }
    seen.insert(id);
    return true;
}

// The statement that writes one category link of the kind.
QString linkInsertSql(const StoreKind &kind);
// The statement that deletes every category link of one id of the kind.
QString linkDeleteSql(const StoreKind &kind);

} // namespace storage::xtreamstore
