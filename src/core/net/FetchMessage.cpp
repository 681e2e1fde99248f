/*
 * Builds the failure text of a request from its URL and either its HTTP status or its error text,
 * with the values of known secret query items and the user information taken out of the URL first.
 */
#include "core/net/FetchMessage.h"

#include <QUrlQuery>

namespace net::fetch_message {
namespace {

// Matches whole names only: "Token" is found, "token2" is not.
bool isSecretName(const QString &name)
{
    static const QStringList names = {QStringLiteral("token"),    QStringLiteral("access_token"),
                                      QStringLiteral("password"), QStringLiteral("id_token"),
                                      QStringLiteral("username"), QStringLiteral("user"),
                                      QStringLiteral("pass"),     QStringLiteral("pwd")};
    return names.contains(name.toLower());
}

} // namespace

QString maskedUrl(const QUrl &url)
{
    QUrl copy = url;
    if (copy.hasQuery()) {
        QUrlQuery query(copy);
        auto items = query.queryItems(QUrl::FullyEncoded);
        bool changed = false;
        for (auto &item : items) {
            // Names arrive percent-encoded, so "pass%77ord" must be decoded to match "password".
            if (isSecretName(QUrl::fromPercentEncoding(item.first.toUtf8()))) {
                item.second = QString(QChar(0x2026));
                changed = true;
            }
        }
        // Without a match the query is not rebuilt and stays as it came.
        if (changed) {
            query.setQueryItems(items);
            copy.setQuery(query);
        }
    }
    copy.setUserInfo(QString());
    return copy.toString();
}

QString failure(const QUrl &url, int status, const QString &errorText)
{
    // One pass: percent escapes of the URL ("%2F", "%3D") are no placeholders.
    if (status != 0)
        return QStringLiteral("Request to %1 failed with status %2")
            .arg(maskedUrl(url), QString::number(status));
    // Status 0 means no answer arrived, so the error text speaks instead.
    return QStringLiteral("Request to %1 failed: %2").arg(maskedUrl(url), errorText);
}

} // namespace net::fetch_message
