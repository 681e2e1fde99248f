#include "ProcessMemory.h"

#include <QFile>
#include <QTest>

namespace testsupport::process_memory {
namespace {

qint64 statusField(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        // "VmRSS:	  123456 kB"
        const QByteArray value = line.mid(name.size() + 1).trimmed();
        const qsizetype blank = value.indexOf(' ');
        bool ok = false;
        const qint64 kib = value.left(blank < 0 ? value.size() : blank).toLongLong(&ok);
        return ok ? kib * 1024 : -1;
    }
    return -1;
}

} // namespace

qint64 residentBytes()
{
    return statusField("VmRSS");
}

qint64 peakResidentBytes()
{
    return statusField("VmHWM");
}

bool resetPeak()
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine and adds shadow
    // memory, so the resident size says nothing about the code's own use:
    // the sanitizer build does not measure it.
    return false;
#else
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly) && clear.write("5") == 1)
        return true;
    // The memory bound of the test goes unchecked: said as a skip, so that a
    // run where skips fail (CI) fails here rather than passing unmeasured.
    QTest::qSkip("the peak-memory check needs a writable /proc/self/clear_refs", __FILE__, __LINE__);
    return false;
#endif
}

} // namespace testsupport::process_memory
