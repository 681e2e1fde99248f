#pragma once

#include <QUrl>

// The product website the shell links to (sign-up, password reset, home).
namespace shell::website {

// The site's HTTPS origin, without a trailing slash.
QString origin();
// The origin followed by `path` ("/auth/sign-up"); the root for an empty path.
QUrl pageUrl(const QString &path = QString());
// Opens the page in the system's default browser.
void open(const QString &path = QString());

} // namespace shell::website
