// Quitting, signing out and hiding to the tray with players in the window:
// real players playing clips from a loopback server are found in the widget
// tree, brought home from picture-in-picture and fullscreen, and stopped and
// shut down with the watched one first; recording players pin the exact order
// and the event passes between the phases; a stand-in system tray lets the
// window hide to it.
#include "AppWindowFixture.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/widgets/ToggleSwitch.h"
#include "player/ui/Player.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "player/ui/windows/PipWindow.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"
#include "ui/settings/PlayerSettingsPanel.h"
#include "ui/shell/AppChromeBar.h"
#include "ui/shell/PlayerMoves.h"
#include "ui/shell/PlayerShutdown.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include <memory>

using apptest::Fixture;
using apptest::kStartupTimeoutMs;
using player::Player;

namespace {

constexpr int kPlaybackTimeoutMs = 30000;

// A page of real players in the window's page stack, the way the playlist
// page holds its previews: "idle" never plays (its display mode stays
// hidden), "watched" and "tile" play a clip from the loopback server.
struct PlayerPage
{
    QWidget *page = nullptr;
    QVBoxLayout *layout = nullptr;
    Player *idle = nullptr;
    Player *watched = nullptr;
    Player *tile = nullptr;

    QList<Player *> players() const { return {idle, watched, tile}; }
};

Player *addPlayer(PlayerPage &p, const QString &name)
{
    auto *player = new Player(Player::Config::makeForLivePreview(), p.page);
    player->setObjectName(name);
    player->setMinimumSize(320, 180);
    player->setMaximumSize(640, 360);
    p.layout->addWidget(player, 0, Qt::AlignHCenter);
    return player;
}

// The order in which the engines were shut down, by player name.
QStringList engineShutdownOrder(const testsupport::LogCapture &log)
{
    QStringList order;
    for (const QString &message : log.messages(QStringLiteral("player"))) {
        if (!message.startsWith(QLatin1String("shutdown engine")))
            continue;
        for (const QString &name :
             {QStringLiteral("idle"), QStringLiteral("watched"), QStringLiteral("tile")}) {
            if (message.contains(name))
                order.append(name);
        }
    }
    return order;
}

// A player that writes every call into a shared journal.
class RecordingPlayer : public ShellPlayer
{
public:
    RecordingPlayer(QString name, QStringList *journal, bool running = true)
        : m_name(std::move(name))
        , m_journal(journal)
        , m_running(running)
    {}

    std::function<void()> onBlackOut;

    bool isRunning() const override { return m_running && !m_engineDown; }
    bool isEngineShutDown() const override { return m_engineDown; }
    void blackOutFrame() override
    {
        note("blackout");
        if (onBlackOut)
            onBlackOut();
    }
    void stopPlaybackSync() override { note("stop"); }
    void shutdownEngine() override
    {
        note("shutdown");
        m_engineDown = true;
    }
    void setRenderSuspended(bool suspended) override { note(suspended ? "suspend" : "unsuspend"); }
    void primeVideoFrames(int count) override { note(QStringLiteral("prime%1").arg(count)); }

private:
    void note(const QString &what) { m_journal->append(what + ' ' + m_name); }

    QString m_name;
    QStringList *m_journal;
    bool m_running;
    bool m_engineDown = false;
};

// Stands in for the desktop's notification area: owns the X selection through
// which applications find the system tray, so Qt reports a tray. It never
// embeds an icon; the window only needs to know one is there.
class StandInSystemTray
{
public:
    StandInSystemTray()
    {
        int screen = 0;
        m_connection = xcb_connect(nullptr, &screen);
        if (!m_connection || xcb_connection_has_error(m_connection))
            return;
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screen; ++i)
            xcb_screen_next(&it);
        const QByteArray name = QByteArrayLiteral("_NET_SYSTEM_TRAY_S") + QByteArray::number(screen);
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        if (!atom)
            return;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, it.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, m_window, atom->atom, XCB_CURRENT_TIME);
        free(atom);
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~StandInSystemTray()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    bool isOk() const { return m_ok; }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
    bool m_ok = false;
};

// Puts a page of three players into the window's page stack, makes it
// current and waits until the two playing ones show pictures.
PlayerPage playerPage(Fixture &f, testsupport::HttpServer &server)
{
    PlayerPage p;
    p.page = new QWidget;
    p.layout = new QVBoxLayout(p.page);
    p.idle = addPlayer(p, QStringLiteral("idle"));
    p.watched = addPlayer(p, QStringLiteral("watched"));
    p.tile = addPlayer(p, QStringLiteral("tile"));
    f.window->pageStack()->addWidget(p.page);
    f.window->navigateStackTo(p.page);
    for (Player *player : {p.watched, p.tile}) {
        QSignalSpy frames(player, &Player::framePresented);
        player::PlaybackContext context;
        context.url = server.url(QLatin1Char('/') + player->objectName() + QStringLiteral(".ts")).toString();
        context.title = player->objectName();
        player->play(context);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, kPlaybackTimeoutMs); }();
        if (QTest::currentTestFailed())
            return p;
    }
    return p;
}

