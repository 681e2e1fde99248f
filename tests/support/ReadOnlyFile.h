#pragma once

#include <QFile>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

// A file nobody may write while this lives: its permissions are set to
// read-only (0444) and put back at the end. A process that runs as root
// writes any file whatever its permissions say, by its right to override
// them; that right leaves the effective set of the calling thread here, so
// this thread and the threads it starts from now on meet the permissions as
// any user does. The right stays permitted and comes back at the end.
// Threads started earlier keep it: create the reader or writer that should
// meet the read-only file after this.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path)
        : m_path(path)
    {
        m_before = QFile::permissions(path);
        m_changed = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther);
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_caps) == 0 &&
            (m_caps[0].effective & (1u << CAP_DAC_OVERRIDE))) {
            __user_cap_data_struct without[2] = {m_caps[0], m_caps[1]};
            without[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            m_dropped = ::syscall(SYS_capset, &m_header, without) == 0;
        }
    }
    ~ReadOnlyFile()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_caps);
        if (m_changed)
            QFile::setPermissions(m_path, m_before);
    }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // Whether the system now refuses to open the file for writing on this
    // thread, as SQLite opens it.
    bool isReadOnly() const
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return false;
        }
        return errno == EACCES;
    }

private:
    QString m_path;
    QFileDevice::Permissions m_before;
    bool m_changed = false;
    bool m_dropped = false;
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_caps[2]{};
};

} // namespace testsupport
