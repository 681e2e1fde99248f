// Pictures of the player's windows for people to look at, with real video
// from a loopback channel: the picture-in-picture window and the placeholder
// left in the page, a fullscreen window, the multi-screen window with four
// tiles, empty, closing and with a stopped tile, each in a light and a dark
// theme. Written to windows-screens/<theme>/ in the build folder; the test
// checks while it takes them that the video shows where the window puts it.
#include "WindowTestMedia.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/KitTheme.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Text.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/windows/FullscreenWindow.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "player/ui/windows/PipPlaceholder.h"
#include "player/ui/windows/PipWindow.h"
#include "player/ui/windows/StandbyOverlay.h"
#include "player/video/VideoSurface.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using player::MultiScreenTicket;
using player::MultiScreenWindow;
using player::Player;

namespace {

// Emptied once in initTestCase(), then filled by screens() with one subfolder per theme.
const QString kFolder = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/windows-screens");

// Keeps the event loop turning for at least `ms`, so that animations, timers and queued signals
// run on, which a plain sleep would hold up. The body runs once even for 0.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (timer.elapsed() < ms);
}

// The window as the X server shows it, video included.
QImage shoot(QWidget *window)
{
    // Reads the window back from the screen by its native id. QWidget::grab(), used below for the
    // placeholder page, has the widgets paint themselves instead, which is enough where no video
    // plays.
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Declared ahead because shootWhenLit() needs it before its definition.
double litShare(const QImage &image, const QRect &area);

// The window's picture once every area shows video (the X server may show
// a frame late on a busy machine); the last picture taken after 10 s.
QImage shootWhenLit(QWidget *window, const QList<QRect> &areas)
{
    QImage shot;
    QElapsedTimer waited;
    waited.start();
    do {
        shot = shoot(window);
        // The same limit of one half that the callers check. They have to check again, since after
        // the 10 s an unlit picture is returned just the same. With no areas the first picture is
        // taken at once.
        if (std::all_of(areas.begin(), areas.end(), [&](const QRect &a) { return litShare(shot, a) > 0.5; }))
            break;
        settle(100);
    } while (waited.elapsed() < 10000);
    return shot;
}

// Share of lit pixels in a rectangle of a picture.
double litShare(const QImage &image, const QRect &area)
{
    // Looks at every sixth pixel both ways: an area of 400 x 80 gives 67 columns by 14 rows, 938
    // samples, of which more than 469 must be lit to pass one half. The area is in the picture's
    // own pixels and has to lie inside it.
    int lit = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 6) {
        for (int x = area.left(); x <= area.right(); x += 6) {
            ++all;
            lit += qGray(image.pixel(x, y)) > 40 ? 1 : 0;
        }
    }
    // An empty area has no samples and counts as dark instead of dividing by zero.
    return all ? double(lit) / all : 0;
}

} // namespace

// Runs the three picture sets once per theme. The temporary home and the channel server last for
// the whole run, while the windows and players are made anew for each theme.
class TestWindowScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!windowtest::liveClip().isEmpty());
        m_home = std::make_unique<testsupport::TestHome>();
        // These parameters are global to the engine, so they are set before the first player is
        // made. The dummy audio output lets the channels play on a machine without a sound device.
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        m_server = std::make_unique<testsupport::HttpServer>();
        QVERIFY(m_server->isListening());
        // One address per tile of the multi-screen window; the floating window uses the first and
        // the fullscreen window the second.
        for (int i = 1; i <= 4; ++i)
            m_server->route(QStringLiteral("/live/ch%1.ts").arg(i), windowtest::liveChannel());
        // Pictures of an earlier run go, so that a picture missing after a failure is not mistaken
        // for a new one.
        QDir(kFolder).removeRecursively();
    }

    void cleanupTestCase()
    {
        m_server.reset();
        m_home.reset();
    }

    void cleanup()
    {
        // Also runs after a failed check, when multiScreen() may have returned with its window
        // still open. Deferred deletions otherwise wait for the event loop, so they are sent here
        // to keep leftovers out of the next theme.
        MultiScreenWindow::closeSingleton();
        delete MultiScreenWindow::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void screens_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }

    void screens()
    {
        QFETCH(QString, themeKey);
        // Chosen before any window of the row is built. The key doubles as the name of the row's
        // folder.
        theme::setThemeSelection(themeKey);
        const QString folder = kFolder + QLatin1Char('/') + themeKey;
        QVERIFY(QDir().mkpath(folder));

        pipAndPlaceholder(folder);
        // A failed QVERIFY returns only from the helper it stands in, so without this question the
        // next helper would run on after the failure.
        if (QTest::currentTestFailed())
            return;
        fullscreen(folder);
        if (QTest::currentTestFailed())
            return;
        multiScreen(folder);
    }