// Counts the requests to end the event loop that reach the application
// directly (QCoreApplication::quit sends one), bypassing the window's quit.
class QuitRequestWatch : public QObject
{
public:
    QuitRequestWatch() { qApp->installEventFilter(this); }
    ~QuitRequestWatch() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit) {
            ++count;
            return true; // the test's event loop keeps running
        }
        return false;
    }
};

QWidget *visibleBalloon()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QBalloonTip") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

class TestAppWindowQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!testsupport::TestMedia::mpegTs().isEmpty());
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    }

    void init()
    {
        m_server = std::make_unique<testsupport::HttpServer>();
        QVERIFY(m_server->isListening());
        m_server->route(QStringLiteral("/watched.ts"),
                        testsupport::HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
        m_server->route(QStringLiteral("/tile.ts"),
                        testsupport::HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.reset();
    }

    // Wherever the watched player is, the quit brings it home, finds every
    // player in the window and stops them, the first running one in the
    // widget tree first. A player put back into its page becomes its parent's
    // last child, so after picture-in-picture or fullscreen the tile comes
    // first in the tree.
    void quitShutsDownEveryRealPlayerPrimaryFirst_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("in its page") << "page" << QStringList{"watched", "idle", "tile"};
        QTest::newRow("in picture-in-picture") << "pip" << QStringList{"tile", "idle", "watched"};
        QTest::newRow("in fullscreen") << "fullscreen" << QStringList{"tile", "idle", "watched"};
    }
    void quitShutsDownEveryRealPlayerPrimaryFirst()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, order);
        Fixture f;
        f.open();
        PlayerPage p = playerPage(f, *m_server);
        QCOMPARE(p.idle->displayMode(), Player::Hidden);
        if (where == "pip") {
            f.window->onPipRequested(p.watched);
            QVERIFY(f.window->playerMoves()->isPipActive());
            QVERIFY(qobject_cast<player::PipWindow *>(p.watched->window()));
        } else if (where == "fullscreen") {
            f.window->onInlinePlayerFullscreenToggleRequested(p.watched);
            QVERIFY(f.window->playerMoves()->isFullscreenActive());
            QVERIFY(p.watched->window() != f.window.get());
        }

        testsupport::LogCapture log;
        f.window->quitFromTray();
        QCOMPARE(f.quits, 1);
        QVERIFY(!f.window->isVisible());
        QVERIFY(!f.window->playerMoves()->isPipActive());
        QVERIFY(!f.window->playerMoves()->isFullscreenActive());
        QCOMPARE(p.watched->parentWidget(), p.page);
        QCOMPARE(p.layout->indexOf(p.watched), 1);
        QVERIFY(log.contains(QStringLiteral("shutdown all count=3")));
        QVERIFY(log.contains(QStringLiteral("shutdown all complete")));
        for (Player *player : p.players())
            QVERIFY2(player->isShutDown(), qPrintable(player->objectName()));
        QCOMPARE(engineShutdownOrder(log), order);
    }

    // The window's quit runs the phases in order and lets queued work run
    // between them: what the watched player's black-out posts has run before
    // the other players are blacked out.
    void quitRunsThePhasesWithEventPassesBetween()
    {
        Fixture f;
        f.open();
        QStringList journal;
        auto idle = std::make_shared<RecordingPlayer>("idle", &journal, false);
        auto watched = std::make_shared<RecordingPlayer>("watched", &journal);
        auto tile = std::make_shared<RecordingPlayer>("tile", &journal);
        watched->onBlackOut = [&journal, window = f.window.get()] {
            QMetaObject::invokeMethod(
                window, [&journal] { journal << "queued"; }, Qt::QueuedConnection);
        };
        f.window->setPlayerFinder([&](QWidget *root) {
            journal << QStringLiteral("find %1").arg(root == f.window.get());
            return QList<std::shared_ptr<ShellPlayer>>{idle, watched, tile};
        });
        f.window->quitFromTray();
        const QStringList expected{
            "find 1",           "blackout watched", "queued",        "blackout idle",
            "blackout tile",    "stop watched",     "stop idle",     "stop tile",
            "shutdown watched", "shutdown idle",    "shutdown tile",
        };
        QCOMPARE(journal, expected);
        QCOMPARE(f.quits, 1);
    }

    // "Restart now" ends this instance through the window's ordered quit,
    // whichever setting asked for it: the picture-in-picture player comes
    // home and the multi-screen window with a stream closes, instead of both
    // refusing an event-loop quit and leaving this copy running beside the
    // new one.
    void restartNowQuitsPastFloatingWindows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("engine settings") << "settings dialog";
        QTest::newRow("subtitle styling") << "player settings";
    }
    void restartNowQuitsPastFloatingWindows()
    {
        QFETCH(QString, path);
        Fixture f;
        f.open();
        PlayerPage p = playerPage(f, *m_server);
        if (QTest::currentTestFailed())
            return;
        f.window->onPipRequested(p.watched);
        QVERIFY(f.window->playerMoves()->isPipActive());
        player::MultiScreenTicket ticket;
        ticket.url = m_server->url(QStringLiteral("/tile.ts")).toString();
        ticket.name = QStringLiteral("screen one");
        QCOMPARE(player::MultiScreenWindow::addStream(ticket), 0);
        QPointer<player::MultiScreenWindow> screens = player::MultiScreenWindow::instance();
        QVERIFY(screens);
        QVERIFY(QTest::qWaitForWindowExposed(screens, testsupport::kWindowWaitMs));
        QCOMPARE(player::MultiScreenWindow::streamCount(), 1);

        // A setting that needs a restart changes and is saved; the question
        // is answered "Restart now"; the relaunch stands in for the new
        // process.
        int relaunches = 0;
        const auto relaunch = [&relaunches] {
            ++relaunches;
            return true;
        };
        bool asked = false;
        QuitRequestWatch bareQuits;
        testsupport::LogCapture log;
        if (path == "settings dialog") {
            // The dialog runs its own loop: once the window has quit (or long
            // after, when it never does) the dialog is put away.
            bool applied = false;
            QElapsedTimer sinceApply;
            QTimer drive;
            drive.setInterval(20);
            connect(&drive, &QTimer::timeout, this, [&] {
                xui::SettingsDialog *dialog = f.window->settingsDialog();
                if (!dialog || (!applied && !dialog->isVisible()))
                    return;
                if (!applied) {
                    applied = true;
                    dialog->setRestartFunction(relaunch);
                    dialog->castSwitch()->setChecked(!dialog->castSwitch()->isChecked());
                    f.answerConfirmation(true, &asked);
                    sinceApply.start();
                    QMetaObject::invokeMethod(dialog->applyButton(), &QAbstractButton::click,
                                              Qt::QueuedConnection);
                    return;
                }
                if (f.quits > 0 || sinceApply.elapsed() > kPlaybackTimeoutMs) {
                    drive.stop();
                    dialog->done(0);
                }
            });
            drive.start();
            f.window->openSettings();
        } else {
            auto *panel = new xui::PlayerSettingsPanel(p.page);
            p.layout->addWidget(panel);
            panel->setRestartFunction(relaunch);
            panel->customSwitch()->setChecked(!panel->customSwitch()->isChecked());
            f.answerConfirmation(true, &asked);
            QMetaObject::invokeMethod(panel->appearanceFooter().save, &QAbstractButton::click,
                                      Qt::QueuedConnection);
            QTRY_VERIFY_WITH_TIMEOUT(f.quits > 0, kPlaybackTimeoutMs);
        }
        qApp->setProperty("lumivex/restarting", QVariant());

        QVERIFY(asked);
        QCOMPARE(relaunches, 1);
        // The instance ends through the window's quit alone: a bare request to
        // the event loop would be refused by whichever floating window Qt
        // asked before the main one.
        QCOMPARE(bareQuits.count, 0);
        QCOMPARE(f.quits, 1);
        QVERIFY(!f.window->isVisible());
        QVERIFY(!f.window->playerMoves()->isPipActive());
        QCOMPARE(p.watched->parentWidget(), p.page);
        QVERIFY(!screens || !screens->isVisible());
        QVERIFY(log.contains(QStringLiteral("shutdown all complete")));
    }

    // Signing out keeps the players for the next sign-in: the floating one
    // comes back to its page, nothing is shut down, the sign-in page shows.
    void signOutBringsAPlayerInPipHomeAndKeepsItsEngine()
    {
        Fixture f;
        f.open();
        f.signIn();
        PlayerPage p = playerPage(f, *m_server);
        f.window->onPipRequested(p.watched);
        QVERIFY(f.window->playerMoves()->isPipActive());
        f.window->onLogoutRequested();
        QVERIFY(!f.window->playerMoves()->isPipActive());
        QCOMPARE(p.watched->parentWidget(), p.page);
        QCOMPARE(p.layout->indexOf(p.watched), 1);
        QCOMPARE(p.watched->minimumSize(), QSize(320, 180));
        QCOMPARE(p.watched->maximumSize(), QSize(640, 360));
        QCOMPARE(f.current(), f.window->loginPage());
        QVERIFY(!f.window->chromeBar()->isVisible());
        for (Player *player : p.players())
            QVERIFY(!player->isShutDown());
        QCOMPARE(f.quits, 0);
    }

    // The stand-in tray claims the display's tray for as long as it lives,
    // which would change what every other test on the shared display sees:
    // the tray scenario runs in a child of this program on a display of its own.
    void closeHidesToTheTrayAndTheNoticeComesOnce()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUMIVEX_TRAY_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral("xvfb-run"),
                    {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1920x1080x24"),
                     QCoreApplication::applicationFilePath()});
        QVERIFY2(child.waitForStarted(), "xvfb-run could not be started");
        QVERIFY(child.waitForFinished(240000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

private:
    std::unique_ptr<testsupport::HttpServer> m_server;
};

// The tray scenario, run by the child on its own display.
class TestAppWindowTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        m_server = std::make_unique<testsupport::HttpServer>();
        QVERIFY(m_server->isListening());
        for (const char *path : {"/watched.ts", "/tile.ts"})
            m_server->route(QString::fromLatin1(path),
                            testsupport::HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t"));
    }

    // With "general/close_to_tray" on and a tray present, closing hides the
    // window: a fullscreen player comes home first, the players in the window
    // stop drawing, a player in picture-in-picture plays on, and the notice
    // is shown once per run. Showing the window again resumes the players.
    void closeHidesToTheTrayAndTheNoticeComesOnce()
    {
        StandInSystemTray tray;
        QVERIFY(tray.isOk());
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        Fixture f;
        QSettings().setValue(QStringLiteral("general/close_to_tray"), true);
        f.open();
        QVERIFY(f.window->trayIcon());
        QTRY_VERIFY(f.window->trayIcon()->isVisible());
        PlayerPage p = playerPage(f, *m_server);
        f.window->onInlinePlayerFullscreenToggleRequested(p.watched);
        QVERIFY(f.window->playerMoves()->isFullscreenActive());

        testsupport::LogCapture log;
        bool asked = false;
        f.answerConfirmation(false, &asked);
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isHiddenToTray());
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.window->property("xui/trayHide").toBool(), true);
        QVERIFY(!f.window->playerMoves()->isFullscreenActive());
        QCOMPARE(p.watched->parentWidget(), p.page);
        QVERIFY(log.contains(QStringLiteral("tray hiding window")));
        QVERIFY(log.contains(QStringLiteral("suspend for tray count=2")));
        QVERIFY(f.window->trayMessageShown());
        QWidget *balloon = visibleBalloon();
        QVERIFY(balloon);
        balloon->hide();

        f.window->showFromTray();
        QVERIFY(!f.window->isHiddenToTray());
        QCOMPARE(f.window->property("xui/trayHide").toBool(), false);
        QVERIFY(log.waitFor(QStringLiteral("resume after tray count=2"), kStartupTimeoutMs));

        // Picture-in-picture stays open while the window is hidden, and its
        // player is not paused with the others.
        f.window->onPipRequested(p.tile);
        QVERIFY(f.window->playerMoves()->isPipActive());
        log.clear();
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isHiddenToTray());
        QVERIFY(f.window->playerMoves()->isPipActive());
        QVERIFY(p.tile->window()->isVisible());
        QVERIFY(log.contains(QStringLiteral("suspend for tray count=1")));
        QVERIFY(!visibleBalloon());
        QVERIFY(!asked);
        QCOMPARE(f.quits, 0);
        for (Player *player : p.players())
            QVERIFY(!player->isShutDown());

        // The tray's quit ends the run without asking, whatever the settings.
        f.window->quitFromTray();
        QCOMPARE(f.quits, 1);
        QVERIFY(!asked);
        for (Player *player : p.players())
            QVERIFY(player->isShutDown());
    }

private:
    std::unique_ptr<testsupport::HttpServer> m_server;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet("LUMIVEX_TRAY_CHILD")) {
        TestAppWindowTray tray;
        return QTest::qExec(&tray, argc, argv);
    }
    TestAppWindowQuit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_appwindowquit.moc"
