// The player's own run (app::runPlayer, all that src/main.cpp does), with the
// person's writes made in it by a hook that runs when the application object
// is built. The hook opens a playlist's database as the playlist's session
// does (its writes through the writer thread), owned by the main window as
// the playlist page's session is, and takes commands on stdin:
//   write   a favourite and a watch position, as the person makes them
//   close   closes the main window, as the person does
//   stuck   leaves an old player whose stop never returns inside the engine,
//           and a worker that prints "stopping" when the end asks it to stop
// It prints "opened <database path>" once the database is open, "posted"
// once the writes are made and "stuck" once the work is left; the rest is
// the program's own end.
#include "app/PlayerMain.h"
#include "core/thread/ExitWork.h"
#include "engine/vlc/VlcPlayerRetirement.h"
#include "storage/ContentRecords.h"
#include "storage/PlaylistDb.h"
#include "support/PlayerChild.h"
#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

AppWindow *mainWindow()
{
    return testsupport::playerMainWindow();
}

void say(const QByteArray &line)
{
    testsupport::tellTest(line);
}

void write(storage::PlaylistDb *db)
{
    storage::ContentRow row;
    row.kind = QStringLiteral("live");
    row.id = 7;
    row.name = QStringLiteral("Channel 7");
    row.url = QStringLiteral("http://m.example/live/7.ts");
    db->addFavorite(row);
    db->saveWatchProgress(QStringLiteral("movie"), 4242, 0, 1234, 5400);
    say("posted");
}

void stopForever(libvlc_media_player_t *)
{
    for (;;)
        pause();
}

void leaveStuckWork()
{
    player::VlcApi api;
    api.libvlc_media_player_stop = stopForever;
    static int player = 0;
    player::vlc_retire::retire(api, reinterpret_cast<libvlc_media_player_t *>(&player), {}, {});
    core::addExitWork({[] { say("stopping"); }, {}});
    say("stuck");
}

void onCommand(storage::PlaylistDb *db, const QByteArray &command)
{
    if (command == "write")
        write(db);
    else if (command == "close")
        mainWindow()->close();
    else if (command == "stuck")
        leaveStuckWork();
}

// Once the event loop runs, the window of runPlayer exists.
void openWhenReady()
{
    AppWindow *window = mainWindow();
    if (!window) {
        QTimer::singleShot(10, qApp, openWhenReady);
        return;
    }
    auto *db = new storage::PlaylistDb(window);
    db->setBackgroundWrites(true); // as the playlist's session has it
    if (!db->open(1, QStringLiteral("pl1"))) {
        say("open failed");
        return;
    }
    testsupport::listenForCommands(db, [db](const QByteArray &command) { onCommand(db, command); });
    say("opened " + db->dbPath().toUtf8());
}

void hook()
{
    QTimer::singleShot(0, qApp, openWhenReady);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)

int main(int argc, char **argv)
{
    return app::runPlayer(argc, argv);
}
