#pragma once

#include <QString>

namespace util {

// Removes every control character (C0, DEL and C1) from a text that is about
// to become an HTTP header value, so stored or received text can never split
// or extend a header.
QString sanitizeHeaderValue(const QString &value);

} // namespace util