private:
    // A page with a channel list beside the player's place.
    struct Page
    {
        QWidget window;
        QVBoxLayout *column = nullptr;
        Page()
        {
            // The style sheet's selector matches this name, which keeps the background off the
            // child widgets.
            window.setObjectName(QStringLiteral("ScreenPage"));
            window.setAttribute(Qt::WA_StyledBackground);
            theme::applyThemedStyleSheet(&window, [] {
                return QStringLiteral("QWidget#ScreenPage { background: %1; }")
                    .arg(xui::kit::qss(theme::roles()->bgApp));
            });
            window.resize(900, 560);
            auto *row = new QHBoxLayout(&window);
            row->setContentsMargins(24, 24, 24, 24);
            row->setSpacing(24);
            auto *list = new QVBoxLayout;
            for (const char *name : {"News 24", "Sports One", "Cinema Classics", "Nature HD", "Kids Zone"})
                list->addWidget(
                    new xui::Text(QString::fromLatin1(name), xui::Text::Variant::BodyLarge, &window));
            list->addStretch(1);
            // Of 900 px, two margins and the gap of 24 px each leave 828, shared 1 to 3: about 207
            // for the list and 621 for the player's place, as far as minimum sizes allow.
            row->addLayout(list, 1);
            column = new QVBoxLayout;
            row->addLayout(column, 3);
        }
    };

    // Only starts the playback and does not wait for a picture; callers count framePresented for
    // that. The parent owns the player.
    Player *playingPlayer(QWidget *parent, int channel)
    {
        auto *p = new Player(Player::Config::makeForLivePreview(), parent);
        player::PlayerChromeWidgets::install(p);
        p->setTitle(QStringLiteral("Channel %1").arg(channel));
        player::PlaybackContext c;
        c.url = m_server->url(QStringLiteral("/live/ch%1.ts").arg(channel)).toString();
        c.title = QStringLiteral("Channel %1").arg(channel);
        p->play(c);
        return p;
    }

    void pipAndPlaceholder(const QString &folder)
    {
        Page page;
        auto *placeholder = new player::PipPlaceholder(&page.window);
        page.column->addWidget(placeholder, 1);
        page.column->addStretch(0);
        page.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.window, testsupport::kWindowWaitMs));

        player::PipWindow pip;
        // The size check below counts on this giving 480 x 270 in the test's home.
        pip.restoreSavedGeometry();
        Player *p = playingPlayer(&pip, 1);
        pip.setContent(p);
        p->setPipChrome(true);
        p->setDisplayMode(Player::Embedded);
        pip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pip, testsupport::kWindowWaitMs));
        QSignalSpy frames(p, &Player::framePresented);
        // More than ten frames show that the stream is running, not just that a first picture
        // came.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 10, 20000);
        p->showChrome();
        settle(300);
        // A band across the middle, x 40 to 439 and y 90 to 169, so that what is drawn along the
        // window's edges does not count as video.
        const QImage shot = shootWhenLit(&pip, {QRect(40, 90, 400, 80)});
        // The grabbed picture is in device pixels: at a ratio of 2 it would be 960 x 540.
        QCOMPARE(shot.size(), QSize(480, 270) * pip.devicePixelRatio());
        QVERIFY2(litShare(shot, QRect(40, 90, 400, 80)) > 0.5, "no video in the floating window");
        QVERIFY(shot.save(folder + QStringLiteral("/pip-window.png")));
        QVERIFY(page.window.grab().save(folder + QStringLiteral("/pip-placeholder.png")));
        // Stops the engine while the player and its window still exist; both go when this function
        // returns.
        p->shutdownEngine();
    }

    void fullscreen(const QString &folder)
    {
        player::FullscreenWindow window;
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        Player *p = playingPlayer(&window, 2);
        p->setFullscreenAppearance(true);
        window.setContent(p);
        window.show();
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QSignalSpy frames(p, &Player::framePresented);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 10, 20000);
        p->showChrome();
        settle(300);
        // Reaches to x 1599 and y 699, so the screen has to be at least 1600 x 700.
        const QImage shot = shootWhenLit(&window, {QRect(300, 300, 1300, 400)});
        QCOMPARE(p->geometry(), window.rect());
        QVERIFY2(litShare(shot, QRect(300, 300, 1300, 400)) > 0.5, "no video in the fullscreen window");
        // Saved at half size; 1920 x 1080 becomes 960 x 540.
        QVERIFY(shot.scaled(shot.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    .save(folder + QStringLiteral("/fullscreen-window.png")));
        p->shutdownEngine();
    }

    void multiScreen(const QString &folder)
    {
        MultiScreenWindow *w = MultiScreenWindow::ensureInstance();
        w->resize(1280, 760);
        w->move(40, 40);
        MultiScreenWindow::showSingleton();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));
        settle(200);
        QVERIFY(shoot(w).save(folder + QStringLiteral("/multiscreen-empty.png")));

        const char *names[] = {"News 24", "Sports One", "Cinema Classics", "Nature HD"};
        // Held by pointer because a QSignalSpy is a QObject and cannot be copied into a list.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int i = 1; i <= 4; ++i) {
            MultiScreenTicket t;
            t.url = m_server->url(QStringLiteral("/live/ch%1.ts").arg(i)).toString();
            t.name = QString::fromLatin1(names[i - 1]);
            t.playlist = QStringLiteral("Home");
            QCOMPARE(MultiScreenWindow::addStream(t), 0);
            // The stream just added is taken to be the last tile, so the spy has to be attached
            // before the next one is added.
            spies.append(std::make_shared<QSignalSpy>(w->tiles().last()->player(), &Player::framePresented));
        }
        // The 30 s apply to each tile in turn.
        for (const auto &spy : spies)
            QTRY_VERIFY_WITH_TIMEOUT(spy->count() > 10, 30000);
        for (player::MultiScreenTile *tile : w->tiles())
            tile->player()->showChrome();
        settle(300);
        QList<QRect> cells;
        // Tile positions are mapped to the window, where the picture has its origin. The trim
        // turns a tile of 640 x 380 into 560 x 140; a tile 240 px high or less would leave nothing
        // to measure and fail as dark.
        for (player::MultiScreenTile *tile : w->tiles())
            cells.append(QRect(tile->mapTo(w, QPoint(0, 0)), tile->size()).adjusted(40, 120, -40, -120));
        const QImage four = shootWhenLit(w, cells);
        // Checked tile by tile so that a failure names the channel.
        for (player::MultiScreenTile *tile : w->tiles()) {
            const QRect cell(tile->mapTo(w, QPoint(0, 0)), tile->size());
            QVERIFY2(litShare(four, cell.adjusted(40, 120, -40, -120)) > 0.5,
                     qPrintable(tile->ticket().name + QStringLiteral(" shows no picture")));
        }
        QVERIFY(four.save(folder + QStringLiteral("/multiscreen-four.png")));

        // One tile stopped, as the player shows a stream that ended for good.
        w->tiles().at(3)->showStoppedPlaceholder();
        settle(200);
        QVERIFY(shoot(w).save(folder + QStringLiteral("/multiscreen-stopped-tile.png")));

        // The standby close, caught while the logo holds still.
        w->close();
        settle(700);
        QVERIFY(w->standbyOverlay()->isVisible());
        QVERIFY(shoot(w).save(folder + QStringLiteral("/multiscreen-closing.png")));
        // close() does not hide the window at once, so its end is awaited before cleanup() deletes
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 5000);
    }

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::HttpServer> m_server;
};

QTEST_MAIN(TestWindowScreens)
#include "tst_windowscreens.moc"
