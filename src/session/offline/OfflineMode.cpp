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
    if (value == active)
        return;
    active = value;
    qCInfo(lcApp).noquote() << (active ? QStringLiteral("offline mode enabled")
                                       : QStringLiteral("offline mode disabled"));
    Q_EMIT changed(active);
}

} // namespace app
