#pragma once

#include "core/net/DownloadLimits.h"

#include <QMetaType>

namespace testsupport {

// The one limit a test means a download to meet.
enum class LimitUnderTest {
    Wire,      // 32 MB as received
    Inflated,  // the given size once unpacked
    Rate,      // at least 64 KB in every second
    Deadline,  // 3 s in all
    TextToken, // one run of text without markup
};

// Limits small enough for a test to reach each of them quickly: 32 MB on the
// wire, the given size once unpacked, 3 s in all and at least 64 KB in every
// second. They stay in force for the kind until the returned guard goes away.
class TestDownloadLimits
{
public:
    TestDownloadLimits(net::DownloadKind kind, qint64 maxInflatedBytes, qint64 maxTextTokenBytes = 0)
    {
        net::setDownloadLimits(kind, smallLimits(maxInflatedBytes, maxTextTokenBytes));
    }

    // Only the limit under test keeps its small figure among those a busy
    // machine can reach first: the 3 s deadline and the per-second rate are
    // left out unless they are the one under test. A sanitizer build with
    // every core busy may take longer than 3 s for 32 MB, or sit still for a
    // second; the download would then end for another reason than the one the
    // test is about. A download that no limit stops ends the test at its own wait.
    TestDownloadLimits(net::DownloadKind kind, LimitUnderTest underTest, qint64 maxInflatedBytes,
                       qint64 maxTextTokenBytes = 0)
    {
        net::DownloadLimits limits = smallLimits(maxInflatedBytes, maxTextTokenBytes);
        if (underTest != LimitUnderTest::Deadline)
            limits.deadlineMs = 0;
        if (underTest != LimitUnderTest::Rate) {
            limits.rateWindowMs = 0;
            limits.minBytesPerWindow = 0;
        }
        net::setDownloadLimits(kind, limits);
    }

    ~TestDownloadLimits() { net::resetDownloadLimits(); }
    TestDownloadLimits(const TestDownloadLimits &) = delete;
    TestDownloadLimits &operator=(const TestDownloadLimits &) = delete;

private:
    static net::DownloadLimits smallLimits(qint64 maxInflatedBytes, qint64 maxTextTokenBytes)
    {
        net::DownloadLimits limits;
        limits.maxWireBytes = 32 * 1024 * 1024;
        limits.maxInflatedBytes = maxInflatedBytes;
        limits.deadlineMs = 3000;
        limits.rateWindowMs = 1000;
        limits.minBytesPerWindow = 64 * 1024;
        limits.maxTextTokenBytes = maxTextTokenBytes;
        return limits;
    }
};

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::LimitUnderTest)
