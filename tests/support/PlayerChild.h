#pragma once

// For child programs that run the player's own main under a test: the main
// window they drive, and the lines they tell the test on standard output.

#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>

namespace testsupport {

// The player's main window among the top-level widgets, or null before it exists.
inline AppWindow *playerMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<AppWindow *>(widget))
            return window;
    }
    return nullptr;
}

// One line to the test, written at once (the test reads lines as they come).
inline void tellTest(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace testsupport
