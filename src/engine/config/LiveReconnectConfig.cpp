/*
 * Moves the reconnect settings between the caller's struct and the application's QSettings, with
 * load() supplying defaults and limits and save() writing the three keys unchecked and syncing at
 * once.
 */
#include "engine/config/LiveReconnectConfig.h"

#include <QSettings>

#include <algorithm>

namespace player {
namespace {

const QString kEnabledKey = QStringLiteral("player/livereconnect/enabled");
const QString kMaxAttemptsKey = QStringLiteral("player/livereconnect/max_attempts");
const QString kDelayKey = QStringLiteral("player/livereconnect/delay_ms");

} // namespace

LiveReconnectSettings LiveReconnectConfig::load()
{
    const QSettings settings;
    LiveReconnectSettings out;
    out.enabled = settings.value(kEnabledKey, true).toBool();
    // The default 3 serves only a missing key. A stored 0, or text that is no number, reads as 0
    // and becomes 1; 50 becomes 10.
    out.maxAttempts = std::clamp(settings.value(kMaxAttemptsKey, 3).toInt(), 1, 10);
    out.delayMs = std::clamp(settings.value(kDelayKey, 1500).toInt(), 500, 10000);
    return out;
}

void LiveReconnectConfig::save(const LiveReconnectSettings &values)
{
    QSettings settings;
    settings.setValue(kEnabledKey, values.enabled);
    settings.setValue(kMaxAttemptsKey, values.maxAttempts);
    settings.setValue(kDelayKey, values.delayMs);
    settings.sync();
}

} // namespace player
