/*
 * Checks the report that is logged at startup under "system", first through the functions that
 * build its texts and then as a whole through logSystemStartupInfo. The report arrives after that
 * call has returned, so the tests wait for its last line, "run mode=", before looking at the
 * others. The display lister and the ProgramFiles variable are shared by the whole process, so
 * tests that change them put the lister back or unset the variable. The context object passed in
 * decides whether the report is still written.
 */
#include "core/system/StartupReport.h"

#include "core/system/DisplayFacts.h"

#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>

using namespace testsupport;

class tst_StartupReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::applyApplicationIdentity(); }
    void displayText_data();
    void displayText();
    void networkText();
    void runMode_data();
    void runMode();
    void reportLines();
    void noDisplayLinesWithoutALister();
    void installedWhenUnderProgramFiles();
    void contextGoneWritesNothing();
};

void tst_StartupReport::displayText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<double>("hz");
    QTest::addColumn<QString>("text");
    QTest::newRow("named") << "Built-in Display" << 2.0 << 120.0 << "Built-in Display 1512x982 dpr=2 hz=120";
    QTest::newRow("unnamed") << "" << 2.0 << 120.0 << "display 1512x982 dpr=2 hz=120";
    // The rate is rounded to a whole number, so 59.94 becomes 60.
    QTest::newRow("59.94 Hz") << "X" << 1.0 << 59.94 << "X 1512x982 dpr=1 hz=60";
    // The ratio keeps at most two decimals and no trailing zeros: 1.3333 gives 1.33, while 1.0
    // gives 1.
    QTest::newRow("ratio 1.3333") << "X" << 1.3333 << 60.0 << "X 1512x982 dpr=1.33 hz=60";
    // A half rounds up: 74.5 gives 75, where rounding to even would give 74.
    QTest::newRow("ratio 1.5, half rate") << "X" << 1.5 << 74.5 << "X 1512x982 dpr=1.5 hz=75";
    // With chained QString::arg calls, a name put in first would have its own %2 filled by the
    // next value; the name must come out unchanged.
    QTest::newRow("placeholder in name") << "HDMI %2 %5" << 1.0 << 60.0 << "HDMI %2 %5 1512x982 dpr=1 hz=60";
}

void tst_StartupReport::displayText()
{
    QFETCH(QString, name);
    QFETCH(double, dpr);
    QFETCH(double, hz);
    QFETCH(QString, text);
    QCOMPARE(util::startup_report::displayText(name, 1512, 982, dpr, hz), text);
}

