#pragma once

#include "engine/config/VlcEngineConfig.h"
#include "support/ClipServer.h"

#include <QString>

namespace testsupport {

// Engine options for playing without a window or a sound device.
inline QList<player::VlcParam> headlessOptions()
{
    return {{QStringLiteral("vout"), QStringLiteral("dummy")},
            {QStringLiteral("aout"), QStringLiteral("adummy")}};
}

// Saves the built-in engine options (or the ones given) plus the headless ones.
inline void
useHeadlessEngine(const QList<player::VlcParam> &params = player::VlcEngineConfig::defaultGlobalParams())
{
    player::VlcEngineConfig::setGlobalParams(params + headlessOptions());
}

} // namespace testsupport
