#pragma once

#include <QByteArray>

#include <functional>

namespace testsupport {

// A SQLite file system, made the default of the process while it lives,
// that hands every call to the real one, except the writes to files whose
// name ends in a chosen suffix, once it is armed: the next `count` of them
// fail as on a full disk (SQLITE_FULL), or call `onWrite` first (which may
// end the process there). What SQLite does on the other files (the commit
// of a file attached beside the failing one) is its own.
class FaultyFileVfs
{
public:
    FaultyFileVfs();
    ~FaultyFileVfs();
    FaultyFileVfs(const FaultyFileVfs &) = delete;
    FaultyFileVfs &operator=(const FaultyFileVfs &) = delete;

    bool isRegistered() const;

    // The next `count` writes to files whose name ends in `suffix` fail.
    void failWrites(const QByteArray &suffix, int count);
    // The next write to a file whose name ends in `suffix` calls `onWrite` first.
    void beforeWrite(const QByteArray &suffix, std::function<void()> onWrite);
    // The writes that failed since the last arming.
    int failedWrites() const;
};

} // namespace testsupport
