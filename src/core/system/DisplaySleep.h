#pragma once

#include <QString>

// Keeps the display awake while video plays. Retains and releases nest: the
// hold is taken at the first retain and given back at the last release. GUI
// thread only.
namespace power {

void retainDisplay();
void releaseDisplay();

// Whatever takes and gives back the hold; the default asks the desktop's
// screen saver over the session bus (org.freedesktop.ScreenSaver), and does
// nothing, with one log line, where there is no session bus.
class DisplaySleepInhibitor
{
public:
    virtual ~DisplaySleepInhibitor() = default;
    // A non-zero cookie when the hold was taken, 0 when not.
    virtual quint32 inhibit(const QString &application, const QString &reason) = 0;
    virtual void uninhibit(quint32 cookie) = 0;
};

// Replaces the inhibitor (not owned; nullptr restores the default) and resets
// the counter. For tests.
void setInhibitorForTesting(DisplaySleepInhibitor *inhibitor);
// The current retain count (for tests and diagnostics).
int retainCount();

} // namespace power
