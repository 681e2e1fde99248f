#pragma once

// The CPU time a benchmark's process has spent, all of it or that of some
// of its threads picked by name. Header only, beside BenchSupport.h: every
// bench/<name>.cpp is a program of its own.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/resource.h>
#include <unistd.h>

namespace bench {

// CPU seconds of the whole process, user and system, every thread's.
inline double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of this process's threads whose name (as the kernel keeps it)
// starts with `prefix`: what one part costs, its other threads left out.
inline double namedThreadsCpuSeconds(const QByteArray &prefix)
{
    double seconds = 0;
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith(prefix))
            continue;
        QFile stat(tasks + QLatin1Char('/') + task + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // utime and stime: fields 14 and 15 of the line, 12 and 13 after the name.
        seconds += double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) /
                   double(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

} // namespace bench
