#pragma once

#include <QString>
#include <QtGlobal>

namespace testsupport {

// Runs `sql` on the SQLite file at `path` through a connection of the test's
// own (not the code's under test) and returns the first column of its first
// row as a number; -1 when the file does not open or the query fails.
qint64 sqliteFileScalar(const QString &path, const QString &sql);

// A connection of the test's own to the SQLite file at `path`, kept open for
// the probe's life (it waits up to a minute for the file's locks), to read
// and write beside the code under test.
class FileProbe
{
public:
    explicit FileProbe(const QString &path);
    ~FileProbe();
    FileProbe(const FileProbe &) = delete;
    FileProbe &operator=(const FileProbe &) = delete;

    // The first column of the first row as a number; -1 when the query fails.
    qint64 scalar(const QString &sql) const;
    bool exec(const QString &sql) const;

private:
    QString m_name;
};

} // namespace testsupport
