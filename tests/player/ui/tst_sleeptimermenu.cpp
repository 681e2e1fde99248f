#include "engine/sleep/SleepTimer.h"
#include "kit/KitTheme.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "player/ui/SleepTimerMenu.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using app::SleepTimer;
using xui::SleepTimerMenu;

class TestSleepTimerMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initialMinutes_data();
    void initialMinutes();
    void placement_data();
    void placement();
    void idleMenu();
    void runningMenuStartsFromTheRemainingTime_data();
    void runningMenuStartsFromTheRemainingTime();
    void stepperBounds();
    void presetChoosesWithoutArming();
    void applyArmsTheTimerAndCloses();
    void turnOffCancelsTheTimer();
    void popupAboveTheAnchor();
    void renderLightAndDark();

private:
    qint64 m_now = 1'700'000'000'000;
};

void TestSleepTimerMenu::init()
{
    SleepTimer::instance()->setClock([this] { return m_now; });
    SleepTimer::instance()->cancel();
}

void TestSleepTimerMenu::cleanup()
{
    SleepTimer::instance()->cancel();
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
}

void TestSleepTimerMenu::initialMinutes_data()
{
    QTest::addColumn<int>("remainingSecs");
    QTest::addColumn<int>("minutes");

    QTest::newRow("42m10s") << 42 * 60 + 10 << 45;
    QTest::newRow("20s") << 20 << 5;
    QTest::newRow("5m exactly") << 300 << 5;
    QTest::newRow("5m1s") << 301 << 10;
    QTest::newRow("60m") << 3600 << 60;
    QTest::newRow("nothing left") << 0 << 5;
    QTest::newRow("beyond 8h") << 9 * 3600 << 480;
}

void TestSleepTimerMenu::initialMinutes()
{
    QFETCH(int, remainingSecs);
    QFETCH(int, minutes);
    QCOMPARE(SleepTimerMenu::initialMinutesFor(remainingSecs), minutes);
}

void TestSleepTimerMenu::placement_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QSize>("menu");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1920, 1080);
    QTest::newRow("centred above") << QPoint(960, 900) << QSize(264, 301) << screen << QPoint(828, 595);
    QTest::newRow("odd width truncates") << QPoint(960, 900) << QSize(265, 300) << screen << QPoint(828, 596);
    QTest::newRow("left border") << QPoint(40, 900) << QSize(264, 300) << screen << QPoint(0, 596);
    QTest::newRow("right border") << QPoint(1900, 900) << QSize(264, 300) << screen << QPoint(1655, 596);
    QTest::newRow("top, covering the anchor")
        << QPoint(960, 100) << QSize(264, 300) << screen << QPoint(828, 0);
    QTest::newRow("offset area") << QPoint(1930, 130) << QSize(264, 300) << QRect(1920, 24, 1280, 1000)
                                 << QPoint(1920, 24);
    QTest::newRow("no screen") << QPoint(10, 10) << QSize(264, 300) << QRect() << QPoint(-122, -294);
}

void TestSleepTimerMenu::placement()
{
    QFETCH(QPoint, anchor);
    QFETCH(QSize, menu);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(SleepTimerMenu::placeAbove(anchor, menu, available), expected);
}

void TestSleepTimerMenu::idleMenu()
{
    SleepTimerMenu menu;
    menu.show();
    QCOMPARE(menu.objectName(), QStringLiteral("SleepTimerMenu"));
    QVERIFY(menu.width() >= 248);
    QCOMPARE(menu.minutes(), 60);
    QCOMPARE(menu.valueLabel()->text(), QStringLiteral("1h"));
    QVERIFY(!menu.statusLabel()->isVisible());
    QVERIFY(!menu.turnOffButton()->isVisible());
    QVERIFY(menu.applyButton()->isVisible());
    QVERIFY(menu.minusButton()->isEnabled());
    QVERIFY(menu.plusButton()->isEnabled());
    QStringList labels;
    for (QPushButton *button : menu.presetButtons())
        labels << button->text();
    QCOMPARE(labels, (QStringList{"30m", "45m", "1h", "2h", "3h"}));
}

void TestSleepTimerMenu::runningMenuStartsFromTheRemainingTime_data()
{
    QTest::addColumn<int>("armedMinutes");
    QTest::addColumn<int>("remainingSecs");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("status");

    QTest::newRow("42m10s left") << 60 << 42 * 60 + 10 << 45 << "Stops in 43m";
    QTest::newRow("20s left") << 30 << 20 << 5 << "Stops in 1m";
    QTest::newRow("1h30m left") << 120 << 5400 << 90 << "Stops in 1h 30m";
}

void TestSleepTimerMenu::runningMenuStartsFromTheRemainingTime()
{
    QFETCH(int, armedMinutes);
    QFETCH(int, remainingSecs);
    QFETCH(int, minutes);
    QFETCH(QString, status);

    SleepTimer::instance()->start(armedMinutes);
    m_now += qint64(armedMinutes * 60 - remainingSecs) * 1000;
    QCOMPARE(SleepTimer::instance()->remainingSecs(), remainingSecs);

    SleepTimerMenu menu;
    menu.show();
    QCOMPARE(menu.minutes(), minutes);
    QVERIFY(menu.statusLabel()->isVisible());
    QCOMPARE(menu.statusLabel()->text(), status);
    QVERIFY(menu.turnOffButton()->isVisible());

    // The open menu does not follow the timer.
    m_now += 10 * 60 * 1000;
    QCOMPARE(menu.statusLabel()->text(), status);
}

