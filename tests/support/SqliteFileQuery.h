#pragma once

#include <QString>
#include <QtGlobal>

namespace testsupport {

// Runs `sql` on the SQLite file at `path` through a connection of the test's
// own (not the code's under test) and returns the first column of its first
// row as a number; -1 when the file does not open or the query fails.
qint64 sqliteFileScalar(const QString &path, const QString &sql);

} // namespace testsupport
