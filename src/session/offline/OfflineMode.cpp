/*
 * Keeps one process-wide flag, created on first use. Setting the value it already holds neither
 * logs nor signals; listeners run after the flag has changed.
 */
#include "session/offline/OfflineMode.h"

#include "core/log/LogCategories.h"

namespace app {

OfflineMode *OfflineMode::instance()
{
    static OfflineMode mode;
    return &mode;
}

void OfflineMode::setActive(bool value)
{
    if (value == m_active)
        return;
    m_active = value;
    qCInfo(lcApp).noquote() << (m_active ? QStringLiteral("offline mode enabled")
                                         : QStringLiteral("offline mode disabled"));
    Q_EMIT changed(m_active);
}

} // namespace app
