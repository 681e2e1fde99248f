/*
 * Stores an account's playlists as one JSON document and reads them back for that account. A save
 * first notes the generation, then hashes the lock passwords and builds the document without the
 * file lock, and last checks the generation and replaces the file under that lock. A clear() that
 * comes during the slow hashing therefore wins over the save. Background saves go through a
 * one-thread pool, which save(), load() and exists() drain before they go on.
 */
#include "session/offline/PlaylistListCache.h"

#include "backend/ApiClient.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>

#include <atomic>

#include <sodium.h>

namespace app::playlist_list_cache {
namespace {

const QString kUserIdKey = QStringLiteral("user_id");
const QString kPlaylistsKey = QStringLiteral("playlists");
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// sodium_init() gives 0 the first time, 1 when the library is already set up and -1 on failure, so
// both 0 and 1 count as ready. The static runs it once, and a failure stays for the whole run.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Recognises the prefixes of libsodium's Argon2 strings. It keeps a stored hash from being hashed
// a second time and tells verifyLockPassword() which comparison to use.
bool looksHashed(const QString &value)
{
    return value.startsWith(QLatin1String("$argon2id$")) || value.startsWith(QLatin1String("$argon2i$"));
}

// The lock hash comes in separately because p.lockPassword may still be plain text, which must not
// reach the document. The keys have to match those fromJson() reads.
QJsonObject toJson(const CloudPlaylist &p, const QString &lockHash)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), p.id);
    o.insert(QStringLiteral("public_id"), p.publicId);
    o.insert(QStringLiteral("sort_id"), p.sortId);
    o.insert(QStringLiteral("name"), p.name);
    o.insert(QStringLiteral("url"), p.url);
    o.insert(QStringLiteral("notes"), p.notes);
    o.insert(QStringLiteral("lock_password"), lockHash);
    o.insert(QStringLiteral("api_support"), p.apiSupport);
    o.insert(QStringLiteral("epg_url"), p.epgUrl);
    o.insert(QStringLiteral("epg_source"), p.epgSource);
    o.insert(QStringLiteral("stream_format"), p.streamFormat);
    o.insert(QStringLiteral("epg_refresh_hours"), p.epgRefreshHours);
    o.insert(QStringLiteral("epg_shift_hours"), p.epgShiftHours);
    o.insert(QStringLiteral("created_at"), p.createdAt);
    o.insert(QStringLiteral("updated_at"), p.updatedAt);
    return o;
}

QString stringOr(const QJsonObject &o, const char *key, const QString &fallback = QString())
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}

// A number that is a whole 32-bit value; anything else gives the fallback.
int intOr(const QJsonObject &o, const char *key, int fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    // The range test must come first: converting a double that does not fit the integer type is
    // undefined. The round trip then rejects fractions: 24.5 becomes 24, which differs, so the
    // fallback is given, while 24.0 passes as 24.
    if (d < -2147483648.0 || d > 2147483647.0 || d != static_cast<double>(static_cast<qint64>(d)))
        return fallback;
    return static_cast<int>(d);
}

CloudPlaylist fromJson(const QJsonObject &o)
{
    CloudPlaylist p;
    p.id = intOr(o, "id", 0);
    p.publicId = stringOr(o, "public_id");
    p.sortId = intOr(o, "sort_id", 0);
    p.name = stringOr(o, "name");
    p.url = stringOr(o, "url");
    p.notes = stringOr(o, "notes");
    p.lockPassword = stringOr(o, "lock_password");
    const QJsonValue api = o.value(QLatin1String("api_support"));
    // A missing or non-boolean value counts as supported.
    p.apiSupport = api.isBool() ? api.toBool() : true;
    p.epgUrl = stringOr(o, "epg_url");
    p.epgSource = stringOr(o, "epg_source");
    // The fallback stands in only for a missing or non-string value; a stored empty string is kept
    // as it is.
    p.streamFormat = stringOr(o, "stream_format", QStringLiteral("ts"));
    p.epgRefreshHours = intOr(o, "epg_refresh_hours", 24);
    p.epgShiftHours = intOr(o, "epg_shift_hours", 0);
    p.createdAt = stringOr(o, "created_at");
    p.updatedAt = stringOr(o, "updated_at");
    return p;
}

// The stored document, or an object without a user id when there is none.
QJsonObject readDocument(bool *opened)
{
    QFile file(filePath());
    *opened = file.open(QIODevice::ReadOnly);
    if (!*opened)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    // Content that does not parse to an object gives an empty object while `opened` stays true, so
    // callers can tell a damaged file from an absent one.
    return doc.isObject() ? doc.object() : QJsonObject();
}

