/*
 * Tests the programme guide drawer together with its model and its delegate. The drawer tests
 * share a Fixture: they write programmes into a real database, set a fake clock and a time offset,
 * open the drawer for a channel and wait for its page to load. What they then check is the day
 * tabs, the rows, the empty texts and the catch-up signal. The model and delegate rules are tested
 * directly, without a drawer or a database. The active guide playlist is global state, so it is
 * cleared after each test.
 */
#include "LiveTestDb.h"

#include "core/config/PlaylistKeys.h"
#include "kit/fonts/TypeScale.h"
#include "kit/widgets/SegmentedControl.h"
#include "session/guide/EpgTime.h"
#include "support/LogCapture.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/EpgProgrammeDelegate.h"
#include "ui/pages/live/EpgProgrammeModel.h"

#include <QListView>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace xui;
using livetest::LiveDb;
using livetest::Programme;

namespace {

// The base for the fixed times below; together with the fake clock it keeps the drawer tests
// independent of the real date.
constexpr qint64 kMar9 = 1804550400; // 2027-03-09 00:00 UTC, a Tuesday
constexpr qint64 kMar10 = kMar9 + 86400;
constexpr qint64 kHour = 3600;

// Builds a row for the tests that feed the model directly. Passing std::nullopt as the stop gives
// an open-ended programme.
storage::EpgProgrammeRow programme(qint64 start, std::optional<qint64> stop, const QString &title = QString())
{
    storage::EpgProgrammeRow row;
    row.channelId = QStringLiteral("g");
    row.startUtc = start;
    row.stopUtc = stop;
    row.title = title;
    return row;
}

// Reads the labels in tab order, so one comparison checks both which days are present and how they
// are sorted.
QStringList tabLabels(EpgGuideDrawer &drawer)
{
    QStringList labels;
    for (const auto &segment : drawer.dayTabs()->segments())
        labels << segment.label;
    return labels;
}

// A host window with the drawer, a guide channel "g" and a clock.
struct Fixture
{
    // Declared before the host, so it is destroyed after it. The host deletes the drawer as its
    // child, and the drawer holds a plain pointer to this database.
    LiveDb data;
    QWidget host;
    EpgGuideDrawer *drawer = nullptr;
    // The clock callback reads this field on each call, so a test can move the time by assigning
    // it before opening the drawer.
    qint64 now = kMar10 + 30 * 60; // 00:30 on Wednesday
    storage::ContentRow channel;

    Fixture()
    {
        host.resize(1200, 800);
        drawer = new EpgGuideDrawer(&host);
        drawer->setDb(data.db.get());
        drawer->setClockForTesting([this] { return now; });
        // Fields that tests rely on later: id 7 comes back in the catch-up signal, "g" selects the
        // programmes, and tvArchive marks the channel as having catch-up.
        channel.name = QStringLiteral("News 24");
        channel.kind = QStringLiteral("live");
        channel.id = 7;
        channel.num = 1;
        channel.epgChannelId = QStringLiteral("g");
        channel.tvArchive = true;
        host.show();
    }

    // Waits in two stages of up to 5 s each: first for the page to finish loading, then for an
    // outcome, which is either a reason for being empty or at least one row. Returning on an empty
    // reason lets the tests without programmes use the same helper. False means a stage timed out.
    bool openAndWait(const storage::ContentRow &row)
    {
        drawer->openFor(row);
        return QTest::qWaitFor([this] { return !drawer->isLoadingPage(); }, 5000) &&
               QTest::qWaitFor(
                   [this] {
                       return drawer->emptyReason() != EpgGuideDrawer::GuideEmpty::None ||
                              drawer->model()->rowCount() > 0;
                   },
                   5000);
    }
};

// Uses the explicit guide offset `minutes` for the playlist "livetest".
void useExplicitOffset(int minutes)
{
    // The key uses the same public id that LiveDb opens with by default. The value is stored
    // before the playlist becomes active, so the offset is already there when the guide time code
    // turns to that playlist.
    QSettings().setValue(iptv::playlist_keys::key(QStringLiteral("livetest"), "epg", "tz_offset_minutes"),
                         minutes);
    guide::epg_time::setActivePlaylist(QStringLiteral("livetest"));
}

} // namespace

