/*
 * Checks how the epg_time functions turn a UTC instant, an hour shift and a minute offset into the
 * day and clock time shown, and a display day back into the instant it starts. Fixed offsets are
 * tested with tables, as the results are plain arithmetic; INT_MIN as the offset makes the
 * process's local zone apply, so those tests set TZ first. Zone and active playlist are
 * process-wide state: a test sets what it needs at its start, and one that leaves the usual values
 * puts them back.
 */
#include "core/config/EpgConfig.h"
#include "session/guide/EpgTime.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QTest>

#include <climits>
#include <ctime>

namespace et = guide::epg_time;

namespace {

qint64 utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC).toSecsSinceEpoch();
}

// tzset() makes the C library read the changed TZ; with the variable alone, conversions may stay
// on the zone loaded before. The change holds for the whole process, so later tests inherit it.
void useZone(const char *tz)
{
    qputenv("TZ", tz);
    tzset();
}

} // namespace

class TestEpgTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedOffset_data();
    void fixedOffset();
    void nonPositiveTimes();
    void midnightAtFixedOffset_data();
    void midnightAtFixedOffset();
    void systemZoneAcrossSpringGap();
    void systemZoneAcrossAutumnFold();
    void midnightInsideGap();
    void activePlaylistOffset();
};

void TestEpgTime::initTestCase()
{
    // Berlin is one or two hours ahead of UTC on the dates used, so a fixed-offset result that
    // picked up the local zone would miss its expected value.
    useZone("Europe/Berlin");
}

void TestEpgTime::fixedOffset_data()
{
    QTest::addColumn<qint64>("utcSecs");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("hhmm");
    QTest::addColumn<QDate>("day");

    const qint64 midnight = utc(2024, 5, 10, 0, 0);
    // Shift counts hours and offset minutes: 00:00 + 2 h + 60 min = 03:00.
    QTest::newRow("shift 2, offset 60") << midnight << 2 << 60 << "03:00" << QDate(2024, 5, 10);
    QTest::newRow("shift -1 crosses to previous day")
        << utc(2024, 5, 10, 0, 30) << -1 << 0 << "23:30" << QDate(2024, 5, 9);
    QTest::newRow("offset 0 is plain UTC")
        << utc(2024, 5, 10, 13, 5) << 0 << 0 << "13:05" << QDate(2024, 5, 10);
    QTest::newRow("negative offset crosses back")
        << utc(2024, 1, 1, 2, 0) << 0 << -180 << "23:00" << QDate(2023, 12, 31);
    // 20:15 + 330 min = 25:45, which is 01:45 on the next day and in the next year.
    QTest::newRow("half-hour offset crosses forward")
        << utc(2024, 12, 31, 20, 15) << 0 << 330 << "01:45" << QDate(2025, 1, 1);
    QTest::newRow("shift and offset cross a leap day")
        << utc(2024, 2, 28, 22, 0) << 3 << 0 << "01:00" << QDate(2024, 2, 29);
    // 24 * 365 hours are 31,536,000 s. No 29 February lies between the two dates, so the result is
    // the same date a year later.
    QTest::newRow("large shift stays 64-bit")
        << utc(2030, 6, 1, 12, 0) << 24 * 365 << 0 << "12:00" << QDate(2031, 6, 1);
    QTest::newRow("last minute of a display day")
        << utc(2024, 5, 10, 22, 59) << 0 << 60 << "23:59" << QDate(2024, 5, 10);
}

void TestEpgTime::fixedOffset()
{
    QFETCH(qint64, utcSecs);
    QFETCH(int, shift);
    QFETCH(int, offset);
    QFETCH(QString, hhmm);
    QFETCH(QDate, day);

    QCOMPARE(et::formatHhMm(utcSecs, shift, offset), hhmm);
    QCOMPARE(et::dayFor(utcSecs, shift, offset), day);
    const QDateTime shown = et::toDisplay(utcSecs, shift, offset);
    // The shift and offset are already in the returned value and it is labelled UTC, so date() and
    // time() give the display values without a further zone conversion.
    QCOMPARE(shown.timeSpec(), Qt::UTC);
    QCOMPARE(shown.date(), day);
    // The display day starts at or before the instant and ends after it.
    QVERIFY(et::displayMidnightUtc(day, shift, offset) <= utcSecs);
    // Strictly later, because a midnight belongs to the day it opens. In the first row 10 May runs
    // from 21:00 UTC on the 9th to 21:00 UTC on the 10th.
    QVERIFY(et::displayMidnightUtc(day.addDays(1), shift, offset) > utcSecs);
}

