/*
 * Checks how raw JSON answers turn into account, category, live stream and guide records, and
 * which warnings that leaves behind. The body is decoded by ResponseNormalizer, narrowed to an
 * object or a list of objects, and handed to a mapper. One ParseContext passes through all three
 * steps and gathers the warnings, so the tests compare them as an ordered list of code@path texts
 * after the record values. Some tests read stored fixtures; the table-driven ones build small
 * bodies inline to isolate a single rule.
 */
#include "xtreamcodes/parse/ParseError.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/records/CategoryMapper.h"
#include "xtreamcodes/records/EpgMapper.h"
#include "xtreamcodes/records/GeneralInformationMapper.h"
#include "xtreamcodes/records/LiveStreamMapper.h"

#include "support/ParseWarnings.h"
#include "support/TestData.h"

#include <QRegularExpression>
#include <QTest>

using namespace xtreamcodes;
using testsupport::codesAndPaths;

namespace {

// Start of every warning path. The steps below it append to it, giving for example
// "$.user_info.auth" or "$[2].custom_sid", so the expected texts in the tests depend on this
// value.
const QString kRoot = QStringLiteral("$");

QByteArray fixture(const char *name)
{
    return testsupport::testData("xtreamcodes", name);
}

// The client's parse of a one-record answer.
GeneralInformation accountFrom(const QByteArray &body, ParseContext &context)
{
    // Decoding and narrowing report into the same context as the mapper, so their warnings come
    // first. A body that fails either step still reaches the mapper as an object without fields,
    // which is why the missing blocks are reported as well.
    const QJsonValue root = ResponseNormalizer::decodeJsonBody(body, context, kRoot);
    return GeneralInformationMapper::fromMap(ResponseNormalizer::expectObject(root, context, kRoot), context,
                                             kRoot);
}

// Builds the expected instant with an explicit UTC spec, so the result does not depend on the time
// zone of the machine running the tests.
QDateTime utcSecs(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
}

} // namespace

// QTest runs the private slots as tests, in order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. Each run makes its own
// ParseContext, so no warning carries over from one test to the next.
class TestCatalogRecords : public QObject
{
    Q_OBJECT

private slots:
    void accountFixture()
    {
        ParseContext context;
        const GeneralInformation info = accountFrom(fixture("account_info.json"), context);
        const UserInfo &u = info.userInfo;
        QCOMPARE(u.username, QStringLiteral("demo_user"));
        QCOMPARE(u.password, QStringLiteral("pa55word"));
        QCOMPARE(u.message, QStringLiteral("Welcome to our service"));
        QCOMPARE(u.auth, true);
        QCOMPARE(u.status, QStringLiteral("Active"));
        // 1767225600 is 2026-01-01 00:00 UTC; created_at below, 1609459200, is 2021-01-01 00:00
        // UTC.
        QCOMPARE(u.expDate, utcSecs(1767225600));
        QCOMPARE(u.isTrial, false);
        QCOMPARE(u.activeCons, 0);
        QCOMPARE(u.createdAt, utcSecs(1609459200));
        QCOMPARE(u.maxConnections, 2);
        // The outer parentheses are needed because the preprocessor splits macro arguments at
        // commas inside braces. Lists of one item get by without them.
        QCOMPARE(u.allowedOutputFormats, (QList<QString>{"m3u8", "ts", "rtmp"}));

        const ServerInfo &s = info.serverInfo;
        QCOMPARE(s.xui, true);
        QCOMPARE(s.version, QStringLiteral("1.5.12"));
        QCOMPARE(s.revision, 2);
        QCOMPARE(s.url, QStringLiteral("line.example.net"));
        QCOMPARE(s.port, 8080);
        // An absent HTTPS port stays empty and adds no warning, as the complete warning list at
        // the end of the test shows.
        QVERIFY(!s.httpsPort);
        QCOMPARE(s.serverProtocol, QStringLiteral("http"));
        QCOMPARE(s.rtmpPort, 8880);
        // 1705314600 is 10:30 UTC on 2024-01-15, the same instant as the local time text checked
        // next.
        QCOMPARE(s.timestampNow, utcSecs(1705314600));
        // The provider's local time is read as UTC; the zone stays a separate text.
        QCOMPARE(s.timeNow, QDateTime(QDate(2024, 1, 15), QTime(10, 30), Qt::UTC));
        QCOMPARE(s.timezone, QStringLiteral("Europe/London"));

        // Truncation is reported but does not discard the number: revision still arrives as 2
        // above.
        QCOMPARE(codesAndPaths(context), QStringList{"int_truncated@$.server_info.revision"});
    }

