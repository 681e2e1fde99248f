/*
 * Checks the placement arithmetic of the detail overlay and the time calculations of a timeshift
 * request against fixed numbers. Each table-driven test reads its rows from the function of the
 * same name ending in _data, calls one function and compares the result. No widget is shown and
 * the current time is always passed in, so the results depend on neither the screen nor the clock.
 */
#include "ui/pages/dashboard/DetailOverlayGeometry.h"
#include "ui/pages/dashboard/TimeshiftRequest.h"

#include <QTest>

using namespace xui;

class tst_DetailOverlayGeometry : public QObject
{
    Q_OBJECT

private slots:
    void expanded_data()
    {
        QTest::addColumn<QSize>("host");
        QTest::addColumn<QRect>("rect");
        // Full HD gives a centred 1280x720: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180.
        // The small host leaves 24 px on each side: 1000 - 48 = 952.
        QTest::newRow("full hd") << QSize(1920, 1080) << QRect(320, 180, 1280, 720);
        QTest::newRow("small") << QSize(1000, 700) << QRect(24, 24, 952, 652);
    }
    void expanded()
    {
        QFETCH(QSize, host);
        QFETCH(QRect, rect);
        QCOMPARE(detail_overlay_geometry::expandedRect(host), rect);
    }

    void minimized_data()
    {
        QTest::addColumn<QPoint>("pageTopLeft");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRect>("rect");
        // The pill ends 51 px before the page's right edge and 31 px above its bottom: 809 + 340 =
        // 1149 of 1200, 765 + 64 = 829 of 860. Each further slot lies 76 px higher, the pill's 64
        // and a gap of 12.
        QTest::newRow("slot 0") << QPoint(0, 60) << QSize(1200, 800) << 0 << QRect(809, 765, 340, 64);
        QTest::newRow("slot 1") << QPoint(0, 60) << QSize(1200, 800) << 1 << QRect(809, 689, 340, 64);
        QTest::newRow("narrow page") << QPoint(0, 0) << QSize(300, 400) << 0 << QRect(9, 305, 240, 64);
        // Slot 3 would start at 25 - 3 * 76 = -203, so it is held at the page's top, 20.
        QTest::newRow("never above the page")
            << QPoint(10, 20) << QSize(400, 100) << 3 << QRect(59, 20, 300, 64);
    }
    void minimized()
    {
        QFETCH(QPoint, pageTopLeft);
        QFETCH(QSize, page);
        QFETCH(int, slot);
        QFETCH(QRect, rect);
        QCOMPARE(detail_overlay_geometry::minimizedRect(pageTopLeft, page, slot), rect);
    }

    void draggedPillIsClamped_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("host");
        QTest::addColumn<QPoint>("clamped");
        QTest::newRow("inside") << QPoint(100, 100) << QSize(800, 600) << QPoint(100, 100);
        // The largest position is host less pill: 800 - 340 = 460 and 600 - 64 = 536.
        QTest::newRow("host shrank") << QPoint(700, 580) << QSize(800, 600) << QPoint(460, 536);
        QTest::newRow("negative") << QPoint(-20, -5) << QSize(800, 600) << QPoint(0, 0);
        // Here the host less the pill is negative, and zero wins over that upper limit.
        QTest::newRow("host smaller than pill") << QPoint(50, 50) << QSize(200, 40) << QPoint(0, 0);
    }
    void draggedPillIsClamped()
    {
        QFETCH(QPoint, pos);
        QFETCH(QSize, host);
        QFETCH(QPoint, clamped);
        QCOMPARE(detail_overlay_geometry::clampedPillPos(pos, QSize(340, 64), host), clamped);
    }

    void timeshiftDuration_data()
    {
        QTest::addColumn<qint64>("back");
        QTest::addColumn<qint64>("minutes");
        // The expected values are 240 plus the whole minutes back: 90 minutes give 330, 59 seconds
        // add nothing, and a start in the future does not shorten the result.
        QTest::newRow("future") << qint64(-600) << qint64(240);
        QTest::newRow("90 minutes back") << qint64(90 * 60) << qint64(330);
        QTest::newRow("59 seconds back") << qint64(59) << qint64(240);
    }
    void timeshiftDuration()
    {
        QFETCH(qint64, back);
        QFETCH(qint64, minutes);
        const qint64 now = 1'700'000'000;
        QCOMPARE(timeshift_request::durationMinutes(now, now - back), minutes);
    }

    void serverOffset()
    {
        const QDateTime now(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
        xtreamcodes::ServerInfo server;
        QCOMPARE(timeshift_request::serverOffsetSeconds(server, now), 0);
        server.timezone = QStringLiteral("Europe/Berlin");
        QCOMPARE(timeshift_request::serverOffsetSeconds(server, now), 7200); // summer time
        server.timezone = QStringLiteral("Asia/Tokyo");
        // The two clocks differ by two hours, 7200 s, while Tokyo would give 32400, so the result
        // tells which source was used.
        server.timestampNow = QDateTime(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC);
        server.timeNow = QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
        // The clocks win over the named zone.
        QCOMPARE(timeshift_request::serverOffsetSeconds(server, now), 7200);
        // With one clock missing there is no difference to take, so the zone is asked again; an
        // unknown zone falls back to 0.
        server.timestampNow.reset();
        server.timezone = QStringLiteral("Not/AZone");
        QCOMPARE(timeshift_request::serverOffsetSeconds(server, now), 0);
    }
};

QTEST_MAIN(tst_DetailOverlayGeometry)
#include "tst_detailoverlaygeometry.moc"
