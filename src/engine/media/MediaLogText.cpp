/*
 * Passes URLs and free text to the core helpers that prepare them for logging.
 */
#include "engine/media/MediaLogText.h"

#include "core/log/SafeUrl.h"

#include <QUrl>

namespace media {

QString logSafeUrl(const QString &url)
{
    return logger::safeUrl(QUrl(url, QUrl::TolerantMode));
}

QString logSafeText(const QString &text)
{
    return fmt::sanitizeCredentials(text);
}

} // namespace media
