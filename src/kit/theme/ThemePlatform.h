#pragma once

#include <QObject>

#include <optional>

namespace theme::platform {

// The system's light or dark preference. Qt 6.4 has no colour-scheme hint,
// so it is read from the platform theme's palette: dark when its window
// colour is darker than its text.
enum class ColorScheme { Unknown, Light, Dark };

// Light or Dark as the system (or the test override) has it right now.
ColorScheme systemColorScheme();

// The scheme the program asks the platform to use for its own window
// decorations; Unknown lets the platform decide. Stored for later readers:
// this platform offers no call to pass it on.
void setRequestedColorScheme(ColorScheme scheme);
ColorScheme requestedColorScheme();

// Emits `colorSchemeChanged` whenever `systemColorScheme()` turns from light
// to dark or back, noticed from the application's palette and theme change
// events. One instance per process, created on first use (needs the
// application object to notice changes).
class SchemeWatcher : public QObject
{
    Q_OBJECT

public:
    static SchemeWatcher *instance();

    // Re-reads the system scheme and emits when it differs from the last one.
    void recheck();

signals:
    void colorSchemeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SchemeWatcher();
    ColorScheme m_last;
};

// Test hook: pretends the system prefers `scheme` (nullopt returns to the
// real system value) and lets the watcher notice the change at once.
void setColorSchemeOverrideForTesting(std::optional<ColorScheme> scheme);

} // namespace theme::platform