// The writer of the file: one thread, so queued lists land in the order they
// were listed. `generation` moves on with every clear(); a queued list from
// before a clear is dropped rather than bringing the file back.
struct Writer
{
    QThreadPool pool;
    QMutex fileMutex; // held while a list is checked against the generation and put in place
    // Read and changed only under fileMutex.
    quint64 generation = 0;

    Writer()
    {
        pool.setMaxThreadCount(1);
        pool.setObjectName(QStringLiteral("offline-list-writer"));
    }
};

Writer &writer()
{
    static Writer instance;
    return instance;
}

// Raised only on the GUI thread, but atomic so that the count can be read from any thread.
std::atomic<int> guiThreadHashes{0};

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The document for the list, lock passwords hashed; false when a lock
// password could not be hashed (the list would open it offline).
bool buildDocument(const QList<CloudPlaylist> &playlists, int userId, QJsonObject *doc)
{
    QJsonArray array;
    for (const CloudPlaylist &p : playlists) {
        const QString lockHash = hashLockPassword(p.lockPassword);
        // An empty hash is also the normal answer for an empty password, so only an empty hash for
        // a non-empty password is a failure. One failure gives up the whole list and leaves the
        // previous file untouched.
        if (!p.lockPassword.isEmpty() && lockHash.isEmpty()) {
            qCWarning(lcPlaylists).noquote() << QStringLiteral("write skipped reason=lock-hash-failed");
            return false;
        }
        array.append(toJson(p, lockHash));
    }
    doc->insert(kUserIdKey, userId);
    doc->insert(kPlaylistsKey, array);
    return true;
}

// Puts the document in place unless a clear() came after `generation` was read.
bool writeDocument(const QJsonObject &doc, qsizetype count, quint64 generation)
{
    // Held through the commit as well as the check: were it released in between, clear() could
    // remove the file and the commit would bring it back.
    QMutexLocker locked(&writer().fileMutex);
    if (writer().generation != generation) {
        qCDebug(lcPlaylists).noquote() << QStringLiteral("write dropped reason=cleared");
        return false;
    }
    const QString path = filePath();
    const QString fileName = QFileInfo(path).fileName();
    // The data goes to a temporary file that takes the final name only in commit(). Every return
    // before that drops the temporary file and leaves the previous list as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("write open failed file=%1 error=%2")
                   .arg(util::logValue(fileName), util::logValue(file.errorString()));
        return false;
    }
    // Set before any content is written, so the addresses and lock hashes are not readable by
    // other users while the temporary file exists.
    file.setPermissions(kPrivateFile);
    file.write(QJsonDocument(doc).toJson(QJsonDocument::Compact));
    // QSaveFile remembers a failed write and then refuses to commit, so this one test covers the
    // write above too.
    if (!file.commit()) {
        qCWarning(lcPlaylists).noquote()
            << QStringLiteral("write failed file=%1 error=%2")
                   .arg(util::logValue(fileName), util::logValue(file.errorString()));
        return false;
    }
    QFile::setPermissions(path, kPrivateFile);
    qCDebug(lcPlaylists).noquote() << QStringLiteral("saved count=%1").arg(count);
    return true;
}

quint64 currentGeneration()
{
    QMutexLocker locked(&writer().fileMutex);
    return writer().generation;
}

bool belongsTo(const QJsonObject &doc, int userId)
{
    const QJsonValue owner = doc.value(kUserIdKey);
    // An id of 0, meaning nobody is signed in, matches no document, not even one that records 0. A
    // document without a user id belongs to nobody.
    return userId > 0 && owner.isDouble() && owner.toDouble() == static_cast<double>(userId);
}

} // namespace

int currentUserId()
{
    return ApiClient::cachedUser().id;
}

QString filePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/offline_playlists.json");
}

