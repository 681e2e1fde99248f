#include "player/video/VlcVideoWidget.h"

#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace player;

namespace {

struct Yuv
{
    uchar y, u, v;
};

// Eight flat 16x16 colour patches in a 64x32 picture: the limited-range
// extremes, mid grey, and saturated colours near every corner of the gamut.
constexpr int kPatch = 16;
const QList<Yuv> kPatches = {
    {16, 128, 128}, {235, 128, 128}, {128, 128, 128}, {81, 90, 240},
    {145, 54, 34},  {41, 240, 110},  {200, 20, 200},  {60, 200, 60},
};

struct Adjust
{
    bool on = false;
    double brightness = 1.0, contrast = 1.0, saturation = 1.0, gamma = 1.0;
};

using Matrix = std::array<double, 4>;

Matrix matrixOf(const QString &space)
{
    if (space == QLatin1String("601"))
        return {1.402, 0.344, 0.714, 1.772};
    if (space == QLatin1String("2020"))
        return {1.4746, 0.1646, 0.5714, 1.8814};
    return {1.5748, 0.1873, 0.4681, 1.8556};
}

// The colour conversion worked out on the CPU in double precision, step by
// step as the picture is meant to look, to hold the shader against.
QColor reference(const Yuv &p, const QString &space, bool full, const Adjust &a)
{
    double y = p.y / 255.0;
    double u = p.u / 255.0 - 128.0 / 255.0;
    double v = p.v / 255.0 - 128.0 / 255.0;
    if (!full) {
        y = (y - 16.0 / 255.0) * 255.0 / 219.0;
        u *= 255.0 / 224.0;
        v *= 255.0 / 224.0;
    }
    if (a.on) {
        y = ((y - 0.5) * a.contrast + 0.5) * a.brightness;
        u *= a.saturation;
        v *= a.saturation;
    }
    const Matrix m = matrixOf(space);
    double rgb[3] = {y + m[0] * v, y - m[1] * u - m[2] * v, y + m[3] * u};
    for (double &c : rgb) {
        c = std::clamp(c, 0.0, 1.0);
        if (a.on)
            c = std::pow(c, 1.0 / std::max(a.gamma, 0.1));
    }
    return QColor(qRound(rgb[0] * 255), qRound(rgb[1] * 255), qRound(rgb[2] * 255));
}

bool near(const QColor &a, const QColor &b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QByteArray describe(const QColor &c)
{
    return QByteArray::number(c.red()) + ',' + QByteArray::number(c.green()) + ',' +
           QByteArray::number(c.blue());
}

// Plays libVLC's part: negotiates a size (the widget answers I420), then
// hands over one picture the way the output thread does.
class FakeOutput
{
public:
    explicit FakeOutput(VlcVideoWidget *w)
        : m_widget(w)
    {}

    void negotiate(int width, int height)
    {
        void *opaque = m_widget;
        char chroma[5] = "RV32";
        unsigned w = unsigned(width), h = unsigned(height);
        QCOMPARE(VlcVideoWidget::formatCb(&opaque, chroma, &w, &h, m_pitches, m_lines), 1u);
        QCOMPARE(QByteArray(chroma, 4), QByteArray("I420"));
    }

    // `pixel(x, y, plane)` gives each byte; chroma planes are addressed in
    // chroma samples.
    template <typename F> void deliver(F pixel)
    {
        void *planes[3] = {};
        QCOMPARE(VlcVideoWidget::lockCb(m_widget, planes), nullptr);
        for (int p = 0; p < 3; ++p) {
            auto *row = static_cast<uchar *>(planes[p]);
            for (unsigned y = 0; y < m_lines[p]; ++y, row += m_pitches[p])
                for (unsigned x = 0; x < m_pitches[p]; ++x)
                    row[x] = pixel(int(x), int(y), p);
        }
        VlcVideoWidget::displayCb(m_widget, nullptr);
    }

    unsigned pitch(int plane) const { return m_pitches[plane]; }
    unsigned lines(int plane) const { return m_lines[plane]; }

private:
    VlcVideoWidget *m_widget;
    unsigned m_pitches[3] = {};
    unsigned m_lines[3] = {};
};

uchar patchByte(int x, int y, int plane)
{
    const int scale = plane == 0 ? 1 : 2;
    const int col = std::min(x * scale / kPatch, 3);
    const int row = std::min(y * scale / kPatch, 1);
    const Yuv &p = kPatches[row * 4 + col];
    return plane == 0 ? p.y : plane == 1 ? p.u : p.v;
}

} // namespace

class VlcVideoWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pictureMatchesCpuReference_data();
    void pictureMatchesCpuReference();
    void pictureIsUprightAndLetterboxed();
    void untaggedPictureFollowsItsSize_data();
    void untaggedPictureFollowsItsSize();
    void oddSizesUseRoundedChromaPlanes();
    void suspendedDrawsOnlyTheBackground();
    void discardedPicturesAreNotPresented();
    void blankShowsBackgroundUntilNextPicture();
    void movingToAnotherWindowRebuildsAndDraws();
    void logsBackendAndFirstFrame();
    void shadersAreBuiltBeforeTheFirstPicture();

private:
    VlcVideoWidget *showWidget(const QSize &size);
    QImage grab();

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<VlcVideoWidget> m_widget;
};

void VlcVideoWidgetTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
}

void VlcVideoWidgetTest::init()
{
    // Most of these are tests of the OpenGL drawing; Xvfb's renderer is a
    // software one, where the widget would paint without OpenGL.
    qputenv("LUMIVEX_VIDEO_OPENGL", "always");
    m_home = std::make_unique<testsupport::TestHome>();
}

void VlcVideoWidgetTest::cleanup()
{
    m_widget.reset();
    m_home.reset();
}

VlcVideoWidget *VlcVideoWidgetTest::showWidget(const QSize &size)
{
    m_widget = std::make_unique<VlcVideoWidget>();
    m_widget->resize(size);
    m_widget->show();
    if (!QTest::qWaitForWindowExposed(m_widget.get(), testsupport::kWindowWaitMs))
        return nullptr;
    return m_widget.get();
}

QImage VlcVideoWidgetTest::grab()
{
    return m_widget->grabPicture().convertToFormat(QImage::Format_RGB32);
}

void VlcVideoWidgetTest::pictureMatchesCpuReference_data()
{
    QTest::addColumn<bool>("openGL");
    QTest::addColumn<QString>("space");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("adjustOn");
    QTest::addColumn<QList<double>>("bcsg");
    QTest::addColumn<QSize>("shown"); // the widget's size; the picture is 64x32

    // Drawn by the shaders, and painted without OpenGL (as on a software
    // renderer) from the picture converted on the CPU.
    for (const bool openGL : {true, false}) {
        const char *way = openGL ? "shader" : "painted";
        const QList<double> neutral = {1.0, 1.0, 1.0, 1.0};
        for (const char *space : {"601", "709", "2020"})
            for (const char *range : {"full", "limited"})
                QTest::addRow("%s %s %s", way, space, range)
                    << openGL << space << range << false << neutral << QSize(64, 32);
        // Adjustments switched off leave the picture alone whatever their values.
        QTest::addRow("%s values without adjust", way)
            << openGL << "709"
            << "limited" << false << QList<double>{1.5, 0.5, 0.0, 3.0} << QSize(64, 32);
        // Contrast before brightness: (y - 0.5) * c + 0.5, then * b.
        QTest::addRow("%s contrast then brightness", way)
            << openGL << "709"
            << "limited" << true << QList<double>{1.3, 1.6, 1.0, 1.0} << QSize(64, 32);
        QTest::addRow("%s saturation", way)
            << openGL << "601"
            << "full" << true << QList<double>{1.0, 1.0, 0.4, 1.0} << QSize(64, 32);
        QTest::addRow("%s gamma after clamp", way)
            << openGL << "2020"
            << "limited" << true << QList<double>{1.0, 1.0, 1.8, 2.2} << QSize(64, 32);
        QTest::addRow("%s gamma 0 is 0.1", way)
            << openGL << "709"
            << "full" << true << QList<double>{1.0, 1.0, 1.0, 0.0} << QSize(64, 32);
        // Shown larger and smaller than the stream's picture: each patch
        // keeps its colour inside.
        QTest::addRow("%s enlarged", way) << openGL << "709"
                                          << "limited" << false << neutral << QSize(160, 80);
        QTest::addRow("%s reduced", way) << openGL << "601"
                                         << "full" << false << neutral << QSize(48, 24);
        // Adjusted and shown at another size: scaled, then adjusted.
        QTest::addRow("%s adjusted and enlarged", way)
            << openGL << "709"
            << "limited" << true << QList<double>{1.3, 1.6, 1.0, 1.0} << QSize(160, 80);
    }
}