void tst_StartupReport::networkText()
{
    QCOMPARE(util::startup_report::networkText(QStringLiteral("en0"),
                                               {QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.7")}),
             QStringLiteral("en0 ip=10.0.0.5,192.168.1.7"));
    // An interface without addresses gives an empty text, not a bare name.
    QCOMPARE(util::startup_report::networkText(QStringLiteral("en1"), {}), QString());
}

// The mode is "installed" only when dir lies under programFiles, and letter case is ignored in
// that comparison.
void tst_StartupReport::runMode_data()
{
    QTest::addColumn<QString>("programFiles");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("mode");
    QTest::newRow("unset") << ""
                           << "/opt/app"
                           << "portable";
    QTest::newRow("under, other case") << "C:/Program Files"
                                       << "c:/program files/Lumivex"
                                       << "installed";
    QTest::newRow("elsewhere") << "C:/Program Files"
                               << "D:/Tools/Lumivex"
                               << "portable";
}

void tst_StartupReport::runMode()
{
    QFETCH(QString, programFiles);
    QFETCH(QString, dir);
    QFETCH(QString, mode);
    QCOMPARE(util::startup_report::runMode(programFiles, dir), mode);
}

void tst_StartupReport::reportLines()
{
    // With the variable unset, the last line must say portable.
    qunsetenv("ProgramFiles");
    LogCapture log;
    QObject context;
    const desktop::DisplayLister previous = desktop::setDisplayLister([] {
        return QList<desktop::DisplayFacts>{{QStringLiteral("HDMI-1"), 1920, 1080, 1.0, 59.94},
                                            {QString(), 1280, 800, 2.0, 120.0}};
    });
    util::logSystemStartupInfo(&context);
    // The lister is put back before the report has arrived, so this test relies on the displays
    // being collected during the call itself.
    desktop::setDisplayLister(previous);
    QVERIFY(log.waitFor(QStringLiteral("run mode="), 20000));
    const QStringList lines = log.messages(QStringLiteral("system"));
    QCOMPARE(lines.first(),
             QStringLiteral("app version=%1 config=release").arg(QCoreApplication::applicationVersion()));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("os=")));
    QVERIFY(lines.contains(QStringLiteral("gpu=unknown")));
    QVERIFY(lines.contains(QStringLiteral("antivirus=none")));
    QCOMPARE(lines.last(), QStringLiteral("run mode=portable elevated=false"));
    // Facts that are not known here get no line at all.
    for (const QString &l : lines) {
        QVERIFY(!l.startsWith(QStringLiteral("cpu=")));
        QVERIFY(!l.startsWith(QStringLiteral("memory ")));
        QVERIFY(!l.startsWith(QStringLiteral("firewall ")));
        QVERIFY2(!l.contains(QStringLiteral("127.0.0.1")), qPrintable(l)); // loopback is left out
    }
    // The displays come from the lister the application installs, in its order.
    QStringList displays;
    for (const QString &l : lines) {
        if (l.startsWith(QStringLiteral("display ")))
            displays << l;
    }
    // The second display has no name, so displayText() puts "display" in its place, right after
    // the line's own prefix; the doubled word is expected.
    QCOMPARE(displays, (QStringList{QStringLiteral("display HDMI-1 1920x1080 dpr=1 hz=60"),
                                    QStringLiteral("display display 1280x800 dpr=2 hz=120")}));
    // The empty names match the lines above: without a CPU name the cpu line is left out, while a
    // missing GPU name is reported as gpu=unknown.
    QCOMPARE(util::cpuName(), QString());
    QCOMPARE(util::primaryGpuName(), QString());
}

// A process that installed no lister (a tool, a test) reports no display.
void tst_StartupReport::noDisplayLinesWithoutALister()
{
    const desktop::DisplayLister previous = desktop::setDisplayLister({});
    LogCapture log;
    QObject context;
    util::logSystemStartupInfo(&context);
    desktop::setDisplayLister(previous);
    QVERIFY(log.waitFor(QStringLiteral("run mode="), 20000));
    for (const QString &l : log.messages(QStringLiteral("system")))
        QVERIFY2(!l.startsWith(QStringLiteral("display ")), qPrintable(l));
}

void tst_StartupReport::installedWhenUnderProgramFiles()
{
    QString parent = QCoreApplication::applicationDirPath();
    // Takes the folder above the executable's own and turns it to upper case, so the program
    // counts as installed only if case is ignored.
    parent = parent.left(parent.lastIndexOf(QLatin1Char('/'))).toUpper();
    qputenv("ProgramFiles", parent.toLocal8Bit());
    LogCapture log;
    // A null context is allowed: the report is still written, just not tied to the life of an
    // object.
    util::logSystemStartupInfo(nullptr);
    QVERIFY(log.waitFor(QStringLiteral("run mode="), 20000));
    QVERIFY(log.contains(QStringLiteral("run mode=installed elevated=false")));
    qunsetenv("ProgramFiles");
}

void tst_StartupReport::contextGoneWritesNothing()
{
    LogCapture log;
    {
        QObject context;
        util::logSystemStartupInfo(&context);
    } // gone before the event loop could deliver the report
    // The order matters: the wait runs the event loop, waitForDone lets work in the thread pool
    // finish, and processEvents delivers what that work posted last. Only then does a count of
    // zero show that the report was dropped and not merely late.
    QTest::qWait(300);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(log.count(QStringLiteral("app version=")), 0);
}

QTEST_MAIN(tst_StartupReport)
#include "tst_startupreport.moc"
