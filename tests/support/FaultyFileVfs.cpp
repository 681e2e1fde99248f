/*
 * Installs a SQLite VFS that wraps the system's default one and can make chosen writes fail or run
 * a callback first. The constructor copies the real VFS, replaces its entry points and registers
 * the copy as the default, so databases opened afterwards without naming a VFS go through it.
 * xOpen puts a small header before the real file's data, and the file methods use that header to
 * reach the real file. Only xWrite looks at the armed state, which the public methods set under a
 * mutex; the other calls pass straight through.
 */
#include "support/FaultyFileVfs.h"

#include <QMutex>

#include <sqlite3.h>

#include <cstring>

namespace testsupport {
namespace {

// One suffix serves both the failures and the callback, so whichever of failWrites() and
// beforeWrite() ran last decides which files both apply to.
struct Armed
{
    QMutex mutex;
    QByteArray suffix;
    int failures = 0;
    int failed = 0;
    std::function<void()> onWrite;
};

Armed &armed()
{
    static Armed a;
    return a;
}

sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;
bool g_registered = false;

// Our part of each open file: the real file's part follows it.
struct File
{
    // Must stay the first member: SQLite hands back a pointer to it, and fileOf() casts that to
    // the whole File.
    sqlite3_file base;
    const char *name; // SQLite keeps it until the close
    // One File past this one is where the real VFS keeps its own file object, in the extra room
    // that szOsFile asks SQLite to allocate.
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

File *fileOf(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f);
}

int xWrite(sqlite3_file *f, const void *data, int amount, sqlite3_int64 offset)
{
    File *file = fileOf(f);
    // Taken out under the lock but called after it is released, so the callback may arm the VFS
    // again or cause further writes without deadlocking on the mutex.
    std::function<void()> onWrite;
    bool fail = false;
    {
        Armed &a = armed();
        QMutexLocker lock(&a.mutex);
        // SQLite opens temporary files without a name, and those never match. An empty suffix
        // would match every name, so it is treated as nothing armed.
        if (file->name && !a.suffix.isEmpty() && QByteArray(file->name).endsWith(a.suffix)) {
            // With failures at 2, the first two matching writes fail and raise failed to 2; the
            // third finds 0 and goes through.
            if (a.failures > 0) {
                --a.failures;
                ++a.failed;
                fail = true;
            }
            onWrite = std::move(a.onWrite);
            // A moved-from std::function has no guaranteed state, so it is cleared by hand; this
            // makes the callback run for one matching write only.
            a.onWrite = nullptr;
        }
    }
    if (onWrite)
        onWrite();
    // The callback has already run by now, even for a failing write. SQLite sees a full disk, and
    // the real file is left untouched.
    if (fail)
        return SQLITE_FULL;
    return file->real()->pMethods->xWrite(file->real(), data, amount, offset);
}

// The name serves both as the new function and as the member of the real method table, so the two
// must be spelled alike. The arguments have to begin with real, never f, because the real methods
// expect their own file object.
#define FORWARD(name, params, args)                                                                          \
    int name params                                                                                          \
    {                                                                                                        \
        sqlite3_file *real = fileOf(f)->real();                                                              \
        return real->pMethods->name args;                                                                    \
    }

// Written out because FORWARD would call through the real method table without checking that there
// is one.
int xClose(sqlite3_file *f)
{
    sqlite3_file *real = fileOf(f)->real();
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    return rc;
}
FORWARD(xRead, (sqlite3_file * f, void *data, int amount, sqlite3_int64 offset), (real, data, amount, offset))
FORWARD(xTruncate, (sqlite3_file * f, sqlite3_int64 size), (real, size))
FORWARD(xSync, (sqlite3_file * f, int flags), (real, flags))
FORWARD(xFileSize, (sqlite3_file * f, sqlite3_int64 *size), (real, size))
FORWARD(xLock, (sqlite3_file * f, int lock), (real, lock))
FORWARD(xUnlock, (sqlite3_file * f, int lock), (real, lock))
FORWARD(xCheckReservedLock, (sqlite3_file * f, int *out), (real, out))
FORWARD(xFileControl, (sqlite3_file * f, int op, void *arg), (real, op, arg))
FORWARD(xSectorSize, (sqlite3_file * f), (real))
FORWARD(xDeviceCharacteristics, (sqlite3_file * f), (real))
FORWARD(xShmMap, (sqlite3_file * f, int page, int size, int extend, void volatile **out),
        (real, page, size, extend, out))
FORWARD(xShmLock, (sqlite3_file * f, int offset, int n, int flags), (real, offset, n, flags))
FORWARD(xShmUnmap, (sqlite3_file * f, int deleteFlag), (real, deleteFlag))
FORWARD(xFetch, (sqlite3_file * f, sqlite3_int64 offset, int amount, void **out), (real, offset, amount, out))
FORWARD(xUnfetch, (sqlite3_file * f, sqlite3_int64 offset, void *p), (real, offset, p))

void xShmBarrier(sqlite3_file *f)
{
    sqlite3_file *real = fileOf(f)->real();
    real->pMethods->xShmBarrier(real);
}

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    File *file = fileOf(f);
    // Clears our header only; the real part behind it is left to the real xOpen.
    std::memset(file, 0, sizeof(File));
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    if (rc != SQLITE_OK) {
        // A null method table tells SQLite that this file is not open, so it will not call xClose
        // on it.
        file->base.pMethods = nullptr;
        return rc;
    }
    file->name = name;
    file->base.pMethods = &g_methods;
    return SQLITE_OK;
}

} // namespace