void VlcVideoWidgetTest::pictureMatchesCpuReference()
{
    QFETCH(bool, openGL);
    QFETCH(QString, space);
    QFETCH(QString, range);
    QFETCH(bool, adjustOn);
    QFETCH(QList<double>, bcsg);
    QFETCH(QSize, shown);

    QSettings settings;
    settings.setValue(QStringLiteral("render/color_space"), space);
    settings.setValue(QStringLiteral("render/color_range"), range);
    settings.sync();

    if (!openGL)
        qunsetenv("LUMIVEX_VIDEO_OPENGL");
    VlcVideoWidget *w = showWidget(shown);
    QVERIFY(w);
    QCOMPARE(w->drawsWithOpenGL(), openGL);
    w->applyColorSettings();
    w->setVideoAdjust(2, bcsg[0]);
    w->setVideoAdjust(1, bcsg[1]);
    w->setVideoAdjust(4, bcsg[2]);
    w->setVideoAdjust(5, bcsg[3]);
    w->setVideoAdjustEnabled(adjustOn);

    FakeOutput out(w);
    out.negotiate(64, 32);
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    out.deliver(patchByte);
    QVERIFY(presented.wait());

    const QImage image = grab();
    QCOMPARE(image.size(), shown);
    const Adjust adjust{adjustOn, bcsg[0], bcsg[1], bcsg[2], bcsg[3]};
    const double scale = shown.width() / 64.0;
    for (int i = 0; i < kPatches.size(); ++i) {
        const QPoint centre(int(((i % 4) * kPatch + kPatch / 2) * scale),
                            int(((i / 4) * kPatch + kPatch / 2) * scale));
        const QColor got = image.pixelColor(centre);
        const QColor want = reference(kPatches[i], space, range == QLatin1String("full"), adjust);
        QVERIFY2(near(got, want),
                 "patch " + QByteArray::number(i) + ": got " + describe(got) + " want " + describe(want));
    }
}

void VlcVideoWidgetTest::pictureIsUprightAndLetterboxed()
{
    // A 4:3 picture, white on top and black below, in a 16:9 widget.
    VlcVideoWidget *w = showWidget(QSize(320, 180));
    QVERIFY(w);
    FakeOutput out(w);
    out.negotiate(40, 30);
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    out.deliver([](int, int y, int plane) -> uchar {
        if (plane != 0)
            return 128;
        return y < 15 ? 235 : 16;
    });
    QVERIFY(presented.wait());
    QCOMPARE(w->videoSize(), QSize(40, 30));

    QImage image = grab();
    // 180 * 4/3 = 240 wide, centred: bars of 40 pixels each side.
    QCOMPARE(image.pixelColor(20, 90), QColor(Qt::black));
    QCOMPARE(image.pixelColor(300, 90), QColor(Qt::black));
    QVERIFY(near(image.pixelColor(160, 10), Qt::white));
    QVERIFY(near(image.pixelColor(160, 170), Qt::black));
    QVERIFY(near(image.pixelColor(45, 10), Qt::white));
    QVERIFY(near(image.pixelColor(274, 10), Qt::white));

    // At 16:9 the same picture fills the widget.
    w->setAspectRatio(QStringLiteral("16:9"));
    image = grab();
    QVERIFY(near(image.pixelColor(2, 10), Qt::white));
    QVERIFY(near(image.pixelColor(317, 170), Qt::black));

    // "Default" goes back to the picture's own ratio.
    w->setAspectRatio(QStringLiteral("Default"));
    image = grab();
    QCOMPARE(image.pixelColor(20, 90), QColor(Qt::black));
}

