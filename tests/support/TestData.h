#pragma once

#include <QByteArray>

namespace testsupport {

// The bytes of a checked-in data file, `folder`/`name` below tests/data;
// a missing file stops the test program (a broken checkout, not a failure of
// the code under test).
QByteArray testData(const char *folder, const char *name);

} // namespace testsupport