QString hashLockPassword(const QString &password)
{
    if (password.isEmpty())
        return {};
    // A list that was loaded from the file and is saved again carries hashes already; hashing them
    // once more would make the real password stop matching.
    if (looksHashed(password))
        return password;
    if (!sodiumReady())
        return {};
    const QByteArray plain = password.toUtf8();

    // The list is saved each time the service lists the playlists; a password
    // hashed once in this run is not hashed again. The memo is keyed by a keyed
    // digest, so it keeps no password text.
    static const QByteArray memoKey = [] {
        // The key is random for each run, so the digests of one run mean nothing in another.
        QByteArray key(crypto_generichash_KEYBYTES, '\0');
        randombytes_buf(key.data(), static_cast<size_t>(key.size()));
        return key;
    }();
    static QMutex memoMutex;
    static QHash<QByteArray, QString> memo;
    QByteArray digest(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(digest.data()), static_cast<size_t>(digest.size()),
                       reinterpret_cast<const unsigned char *>(plain.constData()),
                       static_cast<unsigned long long>(plain.size()),
                       reinterpret_cast<const unsigned char *>(memoKey.constData()),
                       static_cast<size_t>(memoKey.size()));
    {
        // The lock covers only the lookup, so a slow hash does not hold up other threads. Two
        // threads may then hash the same password at once; the salts differ, but both results
        // verify and the later one stays in the memo.
        QMutexLocker locked(&memoMutex);
        if (const auto it = memo.constFind(digest); it != memo.constEnd())
            return *it;
    }

    // Reached only when the memo has no entry, so empty, already hashed and remembered passwords
    // are not counted.
    if (onGuiThread())
        ++guiThreadHashes;
    char out[crypto_pwhash_STRBYTES];
    // The resulting text carries its own salt and cost settings, so verifying needs nothing but
    // this string. A non-zero result, typically too little memory, gives an empty hash and is not
    // remembered, so the next call tries again.
    if (crypto_pwhash_str(out, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    const QString hash = QString::fromLatin1(out);
    QMutexLocker locked(&memoMutex);
    memo.insert(digest, hash);
    return hash;
}

bool verifyLockPassword(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    if (!sodiumReady())
        return false;
    const QByteArray candidate = typed.toUtf8();
    if (looksHashed(stored)) {
        const QByteArray hash = stored.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), candidate.constData(),
                                        static_cast<unsigned long long>(candidate.size())) == 0;
    }
    const QByteArray expected = stored.toUtf8();
    // sodium_memcmp() reads the same number of bytes from both buffers, so the sizes must agree
    // first. They are counted in UTF-8 bytes, not characters.
    if (expected.size() != candidate.size())
        return false;
    return sodium_memcmp(expected.constData(), candidate.constData(), static_cast<size_t>(expected.size())) ==
           0;
}

bool save(const QList<CloudPlaylist> &playlists, int userId)
{
    // A list queued earlier must not land over this one.
    waitForPendingWrites();
    // Taken before the hashing, so a clear() that arrives meanwhile makes writeDocument() drop the
    // list and save() give false.
    const quint64 generation = currentGeneration();
    QJsonObject doc;
    return buildDocument(playlists, userId, &doc) && writeDocument(doc, playlists.size(), generation);
}

void saveInBackground(const QList<CloudPlaylist> &playlists, int userId)
{
    // Read when the list is queued, not when the task runs. With generation 3 here and a clear()
    // before the task's turn, the task finds 4 and drops its list; read inside the task, it would
    // be 4 on both sides and the file would return.
    const quint64 generation = currentGeneration();
    writer().pool.start([playlists, userId, generation] {
        QJsonObject doc;
        if (!buildDocument(playlists, userId, &doc) || !writeDocument(doc, playlists.size(), generation))
            qCWarning(lcPlaylists).noquote() << QStringLiteral("offline copy not written");
    });
}

void waitForPendingWrites()
{
    // Must not be called from a task of this pool, which would wait for its own end.
    writer().pool.waitForDone();
}

int guiThreadHashCount()
{
    return guiThreadHashes.load();
}

QList<CloudPlaylist> load(int userId)
{
    waitForPendingWrites();
    bool opened = false;
    const QJsonObject doc = readDocument(&opened);
    if (!opened)
        return {};
    QList<CloudPlaylist> out;
    // An empty document skips the account message and falls through to the other branch, where the
    // missing array gives an empty list.
    if (!doc.isEmpty() && !belongsTo(doc, userId)) {
        qCInfo(lcPlaylists).noquote() << QStringLiteral("offline list not served reason=other-account");
    } else {
        const QJsonArray array = doc.value(kPlaylistsKey).toArray();
        out.reserve(array.size());
        for (const QJsonValue &element : array)
            out.append(fromJson(element.toObject()));
    }
    qCInfo(lcPlaylists).noquote() << QStringLiteral("loaded count=%1").arg(out.size());
    return out;
}

bool exists(int userId)
{
    waitForPendingWrites();
    if (!QFile::exists(filePath()))
        return false;
    bool opened = false;
    const QJsonObject doc = readDocument(&opened);
    return opened && belongsTo(doc, userId);
}

bool clear()
{
    // Does not wait for the queue. A write already in place-taking finishes first and its file is
    // removed here; lists still queued or being hashed meet the raised generation and are dropped.
    // The result is false also when there was no file.
    QMutexLocker locked(&writer().fileMutex);
    ++writer().generation;
    return QFile::remove(filePath());
}

} // namespace app::playlist_list_cache
