#pragma once

#include <csignal>

#include <sys/resource.h>

namespace testsupport {

// No file of this process may grow past `bytes` while it lives: file writes
// past it fail with a real error from the system (EFBIG), as on a full disk,
// rather than with SQLite's own page limit, which its log reports. The
// signal such a write raises is ignored, as a full disk raises none.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_before); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_before{};
    bool m_set = false;
};

} // namespace testsupport
