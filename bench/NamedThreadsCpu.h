#pragma once

// The CPU time of some of a benchmark's own threads, picked by name, read
// from /proc. Header only, beside BenchSupport.h: every bench/<name>.cpp is
// a program of its own.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

namespace bench {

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
