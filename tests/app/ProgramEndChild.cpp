// The player's own run (app::runPlayer, all that src/main.cpp does), with the
// person's writes made in it by a hook that runs when the application object
// is built. The hook opens a playlist's database as the playlist's session
// does (its writes through the writer thread), owned by the main window as
// the playlist page's session is, and takes commands on stdin:
//   write   two favourites and a watch position, as the person makes them,
//           and the notes of where the person was that leaving the page
//           writes (the last tab and a category of two tabs)
//   browse  those notes alone
//   unfavourite  removes that favourite again, as the person does
//   close   closes the main window, as the person does
//   stuck   leaves an old player whose stop never returns inside the engine,
//           and a worker that prints "stopping" when the end asks it to stop
//   full    makes the disk full for the process: no file of it can grow
//           (RLIMIT_FSIZE at 0, so writes fail as a full disk's do)
//   room    makes room again
//   leave   closes the playlist's database, as leaving the playlist does
//   reopen  opens the playlist's database again, as going back to it does
//   answer <button>  clicks the button of the question the quit asks
//   picture <file>   saves a picture of the window the question shows in
//   media   starts a media worker that waits until it is cancelled, as one
//           opening a stream that never answers does
//   secret <value>  stores a secret as the person's settings do (the
//           keychain where a secret service runs), without waiting for it
//   settle  waits until the secret store's work is done
//   pending  says whether the secret store still has work ("busy") or not
//           ("idle"), without waiting
//   read secret  reads the secret back
//   guide <url>  downloads the playlist's guide from <url> now, through a
//           guide manager the main window owns, as the playlist's session
//           does with its own
//   repair  notes the playlist's file as damaged and opens it in a playlist
//           session the main window owns, as the playlist page does: its
//           repair waits for the file to be let go, which the open database
//           (another connection of the process) never does
//   ping    answered "pong" by the window's thread, with the longest wait of
//           a 10 ms timer of the window's since the repair began
// It prints "opened <database path>" once the database is open, "posted"
// once the writes are made, "stuck" once the work is left, "left" once the
// playlist is left, "reopened" once it is open again, "media" once the
// media worker runs (and "media worker cancelled", "media worker ended" as it
// is cancelled and ends), "secret keychain" (or "secret file") once a secret
// is handed to the store, "settled" once the store is done, "secret is
// <value>" for a read, "guide" once the guide's download is asked for,
// "downloading" once its first bytes came in, "repairing" once the
// session's open has begun, and "asked <where> <text>"
// each time the quit's question about unsaved changes shows, where
// "over-window" is a layer of the main window while that is on screen and
// "alone" anything else; the rest is the program's own end.
#include "app/PlayerMain.h"
#include "core/secrets/SecretStore.h"
#include "core/thread/ExitWork.h"
#include "engine/media/WorkerThreads.h"
#include "engine/vlc/VlcPlayerRetirement.h"
#include "kit/layers/MessageDialog.h"
#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "storage/ContentRecords.h"
#include "storage/DamagedFile.h"
#include "storage/PlaylistDb.h"
#include "support/PlayerChild.h"
#include "ui/shell/AppWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <sys/resource.h>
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

// What the category browser writes when the page is left.
void noteWhereThePersonWas(storage::PlaylistDb *db)
{
    db->setLastSelectedCategory(QStringLiteral("live"), 3);
    db->setLastSelectedCategory(QStringLiteral("vod"), 5);
    db->setLastActiveTab(QStringLiteral("live"));
}

void write(storage::PlaylistDb *db)
{
    for (const int id : {7, 8}) {
        storage::ContentRow row;
        row.kind = QStringLiteral("live");
        row.id = id;
        row.name = QStringLiteral("Channel %1").arg(id);
        row.url = QStringLiteral("http://m.example/live/%1.ts").arg(id);
        db->addFavorite(row);
    }
    db->saveWatchProgress(QStringLiteral("movie"), 4242, 0, 1234, 5400);
    noteWhereThePersonWas(db);
    say("posted");
}

