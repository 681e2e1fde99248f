#pragma once

#include <QString>
#include <QUrl>

// The failure text of HttpClient::fetch.
namespace net::fetch_message {

// The URL as a failure message shows it: no user information, and the values
// of token and credential query items (token, access_token, id_token,
// password, username, user, pass, pwd; any case) replaced by "…".
QString maskedUrl(const QUrl &url);

// "Request to <url> failed with status <status>" when a status arrived,
// else "Request to <url> failed: <error>".
QString failure(const QUrl &url, int status, const QString &errorText);

} // namespace net::fetch_message
