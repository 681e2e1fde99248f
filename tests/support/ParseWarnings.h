#pragma once

#include "xtreamcodes/parse/ParseContext.h"

#include <QStringList>

// Header only: the parse context lives in the xtreamcodes library, which the
// support library does not link.
namespace testsupport {

// "code@path" of each warning the parse raised, in order.
inline QStringList codesAndPaths(const xtreamcodes::ParseContext &context)
{
    QStringList out;
    for (const xtreamcodes::ParseWarning &w : context.warnings)
        out << w.code + QLatin1Char('@') + w.path;
    return out;
}

} // namespace testsupport
