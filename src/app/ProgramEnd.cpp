#include "app/ProgramEnd.h"

#include "app/QuitSignals.h"
#include "app/UnsavedWritesQuestion.h"
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "core/thread/BackgroundWork.h"
#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace app {

namespace {

// Settles with the person the writes the file cannot take (the disk is
// full): told which of their changes and why, they choose to try again or to
// quit without them. `window` is the window the question is a layer of
// (brought back first when it hid in the tray), null once it has gone.
// Returns at once after a signal, which no one answers, and when the
// person's own changes are all saved.
void askAboutKeptWrites(const int &quitSignal, AppWindow *window)
{
    using storage::UserWriter;
    while (quitSignal == 0) {
        const UserWriter::KeptWrites kept = UserWriter::waitForAllWritersOrRoom(UserWriter::kDrainWaitMs);
        if (!kept.holdsPersonsChanges())
            return;
        qCWarning(lcSystem).noquote()
            << QStringLiteral(
                   "quit asks about unsaved user writes count=%1 favorites=%2 positions=%3 window=%4")
                   .arg(kept.count)
                   .arg(kept.favorites)
                   .arg(kept.watchPositions)
                   .arg(QLatin1String(window ? "shown" : "gone"));
        if (window)
            window->bringToFront();
        const UnsavedWritesAnswer answer = askAboutUnsavedWrites(kept, window);
        if (answer == UnsavedWritesAnswer::QuitWithoutThem) {
            UserWriter::dropKeptWrites("the person quit without them");
            return;
        }
        if (answer == UnsavedWritesAnswer::NoAnswer)
            return;
        UserWriter::retryKeptWrites();
    }
}

// What the person saved last is written first. A write of theirs the file
// cannot take was settled with them while the window was on screen (or,
// made after, is asked about now); the program's own notes of where the
// person was are not worth a question and go with the writes dropped. After
// a signal, which no one answers, the writes get the writers' own bound and
// the log says what was dropped.
void endTheWrites(const int &quitSignal)
{
    using storage::UserWriter;
    askAboutKeptWrites(quitSignal, nullptr);
    if (quitSignal == 0 && !UserWriter::keptWrites().holdsPersonsChanges()) {
        if (UserWriter::keptWrites().count > 0)
            UserWriter::dropKeptWrites("they only note where the person was");
        return;
    }
    if (UserWriter::waitForAllWriters(UserWriter::kDrainWaitMs))
        return;
    if (UserWriter::keptWrites().count > 0)
        UserWriter::dropKeptWrites(quit_signals::nameOf(quitSignal));
}

} // namespace

int runUntilQuit(QApplication &application, std::unique_ptr<AppWindow> window)
{
    QPointer<AppWindow> target = window.get();
    // The signal that asked for the quit, 0 when none did.
    const auto quitSignal = std::make_shared<int>(0);
    if (!quit_signals::install(qApp, [target, quitSignal](int signal) {
            qCInfo(lcSystem).noquote()
                << QStringLiteral("quit requested by %1").arg(QLatin1String(quit_signals::nameOf(signal)));
            *quitSignal = signal;
            // As the tray's quit: no hiding to the tray and no question.
            if (target)
                target->performQuit();
            else
                QCoreApplication::quit();
        })) {
        qCWarning(lcSystem) << "quit signals unavailable a log-out ends the program without its end";
    }
    // The question about unsaved changes is a layer of the window, asked
    // while it is still on screen.
    window->setLastStepOnScreen([target, quitSignal] { askAboutKeptWrites(*quitSignal, target); });

    const int result = application.exec();

    qCInfo(lcSystem) << "shutting down";
    window.reset();
    // Writes that wait for room are settled with the person first (or, after
    // a signal, within the writers' own bound).
    endTheWrites(*quitSignal);
    // One call: what the person saved last is written first (normally
    // milliseconds: an import gives way at once), then picture decodes, old
    // players still stopping and retired workers are stopped, all within one
    // bound; what still runs after it ends with the process, before the
    // application object's destructor would wait for it.
    core::endBackgroundWorkOrExit(result);
    logger::shutdown();
    return result;
}

} // namespace app
