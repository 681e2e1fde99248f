#pragma once

#include "core/net/DownloadLimits.h"

namespace testsupport {

// Limits small enough for a test to reach each of them quickly: 32 MB on the
// wire, the given size once unpacked, 3 s in all and at least 64 KB in every
// second. They stay in force for the kind until the returned guard goes away.
class TestDownloadLimits
{
public:
    TestDownloadLimits(net::DownloadKind kind, qint64 maxInflatedBytes, qint64 maxTextTokenBytes = 0)
    {
        net::DownloadLimits limits;
        limits.maxWireBytes = 32 * 1024 * 1024;
        limits.maxInflatedBytes = maxInflatedBytes;
        limits.deadlineMs = 3000;
        limits.rateWindowMs = 1000;
        limits.minBytesPerWindow = 64 * 1024;
        limits.maxTextTokenBytes = maxTextTokenBytes;
        net::setDownloadLimits(kind, limits);
    }
    ~TestDownloadLimits() { net::resetDownloadLimits(); }
    TestDownloadLimits(const TestDownloadLimits &) = delete;
    TestDownloadLimits &operator=(const TestDownloadLimits &) = delete;
};

} // namespace testsupport
