#pragma once

#include <QString>

namespace backend {

// A value for a key="value" log line: always in double quotes, with inner
// quotes and backslashes escaped and control characters (line breaks of a
// forged callback, say) turned into blanks, so one value stays one line.
QString quotedLogValue(const QString &value);

} // namespace backend
