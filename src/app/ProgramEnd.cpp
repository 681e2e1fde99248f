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

// What the person saved last is written first. A write the file cannot take
// (the disk is full) is dropped only once the person, told how many and
// why, chose to quit without it; after a signal, which no one answers, it
// gets the drain's share of the end's one deadline and the log says what was
// dropped. The waits spend `end`, the deadline of the whole end; the time a
// person takes to answer is theirs, so an answer starts the deadline anew.
void endTheWrites(const int &quitSignal, QDeadlineTimer &end)
{
    using storage::UserWriter;
    while (quitSignal == 0) {
        const UserWriter::KeptWrites kept =
            UserWriter::waitForAllWritersOrRoom(remainingMs(core::drainDeadline(end)));
        if (kept.count == 0)
            return;
        qCWarning(lcSystem).noquote()
            << QStringLiteral("quit asks about unsaved user writes count=%1").arg(kept.count);
        const UnsavedWritesAnswer answer = askAboutUnsavedWrites(kept);
        end = core::endDeadline();
        if (answer == UnsavedWritesAnswer::QuitWithoutThem) {
            UserWriter::dropKeptWrites("the person quit without them");
            return;
        }
        if (answer == UnsavedWritesAnswer::TryAgain)
            UserWriter::retryKeptWrites();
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