void TestEpgTime::nonPositiveTimes()
{
    QCOMPARE(et::formatHhMm(0, 0, 0), QString());
    // The stored time decides, not the shifted one: -60 s + 5 h is positive, yet the text stays
    // empty.
    QCOMPARE(et::formatHhMm(-60, 5, 0), QString());
    QCOMPARE(et::formatHhMm(0, 0, INT_MIN), QString());
    // dayFor() has no such exception: 0 is a real instant, and an hour before it is still 1969.
    QCOMPARE(et::dayFor(0, 0, 0), QDate(1970, 1, 1));
    QCOMPARE(et::dayFor(0, -1, 0), QDate(1969, 12, 31));
}

void TestEpgTime::midnightAtFixedOffset_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("offset");
    QTest::addColumn<qint64>("expected");

    // The offset is taken away again: 00:00 on 2 January minus 90 min is 22:30 UTC on 1 January.
    QTest::newRow("offset 90 on 2 January") << QDate(2024, 1, 2) << 0 << 90 << utc(2024, 1, 1, 22, 30);
    QTest::newRow("shift 2 offset 0") << QDate(2024, 1, 2) << 2 << 0 << utc(2024, 1, 1, 22, 0);
    // -1 h and -60 min add up to -2 h, so the display midnight comes at 02:00 UTC.
    QTest::newRow("negative shift and offset") << QDate(2024, 1, 2) << -1 << -60 << utc(2024, 1, 2, 2, 0);
}

void TestEpgTime::midnightAtFixedOffset()
{
    QFETCH(QDate, day);
    QFETCH(int, shift);
    QFETCH(int, offset);
    QFETCH(qint64, expected);

    QCOMPARE(et::displayMidnightUtc(day, shift, offset), expected);
    QCOMPARE(et::dayFor(expected, shift, offset), day);
    // One second earlier is the previous day, which pins the boundary from both sides.
    QCOMPARE(et::dayFor(expected - 1, shift, offset), day.addDays(-1));
    QCOMPARE(et::formatHhMm(expected, shift, offset), QStringLiteral("00:00"));
}

void TestEpgTime::systemZoneAcrossSpringGap()
{
    useZone("Europe/Berlin");
    // 31 March 2024: clocks jump from 02:00 CET to 03:00 CEST (01:00 UTC).
    QCOMPARE(et::formatHhMm(utc(2024, 3, 31, 0, 30), 0, INT_MIN), QStringLiteral("01:30"));
    // 01:30 UTC is past the jump, so UTC+2 applies and no time between 02:00 and 03:00 appears.
    QCOMPARE(et::formatHhMm(utc(2024, 3, 31, 1, 30), 0, INT_MIN), QStringLiteral("03:30"));
    // With a shift the local zone applies to the shifted instant.
    QCOMPARE(et::formatHhMm(utc(2024, 3, 30, 23, 30), 2, INT_MIN), QStringLiteral("03:30"));

    const QDate gapDay(2024, 3, 31);
    const qint64 start = et::displayMidnightUtc(gapDay, 0, INT_MIN);
    const qint64 next = et::displayMidnightUtc(gapDay.addDays(1), 0, INT_MIN);
    // The day opens at UTC+1 and closes at UTC+2, hence 23:00 and 22:00 UTC. Adding 24 h to the
    // start would overshoot the next midnight by an hour.
    QCOMPARE(start, utc(2024, 3, 30, 23, 0));
    QCOMPARE(next, utc(2024, 3, 31, 22, 0));
    QCOMPARE(next - start, qint64(23 * 3600)); // the day is an hour short
    QCOMPARE(et::dayFor(start, 0, INT_MIN), gapDay);
    QCOMPARE(et::dayFor(next - 1, 0, INT_MIN), gapDay);
    QCOMPARE(et::dayFor(next, 0, INT_MIN), gapDay.addDays(1));
    // Offset 0 ignores the zone: plain UTC plus the shift.
    QCOMPARE(et::formatHhMm(utc(2024, 3, 31, 1, 30), 0, 0), QStringLiteral("01:30"));
}