void unfavourite(storage::PlaylistDb *db)
{
    db->removeFavorite(QStringLiteral("live"), 7);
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

// A media worker caught where only its cancel reaches, as one opening a
// stream that never answers is: run() waits until it is cancelled.
class WaitingMediaWorker : public QObject
{
    Q_OBJECT
public:
    void requestCancel()
    {
        say("media worker cancelled");
        m_cancelled.release();
    }

public Q_SLOTS:
    void run()
    {
        say("media");
        m_cancelled.acquire();
        say("media worker ended");
        Q_EMIT finished();
    }

Q_SIGNALS:
    void finished();

private:
    QSemaphore m_cancelled;
};

const QString kSecretKey = QStringLiteral("programend-secret");

void storeSecret(const QString &value)
{
    using secrets::SecretStore;
    SecretStore::write(kSecretKey, value);
    say(SecretStore::backend() == SecretStore::Backend::Keychain ? "secret keychain" : "secret file");
}

// The playlist's guide from `url`, downloaded at once by a guide manager the
// main window owns (the playlist's session, which owns the real one, is a
// child of the window too).
void downloadGuide(AppWindow *window, storage::PlaylistDb *db, const QString &url)
{
    CloudPlaylist playlist;
    playlist.id = 1;
    playlist.publicId = QStringLiteral("pl1");
    playlist.name = QStringLiteral("Demo");
    playlist.url = QStringLiteral("http://m.example/list.m3u");
    playlist.apiSupport = false;
    playlist.epgUrl = url;
    auto *manager = new guide::EpgManager(window);
    manager->setTimings({3600000, 3600000}); // only the download asked for here
    QObject::connect(manager, &guide::EpgManager::progress, manager, [](qint64 received, qint64) {
        static bool told = false;
        if (received > 0 && !told) {
            told = true;
            say("downloading");
        }
    });
    manager->attach(playlist, db->dbPath());
    manager->start();
    manager->forceRefresh();
    say("guide");
}

// The longest a 10 ms timer of the window's thread waited past its time
// since the repair began, in milliseconds.
qint64 g_longestLateMs = 0;

void watchTheWindowsTimer()
{
    auto *timer = new QTimer(qApp);
    auto *since = new QElapsedTimer;
    since->start();
    QObject::connect(timer, &QTimer::timeout, qApp,
                     [since] { g_longestLateMs = std::max(g_longestLateMs, since->restart() - 10); });
    timer->start(10);
}

// The playlist opened in a session of the window's while its file is noted
// damaged and held open by `db`.
void repairWhileHeld(AppWindow *window, storage::PlaylistDb *db)
{
    watchTheWindowsTimer();
    storage::damaged_file::noteDamaged(db->dbPath());
    CloudPlaylist playlist;
    playlist.id = 1;
    playlist.publicId = QStringLiteral("pl1");
    playlist.name = QStringLiteral("Demo");
    playlist.url = QStringLiteral("http://m.example/list.m3u");
    playlist.apiSupport = false;
    auto *session = new app::PlaylistSession(nullptr, window);
    session->open(playlist, false);
    say("repairing");
}

// A full disk for this process: a file write past the limit fails with
// EFBIG (the signal it would raise is ignored, as a full disk raises none).
void limitFileSize(bool full)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full ? 0 : limit.rlim_max;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        say("limit failed");
}

QWidget *question()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("unsavedWritesQuestion") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Where the question shows, and what it says.
QByteArray describe(QWidget *question)
{
    if (auto *dialog = qobject_cast<xui::MessageDialog *>(question)) {
        const bool overWindow = qobject_cast<AppWindow *>(dialog->window()) && dialog->window()->isVisible();
        return QByteArray(overWindow ? "over-window " : "alone ") +
               (dialog->titleLabel()->text() + QLatin1Char(' ') + dialog->messageLabel()->text()).toUtf8();
    }
    if (auto *box = qobject_cast<QMessageBox *>(question))
        return "alone " + (box->text() + QLatin1Char(' ') + box->informativeText()).toUtf8();
    return "alone";
}