void VlcVideoWidgetTest::untaggedPictureFollowsItsSize_data()
{
    QTest::addColumn<bool>("openGL");
    QTest::addColumn<QString>("space"); // the setting; empty: not set
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QList<int>>("yuv"); // Y, U, V of pure red in the standard the picture is meant in
    QTest::addColumn<QString>("drawn");  // the standard it is drawn in

    const QList<int> red601{81, 90, 240};
    const QList<int> red709{63, 102, 240};
    for (const bool openGL : {true, false}) {
        const char *way = openGL ? "shader" : "painted";
        // SD below 1280 pixels wide and up to 576 rows: BT.601; HD: BT.709.
        QTest::addRow("%s 720x576", way) << openGL << QString() << QSize(720, 576) << red601 << "601";
        QTest::addRow("%s 1024x768", way) << openGL << QString() << QSize(1024, 768) << red709 << "709";
        // A standard chosen in the settings holds whatever the size.
        QTest::addRow("%s 709 chosen for SD", way) << openGL << "709" << QSize(720, 576) << red601 << "709";
    }
}

void VlcVideoWidgetTest::untaggedPictureFollowsItsSize()
{
    QFETCH(bool, openGL);
    QFETCH(QString, space);
    QFETCH(QSize, picture);
    QFETCH(QList<int>, yuv);
    QFETCH(QString, drawn);
    const Yuv red{uchar(yuv[0]), uchar(yuv[1]), uchar(yuv[2])};

    QSettings settings;
    if (space.isEmpty())
        settings.remove(QStringLiteral("render/color_space"));
    else
        settings.setValue(QStringLiteral("render/color_space"), space);
    settings.sync();
    if (!openGL)
        qunsetenv("LUMIVEX_VIDEO_OPENGL");
    VlcVideoWidget *w = showWidget(QSize(160, 120));
    QVERIFY(w);
    QCOMPARE(w->drawsWithOpenGL(), openGL);
    w->applyColorSettings();
    FakeOutput out(w);
    out.negotiate(picture.width(), picture.height());
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    out.deliver([&](int, int, int plane) -> uchar {
        return plane == 0 ? red.y : plane == 1 ? red.u : red.v;
    });
    QVERIFY(presented.wait());
    const QColor got = grab().pixelColor(80, 60);
    const QColor want = reference(red, drawn, false, {});
    QVERIFY2(near(got, want, 3), "got " + describe(got) + " want " + describe(want));
}

void VlcVideoWidgetTest::oddSizesUseRoundedChromaPlanes()
{
    // 33x17: chroma planes of 17x9 samples. The last chroma column and row
    // carry their own colour; with a wrong pitch they would smear across the
    // picture instead of landing on the last pixel column and row.
    VlcVideoWidget *w = showWidget(QSize(33, 17));
    QVERIFY(w);
    FakeOutput out(w);
    out.negotiate(33, 17);
    QCOMPARE(out.pitch(0), 33u);
    QCOMPARE(out.pitch(1), 17u);
    QCOMPARE(out.lines(1), 9u);
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    const Yuv grey{128, 128, 128};
    const Yuv edge{81, 90, 240};
    out.deliver([&](int x, int y, int plane) -> uchar {
        if (plane == 0)
            return x == 32 || y == 16 ? edge.y : grey.y;
        const bool last = x == 16 || y == 8;
        return plane == 1 ? (last ? edge.u : grey.u) : (last ? edge.v : grey.v);
    });
    QVERIFY(presented.wait());
    const QImage image = grab();
    // An SD picture with no colour space chosen: BT.601.
    const QColor greyRgb = reference(grey, QStringLiteral("601"), false, {});
    const QColor edgeRgb = reference(edge, QStringLiteral("601"), false, {});
    QVERIFY2(near(image.pixelColor(0, 0), greyRgb), describe(image.pixelColor(0, 0)));
    QVERIFY2(near(image.pixelColor(20, 5), greyRgb), describe(image.pixelColor(20, 5)));
    QVERIFY2(near(image.pixelColor(32, 5), edgeRgb), describe(image.pixelColor(32, 5)));
    QVERIFY2(near(image.pixelColor(10, 16), edgeRgb), describe(image.pixelColor(10, 16)));
}

