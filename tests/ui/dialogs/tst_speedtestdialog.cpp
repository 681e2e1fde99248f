/*
 * Drives the speed test dialog and its dial against a loopback HTTP server, from single readings
 * to finished, failed and stopped runs. Before a test, init() builds a new server and points the
 * account values' speed test origin at it, so a dialog created afterwards measures that server;
 * cleanup() takes this down again. Runs are shortened with quickTiming() and followed through
 * signal spies, the four result tiles and the buttons. The dial is also rendered to an image and
 * probed at points computed by arcPoint().
 */
#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "support/AccountTestValues.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/WindowWait.h"
#include "ui/dialogs/SpeedGauge.h"
#include "ui/dialogs/SpeedTestDialog.h"

#include <QDeadlineTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

using namespace xui;
using net::SpeedTest;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// A window with a layer host, as the main window has.
struct Window
{
    // QVERIFY returns from this constructor only: a failed wait is recorded, but the test that
    // built the window carries on.
    Window()
    {
        top.resize(1000, 760);
        host = new LayerHost(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top, testsupport::kWindowWaitMs));
    }
    QWidget top;
    LayerHost *host = nullptr;
};

// The real pacing with transfers ten times shorter.
SpeedTest::Timing quickTiming()
{
    SpeedTest::Timing timing;
    timing.pingPauseMs = 10;
    // One sample per 100 ms and a stop at 1000 ms leave room for about ten samples in a transfer.
    timing.sampleIntervalMs = 100;
    timing.keepAfterMs = 100;
    timing.stopAfterMs = 1000;
    return timing;
}

// Each channel may differ by up to 12, so a red of 16 accepts 4 to 28. Alpha is checked on the
// first argument only, so the probed pixel goes first and the expected colour second.
bool near(const QColor &a, const QColor &b)
{
    // The dial is drawn on a transparent background: a probe must hit paint.
    return a.alpha() >= 200 && qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 &&
           qAbs(a.blue() - b.blue()) <= 12;
}

QColor themeColor(const char *token)
{
    return kit::color(token);
}

// Puts the gauge at its preferred size and lets a reading glide to its target.
QImage settledGauge(SpeedGauge &gauge)
{
    // arcPoint() and the fixed probe coordinates hold for exactly this size.
    gauge.resize(224, 224);
    // The wait is bounded: after 5 s the gauge is grabbed as it is and the pixel checks decide.
    // qWait() runs the event loop, without which the animation could not advance.
    QDeadlineTimer deadline(5000);
    while (gauge.isAnimating() && !deadline.hasExpired())
        QTest::qWait(16);
    return gauge.grab().toImage();
}

// Where a share of the dial lies on the arc's centre line of a 224 px gauge.
QPoint arcPoint(double fraction)
{
    // The arc's centre line has a radius of (224 - 26) / 2 = 99 px around (112, 112).
    const double radius = (224 - 26) / 2.0;
    // The dial sweeps 270 degrees clockwise from the lower left: share 0 lies at 225 degrees, 0.5
    // at 90 (the top) and 1 at -45 (the lower right). Share 0.5 gives the point (112, 13); the
    // sine is subtracted because y grows downwards in an image.
    const double degrees = 225.0 - 270.0 * fraction;
    const double rad = qDegreesToRadians(degrees);
    return QPoint(qRound(112 + radius * std::cos(rad)), qRound(112 - radius * std::sin(rad)));
}

// The order is download, upload, ping, jitter; the tests pick tiles by these indexes, 0 to 3.
QStringList tileValues(SpeedTestDialog &dialog)
{
    return {dialog.downloadValue()->text(), dialog.uploadValue()->text(), dialog.pingValue()->text(),
            dialog.jitterValue()->text()};
}

// A dash stands for a figure not measured yet, one per tile of tileValues().
const QStringList kEmptyTiles{QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("—"),
                              QStringLiteral("—")};

} // namespace

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so no row
// sees the request counts or routes of another.
class tst_SpeedTestDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<HttpServer> m_server;