// Tells the test each time the quit's question shows.
void watchForQuestion()
{
    static QPointer<QWidget> told;
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [] {
        QWidget *shown = question();
        if (shown && shown != told) {
            told = shown;
            say("asked " + describe(shown));
        }
    });
    timer->start(20);
}

// The playlist's database as its session opens it (its writes through the
// writer thread), owned by the main window as the playlist page's session is.
storage::PlaylistDb *openPlaylist(AppWindow *window)
{
    auto *db = new storage::PlaylistDb(window);
    db->setBackgroundWrites(true); // as the playlist's session has it
    if (!db->open(1, QStringLiteral("pl1"))) {
        delete db;
        return nullptr;
    }
    return db;
}

// The open playlist's database, null once it is left.
QPointer<storage::PlaylistDb> g_db;

void onCommand(const QByteArray &command)
{
    storage::PlaylistDb *const db = g_db.data();
    if (command == "write" && db) {
        write(db);
    } else if (command == "browse" && db) {
        noteWhereThePersonWas(db);
        say("posted");
    } else if (command == "unfavourite" && db) {
        unfavourite(db);
    } else if (command == "close") {
        // From the event loop, as a click closes it: the quit's question
        // waits in the close, and the commands read with this one still run.
        QTimer::singleShot(0, qApp, [] { mainWindow()->close(); });
    } else if (command == "stuck") {
        leaveStuckWork();
    } else if (command == "full" || command == "room") {
        limitFileSize(command == "full");
        say(command);
    } else if (command == "leave" && db) {
        delete db;
        say("left");
    } else if (command == "reopen" && !db && mainWindow()) {
        g_db = openPlaylist(mainWindow());
        say(g_db ? "reopened" : "open failed");
    } else if (command.startsWith("picture ")) {
        QWidget *shown = question();
        const bool saved =
            shown && shown->window()->grab().save(QString::fromLocal8Bit(command.mid(8)), "PNG");
        say(saved ? "pictured" : "no picture");
    } else if (command == "media") {
        media::startWorkerThread(new WaitingMediaWorker, &WaitingMediaWorker::finished);
    } else if (command.startsWith("secret ")) {
        storeSecret(QString::fromUtf8(command.mid(7)));
    } else if (command == "settle") {
        say(secrets::SecretStore::waitForPendingWork(60000) ? "settled" : "not settled");
    } else if (command == "pending") {
        say(secrets::SecretStore::waitForPendingWork(0) ? "idle" : "busy");
    } else if (command == "read secret") {
        say("secret is " + secrets::SecretStore::read(kSecretKey).value_or(QString()).toUtf8());
    } else if (command.startsWith("guide ") && db && mainWindow()) {
        downloadGuide(mainWindow(), db, QString::fromUtf8(command.mid(6)));
    } else if (command == "repair" && db && mainWindow()) {
        repairWhileHeld(mainWindow(), db);
    } else if (command == "ping") {
        say("pong late=" + QByteArray::number(g_longestLateMs));
    } else if (command.startsWith("answer ")) {
        QWidget *shown = question();
        auto *button =
            shown ? shown->findChild<QAbstractButton *>(QString::fromLatin1(command.mid(7))) : nullptr;
        if (button)
            button->click();
        else
            say("no question");
    }
}

// Once the event loop runs, the window of runPlayer exists.
void openWhenReady()
{
    AppWindow *window = mainWindow();
    if (!window) {
        QTimer::singleShot(10, qApp, openWhenReady);
        return;
    }
    g_db = openPlaylist(window);
    if (!g_db) {
        say("open failed");
        return;
    }
    // Commands go on after the window and the database are gone: the quit's
    // question comes after them.
    testsupport::listenForCommands(qApp, onCommand);
    watchForQuestion();
    say("opened " + g_db->dbPath().toUtf8());
}

void hook()
{
    QTimer::singleShot(0, qApp, openWhenReady);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(hook)

int main(int argc, char **argv)
{
    std::signal(SIGXFSZ, SIG_IGN);
    return app::runPlayer(argc, argv);
}

#include "ProgramEndChild.moc"
