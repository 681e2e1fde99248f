// The speed test from the side menu, against the demo's own speed-test
// service on loopback: the gauge swings up during the download, and the
// finished test shows ping, jitter, download and upload in its tiles.
#include "tour/Tour.h"

#include "backend/SpeedTest.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "ui/dialogs/SpeedGauge.h"
#include "ui/dialogs/SpeedTestDialog.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/Sidebar.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Runs inside the open layer: shortens the timing, starts the test, takes one picture during the
// download and one of the result. The walked flag is set last, so any check that returns early
// leaves it false.
void walkTest(tour::Tour &tour, xui::SpeedTestDialog *dialog, bool &walked)
{
    net::SpeedTest *test = dialog->test();
    // The transfers last a few seconds instead of ten each.
    net::SpeedTest::Timing timing = test->timing();
    timing.sampleIntervalMs = 500;
    timing.keepAfterMs = 1000;
    timing.stopAfterMs = 4000;
    // The changes above were made to a local copy, so they count only once handed back, and that
    // has to come before the start click.
    test->setTiming(timing);
    // Both spies are connected before the click, so a failure right after the start is recorded
    // too.
    QSignalSpy finished(test, &net::SpeedTest::finished);
    QSignalSpy failed(test, &net::SpeedTest::failed);
    QTest::mouseClick(dialog->startButton(), Qt::LeftButton);
    // A failure also ends this wait, so the check below reports its message at once instead of
    // after 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        (test->phase() == net::SpeedTest::Download && dialog->gauge()->targetValue() > 0) ||
            !failed.isEmpty(),
        60000);
    // With no failure recorded, value(0) yields an empty entry, so building the message is fine on
    // an empty spy.
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    QVERIFY(tour::look::hasContent(tour.shot(QStringLiteral("135-speed-test-gauge"), dialog)));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), 90000);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    const net::SpeedTest::Result result = test->result();
    QVERIFY(result.pingMs > 0);
    QVERIFY(result.downloadMbps > 0);
    QVERIFY(result.uploadMbps > 0);
    QVERIFY(!dialog->downloadValue()->text().isEmpty());
    const QString wrong = tour.lookAt(QStringLiteral("135-speed-test-result"), dialog);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    walked = true;
}

void speedTest(tour::Tour &tour)
{
    AppWindow *window = tour.window();
    QVERIFY2(tour.ensureSignedIn(), "the demo account could not sign in");
    QVERIFY(tour.openSideMenu());
    bool walked = false;
    const auto done = tour::onNextLayer<xui::SpeedTestDialog>([&](xui::SpeedTestDialog *dialog) {
        walkTest(tour, dialog, walked);
        // Closes the layer whether or not walkTest got to its end.
        dialog->reject();
    });
    QTest::mouseClick(window->sidebar()->speedTestItem(), Qt::LeftButton);
    // The two long waits in walkTest can add up to 60 + 90 = 150 seconds, so 180 leaves 30 for the
    // opening and the pictures.
    QTRY_VERIFY_WITH_TIMEOUT(*done, 180000);
    QVERIFY(walked);
    QTRY_VERIFY_WITH_TIMEOUT(!window->speedTestDialog()->isVisible(), 10000);
    if (window->sidebar()->isOpen()) {
        QTest::mouseClick(window->sidebar()->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!window->sidebar()->isOpen() && !window->sidebar()->isSliding());
    }
}

tour::Registration step({135, QStringLiteral("speed-test"), speedTest});

} // namespace