    void authForms_data()
    {
        // The auth column is pasted into the body as raw JSON, so a text value must carry its own
        // quotes: 1 is a number, "\"1\"" a text.
        QTest::addColumn<QByteArray>("auth");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("number 1") << QByteArray("1") << QVariant(true) << QStringList{};
        QTest::newRow("text 1") << QByteArray("\"1\"") << QVariant(true) << QStringList{};
        QTest::newRow("true") << QByteArray("true") << QVariant(true) << QStringList{};
        QTest::newRow("text true") << QByteArray("\"true\"") << QVariant(true) << QStringList{};
        QTest::newRow("number 0") << QByteArray("0") << QVariant(false) << QStringList{};
        QTest::newRow("text 0") << QByteArray("\"0\"") << QVariant(false) << QStringList{};
        QTest::newRow("false") << QByteArray("false") << QVariant(false) << QStringList{};
        // A JSON null means no value and is silent. The text "null" in the next row is a value
        // that cannot be read as a bool, so it also ends up empty but with a warning.
        QTest::newRow("null") << QByteArray("null") << QVariant() << QStringList{};
        QTest::newRow("text null") << QByteArray("\"null\"") << QVariant()
                                   << QStringList{"invalid_bool@$.user_info.auth"};
    }
    void authForms()
    {
        QFETCH(QByteArray, auth);
        QFETCH(QVariant, expected);
        QFETCH(QStringList, warnings);
        ParseContext context;
        const GeneralInformation info =
            accountFrom(R"({"user_info":{"auth":)" + auth + R"(},"server_info":{}})", context);
        // An absent auth becomes an invalid QVariant, which differs from QVariant(false). That
        // keeps "not given" apart from "refused" in the comparison.
        QCOMPARE(info.userInfo.auth ? QVariant(*info.userInfo.auth) : QVariant(), expected);
        QCOMPARE(codesAndPaths(context), warnings);
    }