void VlcVideoWidgetTest::suspendedDrawsOnlyTheBackground()
{
    VlcVideoWidget *w = showWidget(QSize(64, 32));
    QVERIFY(w);
    FakeOutput out(w);
    out.negotiate(64, 32);
    w->setSuspended(true);
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    out.deliver([](int, int, int plane) -> uchar { return plane == 0 ? 235 : 128; });
    QVERIFY(presented.wait());
    QCOMPARE(grab().pixelColor(32, 16), QColor(Qt::black));

    // Pictures keep arriving while suspended; resuming shows the latest.
    out.deliver([](int, int, int plane) -> uchar { return plane == 0 ? 128 : 128; });
    QVERIFY(presented.wait());
    QCOMPARE(grab().pixelColor(32, 16), QColor(Qt::black));
    w->setSuspended(false);
    QVERIFY(near(grab().pixelColor(32, 16), reference({128, 128, 128}, QStringLiteral("709"), false, {})));
}

void VlcVideoWidgetTest::discardedPicturesAreNotPresented()
{
    VlcVideoWidget *w = showWidget(QSize(64, 32));
    QVERIFY(w);
    FakeOutput out(w);
    out.negotiate(64, 32);
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    w->setDiscardFrames(true);
    out.deliver([](int, int, int plane) -> uchar { return plane == 0 ? 235 : 128; });
    QTest::qWait(50);
    QCOMPARE(presented.count(), 0);
    QCOMPARE(w->deliveredFrameCount(), quint64(0));
    QCOMPARE(grab().pixelColor(32, 16), QColor(Qt::black));

    w->setDiscardFrames(false);
    out.deliver([](int, int, int plane) -> uchar { return plane == 0 ? 235 : 128; });
    QVERIFY(presented.wait());
    QCOMPARE(presented.count(), 1);
    QVERIFY(near(grab().pixelColor(32, 16), Qt::white));
    QCOMPARE(w->drawnFrameCount(), quint64(1));

    // Discarding again: a picture swapped in meanwhile is not announced, but
    // a repaint for any other reason shows the newest one.
    w->setDiscardFrames(true);
    out.deliver([](int, int, int plane) -> uchar { return plane == 0 ? 16 : 128; });
    QTest::qWait(50);
    QCOMPARE(presented.count(), 1);
    QVERIFY(near(grab().pixelColor(32, 16), Qt::black));
    w->setAspectRatio(QStringLiteral("16:9"));
    QVERIFY(near(grab().pixelColor(32, 16), Qt::black));
}

void VlcVideoWidgetTest::blankShowsBackgroundUntilNextPicture()
{
    VlcVideoWidget *w = showWidget(QSize(64, 32));
    QVERIFY(w);
    FakeOutput out(w);
    out.negotiate(64, 32);
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    out.deliver([](int, int, int plane) -> uchar { return plane == 0 ? 235 : 128; });
    QVERIFY(presented.wait());
    w->blankUntilNextFrame();
    QCOMPARE(grab().pixelColor(32, 16), QColor(Qt::black));
    out.deliver([](int, int, int plane) -> uchar { return plane == 0 ? 235 : 128; });
    QVERIFY(presented.wait());
    QVERIFY(near(grab().pixelColor(32, 16), Qt::white));

    // libVLC ending its output clears the picture too.
    VlcVideoWidget::cleanupCb(w);
    QCOMPARE(grab().pixelColor(32, 16), QColor(Qt::black));
}

