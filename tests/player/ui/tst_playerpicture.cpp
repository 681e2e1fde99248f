#include "RealPlayerFixture.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/video/VideoSurface.h"
#include "player/video/VlcVideoWidget.h"
#include "support/HttpServer.h"
#include "support/TestMedia.h"
#include "support/WindowWait.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

using player::PlaybackContext;
using player::Player;
using testsupport::HttpResponse;
using testsupport::TestMedia;

namespace {

// One part of a stream: `seconds` of `picture` (a lavfi source) at `size`,
// H.264 in MPEG-TS with its timestamps starting at `offsetSeconds`, so
// that parts put one after the other make one stream.
QString streamPart(const QString &name, const QString &picture, int seconds, int offsetSeconds,
                   const QString &filter = {})
{
    QStringList args = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), picture};
    if (!filter.isEmpty())
        args << QStringLiteral("-vf") << filter;
    args << QStringLiteral("-t") << QString::number(seconds) << QStringLiteral("-c:v")
         << QStringLiteral("libx264") << QStringLiteral("-preset") << QStringLiteral("ultrafast")
         << QStringLiteral("-qp") << QStringLiteral("10") << QStringLiteral("-threads") << QStringLiteral("1")
         << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-g")
         << QStringLiteral("25") << QStringLiteral("-output_ts_offset") << QString::number(offsetSeconds);
    return TestMedia::make(name, args, QStringLiteral("ts"));
}

// The parts of the stream whose picture size changes, in their order: each
// has a look of its own to tell which is on screen.
enum Part { Red320, Stripes720p, Green322, Blue320, PartCount };
constexpr int kPartSeconds = 3;

