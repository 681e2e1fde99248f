#pragma once

#include <QString>

namespace util {

// Whether a log value is always put in double quotes, or only when it holds
// blanks or quotes or is empty (values in slots that usually hold a plain
// word, such as an identifier).
enum class LogQuotes { Always, WhenNeeded };

// The one way outside text (names, error texts, paths, keys) enters a log
// line: double quotes and backslashes are escaped, and control characters and
// line or paragraph separators are written as escapes ("\n", "\r", "\t",
// "\u001b"), so one value always stays inside its quotes on one line. The
// value keeps every other character as it was.
QString logValue(const QString &value, LogQuotes quotes = LogQuotes::Always);

} // namespace util