class tst_EpgGuideDrawer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. Without it an explicit offset
    // would leak into systemOffsetAgainstExplicit, which needs to start with no active playlist.
    void cleanup() { guide::epg_time::clearActivePlaylist(); }

    // The tabs are the distinct display days of the starts in the next seven
    // days; at 00:30 with a programme on since 23:30 they begin with
    // "Yesterday", which is selected and shown with that programme on air.
    void dayTabsBeginYesterday()
    {
        Fixture f;
        useExplicitOffset(0);
        // With offset 0 the starts fall on Mar 9 at 23:30, Mar 10 at 01:00, Mar 11 at 10:00, Mar
        // 13 at 09:00 and Mar 18 at 00:00. The last one is past the seven days and must not
        // produce a tab, and Mar 12 has no start, so it has none either.
        QVERIFY(f.data.addProgrammes({
            {QStringLiteral("g"), kMar10 - 30 * 60, kMar10 + kHour, QStringLiteral("Late show"), {}},
            {QStringLiteral("g"), kMar10 + kHour, kMar10 + 2 * kHour, QStringLiteral("Night"), {}},
            {QStringLiteral("g"),
             kMar10 + 86400 + 10 * kHour,
             kMar10 + 86400 + 11 * kHour,
             QStringLiteral("Thu"),
             {}},
            {QStringLiteral("g"),
             kMar10 + 3 * 86400 + 9 * kHour,
             kMar10 + 3 * 86400 + 10 * kHour,
             QStringLiteral("Sat"),
             {}},
            {QStringLiteral("g"),
             kMar10 + 8 * 86400,
             kMar10 + 8 * 86400 + kHour,
             QStringLiteral("Too far"),
             {}},
        }));
        QVERIFY(f.openAndWait(f.channel));
        QCOMPARE(tabLabels(*f.drawer),
                 QStringList({QStringLiteral("Yesterday"), QStringLiteral("Today"),
                              QStringLiteral("Tomorrow"), QStringLiteral("Sat, Mar 13")}));
        // A tab's value is the ISO date of its day, while its label depends on today.
        QCOMPARE(f.drawer->dayTabs()->value().toString(), QStringLiteral("2027-03-09"));
        // A programme belongs to the day it starts on, so "Late show" is the only row here
        // although it runs until 01:00 on Mar 10.
        QCOMPARE(f.drawer->model()->rowCount(), 1);
        QCOMPARE(f.drawer->model()->index(0).data(EpgProgrammeModel::TitleRole).toString(),
                 QStringLiteral("Late show"));
        QVERIFY(f.drawer->model()->index(0).data(EpgProgrammeModel::AiringRole).toBool());
        QCOMPARE(f.drawer->model()->airingRow(), 0);
    }

    // A 2 h shift moves a 22:30 start into the next day's tab.
    void shiftMovesLateStarts()
    {
        Fixture f;
        useExplicitOffset(0);
        // Noon, so both programmes are still to come and without a shift both start today.
        f.now = kMar10 + 12 * kHour;
        QVERIFY(f.data.addProgrammes({
            {QStringLiteral("g"), kMar10 + 13 * kHour, kMar10 + 14 * kHour, QStringLiteral("Noon"), {}},
            {QStringLiteral("g"),
             kMar10 + 22 * kHour + 1800,
             kMar10 + 23 * kHour,
             QStringLiteral("Late"),
             {}},
        }));
        QVERIFY(f.openAndWait(f.channel));
        QCOMPARE(tabLabels(*f.drawer), QStringList({QStringLiteral("Today")}));
        // With two hours added, 22:30 shows as 00:30 on Mar 11, while the 13:00 start moves to
        // 15:00 and stays under "Today".
        f.drawer->setEpgShiftHours(2);
        f.drawer->openFor(f.channel); // open: reloads in place
        QCOMPARE(tabLabels(*f.drawer), QStringList({QStringLiteral("Today"), QStringLiteral("Tomorrow")}));
    }

    // The system zone (TZ is Asia/Kolkata for this test, UTC+5:30) against an
    // explicit offset of 0: 18:00 UTC is 23:30 there, and a 19:00 UTC start is
    // already tomorrow.
    void systemOffsetAgainstExplicit()
    {
        Fixture f;
        f.now = kMar10 + 18 * kHour;
        QVERIFY(f.data.addProgrammes({{QStringLiteral("g"),
                                       kMar10 + 19 * kHour,
                                       kMar10 + 20 * kHour,
                                       QStringLiteral("Evening"),
                                       {}}}));
        // INT_MIN is the value reported when no explicit offset applies. Checking it first proves
        // that the next tabs come from the system zone.
        QCOMPARE(guide::epg_time::globalTzOffsetMinutes(), INT_MIN);
        QVERIFY(f.openAndWait(f.channel));
        QCOMPARE(tabLabels(*f.drawer), QStringList({QStringLiteral("Tomorrow")}));
        // The stored programme and the clock stay the same; only the offset changes. At offset 0
        // it is 18:00 on Mar 10 and the start is at 19:00 the same day, so the tab turns from
        // "Tomorrow" to "Today".
        useExplicitOffset(0);
        f.drawer->openFor(f.channel);
        QCOMPARE(tabLabels(*f.drawer), QStringList({QStringLiteral("Today")}));
    }

    void dayLabels_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("label");
        QTest::newRow("yesterday") << -1 << QStringLiteral("Yesterday");
        QTest::newRow("today") << 0 << QStringLiteral("Today");
        QTest::newRow("tomorrow") << 1 << QStringLiteral("Tomorrow");
        // Two or more days away in either direction the label is the weekday and date: Mar 10 is a
        // Wednesday, so three days on is Saturday, Mar 13.
        QTest::newRow("later") << 3 << QStringLiteral("Sat, Mar 13");
        QTest::newRow("earlier") << -2 << QStringLiteral("Mon, Mar 8");
    }
    void dayLabels()
    {
        QFETCH(int, days);
        QFETCH(QString, label);
        const QDate today(2027, 3, 10);
        // Today is passed in as an argument, so this needs neither a clock nor a drawer.
        QCOMPARE(EpgGuideDrawer::dayLabelFor(today.addDays(days), today), label);
    }

    void emptyReasons()
    {
        Fixture f;
        storage::ContentRow noGuide = f.channel;
        noGuide.epgChannelId.clear();
        // Starts capturing before the drawer opens, because the reason is logged during opening.
        testsupport::LogCapture log;
        QVERIFY(f.openAndWait(noGuide));
        QCOMPARE(f.drawer->emptyReason(), EpgGuideDrawer::GuideEmpty::NoEpgId);
        QTRY_COMPARE(
            f.drawer->emptyText(),
            QStringLiteral("This channel has no EPG identifier, so no programme data is available."));
        QVERIFY(tabLabels(*f.drawer).isEmpty());
        QVERIFY(log.contains(QStringLiteral("guide empty reason=no_epg_id")));
        // This channel has a guide id but the database holds no programmes at all, which is a
        // different reason from a missing id. The drawer is still open, so the reason is checked
        // at once, while the text is given time to change.
        f.drawer->openFor(f.channel);
        QCOMPARE(f.drawer->emptyReason(), EpgGuideDrawer::GuideEmpty::NotReady);
        QTRY_COMPARE(f.drawer->emptyText(),
                     QStringLiteral("Programme guide isn't available yet. Try again in a moment."));
    }

    void catchupAndAiringRules_data()
    {
        QTest::addColumn<qint64>("startOffset");
        QTest::addColumn<qint64>("stopOffset"); // 0: no stop
        QTest::addColumn<bool>("airing");
        QTest::addColumn<bool>("catchup");
        // The catch-up window is 86400 s and includes its edge: a start exactly that long ago
        // still qualifies, and one second more does not.
        QTest::newRow("a day ago") << qint64(-86400) << qint64(-86000) << false << true;
        QTest::newRow("a day and a second ago") << qint64(-86401) << qint64(-86000) << false << false;
        QTest::newRow("in a second") << qint64(1) << qint64(600) << false << false;
        // Start is inclusive and stop is exclusive. A programme starting now is on air, and one
        // ending now is not, though it can still be played from the archive.
        QTest::newRow("starts now") << qint64(0) << qint64(600) << true << true;
        QTest::newRow("ends now") << qint64(-600) << qint64(0) << false << true;
        QTest::newRow("open end") << qint64(-600) << qint64(-1) << true << true;
    }
    void catchupAndAiringRules()
    {
        QFETCH(qint64, startOffset);
        QFETCH(qint64, stopOffset);
        QFETCH(bool, airing);
        QFETCH(bool, catchup);
        const qint64 now = kMar10;
        EpgProgrammeModel model;
        model.setCatchup(true, 86400);
        // An offset of -1 is turned into a missing stop, whereas 0 is a real stop at the current
        // time. The open-ended row started 600 s ago and therefore counts as on air.
        model.setProgrammes(
            {programme(now + startOffset,
                       stopOffset == -1 ? std::nullopt : std::optional<qint64>(now + stopOffset))},
            now, 0);
        QCOMPARE(model.index(0).data(EpgProgrammeModel::AiringRole).toBool(), airing);
        QCOMPARE(model.index(0).data(EpgProgrammeModel::CatchupRole).toBool(), catchup);
        QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
        // Without an archive no row offers catch-up, even when its start lies inside the window.
        model.setCatchup(false, 86400);
        QVERIFY(!model.index(0).data(EpgProgrammeModel::CatchupRole).toBool());
    }

    // Overlapping programmes: the one on air is the latest start not after now.
    void airingIsTheLatestStart()
    {
        EpgProgrammeModel model;
        const qint64 now = kMar10;
        // Both intervals contain now. The second started 600 s ago and the first 7200 s ago, so
        // only the second is marked.
        model.setProgrammes({programme(now - 7200, now + 7200, QStringLiteral("Long")),
                             programme(now - 600, now + 600, QStringLiteral("Short"))},
                            now, 0);
        QVERIFY(!model.index(0).data(EpgProgrammeModel::AiringRole).toBool());
        QVERIFY(model.index(1).data(EpgProgrammeModel::AiringRole).toBool());
    }

    void setCatchupSignals()
    {
        EpgProgrammeModel model;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The values are kept although no signal is sent, which is why the same call after the
        // rows are set counts as no change.
        model.setCatchup(true, 86400); // empty model: nothing
        QCOMPARE(changed.count(), 0);
        model.setProgrammes({programme(kMar10, kMar10 + 60)}, kMar10, 0);
        model.setCatchup(true, 86400); // same values: nothing
        QCOMPARE(changed.count(), 0);
        model.setCatchup(false, 86400);
        QCOMPARE(changed.count(), 1);
        // The third signal argument lists the changed roles. Naming only CatchupRole tells views
        // that nothing else in the rows needs refreshing.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{EpgProgrammeModel::CatchupRole});
    }

    // Only the play button hits; a release on it asks for catch-up once and
    // closes the drawer.
    void playButtonRequestsCatchup()
    {
        Fixture f;
        useExplicitOffset(0);
        // At noon the three rows cover the three cases: "Morning" is over, "Midday" is on air and
        // "Later" has not started.
        f.now = kMar10 + 12 * kHour;
        QVERIFY(f.data.addProgrammes({
            {QStringLiteral("g"), kMar10 + 9 * kHour, kMar10 + 10 * kHour, QStringLiteral("Morning"), {}},
            {QStringLiteral("g"), kMar10 + 11 * kHour, kMar10 + 13 * kHour, QStringLiteral("Midday"), {}},
            {QStringLiteral("g"), kMar10 + 13 * kHour, kMar10 + 14 * kHour, QStringLiteral("Later"), {}},
        }));
        QVERIFY(f.openAndWait(f.channel));
        QListView *list = f.drawer->programmeList();
        QTRY_COMPARE(f.drawer->model()->rowCount(), 3);
        QSignalSpy spy(f.drawer, &EpgGuideDrawer::catchupRequested);
        // visualRect gives viewport coordinates for the current scroll position, so the list is
        // scrolled before the rectangles are taken.
        list->scrollToTop();
        const QRect first = list->visualRect(f.drawer->model()->index(0));
        // Elsewhere on the card: nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.topLeft() + QPoint(60, 20));
        QCOMPARE(spy.count(), 0);
        // The future programme has no button.
        const QRect third = list->visualRect(f.drawer->model()->index(2));
        // playButtonRect is pure geometry and gives a place for any row, so this clicks where a
        // button would be on a programme that cannot be played yet.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          EpgProgrammeDelegate::playButtonRect(third).center());
        QCOMPARE(spy.count(), 0);
        QTest::mouseMove(list->viewport(), EpgProgrammeDelegate::playButtonRect(first).center());
        // The drawer and the delegate each hold the hovered row, and the two must agree for the
        // right button to be painted as hovered.
        QCOMPARE(f.drawer->hoveredCatchupRow(), 0);
        QCOMPARE(f.drawer->programmeDelegate()->hoverRow, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          EpgProgrammeDelegate::playButtonRect(first).center());
        QCOMPARE(spy.count(), 1);
        // The signal carries the channel the drawer was opened for and the programme's start in
        // UTC seconds, here 09:00 on Mar 10.
        QCOMPARE(spy.at(0).at(0).value<storage::ContentRow>().id, 7);
        QCOMPARE(spy.at(0).at(1).toLongLong(), kMar10 + 9 * kHour);
        QVERIFY(!f.drawer->isOpen());
    }

    // Two quick tab clicks run only the second day's change.
    void quickTabClicksShowTheLastDay()
    {
        Fixture f;
        useExplicitOffset(0);
        f.now = kMar10 + 12 * kHour;
        QList<Programme> programmes;
        // One programme at 13:00 on each of Mar 10, 11 and 12, so each tab shows a single row
        // whose title names its day.
        for (int day = 0; day < 3; ++day)
            programmes.append({QStringLiteral("g"),
                               kMar10 + day * 86400 + 13 * kHour,
                               kMar10 + day * 86400 + 14 * kHour,
                               QStringLiteral("Day %1").arg(day),
                               {}});
        QVERIFY(f.data.addProgrammes(programmes));
        QVERIFY(f.openAndWait(f.channel));
        QTRY_COMPARE(f.drawer->model()->rowCount(), 1);
        QTest::qWait(300); // let the first day fade fully in
        // Attached only after the first day has settled, so the count covers nothing but the tab
        // clicks.
        QSignalSpy resets(f.drawer->model(), &QAbstractItemModel::modelReset);
        SegmentedControl *tabs = f.drawer->dayTabs();
        const auto segments = tabs->segments();
        QCOMPARE(segments.size(), 3);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, segments.at(1).rect.center());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, segments.at(2).rect.center());
        QTRY_COMPARE(f.drawer->model()->index(0).data(EpgProgrammeModel::TitleRole).toString(),
                     QStringLiteral("Day 2"));
        // Leaves time for a delayed change from the first click to show up. One reset in total
        // means that "Day 1" was never loaded into the model.
        QTest::qWait(400);
        QCOMPARE(resets.count(), 1);
    }

    void reopeningReloadsInPlace()
    {
        Fixture f;
        useExplicitOffset(0);
        f.now = kMar10 + 12 * kHour;
        // Both channels have a programme at the same time, so the title alone tells which
        // channel's guide is shown.
        QVERIFY(f.data.addProgrammes({
            {QStringLiteral("g"), kMar10 + 11 * kHour, kMar10 + 13 * kHour, QStringLiteral("On g"), {}},
            {QStringLiteral("h"), kMar10 + 11 * kHour, kMar10 + 13 * kHour, QStringLiteral("On h"), {}},
        }));
        QVERIFY(f.openAndWait(f.channel));
        QTRY_COMPARE(f.drawer->model()->index(0).data(EpgProgrammeModel::TitleRole).toString(),
                     QStringLiteral("On g"));
        storage::ContentRow other = f.channel;
        other.name = QStringLiteral("Other");
        other.epgChannelId = QStringLiteral("h");
        f.drawer->openFor(other);
        QVERIFY(f.drawer->isOpen());
        // Checked straight after the call: an open drawer swaps channels without closing or going
        // back to its loading state.
        QVERIFY(!f.drawer->isLoadingPage());
        QTRY_COMPARE(f.drawer->model()->index(0).data(EpgProgrammeModel::TitleRole).toString(),
                     QStringLiteral("On h"));
    }

    void descriptionWrapping()
    {
        const QFont font = ui::type::bodyMedium();
        const QFontMetrics metrics(font);
        // A single word far wider than the line has no space to break at, so it must be split
        // between characters.
        const QString word = QString(60, QLatin1Char('m'));
        const int width = 120;
        const QStringList hard = EpgProgrammeDelegate::wrapDescription(word, font, width, 3);
        QCOMPARE(hard.size(), 3);
        QVERIFY(metrics.horizontalAdvance(hard.at(0)) <= width);
        // One more letter would overflow, which shows that the line was filled as far as it goes
        // and not cut early.
        QVERIFY(metrics.horizontalAdvance(hard.at(0) + QLatin1Char('m')) > width);
        // Text is left over after the third line, so that line ends in an ellipsis (U+2026).
        QVERIFY(hard.at(2).endsWith(QChar(0x2026)));
        // The double space and the newline check how whitespace is treated: no space may be left
        // hanging at the end of the first line, and the text that does not fit in two lines is
        // again marked with an ellipsis.
        const QStringList words = EpgProgrammeDelegate::wrapDescription(
            QStringLiteral("one two  three\nfour five six seven eight nine ten"), font, width, 2);
        QCOMPARE(words.size(), 2);
        QVERIFY(!words.at(0).endsWith(QLatin1Char(' ')));
        QVERIFY(words.at(0).startsWith(QStringLiteral("one two")));
        QVERIFY(words.at(1).endsWith(QChar(0x2026)));
        // Text that fits comes back as one line without an ellipsis; the limit of 4 is a maximum,
        // not a count to fill.
        QCOMPARE(EpgProgrammeDelegate::wrapDescription(QStringLiteral("short"), font, width, 4),
                 QStringList{QStringLiteral("short")});
    }

    void playButtonGeometry()
    {
        const QRect row(0, 0, 400, 90);
        const QRect button = EpgProgrammeDelegate::playButtonRect(row);
        QCOMPARE(button.size(), QSize(32, 32));
        // QRect::right() is x + width - 1, so the row's right edge is 399 and the button's is 376.
        // With a width of 32 the button starts at x 345.
        QCOMPARE(button.right(), 399 - 23);
        // Integer division: 79 / 2 is 39, minus half the button height gives a top of 23.
        QCOMPARE(button.top(), (0 + 79) / 2 - 16);
    }
};

// Supplies main() with an application object, which the widgets here need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_EpgGuideDrawer)
#include "tst_epgguidedrawer.moc"
