// The pure rules of the detail pages: texts, season order, watch-progress
// thresholds and the geometry of the player slot and the pill.
#include "ui/pages/detail/DetailGeometry.h"
#include "ui/pages/detail/DetailSeasonOrder.h"
#include "ui/pages/detail/DetailTexts.h"
#include "ui/pages/detail/WatchProgressRules.h"

#include <QTest>

using namespace xui;
using watch_rules::Action;

// Lets the enum travel through QVariant, in which QTest keeps the values of a data table.
Q_DECLARE_METATYPE(watch_rules::Action)

namespace {

// Sets just the fields the tests of the meta line vary. An empty optional means that the provider
// sent no value, which is a different case from a value of 0 or an invalid date.
xtreamcodes::Episode episodeWith(std::optional<int> secs, std::optional<QString> durationText,
                                 std::optional<int> height, std::optional<QDateTime> release,
                                 std::optional<int> bitrate)
{
    xtreamcodes::Episode e;
    e.info.durationSecs = secs;
    e.info.duration = durationText;
    e.info.height = height;
    e.info.releaseDate = release;
    e.info.bitrate = bitrate;
    return e;
}

// Gives the episodes the ids 1 to n. For the season order only it matters whether a list is empty,
// not what the episodes hold.
QList<xtreamcodes::Episode> someEpisodes(int n)
{
    QList<xtreamcodes::Episode> list;
    for (int i = 0; i < n; ++i) {
        xtreamcodes::Episode e;
        e.id = i + 1;
        list << e;
    }
    return list;
}

} // namespace

