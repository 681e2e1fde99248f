#pragma once

#include "backend/CloudPlaylist.h"

#include <QList>
#include <QString>

// A copy of the last playlist list the account service delivered, kept in
// "offline_playlists.json" in the application-data folder so the dashboard
// can show the playlists while the service cannot be reached.
//
// The file belongs to the signed-in account: it records the user id and is
// served to that account only. It is private to the user (mode 0600), is
// replaced atomically, and keeps lock passwords only as password hashes.
namespace app::playlist_list_cache {

// The id of the account signed in on this device (0 when none).
int currentUserId();

// Writes the list for the account; true once the new file is in place. A
// failed write keeps the previous file, is logged and gives false. Lock
// passwords are stored hashed. Lists queued before are written first.
[[nodiscard]] bool save(const QList<CloudPlaylist> &playlists, int userId = currentUserId());

// The same write on the cache's own writer thread, for callers on the GUI
// thread: hashing a lock password takes tens of milliseconds by design.
// Lists are written in the order they were queued; a failure is logged. A
// list queued before clear() is not written.
void saveInBackground(const QList<CloudPlaylist> &playlists, int userId = currentUserId());

// Blocks until the queued lists are written. load() and exists() wait too,
// so they see the last list queued.
void waitForPendingWrites();

// The stored list when it belongs to the account, else an empty list. The
// lock passwords read back are hashes: check them with verifyLockPassword.
QList<CloudPlaylist> load(int userId = currentUserId());

// Whether a stored list for the account exists.
bool exists(int userId = currentUserId());

// Removes the file; true when it was removed.
bool clear();

// The file's path; its folder is created on the way.
QString filePath();

// A lock password in the form the file keeps: an Argon2id hash of the text;
// a text that already is such a hash is kept. Empty for an empty password and
// when hashing fails. Any thread.
QString hashLockPassword(const QString &password);

// How many lock passwords this run hashed on the GUI thread (each one a
// visible stall of the window).
int guiThreadHashCount();

// Whether `typed` opens a lock whose stored password is `stored`: a hash is
// verified, a plain password (as the account service sends it) is compared
// in constant time. An empty stored password is matched by an empty text only.
bool verifyLockPassword(const QString &stored, const QString &typed);

} // namespace app::playlist_list_cache
