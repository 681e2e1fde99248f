/*
 * Tests how PlaylistDb reads the programme guide: windows of one channel, the current and next
 * programme, the current programme of all channels at once, and the clearing of content. Each test
 * starts from a fresh database with five programmes, written through a second connection, m_side,
 * which also inspects the tables directly. The read for all channels has two paths: on-air slots
 * prepared by guide_on_air::rebuild, and a plain SQL statement when the slots do not match the
 * programmes. Several tests therefore change the programmes with or without a rebuild and check
 * that both paths give the same answer.
 */
#include "StorageTestUtil.h"

#include "storage/GuideOnAir.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QRandomGenerator>
#include <QTest>

using storage::PlaylistDb;
using storagetest::SideConnection;

class GuideReadsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_home.reset(new testsupport::TestHome);
        m_db.reset(new PlaylistDb);
        QVERIFY(m_db->open(1, QStringLiteral("guide")));
        // A second connection to the same file, so it needs the path of a database that is already
        // open. What it writes goes past PlaylistDb, and the rows below are inserted without a
        // rebuild of the on-air slots; tests about the slots rebuild them or reopen the database.
        m_side.reset(new SideConnection(m_db->dbPath()));
        // Channel a: 100-200, 200-300, open end from 300. Channel b overlaps:
        // 100-400 and 150-250.
        QVERIFY(m_side->exec(QStringLiteral(
            "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) VALUES "
            "('a', 100, 200, 'A1', 'first'), ('a', 200, 300, 'A2', NULL), ('a', 300, NULL, NULL, ''), "
            "('b', 100, 400, 'B long', NULL), ('b', 150, 250, 'B short', NULL)")));
    }

    void cleanup()
    {
        // Both connections go before the home that holds their file.
        m_side.reset();
        m_db.reset();
        m_home.reset();
    }

    void windowBounds()
    {
        // A window of no length holds nothing, although A2 starts at exactly 200.
        QVERIFY(m_db->programmesFor(QStringLiteral("a"), 200, 200).isEmpty());
        QVERIFY(m_db->programmesFor(QString(), 0, 1000).isEmpty());
        // A window whose end lies before its start is empty rather than swapped: A1 and A2 both
        // lie between 100 and 300.
        QVERIFY(m_db->programmesFor(QStringLiteral("a"), 300, 100).isEmpty());
        // stop == from is out, start == to is out.
        auto rows = m_db->programmesFor(QStringLiteral("a"), 200, 300);
        // For 200 to 300, A1 stops at 200 and the open programme starts at 300, so A2 alone
        // remains.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).title, QStringLiteral("A2"));
        // A NULL description is read as no value, while the empty string stored for the open
        // programme further down is read as a value that is empty.
        QVERIFY(!rows.at(0).description.has_value());
        // An open end is in however late the window.
        rows = m_db->programmesFor(QStringLiteral("a"), 5000, 6000);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).startUtc, 300);
        QVERIFY(!rows.at(0).stopUtc.has_value());
        // The stored title is NULL; titles are plain strings, so it reads as empty text.
        QCOMPARE(rows.at(0).title, QString());
        QCOMPARE(rows.at(0).description, std::optional<QString>(QString()));
        rows = m_db->programmesFor(QStringLiteral("a"), 0, 1000);
        // All three programmes of channel a overlap this window, and the earliest start, A1, comes
        // first.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).description, std::optional<QString>(QStringLiteral("first")));
        QCOMPARE(rows.at(0).stopUtc, std::optional<qint64>(200));
    }

    void currentAndNext()
    {
        // A programme covers its start but not its stop: at 200, A1 is over and A2 is on.
        QCOMPARE(m_db->currentProgrammeFor(QStringLiteral("a"), 200)->title,
                 QStringLiteral("A2")); // at its start
        QCOMPARE(m_db->currentProgrammeFor(QStringLiteral("a"), 199)->title, QStringLiteral("A1"));
        QVERIFY(!m_db->currentProgrammeFor(QStringLiteral("a"), 99).has_value());
        // At 200 both programmes of b are on air, 100-400 and 150-250; the start at 150 beats the
        // one at 100.
        QCOMPARE(m_db->currentProgrammeFor(QStringLiteral("b"), 200)->title,
                 QStringLiteral("B short")); // latest start
        QVERIFY(!m_db->currentProgrammeFor(QString(), 200).has_value());

        QCOMPARE(m_db->nextProgrammeFor(QStringLiteral("a"), 200)->startUtc, 300); // strictly after
        QCOMPARE(m_db->nextProgrammeFor(QStringLiteral("a"), 199)->startUtc, 200);
        // The open programme is on air from 300 but does not count as next, and nothing starts
        // after it.
        QVERIFY(!m_db->nextProgrammeFor(QStringLiteral("a"), 300).has_value());

        const auto all = m_db->currentProgrammesForAllChannels(200);
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.value(QStringLiteral("a")).title, QStringLiteral("A2"));
        // The latest start, as the single-channel read above.
        QCOMPARE(all.value(QStringLiteral("b")).title, QStringLiteral("B short"));
        // At 50 nothing has started. Channels with nothing on air are left out of the result, not
        // listed with an empty programme.
        QCOMPARE(m_db->currentProgrammesForAllChannels(50).size(), 0);
    }

    // A guide shaped like a provider's, written as the import writes it (the
    // on-air slots rebuilt after the programmes), with what makes "on air"
    // subtle: back-to-back programmes of many lengths, day-long blocks,
    // three-day marathons, open ends, two listings of one start (one already over, one open), overlaps
    // and programmes that end before they start. At many instants the read
    // of every channel gives exactly what the plain statement gives, keeping
    // for each channel the last row it lists; so it does once programmes
    // were written without the slots (the read then takes that statement).
    void onAirForAllChannelsMatchesThePlainStatement()
    {
        // Drops the rows from init(), so that the generated guide stands alone.
        QVERIFY(m_side->exec(QStringLiteral("DELETE FROM epg_programmes")));
        // A fixed seed gives the same guide on each run, so a mismatch can be reproduced.
        QRandomGenerator rng(4242);
        const qint64 base = 1765500000;
        // The programmes and their slots go in as one transaction, so m_db's connection cannot see
        // the new programmes beside old slots.
        QVERIFY(m_side->db().transaction());
        {
            QSqlQuery insert(m_side->db());
            QVERIFY(insert.prepare(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, "
                                                  "stop_utc, title, description) VALUES (?, ?, ?, ?, ?)")));
            const auto add = [&](const QString &channel, qint64 start, std::optional<qint64> stop,
                                 const QString &title) {
                insert.addBindValue(channel);
                insert.addBindValue(start);
                // An open end is bound as a null of the integer type, which stores NULL.
                insert.addBindValue(stop ? QVariant(*stop) : QVariant(QMetaType::fromType<qint64>()));
                insert.addBindValue(title);
                insert.addBindValue(title + QStringLiteral(" about"));
                QVERIFY(insert.exec());
            };
            for (int c = 0; c < 300; ++c) {
                const QString channel = QStringLiteral("ch%1").arg(c);
                // Puts the first start 20000 to 23599 seconds before base, so channels change
                // programme at different seconds.
                qint64 start = base - 20000 - rng.bounded(3600);
                for (int p = 0; p < 40; ++p) {
                    // A whole day for channels 4, 34, 64 and so on; otherwise 15 to 120 minutes in
                    // steps of 15.
                    const qint64 length = c % 30 == 4 ? 86400 : 60LL * (15 + 15 * rng.bounded(8));
                    const QString title = QStringLiteral("%1/%2").arg(channel).arg(p);
                    add(channel, start, start + length, title);
                    // The extra listing starts 0, 5 or 10 minutes after the regular one and ends
                    // 20 minutes after it. With an offset of 0 both share a start, which makes a
                    // tie for the latest start.
                    if (c % 7 == 2 && p % 4 == 0)
                        add(channel, start + 300 * rng.bounded(3), start + length + 1200, title + u'+');
                    // Three listings now share one start: the regular one, one without a stop and
                    // one that is over after 60 seconds. Which of them is returned depends on the
                    // row order, not on which is still running.
                    if (c % 11 == 5 && p == 10) {
                        add(channel, start, std::nullopt, title + QStringLiteral(" open"));
                        add(channel, start, start + 60, title + QStringLiteral(" short"));
                    }
                    // Stopping before it starts, this listing is on air at no instant. It shares
                    // its start with the regular programme, though, so the plain statement still
                    // lists it while that one is on.
                    if (c % 13 == 6 && p == 12)
                        add(channel, start, start - 100, title + QStringLiteral(" backwards"));
                    if (c % 41 == 8 && p == 5) // longer than a slot lists: read per channel
                        add(channel, start + 60, start + 3 * 86400, title + QStringLiteral(" marathon"));
                    // The next programme starts at the second this one stops, so the regular
                    // listings leave no gaps.
                    start += length;
                }
                if (c % 17 == 9)
                    add(channel, start, std::nullopt, channel + QStringLiteral(" open end"));
            }
        }
        // Runs after the last insert and before the commit, as the slots are built from the
        // programmes present at that point.
        QVERIFY(storage::guide_on_air::rebuild(m_side->db()));
        QVERIFY(m_side->db().commit());

        // The reference answer. The inner query picks the latest start on air for each channel;
        // the join then matches channel and start alone, so a listing with that start that is
        // already over is returned too. The faster read has to reproduce this.
        const auto plain = [this](qint64 now) {
            QHash<QString, QStringList> rows;
            QSqlQuery q(m_side->db());
            q.prepare(QStringLiteral(
                "SELECT p.channel_id, p.start_utc, p.stop_utc, p.title, p.description FROM epg_programmes p "
                "INNER JOIN (SELECT channel_id, MAX(start_utc) AS chosen_start FROM epg_programmes "
                "WHERE start_utc <= ? AND (stop_utc IS NULL OR stop_utc > ?) GROUP BY channel_id) chosen "
                "ON chosen.channel_id = p.channel_id AND chosen.chosen_start = p.start_utc"));
            q.addBindValue(now);
            q.addBindValue(now);
            q.exec();
            while (q.next()) {
                // Inserting under an existing key replaces the entry, so the last row listed for a
                // channel stays. A NULL stop becomes "open", as in read() below, to let the two
                // hashes compare as text.
                rows.insert(q.value(0).toString(),
                            {q.value(1).toString(),
                             q.value(2).isNull() ? QStringLiteral("open") : q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString()});
            }
            return rows;
        };
        // Puts PlaylistDb's answer into the same shape as plain(): start, stop, title,
        // description.
        const auto read = [this](qint64 now) {
            QHash<QString, QStringList> rows;
            const auto current = m_db->currentProgrammesForAllChannels(now);
            for (auto it = current.cbegin(); it != current.cend(); ++it) {
                rows.insert(it.key(), {QString::number(it->startUtc),
                                       it->stopUtc ? QString::number(*it->stopUtc) : QStringLiteral("open"),
                                       it->title, it->description.value_or(QString())});
            }
            return rows;
        };
        // Makes sure the loop below exercises the slots. Without these two checks the read could
        // take the plain statement, and the loop would compare that statement with itself.
        QVERIFY(storage::guide_on_air::isCurrent(m_side->db()));
        QVERIFY(storage::guide_on_air::currentProgrammes(m_side->db(), base).has_value());
        // Covers 181 instants. The first seven lie before any programme starts, so empty answers
        // are compared too, and a step of 997 seconds keeps shifting against the whole-minute
        // lengths.
        for (qint64 now = base - 30000; now < base + 150000; now += 997) {
            const auto expected = plain(now);
            QCOMPARE(read(now), expected);
        }
        // Guards against a loop that passed by comparing nothing but empty results.
        QVERIFY(!plain(base).isEmpty());

        // Written without the slots: the read still agrees (a listing that
        // starts at that very second is the latest start on air).
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, "
                                            "title) VALUES ('ch3', %1, %2, 'late listing')")
                                 .arg(base)
                                 .arg(base + 50000)));
        // The insert alone is enough to make the slots out of date. currentProgrammes then gives
        // no value, which is different from an empty result, and PlaylistDb falls back to the
        // plain statement.
        QVERIFY(!storage::guide_on_air::isCurrent(m_side->db()));
        QVERIFY(!storage::guide_on_air::currentProgrammes(m_side->db(), base).has_value());
        QCOMPARE(read(base), plain(base));
        // Index 2 is the title in the list built by read().
        QCOMPARE(read(base).value(QStringLiteral("ch3")).value(2), QStringLiteral("late listing"));
    }

    // A file an earlier build left: at schema version 9 with its guide, the
    // per-channel bounds table that build kept beside it and no on-air slots.
    // Opening it keeps the version, drops what no read uses any more, builds
    // the slots once, and the reads answer as the plain statement does.
    void olderFileGetsTheOnAirSlotsAtOpen()
    {
        const QString path = m_db->dbPath();
        // Turns the file that init() made into the older form: both on-air tables and their marker
        // in meta go, and the old bounds table with its own marker comes in.
        QVERIFY(m_side->exec(QStringLiteral("DROP TABLE epg_on_air_slots")));
        QVERIFY(m_side->exec(QStringLiteral("DROP TABLE epg_on_air_exact")));
        QVERIFY(m_side->exec(QStringLiteral("DELETE FROM meta WHERE key = 'epg_on_air_top_id'")));
        QVERIFY(m_side->exec(QStringLiteral(
            "CREATE TABLE epg_channel_spans (channel_id TEXT NOT NULL PRIMARY KEY, longest_secs INTEGER, "
            "open_start_utc INTEGER) WITHOUT ROWID")));
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO epg_channel_spans VALUES ('a', 100, 300)")));
        QVERIFY(
            m_side->exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('epg_spans_top_id', '5')")));
        // Closes the database so that the open below runs its upkeep on the changed file; m_side
        // stays connected meanwhile. With the tables gone, isCurrent has to answer false.
        m_db.reset();
        QVERIFY(!storage::guide_on_air::isCurrent(m_side->db()));

        m_db.reset(new PlaylistDb);
        QVERIFY(m_db->open(1, QStringLiteral("guide")));
        QCOMPARE(m_db->dbPath(), path);
        // The tables change without a new schema version, so the version cannot be used to tell
        // whether a file has the slots.
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT MAX(version) FROM schema_version")).toInt(), 9);
        QCOMPARE(m_side
                     ->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = "
                                             "'epg_channel_spans'"))
                     .toInt(),
                 0);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'epg_spans_top_id'"))
                     .toInt(),
                 0);
        // Nothing here called rebuild, so the slots can only come from open().
        QVERIFY(storage::guide_on_air::isCurrent(m_side->db()));
        QVERIFY(storage::guide_on_air::currentProgrammes(m_side->db(), 200).has_value());
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM epg_on_air_exact")).toInt(),
                 1); // a's open end
        const auto all = m_db->currentProgrammesForAllChannels(200);
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.value(QStringLiteral("a")).title, QStringLiteral("A2"));
        QCOMPARE(all.value(QStringLiteral("b")).title, QStringLiteral("B short"));
        // Past its last stop, channel a still has its programme without one.
        const auto late = m_db->currentProgrammesForAllChannels(100000);
        // Both programmes of b are over by 400, so only channel a is left.
        QCOMPARE(late.size(), 1);
        QCOMPARE(late.value(QStringLiteral("a")).startUtc, 300);
        QVERIFY(!late.value(QStringLiteral("a")).stopUtc.has_value());
    }

    // A read keeps the rows it answered with; a later guide (new ids), an
    // emptied guide and rows written without the slots never get them back.
    void keptRowsFollowTheGuide()
    {
        // The rows from init() have no slots yet; with them built, the reads below start from the
        // prepared tables.
        QVERIFY(storage::guide_on_air::rebuild(m_side->db()));
        QCOMPARE(m_db->currentProgrammesForAllChannels(150).value(QStringLiteral("b")).title,
                 QStringLiteral("B short"));
        // The same question again, now that the first read may have kept its rows: the answer must
        // not change.
        QCOMPARE(m_db->currentProgrammesForAllChannels(150).value(QStringLiteral("b")).title,
                 QStringLiteral("B short"));
        // Replaces the guide in one step. Channel b keeps its old times, so the title is what
        // reveals a row kept from the old guide.
        QVERIFY(m_side->db().transaction());
        QVERIFY(m_side->exec(QStringLiteral("DELETE FROM epg_programmes")));
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES "
                           "('b', 100, 400, 'B new long'), ('b', 150, 250, 'B new short')")));
        QVERIFY(storage::guide_on_air::rebuild(m_side->db()));
        QVERIFY(m_side->db().commit());
        QCOMPARE(m_db->currentProgrammesForAllChannels(150).value(QStringLiteral("b")).title,
                 QStringLiteral("B new short"));
        // A1 was on air at 150 in the old guide, so a kept row would bring channel a back here.
        QVERIFY(!m_db->currentProgrammesForAllChannels(150).contains(QStringLiteral("a")));

        // This time the slots are not rebuilt, so they still describe programmes that are gone;
        // the read has to notice that and return nothing.
        QVERIFY(m_side->exec(QStringLiteral("DELETE FROM epg_programmes")));
        QVERIFY(m_db->currentProgrammesForAllChannels(150).isEmpty());
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, "
                                            "title) VALUES ('c', 100, 400, 'C')")));
        const auto unslotted = m_db->currentProgrammesForAllChannels(150);
        QCOMPARE(unslotted.size(), 1);
        QCOMPARE(unslotted.value(QStringLiteral("c")).title, QStringLiteral("C"));
    }

    void countsAndMeta()
    {
        // Three programmes of channel a and two of channel b.
        QCOMPARE(m_db->epgProgrammeCount(), 5);
        QCOMPARE(m_db->epgDistinctChannelCount(), 2);
        auto meta = m_db->epgMeta();
        // A new database has no guide status stored, which reads as "none" with a time of 0.
        QCOMPARE(meta.status, QStringLiteral("none"));
        QCOMPARE(meta.lastUpdatedAt, 0);
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_status"), QStringLiteral("ok")));
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_last_updated_at"), QStringLiteral("1700000000")));
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_content_hash"), QStringLiteral("abc")));
        meta = m_db->epgMeta();
        QCOMPARE(meta.status, QStringLiteral("ok"));
        QCOMPARE(meta.lastUpdatedAt, 1700000000);
        QCOMPARE(meta.contentHash, QStringLiteral("abc"));
        // Text that is not a number reads as 0, and the earlier 1700000000 does not linger.
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_last_updated_at"), QStringLiteral("soon")));
        QCOMPARE(m_db->epgMeta().lastUpdatedAt, 0);

        // On a database that was not opened, the reads give their empty defaults while clearing
        // reports failure.
        PlaylistDb closed;
        QCOMPARE(closed.epgMeta().status, QStringLiteral("none"));
        QCOMPARE(closed.epgProgrammeCount(), 0);
        QVERIFY(closed.currentProgrammesForAllChannels(200).isEmpty());
        QVERIFY(!closed.clearAllContent(true));
    }

    void clearAllContent_data()
    {
        QTest::addColumn<bool>("includeEpg");
        QTest::newRow("content only") << false;
        QTest::newRow("with guide") << true;
    }

    void clearAllContent()
    {
        QFETCH(bool, includeEpg);
        // One row in each table that matters: streams and categories must go, while the favourite
        // and the watch progress belong to the user and must stay, even though live stream 1 is
        // removed.
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (1, 'x')")));
        QVERIFY(m_side->exec(
            QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (1, 'live', 'c')")));
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO favorites (type, xtream_id) VALUES ('live', 1)")));
        QVERIFY(
            m_side->exec(QStringLiteral("INSERT INTO watch_progress (type, xtream_id) VALUES ('movie', 1)")));
        // A time other than 0, so that the reset to 0 checked below is a visible change.
        QVERIFY(m_db->markFullSync(123));
        QVERIFY(m_db->setMetaValue(QStringLiteral("epg_status"), QStringLiteral("ok")));
        QVERIFY(m_db->setMetaValue(QStringLiteral("name"), QStringLiteral("kept")));

        QVERIFY(m_db->clearAllContent(includeEpg));
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 0);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 0);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM favorites")).toInt(), 1);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM watch_progress")).toInt(), 1);
        // The guide goes only when asked for; otherwise the five programmes from init() remain.
        QCOMPARE(m_db->epgProgrammeCount(), includeEpg ? 0 : 5);
        // The keys stay with NULL values.
        QCOMPARE(m_side
                     ->scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM meta WHERE key = 'last_full_sync_at' AND value IS NULL"))
                     .toInt(),
                 1);
        QCOMPARE(m_db->lastFullSyncAt(), 0);
        // The guide's status follows its programmes: cleared with them, or left at "ok" when they
        // stay.
        QCOMPARE(m_db->epgMeta().status, includeEpg ? QStringLiteral("none") : QStringLiteral("ok"));
        QCOMPARE(m_db->getMetaValue(QStringLiteral("name")), QStringLiteral("kept"));
    }

    void failureInTheMiddleRollsBack()
    {
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO live_streams (stream_id, name) VALUES (1, 'x')")));
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO vod_streams (stream_id, name) VALUES (1, 'y')")));
        // SQLite runs the trigger below once per deleted row, so without a row in series it would
        // not fire and the clear would succeed.
        QVERIFY(m_side->exec(QStringLiteral("INSERT INTO series (series_id, name) VALUES (1, 'z')")));
        QVERIFY(m_side->exec(QStringLiteral("CREATE TRIGGER keep_series BEFORE DELETE ON series "
                                            "BEGIN SELECT RAISE(ABORT, 'kept'); END")));
        QVERIFY(m_db->markFullSync(456));
        // Has to exist before the call whose message it is to catch.
        testsupport::LogCapture log;
        QVERIFY(!m_db->clearAllContent(true));
        QVERIFY(log.contains(QStringLiteral("clear failed table=\"series\" error=")));
        // The streams, the programmes and the sync time are as they were, so a failure at one
        // table leaves no other table cleared.
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM live_streams")).toInt(), 1);
        QCOMPARE(m_side->scalar(QStringLiteral("SELECT COUNT(*) FROM vod_streams")).toInt(), 1);
        QCOMPARE(m_db->epgProgrammeCount(), 5);
        QCOMPARE(m_db->lastFullSyncAt(), 456);
        // The connection is usable afterwards.
        QVERIFY(m_db->setMetaValue(QStringLiteral("x"), QStringLiteral("y")));
    }

private:
    // Members are destroyed in reverse order, so the home is the last to go, after both
    // connections.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;
    std::unique_ptr<SideConnection> m_side;
};

QTEST_GUILESS_MAIN(GuideReadsTest)
#include "tst_guidereads.moc"
