#include "backend/TransferMeter.h"

#include <QTest>

#include <cmath>

using net::TransferMeter;

using Ticks = QList<QPair<qint64, qint64>>; // (ms since the first byte, bytes so far)

class TransferMeterTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void figures_data()
    {
        QTest::addColumn<Ticks>("ticks");
        QTest::addColumn<QList<double>>("kept");
        QTest::addColumn<qint64>("windowStart");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("spread");

        // 1 MB in the first second (8 Mbit/s) is shown but not kept; the window
        // of 3 MB over the next two seconds gives 12 Mbit/s.
        QTest::newRow("first second not kept")
            << Ticks{{1000, 1'000'000}, {2000, 2'000'000}, {3000, 4'000'000}} << QList<double>{8.0, 16.0}
            << qint64(1000) << 12.0 << 8.0 << std::sqrt(32.0);
        // A timer that fires a little late: the first interval already lies past
        // the first second, so it is kept and the window starts at the first byte.
        QTest::newRow("first tick slightly late")
            << Ticks{{1003, 1'003'000}, {2003, 3'003'000}} << QList<double>{8.0, 16.0} << qint64(0)
            << 3'003'000 * 8.0 / 2.003 / 1e6 << 8.0 << std::sqrt(32.0);
        // A finite body that ended before the time limit: the speed is the
        // window's up to the last tick, whatever came after it.
        QTest::newRow("body ended early") << Ticks{{1000, 500'000}, {2000, 1'750'000}} << QList<double>{10.0}
                                          << qint64(1000) << 10.0 << 10.0 << 0.0;
        // Bytes for less than a second: nothing kept, every figure 0.
        QTest::newRow("shorter than a second")
            << Ticks{{400, 900'000}} << QList<double>{} << qint64(-1) << 0.0 << 0.0 << 0.0;
        // Two ticks in the same millisecond give no rate and change nothing kept.
        QTest::newRow("tick without time") << Ticks{{1000, 1'000'000}, {2000, 2'000'000}, {2000, 2'500'000}}
                                           << QList<double>{8.0} << qint64(1000) << 8.0 << 8.0 << 0.0;
    }

    void figures()
    {
        QFETCH(Ticks, ticks);
        QFETCH(QList<double>, kept);
        QFETCH(qint64, windowStart);
        QFETCH(double, speed);
        QFETCH(double, minimum);
        QFETCH(double, spread);

        TransferMeter meter(1000);
        for (const auto &[atMs, bytes] : ticks)
            meter.tick(atMs, bytes);
        QCOMPARE(meter.samples().size(), kept.size());
        for (qsizetype i = 0; i < kept.size(); ++i)
            QCOMPARE(meter.samples().at(i), kept.at(i)); // compared with a relative tolerance
        QCOMPARE(meter.windowStartMs(), windowStart);
        QCOMPARE(meter.speedMbps(), speed);
        QCOMPARE(meter.minimumMbps(), minimum);
        QCOMPARE(meter.spreadMbps(), spread);
    }

    void tickReportsTheIntervalRate()
    {
        TransferMeter meter(1000);
        QCOMPARE(meter.tick(500, 250'000), std::optional<double>(4.0));
        QCOMPARE(meter.tick(500, 300'000), std::optional<double>());
        meter.reset();
        QCOMPARE(meter.tick(1000, 125'000), std::optional<double>(1.0));
    }

    void sampleStandardDeviationDividesByNMinusOne()
    {
        // Sum of squared deviations of 1..11 from 6 is 110, over 10.
        QList<double> values;
        for (int i = 1; i <= 11; ++i)
            values.append(i);
        QCOMPARE(TransferMeter::mean(values), 6.0);
        QCOMPARE(TransferMeter::sampleStdDev(values), std::sqrt(11.0));
        QCOMPARE(TransferMeter::sampleStdDev({5.0}), 0.0);
    }
};

QTEST_GUILESS_MAIN(TransferMeterTest)
#include "tst_transfermeter.moc"
