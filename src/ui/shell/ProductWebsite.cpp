/*
 * Builds addresses on the product website from one origin and opens them in the browser, logging a
 * warning when that fails.
 */
#include "ui/shell/ProductWebsite.h"

#include "core/log/LogCategories.h"

#include <QDesktopServices>

namespace shell::website {

QString origin()
{
    return QStringLiteral("https://lumivex.app");
}

QUrl pageUrl(const QString &path)
{
    // A path is appended as it is, so it must bring its own leading slash.
    return QUrl(origin() + (path.isEmpty() ? QStringLiteral("/") : path));
}

void open(const QString &path)
{
    const QUrl url = pageUrl(path);
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcUi) << "could not open the browser for" << url.toString();
}

} // namespace shell::website
