#pragma once

namespace player {

// How the player reconnects a live stream that broke off.
struct LiveReconnectSettings
{
    bool enabled = true;
    int maxAttempts = 3; // 1..10
    int delayMs = 1500;  // 500..10000, the wait before each attempt

    bool operator==(const LiveReconnectSettings &other) const = default;
};

// The live-reconnect settings in the settings store, read anew on every call
// and clamped on reading.
class LiveReconnectConfig
{
public:
    LiveReconnectConfig() = delete;

    static LiveReconnectSettings load();
    // Writes the values as given (they are clamped when read back).
    static void save(const LiveReconnectSettings &settings);
};

} // namespace player