    void accountShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("warnings");
        // One bad body gives three warnings: the decode failure at the root, then one for each
        // block the mapper fails to find.
        QTest::newRow("no JSON") << QByteArray("<html>Bad Gateway</html>")
                                 << QStringList{"invalid_json@$", "missing_object_field@$.user_info",
                                                "missing_object_field@$.server_info"};
        QTest::newRow("user info only") << QByteArray(R"({"user_info":{"username":"a"}})")
                                        << QStringList{"missing_object_field@$.server_info"};
        // Both blocks are fetched before any field is read, so the missing server_info comes ahead
        // of the bad number inside user_info.
        QTest::newRow("blocks before fields")
            << QByteArray(R"({"user_info":{"max_connections":"many"}})")
            << QStringList{"missing_object_field@$.server_info", "invalid_int@$.user_info.max_connections"};
        // A block that is present with the wrong type is reported as invalid_map only, not as
        // missing too. The empty server_info object draws no warning.
        QTest::newRow("block not an object")
            << QByteArray(R"({"user_info":[],"server_info":{}})") << QStringList{"invalid_map@$.user_info"};
        QTest::newRow("array answer") << QByteArray("[]")
                                      << QStringList{"invalid_map@$", "missing_object_field@$.user_info",
                                                     "missing_object_field@$.server_info"};
        QTest::newRow("no expiry") << QByteArray(R"({"user_info":{"exp_date":null},"server_info":{}})")
                                   << QStringList{};
    }
    void accountShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, warnings);
        ParseContext context;
        // Only the HTML body makes the decoder log a message. The expectation is set just for that
        // row, since QTest fails a test whose ignored message never arrives.
        if (body.startsWith('<'))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^json decode failed"));
        const GeneralInformation info = accountFrom(body, context);
        QCOMPARE(codesAndPaths(context), warnings);
        // No row supplies a usable expiry or port, so both must stay empty whatever shape the body
        // has.
        QVERIFY(!info.userInfo.expDate);
        QVERIFY(!info.serverInfo.port);
    }

    void oneFormatTextIsAOneItemList()
    {
        ParseContext context;
        const GeneralInformation info = accountFrom(
            R"({"user_info":{"allowed_output_formats":"ts"},"server_info":{"https_port":" 443 "}})", context);
        // A lone text where a list is expected becomes a list of one. The port text " 443 " is
        // read as 443 despite its spaces, and neither conversion leaves a warning.
        QCOMPARE(info.userInfo.allowedOutputFormats, QList<QString>{"ts"});
        QCOMPARE(info.serverInfo.httpsPort, 443);
        QVERIFY(context.warnings.isEmpty());
    }

    void categoryFixture()
    {
        ParseContext context;
        const QJsonValue root =
            ResponseNormalizer::decodeJsonBody(fixture("live_categories.json"), context, kRoot);
        const QList<Category> list = CategoryMapper::fromList(
            ResponseNormalizer::expectObjectList(root, context, kRoot), context, kRoot);
        QCOMPARE(list.size(), 4);
        QCOMPARE(list[0].categoryId, 1);
        QCOMPARE(list[0].categoryName, QStringLiteral("UK | News"));
        QCOMPARE(list[0].parentId, 0);
        QCOMPARE(list[1].parentId, 0);
        // A record without any usable field still takes its place in the list, so the entry after
        // it keeps index 3.
        QVERIFY(!list[2].categoryId && !list[2].categoryName && !list[2].parentId);
        // The bytes c3 a9 are the UTF-8 form of é. The hex escape ends at the "m", which is not a
        // hex digit; a letter from a to f there would be swallowed by it.
        QCOMPARE(list[3].categoryName, QString::fromUtf8("FR | Cin\xc3\xa9ma"));
        QVERIFY(context.warnings.isEmpty());
    }

    void liveFixture()
    {
        ParseContext context;
        const QJsonValue root =
            ResponseNormalizer::decodeJsonBody(fixture("live_streams.json"), context, kRoot);
        const QList<LiveStreamItem> items = LiveStreamMapper::fromList(
            ResponseNormalizer::expectObjectList(root, context, kRoot), context, kRoot);
        QCOMPARE(items.size(), 4);

        const LiveStreamItem &bbc = items[0];
        QCOMPARE(bbc.num, 1);
        QCOMPARE(bbc.name, QStringLiteral("BBC One HD"));
        QCOMPARE(bbc.streamType, QStringLiteral("live"));
        QCOMPARE(bbc.streamId, 1234);
        QCOMPARE(bbc.streamIcon, QStringLiteral("http://img.example.net/bbc1.png"));
        QCOMPARE(bbc.epgChannelId, QStringLiteral("bbc1.uk"));
        // This is 1700000000 in epoch seconds.
        QCOMPARE(bbc.added, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
        QVERIFY(!bbc.customSid); // empty text: nothing, silently
        QCOMPARE(bbc.tvArchive, 1);
        // An empty text remains an empty text in a text field, whereas the integer field customSid
        // above turns it into no value.
        QCOMPARE(bbc.directSource, QString());
        QCOMPARE(bbc.tvArchiveDuration, 7);
        QCOMPARE(bbc.categoryId, 1);
        QCOMPARE(bbc.categoryIds, QList<int>{1});

        QCOMPARE(items[1].num, 2);
        QVERIFY(!items[1].epgChannelId);
        QVERIFY(!items[1].customSid);
        QCOMPARE(items[1].categoryIds, (QList<int>{2, 5}));

        QCOMPARE(items[2].epgChannelId, QStringLiteral("null")); // the text "null" is a text
        // Empty here without a warning, while the same field of items[3] is empty because its
        // value could not be read, which the list at the end reports.
        QVERIFY(!items[2].added);
        QVERIFY(!items[2].customSid);
        QCOMPARE(items[2].tvArchiveDuration, 0);
        QCOMPARE(items[2].categoryIds, QList<int>{});

        QCOMPARE(items[3].streamType, QStringLiteral("radio_streams"));
        QCOMPARE(items[3].epgChannelId, QStringLiteral("42"));
        QVERIFY(!items[3].streamIcon);
        QVERIFY(!items[3].tvArchive);
        // category_id and category_ids are read independently: the unreadable single id leaves
        // categoryId empty, yet the list still delivers 3.
        QVERIFY(!items[3].categoryId);
        QCOMPARE(items[3].categoryIds, QList<int>{3});

        // Warnings follow the order of the records, and within a record the order in which the
        // mapper reads the fields. Reordering those reads changes this list.
        QCOMPARE(codesAndPaths(context),
                 (QStringList{"invalid_int@$[2].custom_sid", "int_truncated@$[2].tv_archive_duration",
                              "invalid_datetime@$[3].added", "invalid_int@$[3].custom_sid",
                              "invalid_int@$[3].category_id"}));
    }

    // Uses the same fixture as the lenient test, so the error must carry the path of the first
    // warning there, $[2].custom_sid.
    void liveFixtureStrictStopsAtFirstWarning()
    {
        ParseContext context;
        context.options.strict = 1;
        const QJsonValue root =
            ResponseNormalizer::decodeJsonBody(fixture("live_streams.json"), context, kRoot);
        // Decoding and narrowing stay outside the try block: they must pass in strict mode too,
        // and a ParseError from them would not be mistaken for the expected one.
        const QList<QJsonObject> objects = ResponseNormalizer::expectObjectList(root, context, kRoot);
        try {
            LiveStreamMapper::fromList(objects, context, kRoot);
            // Reached only if the mapper returns normally; without it the test would pass when
            // nothing is thrown.
            QFAIL("no ParseError");
        } catch (const ParseError &error) {
            QCOMPARE(error.warning().path, QStringLiteral("$[2].custom_sid"));
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Could not parse value as int."));
        }
        // In strict mode the problem is thrown instead of being recorded, so the list stays empty.
        QVERIFY(context.warnings.isEmpty());
    }

    void shortGuideFixture()
    {
        ParseContext context;
        const QJsonValue root = ResponseNormalizer::decodeJsonBody(fixture("short_epg.json"), context, kRoot);
        const ChannelEpg epg = EpgMapper::channelEpgFromMap(
            ResponseNormalizer::expectObject(root, context, kRoot), context, kRoot);
        // Must come before the dereferences below. A failed QVERIFY leaves the function, so an
        // empty epgListings is never followed through.
        QVERIFY(epg.epgListings);
        QCOMPARE(epg.epgListings->size(), 2);
        const EpgListing &first = epg.epgListings->at(0);
        QCOMPARE(first.id, 12345);
        QCOMPARE(first.epgId, 7);
        QCOMPARE(first.title, QStringLiteral("TmV3cyBhdCBUZW4=")); // kept as sent
        QCOMPARE(first.start, QDateTime(QDate(2024, 1, 15), QTime(10, 0), Qt::UTC));
        QCOMPARE(first.end, QDateTime(QDate(2024, 1, 15), QTime(11, 0), Qt::UTC));
        QCOMPARE(first.stop, first.end); // "stop" absent: taken from "end"
        QCOMPARE(first.startTimestamp, utcSecs(1705312800));
        // 1705316400 is 11:00 UTC on 2024-01-15, the same instant as first.end, and still the
        // cause of the alias conflict checked at the end.
        QCOMPARE(first.stopTimestamp, utcSecs(1705316400));

        const EpgListing &second = epg.epgListings->at(1);
        QCOMPARE(second.end, utcSecs(1705317000)); // "end" null: from "stop_timestamp"
        QCOMPARE(second.stop, utcSecs(1705317000));
        QCOMPARE(second.lang, QString());

        // Alias values are compared as texts, not as instants.
        QCOMPARE(codesAndPaths(context), QStringList{"alias_conflict@$.epg_listings[0].stop_timestamp"});
    }

    void guideTableFixture()
    {
        ParseContext context;
        const QJsonValue root = ResponseNormalizer::decodeJsonBody(fixture("epg_table.json"), context, kRoot);
        const ChannelEpgTable table = EpgMapper::channelEpgTableFromMap(
            ResponseNormalizer::expectObject(root, context, kRoot), context, kRoot);
        QCOMPARE(table.epgListings->size(), 1);
        const EpgTableListing &l = table.epgListings->at(0);
        QCOMPARE(l.end, utcSecs(1705323600)); // from "stop"
        QCOMPARE(l.nowPlaying, true);
        QCOMPARE(l.hasArchive, false);
        QVERIFY(context.warnings.isEmpty());
    }

    // `end` prefers "end" and reports differing aliases; `stop` prefers
    // "stop", reports nothing of its own choice and is read last.
    void listingEndAndStop_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QDateTime>("stop");
        QTest::addColumn<QStringList>("warnings");
        // Path of the single listing that the test wraps around each row's JSON.
        const QString lp = QStringLiteral("$.epg_listings[0]");
        // The two times lie 3600 seconds apart. Reading end picks 1700000000 and reports the
        // differing "stop"; reading stop picks 1700003600 and adds nothing.
        QTest::newRow("end and stop differ")
            << QByteArray(R"({"end":1700000000,"stop":1700003600})") << utcSecs(1700000000)
            << utcSecs(1700003600) << QStringList{"alias_conflict@" + lp + ".stop"};
        QTest::newRow("stop only") << QByteArray(R"({"stop":1700000000})") << utcSecs(1700000000)
                                   << utcSecs(1700000000) << QStringList{};
        // A null "end" counts as absent, so it neither wins nor conflicts, and the digits in the
        // text are read as epoch seconds.
        QTest::newRow("end null, stop_timestamp text")
            << QByteArray(R"({"end":null,"stop_timestamp":"1700000000"})") << utcSecs(1700000000)
            << utcSecs(1700000000) << QStringList{};
        // With no "stop" key, stop falls back to the text "soon" and fails as well, under its own
        // path. The bad title shows the order: title, then end, then stop.
        QTest::newRow("unreadable end")
            << QByteArray(R"({"end":"soon","title":[]})") << QDateTime() << QDateTime()
            << QStringList{"invalid_string@" + lp + ".title", "invalid_datetime@" + lp + ".end",
                           "invalid_datetime@" + lp + ".stop"};
        // The key is chosen by presence, not by whether it can be read: "later" is taken for stop
        // and fails, with no fallback to the good "end". Both aliases differ from "end", hence two
        // conflicts before the two read failures.
        QTest::newRow("stop unreadable, end kept")
            << QByteArray(R"({"end":"2024-01-15 11:00:00","stop":"later","stop_timestamp":"x"})")
            << QDateTime(QDate(2024, 1, 15), QTime(11, 0), Qt::UTC) << QDateTime()
            << QStringList{"alias_conflict@" + lp + ".stop", "alias_conflict@" + lp + ".stop_timestamp",
                           "invalid_datetime@" + lp + ".stop_timestamp", "invalid_datetime@" + lp + ".stop"};
    }
    void listingEndAndStop()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QDateTime, end);
        QFETCH(QDateTime, stop);
        QFETCH(QStringList, warnings);
        ParseContext context;
        const QJsonValue root =
            ResponseNormalizer::decodeJsonBody(R"({"epg_listings":[)" + listing + "]}", context, kRoot);
        const ChannelEpg epg = EpgMapper::channelEpgFromMap(
            ResponseNormalizer::expectObject(root, context, kRoot), context, kRoot);
        QCOMPARE(epg.epgListings->size(), 1);
        const EpgListing &l = epg.epgListings->first();
        // A missing time is turned into a default QDateTime, which is how the rows write "no
        // value".
        QCOMPARE(l.end.value_or(QDateTime()), end);
        QCOMPARE(l.stop.value_or(QDateTime()), stop);
        QCOMPARE(codesAndPaths(context), warnings);
    }

    void guideListingShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("no listings") << QByteArray("{}") << 0 << QStringList{};
        QTest::newRow("null listings") << QByteArray(R"({"epg_listings":null})") << 0 << QStringList{};
        // The values of the object are taken as the listings and its keys "a" and "b" are dropped,
        // which gives two entries and one warning.
        QTest::newRow("object of listings") << QByteArray(R"({"epg_listings":{"b":{"id":2},"a":{"id":1}}})")
                                            << 2 << QStringList{"map_values_list_normalized@$.epg_listings"};
        QTest::newRow("text listings")
            << QByteArray(R"({"epg_listings":"none"})") << 0 << QStringList{"invalid_list@$.epg_listings"};
    }
    void guideListingShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QFETCH(QStringList, warnings);
        // Both guide mappers must treat the listings alike. The context is created inside the
        // loop, otherwise the second pass would also see the warnings of the first.
        for (bool table : {false, true}) {
            ParseContext context;
            const QJsonValue root = ResponseNormalizer::decodeJsonBody(body, context, kRoot);
            const QJsonObject object = ResponseNormalizer::expectObject(root, context, kRoot);
            // The list is dereferenced unchecked, so both mappers have to supply one, if only an
            // empty one, even when the key is absent, null or a text. The size is copied out
            // before the temporary record is destroyed.
            const qsizetype size =
                table ? EpgMapper::channelEpgTableFromMap(object, context, kRoot).epgListings->size()
                      : EpgMapper::channelEpgFromMap(object, context, kRoot).epgListings->size();
            QCOMPARE(size, count);
            QCOMPARE(codesAndPaths(context), warnings);
        }
    }
};

// Supplies a main() with a QCoreApplication and no GUI. The moc output is included below because
// the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestCatalogRecords)
#include "tst_catalogrecords.moc"
