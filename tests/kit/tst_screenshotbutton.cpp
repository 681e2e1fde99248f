/*
 * Tests the button that saves a picture of its window: the folder and file name it picks, the
 * setting that shows or hides it, its placement and the capture itself. A capture runs
 * asynchronously: capture() or a click takes the button out of view, the picture is saved, the
 * button returns and captureFinished delivers the path. Tests therefore set up a QSignalSpy before
 * triggering and wait on it. A new TestHome is made for each test, because the tests write
 * settings and picture files.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/ScreenshotButton.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace xui;

class tst_ScreenshotButton : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls init() before each test function and each data row, and cleanup() after it,
        // so settings or files written by one test do not carry over to the next.
        m_home = std::make_unique<testsupport::TestHome>();
        QVERIFY(m_home->isValid());
        testsupport::applyApplicationIdentity();
    }

    void cleanup() { m_home.reset(); }

    void folder_data()
    {
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("folder");
        QTest::newRow("pictures") << "/home/u/Pictures"
                                  << "/home/u/Desktop"
                                  << "/home/u/Pictures/LumivexPlayer";
        QTest::newRow("no pictures location") << ""
                                              << "/home/u/Desktop"
                                              << "/home/u/Desktop/LumivexPlayer";
    }

    void folder()
    {
        QFETCH(QString, pictures);
        QFETCH(QString, desktop);
        QFETCH(QString, folder);
        // Both locations are passed in, so the result does not depend on the standard paths of the
        // machine running the test.
        QCOMPARE(ScreenshotButton::screenshotFolder(pictures, desktop), folder);
    }

    // Two captures within one second get distinct names.
    void namesWithinOneSecond()
    {
        QTemporaryDir dir;
        // A fixed time makes the name predictable: 7 March 2026, 09:05:04 becomes 20260307_090504,
        // with the single digits padded by zeros.
        const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 4));
        const QString first = ScreenshotButton::screenshotPath(dir.path(), when);
        QCOMPARE(first, dir.path() + QStringLiteral("/LumivexPlayer_20260307_090504.png"));
        // screenshotPath only proposes a name and creates nothing. Opening for writing creates the
        // empty file that makes the next call move on to _2, and then to _3.
        QFile(first).open(QIODevice::WriteOnly);
        const QString second = ScreenshotButton::screenshotPath(dir.path(), when);
        QCOMPARE(second, dir.path() + QStringLiteral("/LumivexPlayer_20260307_090504_2.png"));
        QFile(second).open(QIODevice::WriteOnly);
        QCOMPARE(ScreenshotButton::screenshotPath(dir.path(), when),
                 dir.path() + QStringLiteral("/LumivexPlayer_20260307_090504_3.png"));
    }

    void hiddenUntilTheSettingIsOn()
    {
        QWidget window;
        window.resize(1280, 800);
        auto *button = new ScreenshotButton(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QVERIFY(!ScreenshotButton::isCaptureEnabled());
        QVERIFY(!button->isVisible());
        // The setting is static, shared by the buttons of the process: changing it is stored at
        // once and also shows or hides a button that already exists.
        ScreenshotButton::setCaptureEnabled(true);
        QVERIFY(QSettings().value(QStringLiteral("ui/screenshot_button")).toBool());
        QVERIFY(button->isVisible());
        // Offsets are from the bottom right corner: 1280 - 54 = 1226 and 800 - 158 = 642. With a
        // 38 px button that leaves 16 px to its right and 120 px below it.
        QCOMPARE(button->pos(), QPoint(1226, 642));
        QCOMPARE(button->size(), QSize(38, 38));
        QCOMPARE(button->button()->chrome(), IconButton::Chrome::Tonal);
        window.resize(1000, 700);
        // No waiting needed: resizing a visible widget delivers its resize event before resize()
        // returns, and the button moves along with it.
        QCOMPARE(button->pos(), QPoint(1000 - 54, 700 - 158));
        ScreenshotButton::setCaptureEnabled(false);
        QVERIFY(!button->isVisible());
    }

    void captureSavesTheWindowWithoutTheButton()
    {
        QWidget window;
        window.resize(320, 240);
        window.setStyleSheet(QStringLiteral("background: #123456;"));
        ScreenshotButton::setCaptureEnabled(true);
        auto *button = new ScreenshotButton(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QSignalSpy spy(button, &ScreenshotButton::captureFinished);
        button->button()->click();
        // The button hides within the click itself, while the picture is taken later. Without that
        // gap the window would not have been repainted without the button.
        QVERIFY(!button->isVisible());
        QVERIFY(spy.wait(3000));
        QVERIFY(button->isVisible());
        const QString path = spy.first().first().toString();
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                               QStringLiteral("/LumivexPlayer");
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
        QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("LumivexPlayer_")));
        const QImage saved(path);
        // The picture is in device pixels: on a screen with a ratio of 2, the 320x240 window gives
        // 640x480.
        QCOMPARE(saved.size(), window.size() * window.devicePixelRatio());
        // The button was hidden while the picture was taken.
        const QPoint where = button->geometry().center();
        QCOMPARE(saved.pixelColor(where).rgb(), QColor(0x12, 0x34, 0x56).rgb());
        QCOMPARE(button->lastSavedPath(), path);

        // A second capture in the same second does not overwrite the first.
        button->capture();
        QVERIFY(spy.wait(3000));
        const QString next = spy.at(1).first().toString();
        QVERIFY(!next.isEmpty());
        // The checks hold even if the clock moves on to the next second between the captures: the
        // name then differs by its time instead of its suffix.
        QVERIFY(next != path);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files).size(), 2);
    }

    // Placed by a layout, the button stays where the layout puts it, and a
    // capture takes only its face out of the picture: its room stays, so
    // nothing beside it moves.
    void inALayoutKeepsItsRoomWhileCapturing()
    {
        QWidget window;
        window.resize(320, 60);
        window.setStyleSheet(QStringLiteral("background: #123456;"));
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(0);
        // The stretch takes up the spare width, which keeps both widgets at the right end and
        // moves them when the window grows.
        row->addStretch();
        auto *beside = new QWidget(&window);
        beside->setFixedSize(40, 32);
        row->addWidget(beside);
        ScreenshotButton::setCaptureEnabled(true);
        auto *button = new ScreenshotButton(&window, ScreenshotButton::Placement::InLayout);
        button->setSide(32);
        row->addWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        // 14 is the centred position: margins of 10 leave 40 of the 60 px height, and (40 - 32) /
        // 2 = 4 is added to the top margin. The layout may run later from the event loop, hence
        // the retry.
        QTRY_COMPARE(button->geometry(), QRect(320 - 10 - 32, 14, 32, 32));
        QCOMPARE(button->button()->size(), QSize(32, 32));
        const QRect besideBefore = beside->geometry();

        // The window's size changes: the layout places it, nothing else does.
        window.resize(400, 60);
        QTRY_COMPARE(button->geometry(), QRect(400 - 10 - 32, 14, 32, 32));

        QSignalSpy spy(button, &ScreenshotButton::captureFinished);
        button->button()->click();
        // The outer widget stays visible and only the inner button hides. A layout drops hidden
        // widgets, so hiding the outer one would let its neighbour slide into the free room.
        QVERIFY(button->isVisible());
        QVERIFY(!button->button()->isVisible());
        QVERIFY(spy.wait(3000));
        QVERIFY(button->button()->isVisible());
        QCOMPARE(button->geometry(), QRect(400 - 10 - 32, 14, 32, 32));
        // 80 is the window's growth from 320 to 400; a different shift would mean the capture had
        // moved the neighbour.
        QCOMPARE(beside->geometry(), besideBefore.translated(80, 0));
        const QImage saved(spy.first().first().toString());
        QVERIFY(!saved.isNull());
        // Geometry is in logical pixels and the picture in device pixels, so the centre is scaled
        // before the lookup.
        QCOMPARE(saved.pixelColor(button->geometry().center() * window.devicePixelRatio()).rgb(),
                 QColor(0x12, 0x34, 0x56).rgb());
    }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

QTEST_MAIN(tst_ScreenshotButton)
#include "tst_screenshotbutton.moc"
