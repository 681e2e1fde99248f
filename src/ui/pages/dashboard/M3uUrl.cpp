/*
 * Cleans the three account values and joins them into one URL, checking nothing but emptiness.
 */
#include "ui/pages/dashboard/M3uUrl.h"

#include <QUrl>

namespace m3u_url {

QString normalisedServer(const QString &server)
{
    QString out = server.trimmed();
    while (out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

QString build(const QString &server, const QString &username, const QString &password)
{
    const QString base = normalisedServer(server);
    const QString user = username.trimmed();
    const QString pass = password.trimmed();
    if (base.isEmpty() || user.isEmpty() || pass.isEmpty())
        return {};
    const auto encode = [](const QString &value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    // The three-value arg() replaces in a single pass, so a "%20" from an encoded blank is not
    // mistaken for a placeholder.
    return QStringLiteral("%1/get.php?username=%2&password=%3&type=m3u_plus&output=ts")
        .arg(base, encode(user), encode(pass));
}

} // namespace m3u_url
