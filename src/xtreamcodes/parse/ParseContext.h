#pragma once

#include "xtreamcodes/parse/ParseOptions.h"
#include "xtreamcodes/parse/ParseWarning.h"

#include <QList>
#include <QStringView>

namespace xtreamcodes {

// Collector of the warnings of one parse of one response. Created empty per
// response and passed by reference through every coercion and mapper.
struct ParseContext
{
    ParseOptions options;
    QList<ParseWarning> warnings;

    // Strict mode (options.strict == 1) throws a ParseError and records
    // nothing; otherwise the warning is appended.
    void addWarning(const QString &code, const QString &path, const QVariant &value, const QString &message);

    // Whether a warning of this code was recorded, e.g. "invalid_json" to tell
    // a body that was no JSON at all from an answer with odd values.
    bool hasWarning(QStringView code) const;
};

} // namespace xtreamcodes
