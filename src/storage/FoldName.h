#pragma once

#include <QString>

namespace storage {

// The folded form of a name for case- and accent-insensitive search: a few
// letters without a canonical decomposition are spelled out, marks are dropped
// after canonical decomposition, and the result is lower case.
QString foldName(const QString &text);

} // namespace storage
