#include "support/WindowWait.h"
#include "ui/dialogs/ReportScreenshot.h"

#include <QApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace xui;

namespace {

// A video surface stand-in that a widget grab cannot read: it clears its
// framebuffer to one colour with OpenGL.
class SolidSurface : public QOpenGLWidget
{
public:
    explicit SolidSurface(QColor colour, QWidget *parent = nullptr)
        : QOpenGLWidget(parent)
        , m_colour(colour)
    {}

protected:
    void paintGL() override
    {
        QOpenGLFunctions *gl = context()->functions();
        gl->glClearColor(m_colour.redF(), m_colour.greenF(), m_colour.blueF(), 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }

private:
    QColor m_colour;
};

QPixmap filled(QSize size, QColor colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class tst_ReportScreenshot : public QObject
{
    Q_OBJECT

private slots:
    // Pictures are scaled into their areas; a null picture or an empty area
    // leaves the grab as it was.
    void compositeSkipsNullPictures()
    {
        QPixmap grab = filled(QSize(200, 100), Qt::white);
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        report_screenshot::composite(
            grab,
            {{QRect(10, 10, 80, 40), red}, {QRect(120, 10, 60, 60), QImage()}, {QRect(150, 80, 0, 0), red}});
        const QImage result = grab.toImage();
        QCOMPARE(result.pixelColor(50, 30).rgb(), QColor(Qt::red).rgb());
        QCOMPARE(result.pixelColor(150, 40).rgb(), QColor(Qt::white).rgb());
        QCOMPARE(result.pixelColor(150, 95).rgb(), QColor(Qt::white).rgb());
    }

    // The window grab carries the surface's own picture where it lies, and
    // leaves out the hidden layer host, which is shown again afterwards.
    void captureDrawsTheVideoSurfaceAndHidesTheLayer()
    {
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #ffffff;"));
        window.resize(400, 300);
        auto *surface = new SolidSurface(QColor(0, 0, 255), &window);
        surface->setGeometry(100, 80, 160, 90);
        auto *layer = new QWidget(&window);
        layer->setAutoFillBackground(true);
        layer->setStyleSheet(QStringLiteral("background: #00ff00;"));
        layer->setGeometry(0, 0, 60, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        if (surface->grabFramebuffer().isNull())
            QSKIP("No OpenGL here (run under Xvfb).");

        const QImage shot = report_screenshot::capture(&window, layer).toImage();
        const qreal ratio = shot.devicePixelRatio();
        QCOMPARE(shot.pixelColor(QPoint(180, 125) * ratio).rgb(), QColor(0, 0, 255).rgb());
        QCOMPARE(shot.pixelColor(QPoint(30, 30) * ratio).rgb(), QColor(Qt::white).rgb());
        QVERIFY(layer->isVisible());

        surface->hide();
        QCOMPARE(report_screenshot::surfacePictures(&window).size(), 0);
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_ReportScreenshot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportscreenshot.moc"
