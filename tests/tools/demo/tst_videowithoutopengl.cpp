// The demo's real window on an X server without OpenGL for widgets (as some
// remote and virtual desktops are): the window starts, signs in, and a
// channel of the live list plays with its moving picture on the screen,
// painted without OpenGL; the rest of the window keeps answering.
#include "tour/Tour.h"

#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "player/video/VlcVideoWidget.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/TotpDialog.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <memory>

class TestVideoWithoutOpenGL : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under Xvfb)");
        QVERIFY2(qEnvironmentVariable("QT_XCB_GL_INTEGRATION") == QLatin1String("none"),
                 "this test runs with QT_XCB_GL_INTEGRATION=none");
        m_tour = std::make_unique<tour::Tour>();
        QVERIFY(m_tour->clipsReady());
    }

    void cleanupTestCase() { m_tour.reset(); }

    // A person signs in, opens the live list and double-clicks a channel:
    // it plays, and its picture shows and moves where the video is, while
    // the side menu still opens over it.
    void channelPlaysWithItsPicture()
    {
        player::Player *player = m_tour->playChannel(0);
        QVERIFY2(player, "the first channel did not start");
        auto *video = qobject_cast<player::VlcVideoWidget *>(player->surface()->renderWidget());
        QVERIFY(video);
        QCOMPARE(player::rendererDisplayName(), QStringLiteral("Software"));

        QTRY_VERIFY_WITH_TIMEOUT(video->drawnFrameCount() > 1, 60000);
        // The picture on the screen: not black, then a different one (the
        // clip's running clock moves). As long as a busy machine may need.
        QImage first;
        bool moved = false;
        QElapsedTimer waited;
        waited.start();
        while (!moved && waited.elapsed() < 60000) {
            tour::Tour::settle(250);
            const QImage now = tour::look::onScreen(video);
            if (tour::look::darkShare(now) > 0.5)
                continue;
            if (first.isNull())
                first = now;
            else
                moved = tour::look::changedShare(first, now) >= 0.002;
        }
        QVERIFY2(!first.isNull(), "the video area stayed black");
        QVERIFY2(moved, "the picture did not move");
        QVERIFY(video->drawnFrameCount() > 1);
        QVERIFY(!video->drawnViewport().isEmpty());

        // The window goes on working around the video.
        QVERIFY(m_tour->openSideMenu());
        m_tour->window()->sidebar()->closeDrawer();
        m_tour->browser()->livePane()->releasePlayback();
        QTRY_VERIFY_WITH_TIMEOUT(player->state() != player::Player::Playing, 20000);
    }

private:
    std::unique_ptr<tour::Tour> m_tour;
};

QTEST_MAIN(TestVideoWithoutOpenGL)
#include "tst_videowithoutopengl.moc"
