#pragma once

#include <QString>

namespace testsupport {

// Counts the times a file is opened, by this process or any other, from the
// moment the probe exists (inotify): proof that a program never opened it.
class FileOpenProbe
{
public:
    explicit FileOpenProbe(const QString &path);
    ~FileOpenProbe();
    FileOpenProbe(const FileOpenProbe &) = delete;
    FileOpenProbe &operator=(const FileOpenProbe &) = delete;

    bool isWatching() const { return m_watch >= 0; }
    // The opens so far; the kernel queues each when it happens, so one made
    // before the call is counted.
    int opens();

private:
    int m_fd = -1;
    int m_watch = -1;
    int m_opens = 0;
};

} // namespace testsupport
