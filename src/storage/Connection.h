#pragma once

#include <QString>

#include <functional>

class QSqlDatabase;

namespace storage {

// What a connection to a playlist file is used for; the role adds the cache
// settings that suit its work to the shared list of settings.
enum class ConnectionRole {
    Reader,      // the interface's connection: pages, search, guide reads
    SyncWriter,  // the sync worker's stores of whole catalogues
    GuideWriter, // the guide worker's imports
    UserWriter,  // the person's own writes (storage::UserWriter)
};

// The outcome of openConnection(). On failure the connection is already
// closed and removed; `failedPragma` names the setting that failed, empty
// when the file itself could not be opened.
struct ConnectionOpenResult
{
    bool ok = false;
    QString failedPragma;
    QString error;
};

// Adds the SQLite connection `connectionName` (replacing one of that name),
// opens `path` and applies the settings every connection to a playlist file
// shares: foreign keys, write-ahead log, the busy time-out, normal sync and
// temporary tables in memory. A connection any of these fails on is not
// used. The role's cache settings are best effort. Use
// QSqlDatabase::database(connectionName) afterwards.
ConnectionOpenResult openConnection(const QString &connectionName, const QString &path, ConnectionRole role);

// Runs after the settings of every connection opened from now on (tests: a
// size limit or a read-only switch on the connection of one role, standing
// in for a full disk or a file that cannot be written). Empty: none.
using ConnectionSetup = std::function<void(QSqlDatabase &db, ConnectionRole role)>;
void setConnectionSetup(ConnectionSetup setup);

// How long a connection waits for another writer's lock before it fails.
// 5000 ms unless changed (tests shorten it so a lock fails at once).
int busyTimeoutMs();
void setBusyTimeoutMs(int ms);

// For tests of the writers' lock: `hook` runs on a catalogue or guide
// connection's own thread at the start of the first statement that writes in
// a transaction which has read before it, the moment at which another
// connection's commit would leave a transaction that takes its lock at its
// first write refused. Only connections opened while a hook is set call it;
// an empty hook ends it for connections opened later.
void setWriteAfterReadHook(std::function<void(const QString &path)> hook);

} // namespace storage
