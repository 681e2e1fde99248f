/*
 * Checks public ids against a short ASCII form; the accepting variant adds the silent refusal of
 * empty ids and the warning for malformed ones.
 */
#include "core/util/PublicId.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"

namespace util {

bool isValidPublicId(const QString &publicId)
{
    const qsizetype n = publicId.size();
    if (n < 1 || n > 64)
        return false;
    for (const QChar c : publicId) {
        const char16_t u = c.unicode();
        // The ranges are spelled out because Unicode-aware tests such as QChar::isLetter() would
        // also let letters outside ASCII through.
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                        u == u'_' || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

bool acceptPublicId(const QString &publicId, const char *where)
{
    if (publicId.isEmpty())
        return false;
    if (isValidPublicId(publicId))
        return true;
    // A refused id can have any length and content, so it is cut to 80 characters, still more than
    // the 64 allowed, and escaped.
    qCWarning(lcPlaylists).noquote() << QStringLiteral("invalid public id refused where=%1 id=%2")
                                            .arg(QLatin1String(where),
                                                 util::logValue(publicId.left(80),
                                                                util::LogQuotes::WhenNeeded));
    return false;
}

} // namespace util
