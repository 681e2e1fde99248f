/*
 * Watches one path with inotify and adds up its open events. The constructor sets the watch, and
 * opens() drains the queued events into a running total.
 */
#include "support/FileOpenProbe.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstddef>

namespace testsupport {

FileOpenProbe::FileOpenProbe(const QString &path)
{
    // Non-blocking, so that the read in opens() returns at once when the queue is empty instead of
    // waiting for an event.
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0)
        m_watch = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
}

FileOpenProbe::~FileOpenProbe()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int FileOpenProbe::opens()
{
    if (m_fd < 0)
        return m_opens;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_OPEN)
                ++m_opens;
            // Events vary in size: `len` bytes of name follow the fixed part, so the step must
            // include both.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return m_opens;
}

} // namespace testsupport
