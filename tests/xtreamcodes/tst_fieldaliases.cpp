/*
 * Checks how JSON answers are turned into values plus a list of warnings, without any network.
 * Literal JSON goes through alias lookup, body decoding or the shape checks, and a ParseContext
 * collects what was wrong on the way. The tests then compare both the value and the warnings, the
 * latter as code@path strings in a fixed order, so a change in the order of checks shows up as a
 * failure. Some tests chain the steps, with decodeJsonBody feeding expectObjectList and that
 * feeding CategoryMapper, all sharing one context.
 */
#include "xtreamcodes/parse/FieldAliases.h"
#include "xtreamcodes/parse/ParseError.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/records/CategoryMapper.h"
#include "xtreamcodes/records/EpgMapper.h"

#include "support/ParseWarnings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace xtreamcodes;
using testsupport::codesAndPaths;

namespace {

// Text that is malformed or not an object gives an empty object without any complaint, so a typo
// in a row's JSON shows up as absent fields.
QJsonObject obj(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Expected paths grow from this prefix: a field adds ".info", a list element adds "[1]".
const QString kRoot = QStringLiteral("$");

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name and runs the latter once
// per row. Each run builds its own ParseContext, so warnings cannot leak from one row into the
// next.
class TestFieldAliases : public QObject
{
    Q_OBJECT

private slots:
    // The rows use the aliases end, stop and stop_timestamp. The first one with a non-null value
    // wins, and a later one is reported when its value differs from the winner's.
    void resolve_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QVariant>("chosen"); // invalid: JSON null
        QTest::addColumn<QStringList>("conflicts");
        QTest::newRow("differing numbers") << QByteArray(R"({"end":100,"stop":200})") << QVariant(100.0)
                                           << QStringList{"alias_conflict@$.l.stop"};
        // A null counts as absent: the lookup moves on to stop, and the skipped null is no
        // conflict.
        QTest::newRow("null first alias")
            << QByteArray(R"({"end":null,"stop":5})") << QVariant(5.0) << QStringList{};
        // Values are compared by their text, so 100 and "100" agree and raise nothing.
        QTest::newRow("number equals its text")
            << QByteArray(R"({"end":100,"stop_timestamp":"100"})") << QVariant(100.0) << QStringList{};
        QTest::newRow("true equals its text")
            << QByteArray(R"({"end":true,"stop":"true"})") << QVariant(true) << QStringList{};
        // The texts "1" and "true" differ, so this is a conflict even though both could stand for
        // a set flag.
        QTest::newRow("one is not true") << QByteArray(R"({"end":1,"stop":true})") << QVariant(1.0)
                                         << QStringList{"alias_conflict@$.l.stop"};
        // Read as UTC, 1705312800 is 2024-01-15 10:00:00, the same instant as the other value. No
        // date is parsed at this stage, so the differing texts still conflict.
        QTest::newRow("instants compared as text")
            << QByteArray(R"({"end":"2024-01-15 10:00:00","stop_timestamp":"1705312800"})")
            << QVariant(QStringLiteral("2024-01-15 10:00:00"))
            << QStringList{"alias_conflict@$.l.stop_timestamp"};
        // Each losing alias gets its own warning, in alias order; the order in the JSON text,
        // reversed here, plays no part.
        QTest::newRow("every other alias reported")
            << QByteArray(R"({"stop_timestamp":3,"stop":2,"end":1})") << QVariant(1.0)
            << QStringList{"alias_conflict@$.l.stop", "alias_conflict@$.l.stop_timestamp"};
        QTest::newRow("none present") << QByteArray(R"({"x":1})") << QVariant() << QStringList{};
    }
    void resolve()
    {
        QFETCH(QByteArray, object);
        QFETCH(QVariant, chosen);
        QFETCH(QStringList, conflicts);
        ParseContext context;
        const QJsonValue value =
            FieldAliases::resolve(obj(object), FieldAliases::endAliases(), context, QStringLiteral("$.l"));
        // Comparing as text makes the numeric type irrelevant: 100 reads "100" whether the variant
        // holds an integer or a double.
        if (chosen.isValid()) {
            QCOMPARE(value.toVariant().toString(), chosen.toString());
        } else {
            // The result must be JSON null and not undefined, for which isNull() is false.
            QVERIFY(value.isNull());
        }
        QCOMPARE(codesAndPaths(context), conflicts);
    }

    void conflictMessageNamesTheChosenAlias()
    {
        ParseContext context;
        FieldAliases::resolve(obj(R"({"end":100,"stop":200})"), FieldAliases::endAliases(), context,
                              QStringLiteral("$"));
        // A failed QCOMPARE leaves the function, so first() below is reached only when there is an
        // element.
        QCOMPARE(context.warnings.size(), 1);
        QCOMPARE(context.warnings.first().message,
                 QStringLiteral("Conflicting alias values detected. \"end\" was chosen."));
        // The message names the winning alias, while the path and value describe the losing one.
        QCOMPARE(context.warnings.first().value.toInt(), 200);

        ParseContext release;
        // The two names differ in case alone and still count as separate aliases.
        FieldAliases::resolve(obj(R"({"releasedate":"2019-05-02","releaseDate":"2019-05-01"})"),
                              FieldAliases::releaseDateAliases(), release, QStringLiteral("$.info"));
        QCOMPARE(release.warnings.first().message,
                 QStringLiteral("Conflicting alias values detected. \"releaseDate\" was chosen."));
        QCOMPARE(release.warnings.first().path, QStringLiteral("$.info.releasedate"));
    }

    // The end time's aliases are resolved before the id is read, so the conflict is listed first.
    // The unreadable id costs a warning, not the listing, which is still kept.
    void aliasConflictsComeBeforeTheListingsFieldWarnings()
    {
        ParseContext context;
        const ChannelEpg epg = EpgMapper::channelEpgFromMap(
            obj(R"({"epg_listings":[{"id":"x","end":100,"stop":200}]})"), context, kRoot);
        QCOMPARE(codesAndPaths(context),
                 (QStringList{"alias_conflict@$.epg_listings[0].stop", "invalid_int@$.epg_listings[0].id"}));
        QCOMPARE(epg.epgListings->size(), 1);
    }

    void decodeJsonBody_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("kind"); // object, array, undefined
        QTest::newRow("object") << QByteArray(R"({"a":1})") << true << "object";
        QTest::newRow("array") << QByteArray("[1,2]") << true << "array";
        QTest::newRow("empty body") << QByteArray() << false << "undefined";
        QTest::newRow("truncated") << QByteArray(R"([{"a":1},{"b")") << false << "undefined";
        QTest::newRow("html error page")
            << QByteArray("<html><body>502 Bad Gateway</body></html>") << false << "undefined";
        // JSON permits a bare scalar as a whole document, but a body must hold an object or an
        // array here.
        QTest::newRow("top-level scalar") << QByteArray("42") << false << "undefined";
        QTest::newRow("top-level text") << QByteArray("\"ok\"") << false << "undefined";
    }
    void decodeJsonBody()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        QFETCH(QString, kind);
        ParseContext context;
        // The expectation has to be set before the call that logs. It also works as a check, since
        // Qt Test fails the run if the announced message never arrives.
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(R"(^json decode failed path="\$" error=".+"$)"));
        const QJsonValue value = ResponseNormalizer::decodeJsonBody(body, context, kRoot);
        QCOMPARE(value.isObject(), kind == u"object");
        QCOMPARE(value.isArray(), kind == u"array");
        QCOMPARE(value.isUndefined(), kind == u"undefined");
        QCOMPARE(context.hasWarning(u"invalid_json"), !valid);
        if (!valid) {
            QCOMPARE(context.warnings.size(), 1);
            const ParseWarning &w = context.warnings.first();
            QCOMPARE(w.path, kRoot);
            QCOMPARE(w.value, QVariant(QString::fromUtf8(body)));
            QVERIFY(w.message.startsWith(QStringLiteral("Failed to decode JSON body: ")));
            // Something must follow the prefix, so the message carries the decoder's own reason.
            QVERIFY(w.message.size() > QStringLiteral("Failed to decode JSON body: ").size());
            // The shape checks add no second warning after a failed decode.
            QVERIFY(ResponseNormalizer::expectObject(value, context, kRoot).isEmpty());
            QVERIFY(ResponseNormalizer::expectObjectList(value, context, kRoot).isEmpty());
            QCOMPARE(context.warnings.size(), 1);
        }
    }

    // In strict mode the failure leaves as a ParseError and nothing is added to the warnings; the
    // log line is still written, before the throw.
    void strictDecodeLogsThenThrows()
    {
        ParseContext context;
        context.options.strict = 1;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(^json decode failed path="\$")"));
        QVERIFY_THROWS_EXCEPTION(ParseError, ResponseNormalizer::decodeJsonBody("<html>", context, kRoot));
        QCOMPARE(context.warnings.size(), 0);
    }

    void shapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("categories");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("empty array") << QByteArray("[]") << 0 << QStringList{};
        QTest::newRow("lone category") << QByteArray(R"({"category_id":"5","category_name":"News"})") << 1
                                       << QStringList{"single_object_list_normalized@$"};
        // An empty object is wrapped like any lone object, giving one category without fields and
        // not an empty list.
        QTest::newRow("empty object")
            << QByteArray("{}") << 1 << QStringList{"single_object_list_normalized@$"};
        // An object whose values are objects is read as a list of those values. QJsonObject sorts
        // its keys as text, so "12" comes before "7" and the bad id is found at index 0.
        QTest::newRow("keyed by id") << QByteArray(R"({"7":{"category_id":7},"12":{"category_id":"x"}})") << 2
                                     << QStringList{"map_values_list_normalized@$",
                                                    "invalid_int@$[0].category_id"};
        // The 5 is reported at its source index 1, and the null is dropped without a warning. The
        // bad category, fourth in the source, is then second in the filtered list, so it too is
        // reported at index 1.
        QTest::newRow("dropped element shifts indexes")
            << QByteArray(R"([{"category_id":1}, 5, null, {"category_id":"bad"}])") << 2
            << QStringList{"invalid_map@$[1]", "invalid_int@$[1].category_id"};
    }
    void shapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, categories);
        QFETCH(QStringList, warnings);
        ParseContext context;
        const QJsonValue root = ResponseNormalizer::decodeJsonBody(body, context, kRoot);
        // Shape warnings come before field warnings because the list is normalized completely
        // before the mapper reads it.
        const QList<Category> list = CategoryMapper::fromList(
            ResponseNormalizer::expectObjectList(root, context, kRoot), context, kRoot);
        QCOMPARE(list.size(), categories);
        QCOMPARE(codesAndPaths(context), warnings);
    }

    // There is no unwrapping in this direction: an array yields an empty object and a warning.
    void arrayForAnObjectEndpoint()
    {
        ParseContext context;
        const QJsonObject o =
            ResponseNormalizer::expectObject(QJsonDocument::fromJson("[1]").array(), context, kRoot);
        QVERIFY(o.isEmpty());
        QCOMPARE(codesAndPaths(context), QStringList{"invalid_map@$"});
    }

    // Absent and null are treated alike as missing, while a value of another type is invalid. An
    // empty array belongs to the second group and does not pass for an empty object.
    void readObjectField_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("object") << QByteArray(R"({"info":{"a":1}})") << true << QStringList{};
        QTest::newRow("absent") << QByteArray(R"({})") << false << QStringList{"missing_object_field@$.info"};
        QTest::newRow("null") << QByteArray(R"({"info":null})") << false
                              << QStringList{"missing_object_field@$.info"};
        QTest::newRow("number") << QByteArray(R"({"info":5})") << false << QStringList{"invalid_map@$.info"};
        QTest::newRow("empty array") << QByteArray(R"({"info":[]})") << false
                                     << QStringList{"invalid_map@$.info"};
    }
    void readObjectField()
    {
        QFETCH(QByteArray, object);
        QFETCH(bool, found);
        QFETCH(QStringList, warnings);
        ParseContext context;
        const QJsonObject o =
            ResponseNormalizer::readObjectField(obj(object), QStringLiteral("info"), context, kRoot);
        // Success is judged by the object having members, so a row that expects one to be found
        // needs a non-empty object.
        QCOMPARE(!o.isEmpty(), found);
        QCOMPARE(codesAndPaths(context), warnings);
        if (!context.warnings.isEmpty() && context.warnings.first().code == u"missing_object_field") {
            QCOMPARE(context.warnings.first().message, QStringLiteral("Expected object field is missing."));
            // With nothing there to quote, the warning's value stays an invalid QVariant.
            QVERIFY(!context.warnings.first().value.isValid());
        }
    }

    // Unlike an object field, a list field may be absent or null without a warning. A lone object
    // becomes a list of one, as at the top level, but a scalar does not.
    void readObjectListField_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("absent is silent") << QByteArray(R"({})") << 0 << QStringList{};
        QTest::newRow("null is silent") << QByteArray(R"({"l":null})") << 0 << QStringList{};
        QTest::newRow("one object") << QByteArray(R"({"l":{"a":1}})") << 1
                                    << QStringList{"single_object_list_normalized@$.l"};
        QTest::newRow("text") << QByteArray(R"({"l":"x"})") << 0 << QStringList{"invalid_list@$.l"};
    }
    void readObjectListField()
    {
        QFETCH(QByteArray, object);
        QFETCH(int, count);
        QFETCH(QStringList, warnings);
        ParseContext context;
        QCOMPARE(
            ResponseNormalizer::readObjectListField(obj(object), QStringLiteral("l"), context, kRoot).size(),
            count);
        QCOMPARE(codesAndPaths(context), warnings);
    }
};

// The moc include below is needed because a Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestFieldAliases)
#include "tst_fieldaliases.moc"
