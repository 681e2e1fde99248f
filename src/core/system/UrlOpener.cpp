/*
 * Holds one process-wide opener function behind a mutex and passes each URL to a copy of it.
 */
#include "core/system/UrlOpener.h"

#include "core/log/LogCategories.h"

#include <QMutex>

namespace desktop {
namespace {

QMutex &openerMutex()
{
    static QMutex mutex;
    return mutex;
}

UrlOpener &installedOpener()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

UrlOpener setUrlOpener(UrlOpener opener)
{
    const QMutexLocker lock(&openerMutex());
    std::swap(installedOpener(), opener);
    return opener;
}

bool openUrl(const QUrl &url)
{
    // The copy stays valid if another thread replaces the opener meanwhile, and the mutex is free
    // while it runs, however long that takes.
    UrlOpener opener;
    {
        const QMutexLocker lock(&openerMutex());
        opener = installedOpener();
    }
    if (!opener) {
        // The scheme only: a sign-in address carries its one-time state.
        qCWarning(lcSystem).noquote() << QStringLiteral("url open unavailable scheme=%1").arg(url.scheme());
        return false;
    }
    return opener(url);
}

} // namespace desktop