void VlcVideoWidgetTest::movingToAnotherWindowRebuildsAndDraws()
{
    QWidget first;
    first.resize(160, 90);
    auto *layout = new QVBoxLayout(&first);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *w = new VlcVideoWidget;
    layout->addWidget(w);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first, testsupport::kWindowWaitMs));

    FakeOutput out(w);
    out.negotiate(64, 36);
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    out.deliver([](int, int, int plane) -> uchar { return plane == 0 ? 235 : 128; });
    QVERIFY(presented.wait());
    QVERIFY(near(w->grabFramebuffer().pixelColor(80, 45), Qt::white));
    QOpenGLContext *before = w->context();
    QVERIFY(before);

    QWidget second;
    second.resize(200, 100);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second, testsupport::kWindowWaitMs));
    w->setParent(&second);
    w->setGeometry(0, 0, 200, 100);
    w->show();
    QTRY_VERIFY(w->isVisible());

    // The old context went with the old window; the same picture is drawn
    // with resources made for the new one.
    const QImage image = w->grabFramebuffer();
    QVERIFY(w->context());
    QVERIFY(near(image.pixelColor(100, 50), Qt::white));
    // 200x100 is wider than 16:9: bars at the sides.
    QCOMPARE(image.pixelColor(3, 50), QColor(Qt::black));
    out.deliver([](int, int, int plane) -> uchar { return plane == 0 ? 16 : 128; });
    QVERIFY(presented.wait());
    QVERIFY(near(w->grabFramebuffer().pixelColor(100, 50), Qt::black));
    delete w;
}

void VlcVideoWidgetTest::logsBackendAndFirstFrame()
{
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
    testsupport::LogCapture log;
    VlcVideoWidget *w = showWidget(QSize(64, 32));
    QVERIFY(w);
    FakeOutput out(w);
    out.negotiate(64, 32);
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    out.deliver(patchByte);
    QVERIFY(presented.wait());
    grab();
    QVERIFY(log.contains(QStringLiteral("video format chroma=I420 size=64x32")));
    QVERIFY(log.contains(QStringLiteral("first frame to gpu size=64x32")));
    QCOMPARE(rendererDisplayName(), QStringLiteral("OpenGL"));
}

// The shader program is compiled on a turn of the event loop of its own once
// the widget has its context, not in the pass that draws the first picture;
// that picture is then drawn with it.
void VlcVideoWidgetTest::shadersAreBuiltBeforeTheFirstPicture()
{
    QLoggingCategory::setFilterRules(QStringLiteral("player.debug=true"));
    testsupport::LogCapture log;
    VlcVideoWidget *w = showWidget(QSize(64, 32));
    QVERIFY(w);
    QTRY_VERIFY(w->isRendererPrepared());
    QVERIFY(log.contains(QStringLiteral("video shaders built")));
    QVERIFY(!log.contains(QStringLiteral("first frame to gpu")));
    QCOMPARE(w->drawnFrameCount(), quint64(0));
    FakeOutput out(w);
    out.negotiate(64, 32);
    QSignalSpy presented(w, &VlcVideoWidget::framePresented);
    out.deliver(patchByte);
    QVERIFY(presented.wait());
    const QImage image = grab();
    for (int i = 0; i < kPatches.size(); ++i) {
        const QPoint centre((i % 4) * kPatch + kPatch / 2, (i / 4) * kPatch + kPatch / 2);
        // An SD picture with no colour space chosen: BT.601.
        QVERIFY2(near(image.pixelColor(centre), reference(kPatches.at(i), QStringLiteral("601"), false, {})),
                 describe(image.pixelColor(centre)).constData());
    }
}

int main(int argc, char **argv)
{
    testsupport::applyApplicationIdentity();
    QApplication app(argc, argv);
    VlcVideoWidgetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vlcvideowidget.moc"