private slots:
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_server = std::make_unique<HttpServer>();
        // The server must exist before its address can be taken, and the tests create their
        // dialogs only after this is set.
        testsupport::accountTestValues().speedTestOrigin = m_server->baseUrl().toString();
        m_server->route("/ping", HttpResponse::ok({}));
        // The body never ends by itself, so the dialog's timing has to stop the download.
        // 5,000,000 bytes per second is 40 Mbps, well inside the 0-1000 scale.
        HttpResponse down = HttpResponse::ok("0123456789abcdef", "application/octet-stream");
        down.endless = true;
        down.bytesPerSecond = 5'000'000;
        m_server->route("/down", down);
        m_server->sinkBodies("/up");
        m_server->route("/up", HttpResponse::ok({}));
    }

    // Runs after a failed test too. Resetting the account values keeps the address of the
    // destroyed server from reaching later tests.
    void cleanup()
    {
        m_server.reset();
        testsupport::resetAccountTestValues();
        m_home.reset();
    }

    void dialValueText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The number of decimals follows the value before rounding: 99.96 is below 100, keeps one
        // decimal and becomes 100.0, while 100.2 has none and becomes 100.
        QTest::newRow("rounds up to 100 below 100") << 99.96 << "100.0";
        QTest::newRow("no decimals from 100") << 100.2 << "100";
        QTest::newRow("ping beyond the scale") << 250.0 << "250";
        QTest::newRow("one decimal") << 12.34 << "12.3";
        QTest::newRow("nothing yet") << 0.04 << "—";
        // 0.05 itself still gives the dash, so the smallest value shown as a number lies above it.
        QTest::newRow("edge of nothing") << 0.05 << "—";
    }

    void dialValueText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(SpeedGauge::valueText(value), text);
    }

    void readingsUseThePhaseScale_data()
    {
        // The phase travels as an int and is cast back in the test, so the enum needs no metatype
        // for the data table.
        QTest::addColumn<int>("phase");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("unit");
        QTest::newRow("ping on 0-200 ms") << int(SpeedTest::Ping) << 50.0 << 0.25 << "ms";
        // 250 of 200 would be 1.25; the share is capped at 1 while the value itself stays 250.
        QTest::newRow("ping beyond the scale fills") << int(SpeedTest::Ping) << 250.0 << 1.0 << "ms";
        QTest::newRow("download on 0-1000 Mbps") << int(SpeedTest::Download) << 500.0 << 0.5 << "Mbps";
        QTest::newRow("upload beyond the scale") << int(SpeedTest::Upload) << 1800.0 << 1.0 << "Mbps";
    }

    void readingsUseThePhaseScale()
    {
        QFETCH(int, phase);
        QFETCH(double, value);
        QFETCH(double, fraction);
        QFETCH(QString, unit);
        SpeedTestDialog dialog;
        // The signals are emitted by hand with no run started, which tests the dialog's wiring
        // alone. The phase comes first because it selects the scale and unit for the reading: 50
        // in the ping phase is 50 / 200 = 0.25.
        emit dialog.test()->phaseChanged(SpeedTest::Phase(phase));
        emit dialog.test()->reading(value);
        // Targets are set at once and can be compared directly; the shown value glides and equals
        // the reading only after the animation ends.
        QCOMPARE(dialog.gauge()->targetValue(), value);
        QCOMPARE(dialog.gauge()->targetFraction(), fraction);
        QCOMPARE(dialog.gauge()->unit(), unit);
        QTRY_VERIFY(!dialog.gauge()->isAnimating());
        QCOMPARE(dialog.gauge()->shownValue(), value);
    }

    void dialFillsItsShare()
    {
        SpeedGauge gauge;
        gauge.setAccent(QColor(0x10, 0x60, 0xe0));
        gauge.setReading(500, 0.5, QStringLiteral("Mbps"));
        const QImage image = settledGauge(gauge);
        const QColor track = themeColor(theme::roles()->track);
        // Filled from the lower left to the top, the rest still track.
        QVERIFY(near(image.pixelColor(arcPoint(0.02)), QColor(0x10, 0x60, 0xe0)));
        // The probes at 0.45 and 0.6 stand on either side of the fill's end at 0.5, far enough
        // away not to hit its edge.
        QVERIFY(near(image.pixelColor(arcPoint(0.45)), QColor(0x10, 0x60, 0xe0)));
        QVERIFY(near(image.pixelColor(arcPoint(0.6)), track));
        QVERIFY(near(image.pixelColor(arcPoint(0.98)), track));
        // The gap at the bottom stays empty.
        QCOMPARE(image.pixelColor(112, 210).alpha(), 0);

        // The done state is grabbed without waiting, so it has to be painted at once. The check
        // mark probe works out to pixel (104, 140), 2 px above the mark's lowest point so that it
        // lands inside the stroke.
        gauge.showDone(QColor(0x20, 0xa0, 0x40));
        const QImage done = gauge.grab().toImage();
        // This end of the arc was track before; the done state fills the whole dial.
        QVERIFY(near(done.pixelColor(arcPoint(0.98)), QColor(0x20, 0xa0, 0x40)));
        // The check mark's lowest point, 0.04 of the dial left and 0.15 below the centre.
        QVERIFY(near(done.pixelColor(qRound(112 - 0.04 * 198), qRound(112 + 0.15 * 198) - 2),
                     QColor(0x20, 0xa0, 0x40)));

        gauge.reset();
        const QImage empty = gauge.grab().toImage();
        QVERIFY(near(empty.pixelColor(arcPoint(0.02)), track));
    }

    void serverLineNamesTheEndpoint_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("line");
        QTest::newRow("host") << "https://speed.example.net"
                              << "Server: speed.example.net";
        QTest::newRow("no host") << ""
                                 << "";
    }

    void serverLineNamesTheEndpoint()
    {
        QFETCH(QString, origin);
        QFETCH(QString, line);
        // Replaces the origin set by init() and must come before the dialog is built.
        testsupport::accountTestValues().speedTestOrigin = origin;
        SpeedTestDialog dialog;
        QCOMPARE(dialog.serverLine()->text(), line);
        // The dialog is not shown here, so isVisible() would be false in both rows; isHidden()
        // reads the line's own flag.
        QCOMPARE(dialog.serverLine()->isHidden(), line.isEmpty());
    }

    void fullRunFillsTilesPhaseByPhase()
    {
        Window window;
        // Declared after the window and so destroyed before it.
        SpeedTestDialog dialog(&window.top);
        dialog.test()->setTiming(quickTiming());
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QCOMPARE(dialog.statusLine()->text(), QStringLiteral("Ready when you are"));
        QVERIFY(dialog.startButton()->isVisible());
        QVERIFY(!dialog.stopButton()->isVisible());

        QStringList tilesAfterPing;
        QStringList tilesAfterDownload;
        // The tiles have to be copied at the moment the phase changes, since all are filled by the
        // end of the run. Entering Download means the ping phase is over, entering Upload that the
        // download is.
        connect(dialog.test(), &SpeedTest::phaseChanged, this, [&](SpeedTest::Phase phase) {
            if (phase == SpeedTest::Download)
                tilesAfterPing = tileValues(dialog);
            if (phase == SpeedTest::Upload)
                tilesAfterDownload = tileValues(dialog);
        });
        QSignalSpy finished(dialog.test(), &SpeedTest::finished);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        // Compared without waiting: the click itself must switch the status, the buttons and the
        // accent.
        QCOMPARE(dialog.statusLine()->text(), QStringLiteral("Measuring latency…"));
        QVERIFY(!dialog.startButton()->isVisible());
        QVERIFY(dialog.stopButton()->isVisible());
        QCOMPARE(dialog.gauge()->accent(), themeColor(theme::roles()->info));

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        // Only download and upload must still be dashes here; ping and jitter already have
        // figures.
        QCOMPARE(tilesAfterPing.mid(0, 2), (QStringList{"—", "—"}));
        QVERIFY(tilesAfterPing.at(2) != "—");
        QVERIFY(tilesAfterPing.at(3) != "—");
        QVERIFY(tilesAfterDownload.at(0) != "—");
        QCOMPARE(tilesAfterDownload.at(1), QStringLiteral("—"));

        const auto result = finished.first().at(0).value<SpeedTest::Result>();
        // The tiles are checked against the figures the signal carried: speeds with one decimal,
        // ping with none, so 38.26 reads 38.3 and 12.4 reads 12.
        QCOMPARE(dialog.downloadValue()->text(), QString::number(result.downloadMbps, 'f', 1));
        QCOMPARE(dialog.downloadUnit()->text(), QStringLiteral("Mbps"));
        QCOMPARE(dialog.pingValue()->text(), QString::number(result.pingMs, 'f', 0));
        QCOMPARE(dialog.pingUnit()->text(), QStringLiteral("ms"));
        QCOMPARE(dialog.jitterUnit()->text(), QStringLiteral("ms"));
        QVERIFY(dialog.uploadValue()->text() != "—");
        QCOMPARE(dialog.statusLine()->text(), QStringLiteral("Done"));
        QVERIFY(dialog.startButton()->isVisible());
        QCOMPARE(dialog.startButton()->text(), QStringLiteral("Test again"));
        QVERIFY(!dialog.stopButton()->isVisible());
        QVERIFY(dialog.gauge()->isDone());
        QCOMPARE(dialog.gauge()->accent(), themeColor(theme::roles()->success));
        dialog.reject();
    }

    void failureKeepsEarlierTilesUntilTheNextStart()
    {
        // Replaces the sink from init() with one given a limit of 1000, which makes the run fail
        // in its last phase, after ping and download have left their figures.
        m_server->sinkBodies("/up", 1000);
        Window window;
        SpeedTestDialog dialog(&window.top);
        dialog.test()->setTiming(quickTiming());
        dialog.show();
        QSignalSpy failed(dialog.test(), &SpeedTest::failed);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 15000);

        const QStringList tiles = tileValues(dialog);
        QVERIFY(tiles.at(0) != "—");
        QCOMPARE(tiles.at(1), QStringLiteral("—"));
        QVERIFY(tiles.at(2) != "—");
        QCOMPARE(dialog.statusLine()->text(), QStringLiteral("Test failed"));
        QCOMPARE(dialog.startButton()->text(), QStringLiteral("Try again"));
        QVERIFY(dialog.startButton()->isVisible());
        QVERIFY(!dialog.stopButton()->isVisible());
        // The line that names the server doubles as the place for the failure reason, told apart
        // by its tone.
        QCOMPARE(dialog.serverLine()->text(), QStringLiteral("The speed test connection dropped."));
        QCOMPARE(dialog.serverLine()->tone(), Text::Tone::Danger);
        QVERIFY(!dialog.gauge()->isDone());
        QCOMPARE(dialog.gauge()->targetValue(), 0.0);

        // Trying again clears the old figures and the reason first.
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        // No event loop runs between the click and this check, so the clearing must happen in the
        // click handler, before a new ping can be answered.
        QCOMPARE(tileValues(dialog), kEmptyTiles);
        QCOMPARE(dialog.serverLine()->tone(), Text::Tone::Tertiary);
        QCOMPARE(dialog.serverLine()->text(), SpeedTestDialog::serverText());
        // The second run is still going; closing the dialog ends it.
        dialog.reject();
    }

    void closeCancelsAndResets_data()
    {
        QTest::addColumn<bool>("byStopButton");
        QTest::newRow("header close") << false;
        QTest::newRow("stop button") << true;
    }

    void closeCancelsAndResets()
    {
        QFETCH(bool, byStopButton);
        // Pings after the warm-up never answer, so the run is caught mid-phase.
        std::atomic<int> seen{0};
        m_server->route("/ping", [&seen](const HttpRequest &) {
            HttpResponse r = HttpResponse::ok({});
            // seen++ yields the old count: 0 for the first request, which is answered, and 1 or
            // more for later ones, which are held. The counter is atomic, so the handler may run
            // on a thread other than the test's.
            r.neverAnswer = seen++ > 0;
            return r;
        });
        Window window;
        SpeedTestDialog dialog(&window.top);
        dialog.test()->setTiming(quickTiming());
        dialog.show();
        QSignalSpy failed(dialog.test(), &SpeedTest::failed);
        QSignalSpy closed(&dialog, &LayerWidget::finished);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        // Two requests mean the warm-up was answered and the next ping is being held. The warm-up
        // must not leave a figure in the ping tile.
        QTRY_COMPARE(m_server->requestCount("/ping"), 2);
        QTRY_COMPARE(dialog.pingValue()->text(), QStringLiteral("—"));

        if (byStopButton) {
            QTest::mouseClick(dialog.stopButton(), Qt::LeftButton);
        } else {
            QTest::mouseClick(dialog.header()->closeButton(), Qt::LeftButton);
            // Only the header button closes the dialog, so only this branch waits for the layer's
            // finished signal.
            QTRY_COMPARE(closed.size(), 1);
        }
        QCOMPARE(dialog.test()->phase(), SpeedTest::Idle);
        QCOMPARE(dialog.statusLine()->text(), QStringLiteral("Ready when you are"));
        QCOMPARE(dialog.startButton()->text(), QStringLiteral("Start test"));
        // After the header close the whole dialog is invisible, and isVisible() would be false for
        // both buttons; isHidden() still tells which one is offered.
        QVERIFY(!dialog.startButton()->isHidden());
        QVERIFY(dialog.stopButton()->isHidden());
        QCOMPARE(tileValues(dialog), kEmptyTiles);
        QCOMPARE(dialog.gauge()->targetValue(), 0.0);
        // Ten times the 10 ms ping pause: time for a run that was not cancelled to report a
        // failure or send another ping.
        QTest::qWait(100);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(m_server->requestCount("/ping"), 2);

        if (!byStopButton) {
            // Opened again, it is ready and starts a fresh run.
            dialog.show();
            QTRY_VERIFY(dialog.isVisible());
            QCOMPARE(dialog.statusLine()->text(), QStringLiteral("Ready when you are"));
            QVERIFY(dialog.startButton()->isVisible());
        }
        // After the stop button the dialog is still open and is closed here.
        dialog.reject();
    }
};

// The moc file is included below because Q_OBJECT stands in a .cpp file; without it the class's
// meta object would be missing at link time.
QTEST_MAIN(tst_SpeedTestDialog)
#include "tst_speedtestdialog.moc"
