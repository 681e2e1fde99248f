/*
 * Derives an account's key by looking for a user in the address's user info, then its "username"
 * query item, then its path, and joining the first one found to the scheme, host and port.
 */
#include "engine/relay/ProviderAccount.h"

#include <QStringList>
#include <QUrlQuery>

namespace net::relay {

namespace {

// The kinds of stream path a provider serves, each followed by the user and
// the password.
constexpr const char *kStreamKinds[] = {"live", "movie", "series", "timeshift"};

bool isStreamKind(const QString &segment)
{
    for (const char *kind : kStreamKinds)
        if (segment.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "<id>" or "<id>.<extension>": the stream's number.
bool isStreamId(const QString &segment)
{
    // Cuts at the first dot: "12.ts" gives "12", while ".ts" gives an empty id and is turned down.
    const QString id = segment.section(QLatin1Char('.'), 0, 0);
    if (id.isEmpty())
        return false;
    for (const QChar c : id)
        if (!c.isDigit())
            return false;
    return true;
}

QString userOf(const QUrl &address)
{
    if (!address.userName().isEmpty())
        return address.userName(QUrl::FullyEncoded);
    const QString user = QUrlQuery(address).queryItemValue(QStringLiteral("username"), QUrl::FullyEncoded);
    if (!user.isEmpty())
        return user;
    const QStringList path = address.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // "/live/u/p/7.ts" splits into four parts with the user second; longer paths pass too, as
    // parts may stand between password and id.
    if (path.size() >= 4 && isStreamKind(path.at(0)))
        return path.at(1);
    // The numeric last part keeps an ordinary path such as "/a/b/index.m3u8" from naming "a" as an
    // account.
    if (path.size() == 3 && isStreamId(path.at(2)))
        return path.at(0);
    return {};
}

} // namespace

QString providerAccount(const QUrl &address)
{
    const QString user = userOf(address);
    if (user.isEmpty() || address.host().isEmpty())
        return {};
    const QString scheme = address.scheme().toLower();
    const int port = address.port(scheme == QLatin1String("https") ? 443 : 80);
    return scheme + QStringLiteral("://") + address.host().toLower() + QLatin1Char(':') +
           QString::number(port) + QLatin1Char('/') + user;
}

} // namespace net::relay