FaultyFileVfs::FaultyFileVfs()
{
    // A null name asks for the current default. That has to be the real VFS, so no other instance
    // may be registered at this point: the wrapper would find itself and forward to itself.
    g_real = sqlite3_vfs_find(nullptr);
    if (!g_real)
        return;
    // Starting from a copy keeps the real VFS's version and path length limit; only what must
    // differ is replaced below.
    g_vfs = *g_real;
    g_vfs.zName = "lumivex_faulty";
    // SQLite allocates this many bytes per file. If File takes 16 and the real VFS asks for 120,
    // the total is 136 and the real part starts at byte 16.
    g_vfs.szOsFile = int(sizeof(File)) + g_real->szOsFile;
    g_vfs.pAppData = nullptr;
    g_vfs.xOpen = xOpen;
    // Version 3 of the table includes the shared memory and memory mapping methods, so SQLite may
    // call those through the wrapper too.
    g_methods = sqlite3_io_methods{3,
                                   xClose,
                                   xRead,
                                   xWrite,
                                   xTruncate,
                                   xSync,
                                   xFileSize,
                                   xLock,
                                   xUnlock,
                                   xCheckReservedLock,
                                   xFileControl,
                                   xSectorSize,
                                   xDeviceCharacteristics,
                                   xShmMap,
                                   xShmLock,
                                   xShmBarrier,
                                   xShmUnmap,
                                   xFetch,
                                   xUnfetch};
    // The real file system's own calls (access, delete, ...) take their own
    // first argument: they are given the real one back.
    g_vfs.xDelete = [](sqlite3_vfs *, const char *name, int sync) {
        return g_real->xDelete(g_real, name, sync);
    };
    g_vfs.xAccess = [](sqlite3_vfs *, const char *name, int flags, int *out) {
        return g_real->xAccess(g_real, name, flags, out);
    };
    g_vfs.xFullPathname = [](sqlite3_vfs *, const char *name, int n, char *out) {
        return g_real->xFullPathname(g_real, name, n, out);
    };
    g_vfs.xDlOpen = [](sqlite3_vfs *, const char *name) { return g_real->xDlOpen(g_real, name); };
    g_vfs.xDlError = [](sqlite3_vfs *, int n, char *out) { g_real->xDlError(g_real, n, out); };
    g_vfs.xDlSym = [](sqlite3_vfs *, void *h, const char *sym) { return g_real->xDlSym(g_real, h, sym); };
    g_vfs.xDlClose = [](sqlite3_vfs *, void *h) { g_real->xDlClose(g_real, h); };
    g_vfs.xRandomness = [](sqlite3_vfs *, int n, char *out) { return g_real->xRandomness(g_real, n, out); };
    g_vfs.xSleep = [](sqlite3_vfs *, int us) { return g_real->xSleep(g_real, us); };
    g_vfs.xCurrentTime = [](sqlite3_vfs *, double *out) { return g_real->xCurrentTime(g_real, out); };
    g_vfs.xGetLastError = [](sqlite3_vfs *, int n, char *out) {
        return g_real->xGetLastError(g_real, n, out);
    };
    g_vfs.xCurrentTimeInt64 = [](sqlite3_vfs *, sqlite3_int64 *out) {
        return g_real->xCurrentTimeInt64(g_real, out);
    };
    // SQLite allows these three to be null, and callers have to expect it.
    g_vfs.xSetSystemCall = nullptr;
    g_vfs.xGetSystemCall = nullptr;
    g_vfs.xNextSystemCall = nullptr;
    // The 1 makes this the default VFS. Both structures are static, since SQLite keeps the
    // pointers for as long as the VFS is registered.
    g_registered = sqlite3_vfs_register(&g_vfs, 1) == SQLITE_OK;
}

FaultyFileVfs::~FaultyFileVfs()
{
    if (g_registered) {
        sqlite3_vfs_unregister(&g_vfs);
        // Registering a known VFS again only moves it to the front, which makes the real one the
        // default again.
        if (g_real)
            sqlite3_vfs_register(g_real, 1);
    }
    g_registered = false;
}

bool FaultyFileVfs::isRegistered() const
{
    return g_registered;
}

void FaultyFileVfs::failWrites(const QByteArray &suffix, int count)
{
    Armed &a = armed();
    QMutexLocker lock(&a.mutex);
    a.suffix = suffix;
    a.failures = count;
    // Each call starts a new count, so failedWrites() covers only the time since the last
    // failWrites(). A count of 0 stops further failures.
    a.failed = 0;
}

void FaultyFileVfs::beforeWrite(const QByteArray &suffix, std::function<void()> onWrite)
{
    Armed &a = armed();
    QMutexLocker lock(&a.mutex);
    a.suffix = suffix;
    // Replaces a callback that has not run yet; the failures still left are kept but now follow
    // the new suffix.
    a.onWrite = std::move(onWrite);
}

int FaultyFileVfs::failedWrites() const
{
    Armed &a = armed();
    QMutexLocker lock(&a.mutex);
    return a.failed;
}

} // namespace testsupport