// 320x240 red, 1280x720 vertical stripes two pixels wide (a picture that
// passed through a smaller buffer on its way comes out flat grey), 322x242
// green, 320x240 blue: one MPEG-TS stream.
QString sizeChangingStream()
{
    const QString parts[PartCount] = {
        streamPart(QStringLiteral("size-part-red320"), QStringLiteral("color=c=red:size=320x240:rate=25"),
                   kPartSeconds, 0),
        streamPart(QStringLiteral("size-part-stripes720"), QStringLiteral("nullsrc=size=1280x720:rate=25"),
                   kPartSeconds, kPartSeconds,
                   QStringLiteral("format=gray,geq=lum='if(lt(mod(X\\,4)\\,2)\\,255\\,0)',format=yuv420p")),
        streamPart(QStringLiteral("size-part-green322"),
                   QStringLiteral("color=c=0x00c000:size=322x242:rate=25"), kPartSeconds, 2 * kPartSeconds),
        streamPart(QStringLiteral("size-part-blue320"), QStringLiteral("color=c=blue:size=320x240:rate=25"),
                   kPartSeconds, 3 * kPartSeconds),
    };
    const QString path = QDir(TestMedia::cacheDir()).filePath(QStringLiteral("size-changing-stream.ts"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    for (const QString &part : parts) {
        QFile in(part);
        if (part.isEmpty() || !in.open(QIODevice::ReadOnly))
            return {};
        out.write(in.readAll());
    }
    return path;
}

bool isBackground(const QColor &c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

QByteArray describe(const QColor &c)
{
    return QByteArray::number(c.red()) + ',' + QByteArray::number(c.green()) + ',' +
           QByteArray::number(c.blue());
}

// What one grabbed picture shows: which part (by its look) and whether it
// is drawn as that part is.
struct Seen
{
    int part = -1;
    bool right = false;
    QByteArray why;
};

Seen look(const QImage &image)
{
    Seen seen;
    const int midY = image.height() / 2;
    // Only the background across the middle: no picture is drawn, as from a
    // new negotiation of libVLC's until the first picture of the new size
    // (a paint announced before it may be grabbed after it). Nothing is
    // drawn at a wrong shape then.
    bool anyPicture = false;
    for (int x = 0; x < image.width() && !anyPicture; ++x)
        anyPicture = !isBackground(image.pixelColor(x, midY));
    if (!anyPicture)
        return seen;
    const QColor centre = image.pixelColor(image.width() / 2, midY);
    if (centre.hsvSaturation() > 150 && centre.value() > 100) {
        const int hue = centre.hsvHue();
        seen.part = hue < 30 || hue > 330 ? Red320 : hue < 180 ? Green322 : Blue320;
        // A 4:3 picture in a wider widget: as high as the widget, with the
        // background on both sides.
        int first = 0;
        while (first < image.width() && isBackground(image.pixelColor(first, midY)))
            ++first;
        int last = image.width() - 1;
        while (last > first && isBackground(image.pixelColor(last, midY)))
            --last;
        const double aspect = double(last - first + 1) / double(image.height());
        seen.right = std::abs(aspect - 4.0 / 3.0) < 0.04;
        seen.why =
            "drawn at " + QByteArray::number(aspect, 'f', 3) + " wide per high, colour " + describe(centre);
        return seen;
    }
    // The stripes: neighbouring pixels of the middle row far apart.
    double change = 0;
    int darkOrLight = 0;
    const int from = image.width() / 4;
    const int to = image.width() * 3 / 4;
    for (int x = from; x < to; ++x) {
        const int a = qGray(image.pixel(x, midY));
        change += std::abs(a - qGray(image.pixel(x + 1, midY)));
        darkOrLight += a < 60 || a > 195;
    }
    if (centre.hsvSaturation() < 40) {
        seen.part = Stripes720p;
        const double meanChange = change / (to - from);
        seen.right = meanChange > 60 && darkOrLight > (to - from) / 2;
        seen.why = "mean change between neighbours " + QByteArray::number(meanChange, 'f', 1);
    }
    return seen;
}

// Counts the paint events of one widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// What the X server shows of `widget`'s window at `at` (the widget's own
// coordinates): pictures put straight onto the window are there, and not in
// anything the widget paints.
QColor shownOnScreen(QWidget *widget, const QPoint &at)
{
    QWidget *top = widget->window();
    const QPoint inWindow = widget->mapTo(top, at);
    const QImage shown = top->screen()->grabWindow(top->winId(), inWindow.x(), inWindow.y(), 1, 1).toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(0, 0);
}

bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance && std::abs(a.blue() - b.blue()) <= tolerance;
}

// What the screen shows at `at` of `widget` right after its window has
// handled an exposure (before anything queued after it runs).
class ShownAfterExposure : public QObject
{
public:
    ShownAfterExposure(QWidget *widget, const QPoint &at)
        : m_widget(widget)
        , m_at(at)
    {
        widget->window()->windowHandle()->installEventFilter(this);
    }
    int exposures = 0;
    QColor shown;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    shown = shownOnScreen(m_widget, m_at);
                    ++exposures;
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *const m_widget;
    const QPoint m_at;
};

} // namespace

// The picture as the real player draws it: libVLC playing streams from a
// loopback server into the player's video surface, under X, drawn with
// OpenGL and painted without it.
class TestPlayerPicture : public QObject, public playertest::RealPlayerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sizeChangesAreDrawnAsTheyCome_data();
    void sizeChangesAreDrawnAsTheyCome();
    void paintsNoMoreThanTheScreenShows();
    void picturesArePutStraightOntoTheWindow();
    void paintedPicturesAreConvertedOffTheWindowThread();
    void aPausedPictureIsConvertedAgainAtANewSize();
    void subtitlesAreDrawnOnThePaintedPicture();
    void decodedPicturesArriveAtTheirVisibleSize_data();
    void decodedPicturesArriveAtTheirVisibleSize();

private:
    // Draws with OpenGL (a software renderer too) or paints without it.
    static void drawWith(bool openGL);
    Player *showPlayer(const QSize &size);
    player::VlcVideoWidget *video() const;
};

void TestPlayerPicture::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under Xvfb)");
}

void TestPlayerPicture::init()
{
    QVERIFY(setUpRealPlayer());
}

void TestPlayerPicture::cleanup()
{
    tearDownRealPlayer();
    qunsetenv("LUMIVEX_VIDEO_OPENGL");
}

void TestPlayerPicture::drawWith(bool openGL)
{
    if (openGL)
        qputenv("LUMIVEX_VIDEO_OPENGL", "always");
    else
        qunsetenv("LUMIVEX_VIDEO_OPENGL");
}

Player *TestPlayerPicture::showPlayer(const QSize &size)
{
    Player *p = makePlayer();
    p->resize(size);
    p->show();
    if (!QTest::qWaitForWindowExposed(p, testsupport::kWindowWaitMs))
        return nullptr;
    return p;
}

