#pragma once

// For child programs that run the player's own main under a test: the main
// window they drive, and the lines they tell the test on standard output.

#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QByteArray>
#include <QSocketNotifier>

#include <cstdio>
#include <functional>

#include <unistd.h>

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

// Reads the test's commands from standard input, a line each, and hands each
// (trimmed) to `onCommand` on `context`'s thread; stops at the input's end.
inline void listenForCommands(QObject *context, std::function<void(const QByteArray &)> onCommand)
{
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, context);
    QObject::connect(input, &QSocketNotifier::activated, context, [input, onCommand = std::move(onCommand)] {
        static QByteArray pending;
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input->setEnabled(false);
            return;
        }
        pending.append(buffer, got);
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            onCommand(command);
        }
    });
}

} // namespace testsupport