void TestSleepTimerMenu::stepperBounds()
{
    SleepTimerMenu menu;
    menu.show();
    menu.setMinutes(10);
    QTest::mouseClick(menu.minusButton(), Qt::LeftButton);
    QCOMPARE(menu.minutes(), 5);
    QCOMPARE(menu.valueLabel()->text(), QStringLiteral("5m"));
    QVERIFY(!menu.minusButton()->isEnabled());
    QTest::mouseClick(menu.minusButton(), Qt::LeftButton); // disabled: nothing
    QCOMPARE(menu.minutes(), 5);

    menu.setMinutes(475);
    QTest::mouseClick(menu.plusButton(), Qt::LeftButton);
    QCOMPARE(menu.minutes(), 480);
    QCOMPARE(menu.valueLabel()->text(), QStringLiteral("8h"));
    QVERIFY(!menu.plusButton()->isEnabled());
    QVERIFY(menu.minusButton()->isEnabled());

    menu.setMinutes(1000);
    QCOMPARE(menu.minutes(), 480);
    menu.setMinutes(-3);
    QCOMPARE(menu.minutes(), 5);
    menu.setMinutes(62); // off the 5-minute grid: steps come back onto it
    QTest::mouseClick(menu.plusButton(), Qt::LeftButton);
    QCOMPARE(menu.minutes(), 67);
    QTest::mouseClick(menu.minusButton(), Qt::LeftButton);
    QCOMPARE(menu.minutes(), 62);
}

void TestSleepTimerMenu::presetChoosesWithoutArming()
{
    SleepTimerMenu menu;
    menu.show();
    QSignalSpy changed(SleepTimer::instance(), &SleepTimer::changed);
    const QList<int> expected = {30, 45, 60, 120, 180};
    for (int i = 0; i < expected.size(); ++i) {
        QTest::mouseClick(menu.presetButtons().at(i), Qt::LeftButton);
        QCOMPARE(menu.minutes(), expected.at(i));
    }
    QCOMPARE(menu.valueLabel()->text(), QStringLiteral("3h"));
    QVERIFY(!SleepTimer::instance()->isActive());
    QCOMPARE(changed.size(), 0);
    QVERIFY(menu.isVisible());
}

void TestSleepTimerMenu::applyArmsTheTimerAndCloses()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    QPointer<SleepTimerMenu> menu = new SleepTimerMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    QTest::mouseClick(menu->presetButtons().at(1), Qt::LeftButton); // 45m
    QTest::mouseClick(menu->plusButton(), Qt::LeftButton);          // 50m
    QTest::mouseClick(menu->applyButton(), Qt::LeftButton);

    QVERIFY(SleepTimer::instance()->isActive());
    QCOMPARE(SleepTimer::instance()->minutes(), 50);
    QCOMPARE(SleepTimer::instance()->remainingSecs(), 50 * 60);
    QTRY_VERIFY(menu.isNull());
    const QList<xui::Toast *> toasts = window.findChildren<xui::Toast *>();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first()->text(), QStringLiteral("Playback will stop in 50m."));
}

void TestSleepTimerMenu::turnOffCancelsTheTimer()
{
    SleepTimer::instance()->start(90);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QPointer<SleepTimerMenu> menu = new SleepTimerMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->show();
    QVERIFY(menu->turnOffButton()->isVisible());
    QTest::mouseClick(menu->turnOffButton(), Qt::LeftButton);

    QVERIFY(!SleepTimer::instance()->isActive());
    QTRY_VERIFY(menu.isNull());
    const QList<xui::Toast *> toasts = window.findChildren<xui::Toast *>();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first()->text(), QStringLiteral("Sleep timer turned off."));
}

void TestSleepTimerMenu::popupAboveTheAnchor()
{
    QCOMPARE(SleepTimerMenu::popupAbove(nullptr), nullptr);

    QWidget window;
    window.setGeometry(200, 200, 900, 700);
    auto *anchor = new QPushButton(QStringLiteral("Sleep"), &window);
    anchor->setGeometry(400, 600, 80, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));

    QPointer<SleepTimerMenu> menu = SleepTimerMenu::popupAbove(anchor);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->parentWidget(), &window);
    QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
    const QPoint anchorTop = anchor->mapToGlobal(QPoint(40, 0));
    // The menu's last row lies 5 px above the anchor's top row, centred on it.
    QCOMPARE(menu->geometry().bottom(), anchorTop.y() - 5);
    QCOMPARE(menu->x(), anchorTop.x() - menu->width() / 2);
    menu->close();
    QTRY_VERIFY(menu.isNull());
}

void TestSleepTimerMenu::renderLightAndDark()
{
    // Pictures for people to look at: the idle menu and the running one, in
    // a light and a dark theme. The card takes the theme's card colour.
    const QString folder =
        QDir(QStringLiteral(LUMIVEX_TEST_BUILD_DIR)).filePath(QStringLiteral("pictures/sleeptimermenu"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString &key : {QStringLiteral("light"), QStringLiteral("dark")}) {
        theme::previewThemeSelection(key);
        for (const bool running : {false, true}) {
            if (running)
                SleepTimer::instance()->start(45);
            else
                SleepTimer::instance()->cancel();
            SleepTimerMenu menu;
            menu.show();
            const QImage image = menu.grab().toImage();
            QVERIFY(
                image.save(QStringLiteral("%1/%2-%3.png").arg(folder, key, running ? "running" : "idle")));
            QCOMPARE(image.pixelColor(menu.width() / 2, menu.height() - 10).rgb(),
                     xui::kit::color(theme::roles()->surfaceCard).rgb());
            QCOMPARE(menu.valueLabel()->palette().color(QPalette::WindowText).rgb(),
                     xui::kit::color(theme::roles()->textPrimary).rgb());
        }
    }
    theme::previewThemeSelection(QStringLiteral("light"));
}

QTEST_MAIN(TestSleepTimerMenu)
#include "tst_sleeptimermenu.moc"
