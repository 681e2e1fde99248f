#pragma once

#include <QObject>

namespace theme {

// Process-wide announcer of appearance changes: `modeChanged` after a theme
// selection (or the system scheme under "system") took effect,
// `schemeChanged` after an accent change, `appearanceChanged` after either.
// A singleton without parent, created on first use, GUI thread only.
class ThemeNotifier : public QObject
{
    Q_OBJECT

public:
    static ThemeNotifier *instance();

signals:
    void modeChanged();
    void schemeChanged();
    void appearanceChanged();

private:
    ThemeNotifier() = default;
};

ThemeNotifier *notifier();

} // namespace theme
