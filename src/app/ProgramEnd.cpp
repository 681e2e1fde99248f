#include "app/ProgramEnd.h"

#include "app/QuitSignals.h"
#include "app/UnsavedWritesQuestion.h"
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "core/thread/BackgroundWork.h"
#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>

#include <memory>

namespace app {

namespace {

int remainingMs(QDeadlineTimer deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

// Settles with the person the writes the file cannot take (the disk is
// full): told which of their changes and why, they choose to try again or to
// quit without them. `window` is the window the question is a layer of
// (brought back first when it hid in the tray), null once it has gone.
// Returns at once after a signal, which no one answers, and when the
// person's own changes are all saved. Once the end has begun, `end` is its
// one deadline: the waits spend its drain share, and the time a person takes
// to answer is theirs, so an answer starts it anew.
void askAboutKeptWrites(const int &quitSignal, AppWindow *window, QDeadlineTimer *end)
{
    using storage::UserWriter;
    while (quitSignal == 0) {
        const int waitMs = end ? remainingMs(core::drainDeadline(*end)) : UserWriter::kDrainWaitMs;
        const UserWriter::KeptWrites kept = UserWriter::waitForAllWritersOrRoom(waitMs);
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
        if (end)
            *end = core::endDeadline();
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
// a signal, which no one answers, the writes get the drain's share of the
// end's one deadline and the log says what was dropped.
void endTheWrites(const int &quitSignal, QDeadlineTimer &end)
{
    using storage::UserWriter;
    askAboutKeptWrites(quitSignal, nullptr, &end);
    if (quitSignal == 0 && !UserWriter::keptWrites().holdsPersonsChanges()) {
        if (UserWriter::keptWrites().count > 0)
            UserWriter::dropKeptWrites("they only note where the person was");
        return;
    }
    if (UserWriter::waitForAllWriters(remainingMs(core::drainDeadline(end))))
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
    window->setLastStepOnScreen([target, quitSignal] { askAboutKeptWrites(*quitSignal, target, nullptr); });

    const int result = application.exec();

    qCInfo(lcSystem) << "shutting down";
    // One deadline for the whole end, the person's writes included.
    QDeadlineTimer end = core::endDeadline();
    window.reset();
    // Writes that wait for room are settled with the person first (or, after
    // a signal, within the drain's share of the deadline).
    endTheWrites(*quitSignal, end);
    // One call: what the person saved last is written first (normally
    // milliseconds: an import gives way at once), then picture decodes, old
    // players still stopping, guide and media workers and retired threads
    // are stopped, all before the same deadline; what still runs after it
    // ends with the process, before the application object's destructor
    // would wait for it.
    core::endBackgroundWorkOrExit(result, end);
    logger::shutdown();
    return result;
}

} // namespace app
