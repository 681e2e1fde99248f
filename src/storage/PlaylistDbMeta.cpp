// Meta values and browsing state of storage::PlaylistDb.
#include "storage/PlaylistDb.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "storage/PendingUserWrites.h"
#include "storage/UserWriteStatements.h"
#include "storage/UserWriter.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace storage {

namespace {

// Stores and reads small text values by key, among them the playlist's identity, the last sync
// time and the last tab and category. Reads ask the queued writes first and then the table.
// Browsing values go through the writer when there is one, so a change of tab need not wait for
// the file, while the other values are written directly on m_db. Numbers are kept as decimal text,
// and text that doesn't parse reads as 0.
const QString kLastTabKey = QStringLiteral("last_tab");
const QString kLastCategoryPrefix = QStringLiteral("last_category:");
const QString kLastFullSyncKey = QStringLiteral("last_full_sync_at");

qint64 parseInt64(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace

// A queued value wins over the stored one, even if it is empty. Code that needs what the file
// holds must call readMetaValue.
QString PlaylistDb::getMetaValue(const QString &key)
{
    if (PendingUserWrites *pending = pendingWrites()) {
        if (const std::optional<QString> value = pending->meta(key))
            return *value;
    }
    return readMetaValue(key);
}

// A missing key, a NULL value and a failed query all read as an empty string, so callers can't
// tell them apart.
QString PlaylistDb::readMetaValue(const QString &key)
{
    if (!isOpen())
        return QString();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec() || !q.next())
        return QString();
    return q.value(0).toString();
}

bool PlaylistDb::setMetaValue(const QString &key, const QString &value)
{
    if (!isOpen())
        return false;
    return user_sql::setMetaValue(m_db, key, value);
}

// With a writer, true means that the value is queued; getMetaValue returns it from the overlay in
// the meantime.
bool PlaylistDb::setBrowsingValue(const QString &key, const QString &value)
{
    if (!isOpen())
        return false;
    if (!m_writer)
        return setMetaValue(key, value);
    const quint64 number =
        m_writer->post("setMeta", {UserChange::Kind::WhereYouWere, {}}, [key, value](const QSqlDatabase &db) {
            return user_sql::setMetaValue(db, key, value);
        });
    m_pending->setMeta(number, key, value);
    return true;
}

QString PlaylistDb::lastActiveTab()
{
    return getMetaValue(kLastTabKey);
}

bool PlaylistDb::setLastActiveTab(const QString &tab)
{
    // An empty tab is stored as '' rather than NULL.
    return setBrowsingValue(kLastTabKey, tab.isNull() ? QStringLiteral("") : tab);
}

// Each tab has its own key, such as "last_category:live" for the tab "live". The result 0 stands
// for no stored choice as well as a stored 0.
int PlaylistDb::lastSelectedCategory(const QString &tab)
{
    if (tab.isEmpty())
        return 0;
    bool ok = false;
    const int id = getMetaValue(kLastCategoryPrefix + tab).toInt(&ok, 10);
    return ok ? id : 0;
}

bool PlaylistDb::setLastSelectedCategory(const QString &tab, int categoryId)
{
    if (tab.isEmpty())
        return false;
    return setBrowsingValue(kLastCategoryPrefix + tab, QString::number(categoryId));
}

PlaylistMetaSnapshot PlaylistDb::meta()
{
    PlaylistMetaSnapshot snapshot;
    if (!isOpen())
        return snapshot;
    snapshot.name = getMetaValue(QStringLiteral("name"));
    snapshot.url = getMetaValue(QStringLiteral("url"));
    snapshot.kind = getMetaValue(QStringLiteral("kind"));
    snapshot.serverInfoJson = getMetaValue(QStringLiteral("server_info_json"));
    snapshot.lastFullSyncAt = parseInt64(getMetaValue(kLastFullSyncKey));
    return snapshot;
}

bool PlaylistDb::setMeta(const PlaylistMetaSnapshot &snapshot)
{
    if (!isOpen())
        return false;
    // A null string would be stored as NULL, so it is turned into an empty one first.
    const auto text = [](const QString &s) { return s.isNull() ? QStringLiteral("") : s; };
    setMetaValue(QStringLiteral("name"), text(snapshot.name));
    setMetaValue(QStringLiteral("url"), text(snapshot.url));
    setMetaValue(QStringLiteral("kind"), text(snapshot.kind));
    // An empty server info leaves the stored one in place, so a snapshot without it doesn't erase
    // what an earlier one saved.
    if (!snapshot.serverInfoJson.isEmpty())
        setMetaValue(QStringLiteral("server_info_json"), snapshot.serverInfoJson);
    return true;
}

// A negative time means now; 0 is stored as given and later reads the same as never synced.
bool PlaylistDb::markFullSync(qint64 whenMs)
{
    if (whenMs < 0)
        whenMs = QDateTime::currentMSecsSinceEpoch();
    return setMetaValue(kLastFullSyncKey, QString::number(whenMs));
}

qint64 PlaylistDb::lastFullSyncAt()
{
    return parseInt64(getMetaValue(kLastFullSyncKey));
}

} // namespace storage
