/*
 * Judges a media option by its key alone: each check strips and lower-cases the key, then matches
 * it against a list, a prefix or a substring.
 */
#include "player/engine/config/MediaOptionPolicy.h"

#include <QStringList>

namespace player::media_option_policy {

QString normalizedKey(const QString &key)
{
    QString k = key.trimmed();
    // Repeats until neither prefix is left, so "--:sout" becomes "sout"; upper and lower case stay
    // as given.
    for (;;) {
        if (k.startsWith(QLatin1String("--")))
            k.remove(0, 2);
        else if (k.startsWith(QLatin1Char(':')))
            k.remove(0, 1);
        else
            break;
    }
    return k;
}

bool isAllowedFromPlaylist(const QString &key)
{
    static const QStringList allowed = {
        QStringLiteral("http-user-agent"), QStringLiteral("http-referrer"), QStringLiteral("http-referer"),
        QStringLiteral("http-origin"),     QStringLiteral("http-cookie"),
    };
    return allowed.contains(normalizedKey(key).toLower());
}

bool isHeaderOption(const QString &key)
{
    return normalizedKey(key).toLower().startsWith(QLatin1String("http-"));
}

bool isAllowedFromUser(const QString &key)
{
    const QString k = normalizedKey(key).toLower();
    if (k.isEmpty())
        return false;
    if (k.startsWith(QLatin1String("sout")) || k.startsWith(QLatin1String("lua")))
        return false;
    // Matches at any place in the key, so "extraintf" is refused as well.
    return !k.contains(QLatin1String("intf"));
}

} // namespace player::media_option_policy
