/*
 * Judges option keys in one common form, stripped of prefixes and lower-cased, so ":HTTP-Referrer"
 * and "http-referrer" get the same verdict. Playlist pairs must match an allow list and are
 * rebuilt as option text, while user keys pass unless a refusal rule matches.
 */
#include "engine/config/MediaOptionPolicy.h"

#include "core/log/LogCategories.h"
#include "core/util/HeaderValue.h"
#include "core/util/LogValue.h"

namespace player::media_option_policy {

QString normalizedKey(const QString &key)
{
    QString k = key.trimmed();
    // Loops because prefixes can be stacked: ":--http-origin" loses the colon, then the dashes. A
    // single leading dash stays.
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

QStringList optionsFromPlaylist(const QList<QPair<QString, QString>> &options)
{
    QStringList out;
    for (const auto &[rawKey, rawValue] : options) {
        // Header names come as stored ("user-agent", "referer", "origin") or as
        // libVLC option names ("http-user-agent"); both name the same option.
        QString key = normalizedKey(rawKey).toLower();
        // "referer" becomes "http-referer" here and "http-referrer" below, so both spellings give
        // one option. The allow list must come after this, since it holds only prefixed names.
        if (!key.startsWith(QLatin1String("http-")))
            key.prepend(QLatin1String("http-"));
        if (key == QLatin1String("http-referer"))
            key = QStringLiteral("http-referrer");
        if (!isAllowedFromPlaylist(key)) {
            qCDebug(lcPlayer).noquote()
                << QStringLiteral("media option dropped source=playlist key=%1")
                       .arg(util::logValue(normalizedKey(rawKey).left(64), util::LogQuotes::WhenNeeded));
            continue;
        }
        // Trimmed after cleaning, so a value with nothing left yields no option rather than an
        // empty one.
        const QString value = util::sanitizeHeaderValue(rawValue).trimmed();
        if (!value.isEmpty())
            out.append(QLatin1Char(':') + key + QLatin1Char('=') + value);
    }
    return out;
}

bool isAllowedFromUser(const QString &key, const QString &value)
{
    const QString k = normalizedKey(key).toLower();
    if (k.isEmpty())
        return false;
    if (k.startsWith(QLatin1String("sout")) || k.startsWith(QLatin1String("lua")))
        return false;
    if (k == QLatin1String("control") || k.startsWith(QLatin1String("demuxdump")))
        return false;
    // Here the value decides: "demux" passes with other module names, but not with "dump" in any
    // letter case.
    if (k == QLatin1String("demux") && value.contains(QLatin1String("dump"), Qt::CaseInsensitive))
        return false;
    return !k.contains(QLatin1String("intf"));
}

} // namespace player::media_option_policy
