// The multi-screen window gives the memory of its tiles back once the last
// of them is gone: whether the user closed the window (the standby close and
// its background drain) or closed the tiles one by one. Real tiles and
// players, whose opens are recorded instead of reaching an engine, so no
// engine's own trim is counted here.
#include "MultiScreenTestTickets.h"
#include "core/system/FreedMemory.h"
#include "player/ui/Player.h"
#include "player/ui/windows/MultiScreenDrain.h"
#include "player/ui/windows/MultiScreenTile.h"
#include "player/ui/windows/MultiScreenWindow.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTest>

#include <memory>

using multiscreentest::ticket;
using player::MultiScreenDrain;
using player::MultiScreenTile;
using player::MultiScreenWindow;

class TestMultiScreenMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
    }

    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        MultiScreenWindow::setTileHookForTesting([](MultiScreenTile *tile) {
            tile->player()->setSurfaceOpenForTesting(
                [](const QString &, const QString &, const QStringList &) {});
        });
        MultiScreenWindow::setStandbyDurationForTesting(50);
    }

    void cleanup()
    {
        MultiScreenWindow::closeSingleton();
        delete MultiScreenWindow::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MultiScreenWindow::setTileHookForTesting({});
        MultiScreenWindow::setStandbyDurationForTesting(1500);
        m_home.reset();
    }

    void memoryGoesBackOnceTheLastTileIsGone_data()
    {
        QTest::addColumn<bool>("closeTheWindow");
        QTest::newRow("window closed") << true;
        QTest::newRow("tiles closed one by one") << false;
    }

    void memoryGoesBackOnceTheLastTileIsGone()
    {
        QFETCH(bool, closeTheWindow);
        for (const char *name : {"A", "B", "C", "D"})
            QCOMPARE(MultiScreenWindow::addStream(ticket(QString::fromLatin1(name))), 0);
        MultiScreenWindow *w = MultiScreenWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w, testsupport::kWindowWaitMs));

        // The returns counted when each tile is destroyed.
        QList<QPointer<MultiScreenTile>> tiles;
        QList<int> returnsAtDestruction;
        for (MultiScreenTile *tile : w->tiles()) {
            tiles.append(tile);
            connect(tile, &QObject::destroyed, this,
                    [&returnsAtDestruction] { returnsAtDestruction.append(util::freedMemoryReturns()); });
        }
        const int before = util::freedMemoryReturns();

        if (closeTheWindow) {
            w->close();
        } else {
            for (const QPointer<MultiScreenTile> &tile : tiles)
                emit tile->player()->closeRequested();
        }
        QTRY_COMPARE_WITH_TIMEOUT(returnsAtDestruction.size(), 4, 30000);
        QCOMPARE(MultiScreenDrain::pending(), 0);
        // While tiles remained, nothing was trimmed for them; once the last
        // one is gone, the freed memory goes back.
        QCOMPARE(returnsAtDestruction.constLast(), before);
        QTRY_VERIFY_WITH_TIMEOUT(util::freedMemoryReturns() > before, 30000);
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_MAIN(TestMultiScreenMemory)
#include "tst_multiscreenmemory.moc"