void TestEpgTime::systemZoneAcrossAutumnFold()
{
    useZone("Europe/Berlin");
    // 27 October 2024: 03:00 CEST falls back to 02:00 CET (01:00 UTC); 02:30 is shown twice.
    QCOMPARE(et::formatHhMm(utc(2024, 10, 27, 0, 30), 0, INT_MIN), QStringLiteral("02:30"));
    // 00:30 UTC is read at UTC+2 and 01:30 UTC at UTC+1, so two instants share one text.
    QCOMPARE(et::formatHhMm(utc(2024, 10, 27, 1, 30), 0, INT_MIN), QStringLiteral("02:30"));
    const QDate foldDay(2024, 10, 27);
    const qint64 start = et::displayMidnightUtc(foldDay, 0, INT_MIN);
    const qint64 next = et::displayMidnightUtc(foldDay.addDays(1), 0, INT_MIN);
    // From 22:00 UTC on the 26th to 23:00 UTC on the 27th.
    QCOMPARE(next - start, qint64(25 * 3600));
    QCOMPARE(et::dayFor(start, 0, INT_MIN), foldDay);
}

void TestEpgTime::midnightInsideGap()
{
    // São Paulo skipped from 00:00 to 01:00 on 4 November 2018: the display day
    // still maps back to itself, starting at its first existing instant.
    useZone("America/Sao_Paulo");
    const QDate day(2018, 11, 4);
    const qint64 start = et::displayMidnightUtc(day, 0, INT_MIN);
    QCOMPARE(et::dayFor(start, 0, INT_MIN), day);
    // The second before the gap still reads 23:59:59 on the 3rd, so no instant is left without a
    // day.
    QCOMPARE(et::dayFor(start - 1, 0, INT_MIN), day.addDays(-1));
    QCOMPARE(et::formatHhMm(start, 0, INT_MIN), QStringLiteral("01:00"));
    // Later tests expect the zone set in initTestCase().
    useZone("Europe/Berlin");
}

void TestEpgTime::activePlaylistOffset()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());

    et::clearActivePlaylist();
    QVERIFY(et::activePlaylist().isNull());
    // INT_MIN stands for "no offset saved", the value that selects the system zone.
    QCOMPARE(et::globalTzOffsetMinutes(), INT_MIN);

    et::setActivePlaylist(QStringLiteral("plA"));
    QCOMPARE(et::activePlaylist(), QStringLiteral("plA"));
    QCOMPARE(et::globalTzOffsetMinutes(), INT_MIN); // never saved an offset

    // Loaded first and then changed, so that save() writes the other settings back as they were.
    guide::epg_config::Settings s = guide::epg_config::load(QStringLiteral("plA"));
    s.tzOffsetMinutes = 90;
    guide::epg_config::save(QStringLiteral("plA"), s);
    QCOMPARE(et::globalTzOffsetMinutes(), 90);
    // The repeated call may be answered from the cached value and has to agree with the first.
    QCOMPARE(et::globalTzOffsetMinutes(), 90);

    // A write through a settings object that is still open (a settings panel's)
    // shows at once, before it reaches the disk.
    {
        QSettings panel;
        panel.setValue(QStringLiteral("lumivex/playlist/plA/epg/tz_offset_minutes"), 30);
        QCOMPARE(et::globalTzOffsetMinutes(), 30);
    }

    s.tzOffsetMinutes = -45;
    // A save has to replace the value cached from the panel's write, here 30 by -45.
    guide::epg_config::save(QStringLiteral("plA"), s);
    QCOMPARE(et::globalTzOffsetMinutes(), -45);

    // Another playlist has its own value; switching drops the cached one.
    et::setActivePlaylist(QStringLiteral("plB"));
    QCOMPARE(et::globalTzOffsetMinutes(), INT_MIN);
    et::setActivePlaylist(QStringLiteral("plA"));
    QCOMPARE(et::globalTzOffsetMinutes(), -45);

    et::clearActivePlaylist();
    // No active playlist is a null string, so isNull() is checked rather than isEmpty().
    QVERIFY(et::activePlaylist().isNull());
    QCOMPARE(et::globalTzOffsetMinutes(), INT_MIN);
    et::clearActivePlaylist(); // already clear: nothing happens
    QVERIFY(et::activePlaylist().isNull());
}

QTEST_GUILESS_MAIN(TestEpgTime)
#include "tst_epgtime.moc"
