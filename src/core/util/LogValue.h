#pragma once

#include <QString>

namespace util {

// Makes outside text fit for a key=value log line: control characters become
// blanks, and a value that holds blanks or quotes (or is empty) is put in
// double quotes with inner quotes and backslashes escaped.
QString logValue(const QString &value);

// The value always in double quotes, its backslashes and double quotes
// escaped; control characters are kept as they are.
QString quotedLogValue(QString value);

} // namespace util
