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
    // The warnings kept of one parse: a list of a million odd entries would
    // otherwise keep a warning for each. Later ones are only counted, except
    // "invalid_json", which decides the fate of the whole answer.
    static constexpr qsizetype kMaxWarnings = 1000;

    ParseOptions options;
    QList<ParseWarning> warnings;
    qsizetype droppedWarnings = 0;
    // For the answer's log line: texts cut to their bound (names, plots) and
    // entries refused for an id the program cannot keep.
    qsizetype cutTexts = 0;
    // Values used whole (addresses, ids, extensions) left out for their
    // length, and list items past a list's bound.
    qsizetype droppedTexts = 0;
    qsizetype refusedIds = 0;
    // Set while one entry is mapped when that entry must not be kept; the
    // list readers drop it and count it in refusedIds.
    bool entryRefused = false;

    // Strict mode (options.strict == 1) throws a ParseError and records
    // nothing; otherwise the warning is appended (or counted past the bound).
    void addWarning(const QString &code, const QString &path, const QVariant &value, const QString &message);

    // Whether a warning of this code was recorded, e.g. "invalid_json" to tell
    // a body that was no JSON at all from an answer with odd values.
    bool hasWarning(QStringView code) const;

    // Adds what a staged context counted (warnings are replayed one by one).
    void addCounts(const ParseContext &staged);
};

} // namespace xtreamcodes