// Each test hands plain values to a free function and compares the result. There is no page,
// network or clock, so a failure here points straight at the rule itself. The thresholds used by
// the page tests are pinned at their edges in this class.
class tst_DetailRules : public QObject
{
    Q_OBJECT

private slots:
    // Minutes are cut, not rounded: 59 s gives 0m and 3599 s gives 59m. 7384 s is 2 * 3600 + 3 *
    // 60 + 4, so the minutes get a leading zero and the 4 seconds are dropped. Zero counts as
    // unknown and gives no text.
    void durationSeconds_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << QString();
        QTest::newRow("59 s") << 59 << QStringLiteral("0m");
        QTest::newRow("3599 s") << 3599 << QStringLiteral("59m");
        QTest::newRow("one hour") << 3600 << QStringLiteral("1h 00m");
        QTest::newRow("7384 s") << 7384 << QStringLiteral("2h 03m");
    }
    void durationSeconds()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(detail::formatDurationSeconds(seconds), text);
    }

    // The tag goes by ranges because real pictures are often cropped: 2000 is enough for 4K, 1000
    // for 1080p, 700 for 720p and 450 for 480p. A smaller height is shown as it is, so 449 becomes
    // 449p.
    void heightTags_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("tag");
        QTest::newRow("2160") << 2160 << "4K";
        QTest::newRow("2000") << 2000 << "4K";
        QTest::newRow("1999") << 1999 << "1080p";
        QTest::newRow("1000") << 1000 << "1080p";
        QTest::newRow("720") << 720 << "720p";
        QTest::newRow("700") << 700 << "720p";
        QTest::newRow("576") << 576 << "480p";
        QTest::newRow("450") << 450 << "480p";
        QTest::newRow("449") << 449 << "449p";
        QTest::newRow("360") << 360 << "360p";
    }
    void heightTags()
    {
        QFETCH(int, height);
        QFETCH(QString, tag);
        QCOMPARE(detail::formatVideoHeightTag(height), tag);
    }

    // Episode numbers are padded to two digits but never cut, so 112 keeps all three. A season's
    // own name is trimmed first, and one made only of spaces falls back to the number.
    void badgesAndDefaultTitles()
    {
        QCOMPARE(detail::episodeBadgeText(3), QStringLiteral("E03"));
        QCOMPARE(detail::episodeBadgeText(0), QStringLiteral("E00"));
        QCOMPARE(detail::episodeBadgeText(112), QStringLiteral("E112"));
        QCOMPARE(detail::defaultEpisodeTitle(5), QStringLiteral("Episode 5"));
        QCOMPARE(detail::defaultUntitledTitle(), QStringLiteral("Untitled"));
        QCOMPARE(detail::seasonDisplayLabel(2, QStringLiteral("  Pilot arc ")), QStringLiteral("Pilot arc"));
        QCOMPARE(detail::seasonDisplayLabel(2, QStringLiteral("   ")), QStringLiteral("Season 2"));
        QCOMPARE(detail::seasonDisplayLabel(0, QString()), QStringLiteral("Season 0"));
    }

    void episodeMeta_data()
    {
        QTest::addColumn<xtreamcodes::Episode>("episode");
        QTest::addColumn<QString>("meta");
        const QDateTime y2019(QDate(2019, 5, 1), QTime(0, 0), Qt::UTC);
        // 2730 / 60 is 45.5, which rounds up to 46, unlike the cut minutes of
        // formatDurationSeconds. The parts follow a fixed order: length, height, year, bitrate.
        QTest::newRow("all parts, 2730 s rounds to 46")
            << episodeWith(2730, std::nullopt, 1080, y2019, 1800)
            << QStringLiteral("46 min  \u00B7  1080p  \u00B7  2019  \u00B7  1800 kbps");
        // A length of 0 s counts as missing, so the provider's own text is used, unchanged. The
        // absent parts leave no separators behind.
        QTest::newRow("text duration when seconds are 0")
            << episodeWith(0, QStringLiteral("00:44:10"), std::nullopt, std::nullopt, std::nullopt)
            << QStringLiteral("00:44:10");
        // A height of 0, an invalid date and a bitrate of 0 are treated like missing values, so
        // the result is empty instead of showing zeros.
        QTest::newRow("nothing") << episodeWith(std::nullopt, std::nullopt, 0, QDateTime(), 0) << QString();
        QTest::newRow("29 s is 0 min, 30 s is 1 min")
            << episodeWith(30, std::nullopt, std::nullopt, std::nullopt, std::nullopt)
            << QStringLiteral("1 min");
    }
    void episodeMeta()
    {
        QFETCH(xtreamcodes::Episode, episode);
        QFETCH(QString, meta);
        QCOMPARE(detail::buildEpisodeMeta(episode), meta);
    }

    // Keys are sorted by number, not as text, which puts "10" after "2". A key that is no number
    // counts as 0, so "x" comes first.
    void seasonKeysOrder()
    {
        QHash<QString, QList<xtreamcodes::Episode>> eps;
        for (const char *k : {"10", "2", "1", "x", "01"})
            eps.insert(QString::fromLatin1(k), someEpisodes(2));
        // A season without episodes is left out of the order, which is why five keys remain out of
        // six.
        eps.insert(QStringLiteral("7"), {});
        const QStringList keys = detail::orderedSeasonKeys(eps);
        QCOMPARE(keys.size(), 5);
        QCOMPARE(keys.first(), QStringLiteral("x"));
        // "1" and "01" have the same number, and a QHash has no fixed order, so the test accepts
        // either one first.
        QVERIFY(QSet<QString>({keys[1], keys[2]}) == QSet<QString>({"1", "01"}));
        QCOMPARE(keys[3], QStringLiteral("2"));
        QCOMPARE(keys[4], QStringLiteral("10"));
        QVERIFY(!keys.contains(QStringLiteral("7")));
        // The number does not fit into an int and gives 0, the same as a key that is not a number.
        QCOMPARE(detail::seasonKeyNumber(QStringLiteral("99999999999")), 0);
    }

    // The same position and duration go through three rules: saving during playback, seeking and
    // reaching the end. Clear removes a stored entry, while Nothing leaves it alone. Under 30 s
    // the first two differ: a regular save keeps what is stored, but a seek back there forgets it.
    void saveThresholds_data()
    {
        QTest::addColumn<qint64>("pos");
        QTest::addColumn<qint64>("dur");
        QTest::addColumn<Action>("save");
        QTest::addColumn<Action>("seek");
        QTest::addColumn<Action>("ended");
        QTest::newRow("29 s saves nothing, a seek there forgets")
            << 29ll << 3600ll << Action::Nothing << Action::Clear << Action::Nothing;
        QTest::newRow("30 of 3600 is kept") << 30ll << 3600ll << Action::Save << Action::Save << Action::Save;
        QTest::newRow("short title never tracked")
            << 40ll << 45ll << Action::Nothing << Action::Nothing << Action::Nothing;
        QTest::newRow("short title, seek to start")
            << 5ll << 45ll << Action::Nothing << Action::Nothing << Action::Nothing;
        // A duration of 0 means unknown. The finish mark cannot be worked out then, so a late
        // position is still kept.
        QTest::newRow("unknown duration kept")
            << 4000ll << 0ll << Action::Save << Action::Save << Action::Save;
        // The finish mark is 95 % of the duration and belongs to the finished side: 95 of 100
        // clears, 94 is still saved.
        QTest::newRow("95 of 100 finished")
            << 95ll << 100ll << Action::Clear << Action::Clear << Action::Clear;
        QTest::newRow("94 of 100 kept") << 94ll << 100ll << Action::Save << Action::Save << Action::Save;
        QTest::newRow("2600 of 2700 finished")
            << 2600ll << 2700ll << Action::Clear << Action::Clear << Action::Clear;
        // The mark for 2700 is 2565. A stream that ends at 2500 has broken off early, so its
        // position is saved and the title is not taken as watched.
        QTest::newRow("2500 of 2700 kept, also at an early end")
            << 2500ll << 2700ll << Action::Save << Action::Save << Action::Save;
        QTest::newRow("3500 of 3600 finished")
            << 3500ll << 3600ll << Action::Clear << Action::Clear << Action::Clear;
    }
    void saveThresholds()
    {
        QFETCH(qint64, pos);
        QFETCH(qint64, dur);
        QFETCH(Action, save);
        QFETCH(Action, seek);
        QFETCH(Action, ended);
        QCOMPARE(watch_rules::onSave(pos, dur), save);
        QCOMPARE(watch_rules::onSeek(pos, dur), seek);
        QCOMPARE(watch_rules::onEnded(pos, dur), ended);
    }

    // An offer of 0 means start from the beginning. 95 % of 3600 is 3420, so 3419 is still offered
    // and 3420 is not; at the other end 30 is the first position worth offering.
    void resumeOffer_data()
    {
        QTest::addColumn<qint64>("pos");
        QTest::addColumn<qint64>("dur");
        QTest::addColumn<qint64>("offered");
        QTest::newRow("120 of 3600") << 120ll << 3600ll << 120ll;
        QTest::newRow("3500 of 3600 is past 95 %") << 3500ll << 3600ll << 0ll;
        QTest::newRow("20 s is too early") << 20ll << 3600ll << 0ll;
        QTest::newRow("unknown duration") << 45ll << 0ll << 45ll;
        QTest::newRow("30 of 3600") << 30ll << 3600ll << 30ll;
        QTest::newRow("3419 of 3600 just under") << 3419ll << 3600ll << 3419ll;
        QTest::newRow("3420 of 3600 at 95 %") << 3420ll << 3600ll << 0ll;
    }
    void resumeOffer()
    {
        QFETCH(qint64, pos);
        QFETCH(qint64, dur);
        QFETCH(qint64, offered);
        storage::WatchProgress w;
        w.positionSecs = pos;
        w.durationSecs = dur;
        QCOMPARE(watch_rules::resumePosition(w), offered);
        // A title with no stored entry is handled like one with nothing to offer.
        QCOMPARE(watch_rules::resumePosition(std::nullopt), 0ll);
    }

    // Fractions are cut, so 29.99 stays below the 30 s minimum. Negative positions and NaN become
    // 0, which keeps them out of the comparisons that follow.
    void wholeSecondsTruncate()
    {
        QCOMPARE(watch_rules::wholeSeconds(29.99), 29ll);
        QCOMPARE(watch_rules::wholeSeconds(-0.5), 0ll);
        QCOMPARE(watch_rules::wholeSeconds(qQNaN()), 0ll);
        QCOMPARE(watch_rules::finishedFrom(100), 95ll);
        QCOMPARE(watch_rules::finishedFrom(2700), 2565ll);
    }

    // The box keeps 16:9 within the width and the height left after the reserved part. For 800 x
    // 400 with 100 reserved, 300 are left, and 300 * 16 / 9 gives 533. A width of 200 is raised to
    // the minimum of 320 x 180.
    void playerSlot_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("reserved");
        QTest::addColumn<QSize>("slot");
        QTest::newRow("800x900, R 100") << 800 << 900 << 100 << QSize(800, 450);
        QTest::newRow("800x400, R 100") << 800 << 400 << 100 << QSize(533, 300);
        QTest::newRow("width 200") << 200 << 600 << 100 << QSize(320, 180);
        // 100 are left, so the width becomes 100 * 16 / 9 = 177. Only the height is then raised to
        // 180, and the width is not worked out again.
        QTest::newRow("available 100") << 800 << 200 << 100 << QSize(177, 180);
        QTest::newRow("nothing left keeps the full box") << 800 << 100 << 100 << QSize(800, 450);
    }
    void playerSlot()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, reserved);
        QFETCH(QSize, slot);
        QCOMPARE(detail_geometry::playerSlot(w, h, reserved), slot);
    }

    void playerSlotWithPanelBelow()
    {
        // 800 x 700 with 100 reserved fits 800 x 450 alone; a 200 px panel
        // leaves 400, so the box shrinks to 711 x 400.
        int askedWidth = 0;
        // The callback is asked with 800, the width the box has before the panel is taken into
        // account, and not with the 711 it ends up with.
        const QSize s = detail_geometry::playerSlot(800, 700, 100, [&](int width) {
            askedWidth = width;
            return 200;
        });
        QCOMPARE(askedWidth, 800);
        QCOMPARE(s, QSize(711, 400));
    }

    // The distance is the sum of both axes without their signs, and a drag needs more than 6: 3 +
    // 3 stays a click, 4 + 3 does not. Direction makes no difference, as the negative rows show.
    void pillDrag_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("drag");
        QTest::newRow("3+3 is a click") << QPoint(3, 3) << false;
        QTest::newRow("4+3 drags") << QPoint(4, 3) << true;
        QTest::newRow("-7 drags") << QPoint(0, -7) << true;
        QTest::newRow("-6 is a click") << QPoint(-6, 0) << false;
    }
    void pillDrag()
    {
        QFETCH(QPoint, delta);
        QFETCH(bool, drag);
        QCOMPARE(detail_geometry::pillDragStarts(delta.x(), delta.y()), drag);
    }

    // The arguments are the wanted position, the parent's size and the pill's size. The limits are
    // 1000 - 360 = 640 and 700 - 64 = 636. In a parent smaller than the pill these turn negative,
    // and 0 wins, so the top left corner stays visible.
    void pillClamp()
    {
        QCOMPARE(detail_geometry::clampPill({-40, 900}, {1000, 700}, {360, 64}), QPoint(0, 636));
        QCOMPARE(detail_geometry::clampPill({900, 10}, {1000, 700}, {360, 64}), QPoint(640, 10));
        QCOMPARE(detail_geometry::clampPill({50, 50}, {200, 40}, {360, 64}), QPoint(0, 0));
    }
};

// Creates only a QCoreApplication, so these tests run without a display; a test that needs a
// widget does not belong here.
QTEST_GUILESS_MAIN(tst_DetailRules)
#include "tst_detailrules.moc"