player::VlcVideoWidget *TestPlayerPicture::video() const
{
    return qobject_cast<player::VlcVideoWidget *>(m_player->surface()->renderWidget());
}

void TestPlayerPicture::sizeChangesAreDrawnAsTheyCome_data()
{
    QTest::addColumn<bool>("openGL");
    QTest::newRow("shaders") << true;
    QTest::newRow("painted") << false;
}

// One stream whose picture size changes part by part: each part is drawn at
// its own size and shape, 4:3 with side bars after 16:9, and its colours in
// the standard of its size (BT.601 for the untagged SD parts: pure red stays
// red). No picture is drawn at another shape: not at the start, while libVLC
// has not described the picture yet and offers a padded buffer (320x258 for
// 320x240), nor after a change, while it still describes the part before
// (a size that does not fit the new buffer).
void TestPlayerPicture::sizeChangesAreDrawnAsTheyCome()
{
    QFETCH(bool, openGL);
    const QString stream = sizeChangingStream();
    QVERIFY(!stream.isEmpty());
    HttpResponse file;
    file.bodyFile = stream;
    file.headers = {{"Content-Type", "video/mp2t"}};
    m_server->route(QStringLiteral("/sizes.ts"), file);

    drawWith(openGL);
    Player *p = showPlayer(QSize(1280, 720));
    QVERIFY(p);
    std::array<int, PartCount> right{};
    std::array<int, PartCount> wrong{};
    std::array<QByteArray, PartCount> lastWrong;
    QColor redShown;
    connect(p->surface(), &player::VideoSurface::framePresented, this, [&] {
        player::VlcVideoWidget *w = video();
        if (!w)
            return;
        QCOMPARE(w->drawsWithOpenGL(), openGL);
        const QImage image = w->grabPicture().convertToFormat(QImage::Format_RGB32);
        const Seen seen = look(image);
        if (seen.part < 0)
            return;
        if (seen.right) {
            ++right[size_t(seen.part)];
        } else {
            ++wrong[size_t(seen.part)];
            lastWrong[size_t(seen.part)] = seen.why;
        }
        if (seen.part == Red320)
            redShown = image.pixelColor(image.width() / 2, image.height() / 2);
    });
    p->play(live(QStringLiteral("/sizes.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(right[Blue320] + wrong[Blue320] >= 10, 90000);

    const char *names[PartCount] = {"320x240", "1280x720", "322x242", "320x240 again"};
    for (int part = 0; part < PartCount; ++part) {
        QVERIFY2(right[size_t(part)] >= 5 && wrong[size_t(part)] == 0,
                 qPrintable(QStringLiteral("%1: %2 pictures drawn as they are, %3 not (last: %4)")
                                .arg(QLatin1String(names[part]))
                                .arg(right[size_t(part)])
                                .arg(wrong[size_t(part)])
                                .arg(QString::fromLatin1(lastWrong[size_t(part)]))));
    }
    QVERIFY2(redShown.red() > 240 && redShown.green() < 10 && redShown.blue() < 10,
             "pure red of an SD part drawn as " + describe(redShown));
}

// A tiny stream of 250 pictures a second in a large player: pictures are
// converted and painted at most as often as the screen refreshes, the
// newest at each paint.
void TestPlayerPicture::paintsNoMoreThanTheScreenShows()
{
    const QString clip = TestMedia::lavfiClip(
        QStringLiteral("tiny-250fps"), QStringLiteral("testsrc2=size=16x16:rate=250"), QString(), 20, 250);
    QVERIFY(!clip.isEmpty());
    HttpResponse file;
    file.bodyFile = clip;
    file.headers = {{"Content-Type", "video/mp2t"}};
    m_server->route(QStringLiteral("/tiny.ts"), file);

    drawWith(false);
    Player *p = showPlayer(QSize(1280, 720));
    QVERIFY(p);
    p->play(live(QStringLiteral("/tiny.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(video() && video()->deliveredFrameCount() >= 50, 60000);
    player::VlcVideoWidget *w = video();
    QVERIFY(!w->drawsWithOpenGL());

    PaintCount paints(w);
    const quint64 deliveredBefore = w->deliveredFrameCount();
    const quint64 putsBefore = w->windowPutCount();
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(w->deliveredFrameCount() >= deliveredBefore + 750, 60000);
    const qint64 elapsedMs = clock.elapsed();
    const quint64 delivered = w->deliveredFrameCount() - deliveredBefore;
    // A picture reaches the screen painted, or put straight onto the window.
    const quint64 shown = quint64(paints.paints) + (w->windowPutCount() - putsBefore);

    // The screen's refresh as the widget reads it (none reported: 60 Hz).
    const qreal rate = w->screen()->refreshRate() >= 1.0 ? w->screen()->refreshRate() : 60.0;
    const double refreshes = double(elapsedMs) * std::min<qreal>(rate, 240.0) / 1000.0;
    QVERIFY2(double(shown) <= refreshes * 1.1 + 5,
             qPrintable(QStringLiteral("%1 shown for %2 pictures in %3 ms at %4 Hz")
                            .arg(shown)
                            .arg(delivered)
                            .arg(elapsedMs)
                            .arg(rate)));
    QVERIFY(shown > 0);
}

// Painted without OpenGL on X, the player's pictures go from memory shared
// with the X server straight onto its window (the window thread copies none
// into the backing store), and what the screen shows stays right: the
// newest picture where the window is exposed again, and a card of the
// player shown over the picture stays on top of it.
void TestPlayerPicture::picturesArePutStraightOntoTheWindow()
{
    // Red for the first 4 seconds (the first pictures are painted into the
    // window's backing store), blue after them.
    const QString clip = TestMedia::lavfiClip(
        QStringLiteral("red-then-blue"), QStringLiteral("color=c=0x2040c0:size=320x240:rate=25"), QString(),
        40, 25, QStringLiteral("ts"), QStringLiteral("drawbox=c=0xc02020:t=fill:enable='lt(t,4)'"));
    QVERIFY(!clip.isEmpty());
    HttpResponse file;
    file.bodyFile = clip;
    file.headers = {{"Content-Type", "video/mp2t"}};
    m_server->route(QStringLiteral("/colour.ts"), file);

    drawWith(false);
    Player *p = showPlayer(QSize(640, 360));
    QVERIFY(p);
    // The controls and cards over the picture, as the live page gives them.
    player::PlayerChromeWidgets::install(p);
    p->play(live(QStringLiteral("/colour.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(video() && video()->windowPutCount() >= 10, 60000);
    player::VlcVideoWidget *w = video();
    QVERIFY(!w->drawsWithOpenGL());
    const QColor red(0xc0, 0x20, 0x20);
    const QColor blue(0x20, 0x40, 0xc0);
    const QPoint centre = w->rect().center();
    QVERIFY2(near(shownOnScreen(w, centre), red),
             "the first pictures shown as " + describe(shownOnScreen(w, centre)));
    QTRY_VERIFY_WITH_TIMEOUT(near(shownOnScreen(w, centre), blue), 30000);

    // Another window over the player, then gone: the player's window is
    // exposed and shows its backing store there, which is painted with the
    // newest picture first (not the red one it last painted).
    {
        ShownAfterExposure exposed(w, centre);
        QWidget cover;
        cover.setWindowFlag(Qt::FramelessWindowHint);
        cover.setGeometry(QRect(p->mapToGlobal(QPoint(0, 0)), p->size()));
        cover.setStyleSheet(QStringLiteral("background: #10ff10"));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover, testsupport::kWindowWaitMs));
        const int before = exposed.exposures;
        cover.hide();
        QTRY_VERIFY_WITH_TIMEOUT(exposed.exposures > before, testsupport::kWindowWaitMs);
        QVERIFY2(near(exposed.shown, blue), "after an exposure the screen shows " + describe(exposed.shown));
    }

    // The player's controls over the picture (as a click on it shows
    // them): pictures keep coming, drawn under the controls, never put over
    // them.
    p->showChrome();
    const QRect picture(w->mapTo(p, QPoint(0, 0)), w->size());
    const auto cardOver = [&]() -> QWidget * {
        for (QWidget *child : p->findChildren<QWidget *>()) {
            const QRect over(child->mapTo(p, QPoint(0, 0)), child->size());
            if (child->isVisible() && child != w && !child->isAncestorOf(w) && !w->isAncestorOf(child) &&
                over.intersects(picture))
                return child;
        }
        return nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(cardOver() != nullptr, 10000);
    QWidget *controls = cardOver();
    const quint64 delivered = w->deliveredFrameCount();
    QTRY_VERIFY_WITH_TIMEOUT(w->deliveredFrameCount() >= delivered + 25, 30000);
    const QImage drawn = p->grab().toImage();
    const QRect controlsInPlayer(controls->mapTo(p, QPoint(0, 0)), controls->size());
    int differing = 0;
    int compared = 0;
    for (int y = controlsInPlayer.top() + 2; y < controlsInPlayer.bottom() - 2; y += 7) {
        for (int x = controlsInPlayer.left() + 2; x < controlsInPlayer.right() - 2; x += 7) {
            if (!picture.contains(x, y))
                continue;
            ++compared;
            if (!near(shownOnScreen(p, QPoint(x, y)), drawn.pixelColor(x, y), 12))
                ++differing;
        }
    }
    QVERIFY(compared > 0);
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 of %2 points of the controls differ on screen from "
                                       "the player as it paints them")
                            .arg(differing)
                            .arg(compared)));
}

// A 1080p stream painted without OpenGL in a preview-sized player: every
// picture is converted once, to the size shown, away from the window thread
// (libVLC's output thread, or the widget's worker for the first), and the
// window thread only draws it. After a resize the pictures are converted
// for the new size, still not on the window thread, and the widget holds no
// picture that no stage needs.
void TestPlayerPicture::paintedPicturesAreConvertedOffTheWindowThread()
{
    HttpResponse file;
    file.bodyFile = TestMedia::lavfiClip(QStringLiteral("hd-1080p25-8s"),
                                         QStringLiteral("testsrc2=size=1920x1080:rate=25"), QString(), 8, 25);
    QVERIFY(!file.bodyFile.isEmpty());
    file.headers = {{"Content-Type", "video/mp2t"}};
    m_server->route(QStringLiteral("/hd.ts"), file);

    drawWith(false);
    Player *p = showPlayer(QSize(882, 496));
    QVERIFY(p);
    p->play(live(QStringLiteral("/hd.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(video() && video()->drawnFrameCount() >= 15, 60000);
    player::VlcVideoWidget *w = video();
    QVERIFY(!w->drawsWithOpenGL());
    QCOMPARE(w->windowThreadConversions(), quint64(0));

    p->resize(640, 360);
    const quint64 drawn = w->drawnFrameCount();
    QTRY_VERIFY_WITH_TIMEOUT(w->drawnFrameCount() >= drawn + 15, 60000);
    QCOMPARE(w->windowThreadConversions(), quint64(0));

    // Memory: the decoder's own picture, kept from libVLC and read where it
    // is, and two RGB images of the size shown (the one drawn and the one
    // being converted); no I420 copy of the picture.
    const QSize shown = w->drawnViewport().size();
    QVERIFY(!shown.isEmpty());
    const qsizetype twoImages = 2 * qsizetype(shown.width()) * shown.height() * 4;
    QVERIFY2(w->lentFrameBytes() >= qsizetype(1920) * 1080 * 3 / 2,
             qPrintable(QStringLiteral("%1 bytes kept of the decoder's picture").arg(w->lentFrameBytes())));
    const qsizetype copies = w->heldFrameBytes() - w->lentFrameBytes();
    QVERIFY2(copies <= twoImages,
             qPrintable(QStringLiteral("%1 bytes of copies held for pictures shown at %2x%3")
                            .arg(copies)
                            .arg(shown.width())
                            .arg(shown.height())));
}

// Paused, the picture is converted again from the decoder's picture the
// widget keeps when the player changes size: drawn at the new size, the
// same picture as before, and not converted on the window thread.
void TestPlayerPicture::aPausedPictureIsConvertedAgainAtANewSize()
{
    HttpResponse file;
    // 8 s of a moving pattern, seekable over HTTP (MP4), so that it pauses.
    file.bodyFile = TestMedia::make(QStringLiteral("hd-1080p25-8s-faststart"),
                                    {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                     QStringLiteral("testsrc2=size=1920x1080:rate=25"), QStringLiteral("-t"),
                                     QStringLiteral("8"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                     QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                                     QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                     QStringLiteral("-movflags"), QStringLiteral("+faststart")},
                                    QStringLiteral("mp4"));
    QVERIFY(!file.bodyFile.isEmpty());
    file.headers = {{"Content-Type", "video/mp4"}};
    m_server->route(QStringLiteral("/hd.mp4"), file);

    drawWith(false);
    Player *p = showPlayer(QSize(882, 496));
    QVERIFY(p);
    player::PlaybackContext movie = live(QStringLiteral("/hd.mp4"));
    movie.kind = 1;
    p->play(movie);
    QTRY_VERIFY_WITH_TIMEOUT(video() && video()->drawnFrameCount() >= 5, 60000);
    player::VlcVideoWidget *w = video();
    p->togglePause();
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Paused, 30000);

    // libVLC may still show a picture it had ready when it paused: the
    // player changes size between two sizes until a resize comes with no
    // new picture between the grab before it and the grab after it.
    const QSize sizes[2] = {QSize(640, 360), QSize(882, 496)};
    bool compared = false;
    for (int turn = 0; turn < 10 && !compared; ++turn) {
        const quint64 delivered = w->deliveredFrameCount();
        const QImage before = w->grabPicture().convertToFormat(QImage::Format_RGB32);
        const QRect viewportBefore = w->drawnViewport();
        QVERIFY(w->lentFrameBytes() > 0);
        p->resize(sizes[turn % 2]);
        QTRY_VERIFY_WITH_TIMEOUT(w->drawnViewport().size() != viewportBefore.size(), 10000);
        const QImage after = w->grabPicture().convertToFormat(QImage::Format_RGB32);
        if (w->deliveredFrameCount() != delivered)
            continue;
        compared = true;
        const QRect viewport = w->drawnViewport();
        QCOMPARE(viewport.size(), sizes[turn % 2]);

        // The picture before the resize, scaled to the new size, differs
        // from the new one only by the scaling.
        const QImage expected = before.copy(viewportBefore)
                                    .scaled(viewport.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage drawn = after.copy(viewport);
        double difference = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
            }
        }
        const double mean = difference / (3.0 * drawn.width() * drawn.height());
        QVERIFY2(mean < 12.0, qPrintable(QStringLiteral("mean difference %1 per channel").arg(mean)));
    }
    QVERIFY2(compared, "a new picture came with every resize while paused");
    QCOMPARE(w->windowThreadConversions(), quint64(0));
}

// Painting without OpenGL, pictures come through the player's own output,
// which shows no subtitles itself: libVLC blends them into the picture it
// hands over. A chosen subtitle track is drawn on the picture the person sees.
void TestPlayerPicture::subtitlesAreDrawnOnThePaintedPicture()
{
    // A plain dark blue picture with one subtitle in white over its whole length.
    const QString srt = QDir(TestMedia::cacheDir()).filePath(QStringLiteral("subtitle-whole.srt"));
    if (!QFileInfo::exists(srt)) {
        // Written whole or not at all: another run may read it meanwhile.
        QSaveFile text(srt);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("1\n00:00:00,000 --> 00:00:30,000\nMMMMMMMMMMMM\n\n");
        QVERIFY(text.commit());
    }
    HttpResponse file;
    // MP4 with its index up front and the subtitle as timed text (tx3g).
    file.bodyFile = TestMedia::make(
        QStringLiteral("blue-640x360-30s-subtitled"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("color=c=0x000060:size=640x360:rate=25"), QStringLiteral("-i"), srt,
         QStringLiteral("-t"), QStringLiteral("30"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
         QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
         QStringLiteral("yuv420p"), QStringLiteral("-c:s"), QStringLiteral("mov_text"),
         QStringLiteral("-movflags"), QStringLiteral("+faststart")},
        QStringLiteral("mp4"));
    QVERIFY(!file.bodyFile.isEmpty());
    file.headers = {{"Content-Type", "video/mp4"}};
    file.acceptRanges = true; // as a provider's files are: libVLC's MP4 reader seeks
    m_server->route(QStringLiteral("/subtitled.mp4"), file);

    drawWith(false);
    Player *p = showPlayer(QSize(640, 360));
    QVERIFY(p);
    int chosen = -1;
    connect(p->surface(), &player::VideoSurface::subtitleTracksChanged, this,
            [&](const QList<player::SubtitleTrack> &tracks) {
                if (chosen >= 0)
                    return;
                const auto first = std::find_if(tracks.cbegin(), tracks.cend(),
                                                [](const player::SubtitleTrack &t) { return t.id >= 0; });
                if (first == tracks.cend())
                    return;
                chosen = first->id;
                p->surface()->setSubtitleTrack(chosen);
            });
    // Counts the white pixels of each picture drawn after the track is chosen.
    int withText = 0;
    int without = 0;
    connect(p->surface(), &player::VideoSurface::framePresented, this, [&] {
        player::VlcVideoWidget *w = video();
        if (!w || chosen < 0)
            return;
        const QImage image = w->grabPicture().convertToFormat(QImage::Format_RGB32);
        int white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                white += qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
            }
        }
        ++(white > 200 ? withText : without);
    });
    player::PlaybackContext movie = live(QStringLiteral("/subtitled.mp4"));
    movie.kind = 1;
    p->play(movie);
    QTRY_VERIFY_WITH_TIMEOUT(chosen >= 0, 60000);
    QTRY_VERIFY2_WITH_TIMEOUT(
        withText >= 5, qPrintable(QStringLiteral("%1 pictures drawn without the subtitle").arg(without)),
        60000);
    QVERIFY(video()->lentFrameBytes() > 0); // through the player's own output
}

void TestPlayerPicture::decodedPicturesArriveAtTheirVisibleSize_data()
{
    QTest::addColumn<QString>("pixelFormat"); // the clip's, as ffmpeg names it
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("openGL");
    QTest::addColumn<bool>("direct"); // handed over by the player's own output
    const QSize hd(1920, 1080);
    const QSize small(640, 360);
    QTest::newRow("4:2:0 1080p, shaders") << QStringLiteral("yuv420p") << hd << true << true;
    QTest::newRow("4:2:0 1080p, painted") << QStringLiteral("yuv420p") << hd << false << true;
    // Formats the player's output leaves to libVLC's own, which converts.
    QTest::newRow("4:2:0 full range") << QStringLiteral("yuvj420p") << small << false << false;
    QTest::newRow("4:2:2") << QStringLiteral("yuv422p") << small << false << false;
    QTest::newRow("10-bit 4:2:0") << QStringLiteral("yuv420p10le") << small << false << false;
}

// An H.264 stream in MPEG-TS, whose decoder writes into a buffer padded to
// whole macroblocks (1088 lines, or 1090 as libVLC offers it, for 1080p):
// in 8-bit limited-range 4:2:0 the decoder's pictures reach the player at their visible
// size, through the player's own output, so no picture is scaled into a
// padded buffer; other formats still play, converted by libVLC.
void TestPlayerPicture::decodedPicturesArriveAtTheirVisibleSize()
{
    QFETCH(QString, pixelFormat);
    QFETCH(QSize, size);
    QFETCH(bool, openGL);
    QFETCH(bool, direct);
    const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    HttpResponse file;
    file.bodyFile =
        TestMedia::make(QStringLiteral("visible-%1-%2").arg(pixelFormat, sizeText),
                        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("testsrc2=size=%1:rate=25").arg(sizeText), QStringLiteral("-t"),
                         QStringLiteral("6"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                         QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"),
                         pixelFormat, QStringLiteral("-g"), QStringLiteral("25")},
                        QStringLiteral("ts"));
    QVERIFY(!file.bodyFile.isEmpty());
    file.headers = {{"Content-Type", "video/mp2t"}};
    m_server->route(QStringLiteral("/visible.ts"), file);

    drawWith(openGL);
    Player *p = showPlayer(QSize(882, 496));
    QVERIFY(p);
    p->play(live(QStringLiteral("/visible.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(video() && video()->drawnFrameCount() >= 10, 60000);
    QCOMPARE(video()->drawsWithOpenGL(), openGL);
    QCOMPARE(video()->videoSize(), size);

    QStringList formats = m_log->messages();
    formats.removeIf(
        [](const QString &line) { return !line.startsWith(QLatin1String("video format chroma=")); });
    QVERIFY(!formats.isEmpty());
    const QString directFormat =
        QStringLiteral("video format chroma=I420 size=%1 offered=%1 direct").arg(sizeText);
    for (const QString &format : std::as_const(formats)) {
        if (direct)
            QCOMPARE(format, directFormat);
        else
            QVERIFY2(!format.endsWith(QLatin1String(" direct")), qPrintable(format));
    }
}

QTEST_MAIN(TestPlayerPicture)
#include "tst_playerpicture.moc"
