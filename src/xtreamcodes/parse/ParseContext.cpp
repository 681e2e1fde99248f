/*
 * Stores the irregularities met during a parse, or throws at the first one in strict mode. Long
 * lists are parsed into staged contexts whose counters are merged afterwards.
 */
#include "xtreamcodes/parse/ParseContext.h"

#include "xtreamcodes/parse/ParseError.h"

namespace xtreamcodes {

void ParseContext::addWarning(const QString &code, const QString &path, const QVariant &value,
                              const QString &message)
{
    ParseWarning warning{code, path, value, message};
    if (options.strict == 1)
        throw ParseError(warning);
    // "invalid_json" must be stored even when the list is full, because hasWarning searches the
    // list and not the counter.
    if (warnings.size() >= kMaxWarnings && code != QLatin1String("invalid_json")) {
        ++droppedWarnings;
        return;
    }
    warnings.append(std::move(warning));
}

void ParseContext::addCounts(const ParseContext &staged)
{
    droppedWarnings += staged.droppedWarnings;
    cutTexts += staged.cutTexts;
    droppedTexts += staged.droppedTexts;
    refusedIds += staged.refusedIds;
}

bool ParseContext::hasWarning(QStringView code) const
{
    for (const ParseWarning &warning : warnings) {
        if (warning.code == code)
            return true;
    }
    return false;
}

} // namespace xtreamcodes
