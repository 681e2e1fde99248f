#include "RealPlayerFixture.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/video/VideoSurface.h"
#include "player/video/VlcVideoWidget.h"
#include "support/HttpServer.h"
#include "support/LiveClipResponse.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QTest>

using player::Player;
using player::PlayerChromeWidgets;
using player::PlayerControlBar;
using testsupport::TestMedia;

namespace {

// Counts the paint events of a widget and of every widget inside it.
class PaintCounts : public QObject
{
public:
    explicit PaintCounts(QWidget *root)
    {
        watch(root);
        for (QWidget *w : root->findChildren<QWidget *>())
            watch(w);
    }
    int of(const QWidget *w) const { return m_paints.value(w); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints[static_cast<QWidget *>(watched)];
        return false;
    }

private:
    void watch(QWidget *w)
    {
        m_paints.insert(w, 0);
        w->installEventFilter(this);
    }
    QHash<const QWidget *, int> m_paints;
};

} // namespace

// The control bar of the real player over a live channel of 100 pictures a
// second, played by libVLC from a loopback server and drawn under X (with
// OpenGL and painted without it): the bar and its buttons are drawn again
// when something on them changes, not with every picture under them.
class TestPlayerControlBarPaints : public QObject, public playertest::RealPlayerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void barPaintsFollowItsChangesNotThePictures_data();
    void barPaintsFollowItsChangesNotThePictures();
};

void TestPlayerControlBarPaints::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under Xvfb)");
}

void TestPlayerControlBarPaints::init()
{
    QVERIFY(setUpRealPlayer());
}

void TestPlayerControlBarPaints::cleanup()
{
    tearDownRealPlayer();
    qunsetenv("LUMIVEX_VIDEO_OPENGL");
}

void TestPlayerControlBarPaints::barPaintsFollowItsChangesNotThePictures_data()
{
    QTest::addColumn<bool>("openGL");
    QTest::newRow("shaders") << true;
    QTest::newRow("painted") << false;
}

void TestPlayerControlBarPaints::barPaintsFollowItsChangesNotThePictures()
{
    QFETCH(bool, openGL);
    const QString clip =
        TestMedia::lavfiClip(QStringLiteral("bar-paints-100fps"),
                             QStringLiteral("testsrc2=size=320x180:rate=100"), QString(), 40, 100);
    QVERIFY(!clip.isEmpty());
    m_server->route(QStringLiteral("/fast.ts"), testsupport::liveClipResponse(clip));
    if (openGL)
        qputenv("LUMIVEX_VIDEO_OPENGL", "always");

    // The live pane's player with its real chrome, as the app builds it. The
    // bar stays up for the whole count, as it does while the pointer rests on
    // it; nothing else touches the player.
    Player::Config config = Player::Config::makeForLivePreview();
    config.chromeHideMs = 10 * 60 * 1000;
    m_player = std::make_unique<Player>(config);
    Player *p = m_player.get();
    PlayerChromeWidgets *chrome = PlayerChromeWidgets::install(p);
    p->resize(960, 540);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs));
    PlayerControlBar *bar = chrome->controlBar();
    QVERIFY(bar);

    int presented = 0;
    connect(p->surface(), &player::VideoSurface::framePresented, this, [&] { ++presented; });
    p->play(live(QStringLiteral("/fast.ts")));
    // Playing, the live clock running on the bar, the bar fully shown.
    QTRY_VERIFY_WITH_TIMEOUT(presented >= 100 && bar->seekMode() == player::SeekMode::Live, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible() && p->chromeOpacity() >= 1.0, 30000);
    auto *video = qobject_cast<player::VlcVideoWidget *>(p->surface()->renderWidget());
    QVERIFY(video);
    QCOMPARE(video->drawsWithOpenGL(), openGL);

    PaintCounts paints(bar);
    QLabel *clock = bar->elapsedLabel();
    QStringList clockTexts = {clock->text()};
    connect(p->surface(), &player::VideoSurface::framePresented, this, [&] {
        if (clock->text() != clockTexts.last())
            clockTexts.append(clock->text());
    });
    const int presentedBefore = presented;
    const quint64 drawnBefore = video->drawnFrameCount();
    // 400 pictures: four seconds of the channel.
    QTRY_VERIFY_WITH_TIMEOUT(presented >= presentedBefore + 400, 120000);
    const int pictures = presented - presentedBefore;
    const int drawn = int(video->drawnFrameCount() - drawnBefore);
    const int changes = int(clockTexts.size()) - 1;
    QVERIFY2(bar->isVisible() && p->chromeOpacity() >= 1.0, "the bar was not up for the whole count");

    const QString counts =
        QStringLiteral("%1 pictures presented, %2 drawn, the clock changed %3 times (%4); ")
            .arg(pictures)
            .arg(drawn)
            .arg(changes)
            .arg(clockTexts.join(QLatin1Char(' ')));
    // The pictures were drawn under the bar, and the clock on it moved on.
    QVERIFY2(drawn >= 100, qPrintable(counts));
    QVERIFY2(changes >= 2, qPrintable(counts));
    // Each change of the clock is drawn: the label is painted at least once
    // per change.
    QVERIFY2(paints.of(clock) >= changes,
             qPrintable(counts + QStringLiteral("the clock painted %1 times").arg(paints.of(clock))));
    // The bar and every button on it are painted for the changes on the bar,
    // never once per picture. A new clock text also lays out the clock's row
    // and the bar again (their geometry stays, but Qt counts each as a change
    // of the bar): up to three paints per change of the clock.
    const int allowed = 3 * changes + 3;
    QVERIFY2(paints.of(bar) <= allowed,
             qPrintable(counts + QStringLiteral("the bar painted %1 times").arg(paints.of(bar))));
    for (xui::IconButton *button : bar->findChildren<xui::IconButton *>()) {
        if (!button->isVisible())
            continue;
        QVERIFY2(paints.of(button) <= allowed,
                 qPrintable(counts + QStringLiteral("the button %1 painted %2 times")
                                         .arg(button->toolTip())
                                         .arg(paints.of(button))));
    }
}

QTEST_MAIN(TestPlayerControlBarPaints)
#include "tst_playercontrolbarpaints.moc"
