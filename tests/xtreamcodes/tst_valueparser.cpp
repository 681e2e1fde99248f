/*
 * Checks the lenient reading of JSON values into ints, doubles, bools, texts, UTC times, lists and
 * objects, where odd input yields a best effort or nothing plus a warning. A table row holds the
 * input as JSON text; jv turns it into a value, a ValueParser call converts it, and the result is
 * compared together with the warnings gathered in a ParseContext. Absent, null and blank values
 * are silent, while a value of the wrong kind is reported with its code, message and path. The
 * last tests set the strict option, under which the first warning is thrown as a ParseError and
 * not recorded.
 */
#include "xtreamcodes/parse/ParseError.h"
#include "xtreamcodes/parse/ValueParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>
#include <limits>

using namespace xtreamcodes;

namespace {

// The path handed to the parser as the place of the value. Warnings about a list element append
// its index, as in "$.x[3]".
const QString kPath = QStringLiteral("$.x");

// A JSON value written as JSON text; "undefined" and "inf" stand for values
// that JSON text cannot carry.
QJsonValue jv(const QByteArray &json)
{
    // Undefined is what QJsonObject returns for a key it does not have, so this stands for an
    // absent member.
    if (json == "undefined")
        return QJsonValue(QJsonValue::Undefined);
    if (json == "inf")
        return QJsonValue(std::numeric_limits<double>::infinity());
    // A JSON document holds an array or an object at its top level, so a bare 42 is parsed as
    // "[42]" and then taken out again.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + json + "]");
    // Stops the whole run, so that a typing mistake in a table cannot pass for a value the parser
    // rejected.
    if (!doc.isArray())
        qFatal("bad test JSON: %s", json.constData());
    return doc.array().at(0);
}

// Writes milliseconds and the zone mark, so comparing the texts also shows a lost fraction or a
// time that is not in UTC.
QString iso(const QDateTime &dt)
{
    return dt.toString(Qt::ISODateWithMs);
}

// An empty optional becomes an invalid QVariant. That keeps "nothing" apart from 0, false and an
// empty text, which all give valid ones.
template <typename T> QVariant toVariant(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// The rows must stream their cells in this order and with exactly these types. That is why the
// tables write QByteArray(...) and QVariant(...) around their cells: Qt Test stores a bare literal
// as a QString, which would not fit the first two columns.
void addCoercionColumns()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QVariant>("expected"); // invalid: nothing
    QTest::addColumn<QString>("code");      // empty: no warning
    QTest::addColumn<QString>("message");
}

// One warning at most, with the code, message and path the table names.
void checkWarnings(const ParseContext &context, const QString &code, const QString &message,
                   const QString &path = kPath)
{
    // A failing QCOMPARE returns from this helper and not from the test that called it, but the
    // failure is still recorded. Checking the size first also keeps first() from being called on
    // an empty list.
    if (code.isEmpty()) {
        QCOMPARE(context.warnings.size(), 0);
        return;
    }
    QCOMPARE(context.warnings.size(), 1);
    const ParseWarning &w = context.warnings.first();
    QCOMPARE(w.code, code);
    QCOMPARE(w.message, message);
    QCOMPARE(w.path, path);
}

// One row of a coercion table (addCoercionColumns) through `coerce`: the value
// it gives and the warning it raises.
template <typename Coerce> void checkCoercionRow(Coerce coerce)
{
    // QFETCH finds the cell of the current row by column name, so it works in a helper as well,
    // provided the names match addCoercionColumns.
    QFETCH(QByteArray, input);
    QFETCH(QVariant, expected);
    QFETCH(QString, code);
    QFETCH(QString, message);
    // A new context for each row, since warnings pile up in it and would otherwise count against
    // the next row.
    ParseContext context;
    // The conversion has to run before checkWarnings, because it is what fills the context.
    QCOMPARE(toVariant(coerce(jv(input), context)), expected);
    checkWarnings(context, code, message);
}

// Shared by the asInt table and the strict-mode test, which expects the same text from the
// exception.
const QString kIntMsg = QStringLiteral("Could not parse value as int.");

// The fixed message of each code whose message does not vary.
QString messageOf(const QString &code)
{
    // A code that is not listed gives an empty text, so a new code used in the list tests needs an
    // entry here. "int_truncated" is left out because its message differs between numbers and
    // texts.
    static const QHash<QString, QString> messages{
        {"invalid_int", "Could not parse value as int."},
        {"invalid_string", "Could not parse value as string."},
        {"invalid_map", "Expected an object/map value."},
        {"map_values_list_normalized", "Object values were normalized into a list of objects."},
        {"single_object_list_normalized", "Single object was normalized into a one-item list."},
        {"invalid_list", "Expected a list value."},
    };
    return messages.value(code);
}
// The usual message of "invalid_datetime"; an infinite number has the same code with another
// message.
const QString kDateMsg = QStringLiteral("Could not parse value as UTC DateTime.");

} // namespace

class TestValueParser : public QObject
{
    Q_OBJECT

private slots:
    void asInt_data()
    {
        addCoercionColumns();
        const QString trunc = QStringLiteral("int_truncated");
        // Blanks around a number in text are ignored without a warning.
        QTest::newRow("padded text") << QByteArray("\" 42 \"") << QVariant(42) << QString() << QString();
        QTest::newRow("signed text") << QByteArray("\"-12\"") << QVariant(-12) << QString() << QString();
        QTest::newRow("whole number") << QByteArray("42.0") << QVariant(42) << QString() << QString();
        QTest::newRow("fraction") << QByteArray("4.7") << QVariant(4) << trunc
                                  << QStringLiteral("Value had decimal component and was truncated to int.");
        // Truncation goes towards zero: -4.7 becomes -4, where rounding down would give -5. The
        // value is still returned, along with the warning.
        QTest::newRow("negative fraction")
            << QByteArray("-4.7") << QVariant(-4) << trunc
            << QStringLiteral("Value had decimal component and was truncated to int.");
        // The same code as for a JSON number, but the message tells that the fraction came from
        // text.
        QTest::newRow("fraction text")
            << QByteArray("\"4.7\"") << QVariant(4) << trunc
            << QStringLiteral("String number had decimal component and was truncated.");
        // Values outside the int range are clamped to its ends without a warning: 3e9 becomes
        // 2147483647. The same holds for digits in text, as the "long text saturates" row shows.
        QTest::newRow("saturates high")
            << QByteArray("3e9") << QVariant(2147483647) << QString() << QString();
        // The LL literal keeps the negation in 64 bits, and the cast makes the QVariant hold an
        // int like the parser's result.
        QTest::newRow("saturates low")
            << QByteArray("-3e9") << QVariant(int(-2147483648LL)) << QString() << QString();
        QTest::newRow("long text saturates")
            << QByteArray("\"99999999999\"") << QVariant(2147483647) << QString() << QString();
        // Empty and blank texts are treated like null and absent members: no value and no warning.
        QTest::newRow("empty text") << QByteArray("\"\"") << QVariant() << QString() << QString();
        QTest::newRow("blank text") << QByteArray("\"   \"") << QVariant() << QString() << QString();
        QTest::newRow("null") << QByteArray("null") << QVariant() << QString() << QString();
        QTest::newRow("absent") << QByteArray("undefined") << QVariant() << QString() << QString();
        // A bool is not taken as 0 or 1 but rejected, although asBool accepts the numbers 0 and 1
        // the other way round.
        QTest::newRow("bool") << QByteArray("true") << QVariant() << QStringLiteral("invalid_int") << kIntMsg;
        QTest::newRow("word") << QByteArray("\"abc\"") << QVariant() << QStringLiteral("invalid_int")
                              << kIntMsg;
        QTest::newRow("array") << QByteArray("[1]") << QVariant() << QStringLiteral("invalid_int") << kIntMsg;
        QTest::newRow("object") << QByteArray("{}") << QVariant() << QStringLiteral("invalid_int") << kIntMsg;
    }
    void asInt()
    {
        // kPath is a namespace constant, so the lambda needs no capture.
        checkCoercionRow(
            [](const QJsonValue &v, ParseContext &c) { return ValueParser::asInt(v, c, kPath); });
    }

    // The parser trims " 4.7 " to read it, but the warning has to carry the text with its blanks,
    // so that a log shows what the server really sent.
    void truncationWarningKeepsTheValueAsSent()
    {
        ParseContext context;
        ValueParser::asInt(jv("\" 4.7 \""), context, kPath);
        QCOMPARE(context.warnings.size(), 1);
        QCOMPARE(context.warnings.first().value, QVariant(QStringLiteral(" 4.7 ")));

        // A second context, so that first() below refers to the numeric call and not to the text
        // one above.
        ParseContext numeric;
        ValueParser::asInt(jv("4.7"), numeric, kPath);
        QCOMPARE(numeric.warnings.first().value.toDouble(), 4.7);
    }

    void asDouble_data()
    {
        addCoercionColumns();
        const QString msg = QStringLiteral("Could not parse value as double.");
        QTest::newRow("number") << QByteArray("7.25") << QVariant(7.25) << QString() << QString();
        QTest::newRow("padded text") << QByteArray("\" 8.5 \"") << QVariant(8.5) << QString() << QString();
        // Exponent notation is accepted in text: "1e2" reads as 100.
        QTest::newRow("exponent text") << QByteArray("\"1e2\"") << QVariant(100.0) << QString() << QString();
        QTest::newRow("empty text") << QByteArray("\"\"") << QVariant() << QString() << QString();
        QTest::newRow("word") << QByteArray("\"n/a\"") << QVariant() << QStringLiteral("invalid_double")
                              << msg;
        // As with asInt, a bool is not a number, so false gives nothing and not 0.0.
        QTest::newRow("bool") << QByteArray("false") << QVariant() << QStringLiteral("invalid_double") << msg;
        QTest::newRow("object") << QByteArray("{}") << QVariant() << QStringLiteral("invalid_double") << msg;
    }
    void asDouble()
    {
        checkCoercionRow(
            [](const QJsonValue &v, ParseContext &c) { return ValueParser::asDouble(v, c, kPath); });
    }

    // A closed set is accepted: true and false, 1 and 0, and the same as text in upper or lower
    // case with blanks around it. Other values are not judged by whether they look true.
    void asBool_data()
    {
        addCoercionColumns();
        const QString msg = QStringLiteral("Could not parse value as bool.");
        const QString code = QStringLiteral("invalid_bool");
        QTest::newRow("true") << QByteArray("true") << QVariant(true) << QString() << QString();
        QTest::newRow("one") << QByteArray("1") << QVariant(true) << QString() << QString();
        QTest::newRow("zero") << QByteArray("0") << QVariant(false) << QString() << QString();
        QTest::newRow("padded TRUE") << QByteArray("\" TRUE \"") << QVariant(true) << QString() << QString();
        QTest::newRow("text 1") << QByteArray("\"1\"") << QVariant(true) << QString() << QString();
        QTest::newRow("text 0") << QByteArray("\"0\"") << QVariant(false) << QString() << QString();
        QTest::newRow("text False") << QByteArray("\"False\"") << QVariant(false) << QString() << QString();
        QTest::newRow("empty text") << QByteArray("\" \"") << QVariant() << QString() << QString();
        // 2 is rejected and not read as "non-zero means true".
        QTest::newRow("two") << QByteArray("2") << QVariant() << code << msg;
        QTest::newRow("yes") << QByteArray("\"yes\"") << QVariant() << code << msg;
        QTest::newRow("array") << QByteArray("[]") << QVariant() << code << msg;
    }
    void asBool()
    {
        checkCoercionRow(
            [](const QJsonValue &v, ParseContext &c) { return ValueParser::asBool(v, c, kPath); });
    }

    void asString_data()
    {
        addCoercionColumns();
        const QString msg = QStringLiteral("Could not parse value as string.");
        // Unlike the number and bool readers, asString does not trim: the blanks belong to the
        // value.
        QTest::newRow("text keeps blanks")
            << QByteArray("\" a b \"") << QVariant(QStringLiteral(" a b ")) << QString() << QString();
        QTest::newRow("integer") << QByteArray("42") << QVariant(QStringLiteral("42")) << QString()
                                 << QString();
        // Whole numbers are written without a decimal part, so an id sent as 42.0 still matches
        // the text "42".
        QTest::newRow("whole double")
            << QByteArray("42.0") << QVariant(QStringLiteral("42")) << QString() << QString();
        QTest::newRow("negative") << QByteArray("-7") << QVariant(QStringLiteral("-7")) << QString()
                                  << QString();
        QTest::newRow("fraction") << QByteArray("2.5") << QVariant(QStringLiteral("2.5")) << QString()
                                  << QString();
        // Fractions are written with up to 17 significant digits, enough to read back the same
        // double. For 0.1 that exposes the stored value, 0.10000000000000001, while 2.5 is exact
        // and stays short.
        QTest::newRow("tenth") << QByteArray("0.1") << QVariant(QStringLiteral("0.10000000000000001"))
                               << QString() << QString();
        // The rows around 1e15 mark where the writing of whole numbers changes; the text must not
        // jump to exponent form on either side.
        QTest::newRow("just below 1e15")
            << QByteArray("999999999999999") << QVariant(QStringLiteral("999999999999999")) << QString()
            << QString();
        // 1e15 has 16 digits, which still fit into 17 significant ones, so it is written out in
        // full.
        QTest::newRow("1e15 takes g17")
            << QByteArray("1e15") << QVariant(QStringLiteral("1000000000000000")) << QString() << QString();
        // 1e20 would need 21 digits, more than 17, so here the exponent form does appear.
        QTest::newRow("1e20") << QByteArray("1e20") << QVariant(QStringLiteral("1e+20")) << QString()
                              << QString();
        // A bool is turned into its JSON word, whereas arrays and objects are refused with a
        // warning.
        QTest::newRow("true") << QByteArray("true") << QVariant(QStringLiteral("true")) << QString()
                              << QString();
        QTest::newRow("null") << QByteArray("null") << QVariant() << QString() << QString();
        QTest::newRow("array") << QByteArray("[\"a\"]") << QVariant() << QStringLiteral("invalid_string")
                               << msg;
        QTest::newRow("object") << QByteArray("{}") << QVariant() << QStringLiteral("invalid_string") << msg;
    }
    void asString()
    {
        checkCoercionRow(
            [](const QJsonValue &v, ParseContext &c) { return ValueParser::asString(v, c, kPath); });
    }

    // A precision of 15 digits or fewer would turn 1e15 into "1e+15". This guards the digit count
    // apart from the table, and checks that the text reads back as the same number.
    void oneE15IsNotTheShortForm()
    {
        ParseContext context;
        const QString text = *ValueParser::asString(jv("1e15"), context, kPath);
        QVERIFY(text != QStringLiteral("1e+15"));
        QCOMPARE(text.toDouble(), 1e15);
    }

    void asDateTimeUtc_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected"); // ISO with ms and Z; empty: nothing
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString bad = QStringLiteral("invalid_datetime");
        const QString at = QStringLiteral("2023-11-14T22:13:20.000Z");
        QTest::newRow("epoch number") << QByteArray("1700000000") << at << QString() << QString();
        QTest::newRow("epoch text") << QByteArray("\"1700000000\"") << at << QString() << QString();
        QTest::newRow("epoch text padded") << QByteArray("\" 1700000000 \"") << at << QString() << QString();
        QTest::newRow("epoch ms text") << QByteArray("\"1700000000000\"") << at << QString() << QString();
        QTest::newRow("epoch ms number") << QByteArray("1700000000000") << at << QString() << QString();
        // Numbers are told apart by size. 99999999999 is the largest whole number taken as seconds
        // and lands in the year 5138; one more, 1e11, is taken as milliseconds and lands in 1973.
        QTest::newRow("eleven nines are seconds")
            << QByteArray("99999999999") << QStringLiteral("5138-11-16T09:46:39.000Z") << QString()
            << QString();
        QTest::newRow("1e11 is milliseconds")
            << QByteArray("100000000000") << QStringLiteral("1973-03-03T09:46:40.000Z") << QString()
            << QString();
        // The sign does not count as a digit: ten digits after the minus are still seconds, before
        // 1970.
        QTest::newRow("negative epoch text")
            << QByteArray("\"-1700000000\"") << QStringLiteral("1916-02-18T01:46:40.000Z") << QString()
            << QString();
        // Text is judged by its number of digits, not by size. Ten digits pass as seconds and
        // thirteen as milliseconds, while the nine and twelve digits in this table are refused.
        // The same twelve digits sent as a number, in the next row, are read as milliseconds.
        QTest::newRow("12-digit text") << QByteArray("\"170000000000\"") << QString() << bad << kDateMsg;
        QTest::newRow("12-digit number")
            << QByteArray("170000000000") << iso(QDateTime::fromMSecsSinceEpoch(170000000000LL, Qt::UTC))
            << QString() << QString();
        QTest::newRow("9-digit text") << QByteArray("\"170000000\"") << QString() << bad << kDateMsg;
        // "2024011510" could be read as 15 January 2024, 10 o'clock, but ten digits count as epoch
        // seconds, which puts it in 2034.
        QTest::newRow("date and hour digits are epoch")
            << QByteArray("\"2024011510\"") << iso(QDateTime::fromSecsSinceEpoch(2024011510LL, Qt::UTC))
            << QString() << QString();
        // A decimal point makes the text neither an epoch nor a date, so it is refused. The same
        // kind of value as a JSON number is accepted and loses its fraction: 1700000000.9 gives
        // the full second.
        QTest::newRow("fractional epoch text")
            << QByteArray("\"1700000000.5\"") << QString() << bad << kDateMsg;
        QTest::newRow("fractional epoch number")
            << QByteArray("1700000000.9") << at << QString() << QString();
        QTest::newRow("lone minus") << QByteArray("\"-\"") << QString() << bad << kDateMsg;
        // A date without a time means midnight UTC.
        QTest::newRow("date only") << QByteArray("\"2024-01-15\"")
                                   << QStringLiteral("2024-01-15T00:00:00.000Z") << QString() << QString();
        QTest::newRow("date blank time")
            << QByteArray("\"2024-01-15 10:30:00\"") << QStringLiteral("2024-01-15T10:30:00.000Z")
            << QString() << QString();
        QTest::newRow("date T time") << QByteArray("\"2024-01-15T10:30:00\"")
                                     << QStringLiteral("2024-01-15T10:30:00.000Z") << QString() << QString();
        // A dash between date and time is accepted besides the blank and the "T".
        QTest::newRow("date dash time")
            << QByteArray("\"2024-01-15-10:30:00\"") << QStringLiteral("2024-01-15T10:30:00.000Z")
            << QString() << QString();
        QTest::newRow("milliseconds") << QByteArray("\"2024-01-15 10:30:00.250\"")
                                      << QStringLiteral("2024-01-15T10:30:00.250Z") << QString() << QString();
        // An explicit offset is converted, not dropped: 10:30 at +02:00 is 08:30 UTC.
        QTest::newRow("offset") << QByteArray("\"2024-01-15T10:30:00+02:00\"")
                                << QStringLiteral("2024-01-15T08:30:00.000Z") << QString() << QString();
        QTest::newRow("Z") << QByteArray("\"2024-01-15T10:30:00Z\"")
                           << QStringLiteral("2024-01-15T10:30:00.000Z") << QString() << QString();
        // 30 February is refused and not rolled over into March. The next row does the same with
        // 29 February in 2023, which is not a leap year.
        QTest::newRow("impossible date") << QByteArray("\"2024-02-30\"") << QString() << bad << kDateMsg;
        QTest::newRow("impossible date time")
            << QByteArray("\"2023-02-29 10:00:00\"") << QString() << bad << kDateMsg;
        // An impossible hour is treated differently from an impossible day. The date is kept with
        // midnight as its time, without a warning, and 25:00 does not become 01:00 of the next
        // day.
        QTest::newRow("hour 25 is midnight")
            << QByteArray("\"2024-01-15 25:00:00\"") << QStringLiteral("2024-01-15T00:00:00.000Z")
            << QString() << QString();
        QTest::newRow("words") << QByteArray("\"n/a\"") << QString() << bad << kDateMsg;
        QTest::newRow("empty") << QByteArray("\"  \"") << QString() << QString() << QString();
        QTest::newRow("null") << QByteArray("null") << QString() << QString() << QString();
        QTest::newRow("bool") << QByteArray("true") << QString() << bad << kDateMsg;
        QTest::newRow("object") << QByteArray("{}") << QString() << bad << kDateMsg;
        // JSON text cannot hold an infinity, so this case depends on the special word in jv. It
        // has its own message under the shared code.
        QTest::newRow("infinite") << QByteArray("inf") << QString() << bad
                                  << QStringLiteral("Epoch value was not finite.");
    }
    void asDateTimeUtc()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QFETCH(QString, code);
        QFETCH(QString, message);
        ParseContext context;
        const std::optional<QDateTime> result = ValueParser::asDateTimeUtc(jv(input), context, kPath);
        // An empty expected text means that no time may be returned, so presence is compared
        // before the value is touched.
        QCOMPARE(result.has_value(), !expected.isEmpty());
        if (result) {
            // The result must be marked as UTC itself; the right instant in some other zone is not
            // enough for callers that print it.
            QCOMPARE(result->timeSpec(), Qt::UTC);
            QCOMPARE(iso(*result), expected);
        }
        checkWarnings(context, code, message);
    }

    // Text without a zone must be read as UTC on any machine. Tokyo is nine hours ahead, so
    // reading 10:30 as local time would give 01:30Z and the comparison would fail.
    void noZoneIsUtcNotLocal()
    {
        const QByteArray savedTz = qgetenv("TZ");
        qputenv("TZ", "Asia/Tokyo");
        ParseContext context;
        // One digit after the point is a fraction of a second, so ".5" has to become 500
        // milliseconds and not 5. The two inputs differ in the separator and the fraction, and
        // both have to ignore TZ.
        const auto fallback = ValueParser::asDateTimeUtc(jv("\"2024-01-15T10:30:00.5\""), context, kPath);
        const auto plain = ValueParser::asDateTimeUtc(jv("\"2024-01-15 10:30:00\""), context, kPath);
        // TZ is put back before the first check, because a failing check returns at once and would
        // leave Tokyo set for the tests that follow. A variable that was unset is removed again,
        // not set to an empty value.
        if (savedTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedTz);
        QVERIFY(fallback && plain);
        QCOMPARE(iso(*fallback), QStringLiteral("2024-01-15T10:30:00.500Z"));
        QCOMPARE(iso(*plain), QStringLiteral("2024-01-15T10:30:00.000Z"));
    }

    void lists_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QVariant>("expected"); // QStringList; invalid: nothing
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("warningPath");
        const QString strBad = QStringLiteral("invalid_string");
        // Good elements survive a bad one: 1 becomes "1", null is skipped silently and the object
        // is reported. The index 3 counts positions in the array as sent, including the null.
        QTest::newRow("strings mixed")
            << "string" << QByteArray("[\"ts\", 1, null, {}]") << QVariant(QStringList{"ts", "1"}) << strBad
            << QStringLiteral("$.x[3]");
        // Text is not split at commas; a single value becomes a list with one entry.
        QTest::newRow("comma text stays one")
            << "string" << QByteArray("\"a,b\"") << QVariant(QStringList{"a,b"}) << QString() << QString();
        QTest::newRow("lone number") << "string" << QByteArray("5") << QVariant(QStringList{"5"}) << QString()
                                     << QString();
        // An empty array gives a list with no entries, while the null row below gives no list at
        // all. Callers can tell the two apart.
        QTest::newRow("empty array") << "string" << QByteArray("[]") << QVariant(QStringList{}) << QString()
                                     << QString();
        QTest::newRow("object") << "string" << QByteArray("{}") << QVariant() << strBad
                                << QStringLiteral("$.x");
        QTest::newRow("null list") << "string" << QByteArray("null") << QVariant() << QString() << QString();
        // Elements follow the rules of asInt, so "2" is read as 2 and "x" is left out with a
        // warning at its own index.
        QTest::newRow("ints mixed") << "int" << QByteArray("[1, \"2\", \"x\"]")
                                    << QVariant(QStringList{"1", "2"}) << QStringLiteral("invalid_int")
                                    << QStringLiteral("$.x[2]");
        QTest::newRow("ints with null")
            << "int" << QByteArray("[null, 3]") << QVariant(QStringList{"3"}) << QString() << QString();
        QTest::newRow("lone int") << "int" << QByteArray("3") << QVariant(QStringList{"3"}) << QString()
                                  << QString();
        QTest::newRow("lone int text")
            << "int" << QByteArray("\" 4 \"") << QVariant(QStringList{"4"}) << QString() << QString();
    }
    void lists()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, input);
        QFETCH(QVariant, expected);
        QFETCH(QString, code);
        QFETCH(QString, warningPath);
        ParseContext context;
        QVariant got;
        // Both list readers share one table. The kind column chooses the reader, and the ints are
        // written as texts so that one expected type fits both.
        if (kind == u"string") {
            // Nothing is assigned when the reader returns no list, so got stays invalid and
            // matches the QVariant() of the null and object rows.
            if (auto list = ValueParser::asStringList(jv(input), context, kPath))
                got = QVariant(QStringList(*list));
        } else if (auto list = ValueParser::asIntList(jv(input), context, kPath)) {
            QStringList texts;
            for (int v : *list)
                texts << QString::number(v);
            got = QVariant(texts);
        }
        QCOMPARE(got, expected);
        if (code.isEmpty()) {
            QCOMPARE(context.warnings.size(), 0);
        } else {
            QCOMPARE(context.warnings.size(), 1);
            QCOMPARE(context.warnings.first().code, code);
            QCOMPARE(context.warnings.first().path, warningPath);
            QCOMPARE(context.warnings.first().message, messageOf(code));
        }
    }

    // asMapList returns a plain list and not an optional, so null, an empty array and a value of
    // the wrong kind all give an empty list. The warning is what tells them apart.
    void asMapList_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<int>>("ns"); // member "n" of each object, -1 when missing
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("warningPath");
        QTest::newRow("empty array") << QByteArray("[]") << QList<int>{} << QString() << QString();
        QTest::newRow("null") << QByteArray("null") << QList<int>{} << QString() << QString();
        // The 5 at index 1 is reported and the null is skipped silently, which leaves the objects
        // with 1 and 2 in their order.
        QTest::newRow("array drops non-objects")
            << QByteArray("[{\"n\":1}, 5, null, {\"n\":2}]") << QList<int>{1, 2}
            << QStringLiteral("invalid_map") << QStringLiteral("$.x[1]");
        // An empty object counts as one entry without members, not as an empty list, hence the -1.
        QTest::newRow("empty object")
            << QByteArray("{}") << QList<int>{-1} << QStringLiteral("single_object_list_normalized")
            << QStringLiteral("$.x");
        // When the members are all objects, the keys are dropped and the values become the list.
        // The order is that of the keys as text, so "10" comes before "2", then "b".
        QTest::newRow("object of objects in key order")
            << QByteArray("{\"2\":{\"n\":2},\"10\":{\"n\":10},\"b\":{\"n\":3}}") << QList<int>{10, 2, 3}
            << QStringLiteral("map_values_list_normalized") << QStringLiteral("$.x");
        // One member that is not an object is enough to treat the whole object as a single entry.
        // Here "n" is 7, so the list holds the object itself and not the value of "o".
        QTest::newRow("object with a scalar member")
            << QByteArray("{\"n\":7,\"o\":{}}") << QList<int>{7}
            << QStringLiteral("single_object_list_normalized") << QStringLiteral("$.x");
        QTest::newRow("text") << QByteArray("\"x\"") << QList<int>{} << QStringLiteral("invalid_list")
                              << QStringLiteral("$.x");
        QTest::newRow("number") << QByteArray("3") << QList<int>{} << QStringLiteral("invalid_list")
                                << QStringLiteral("$.x");
    }
    void asMapList()
    {
        QFETCH(QByteArray, input);
        QFETCH(QList<int>, ns);
        QFETCH(QString, code);
        QFETCH(QString, warningPath);
        ParseContext context;
        const QList<QJsonObject> list = ValueParser::asMapList(jv(input), context, kPath);
        QList<int> got;
        // The number "n" identifies each object, so one list of ints checks the count, the order
        // and which entries were dropped. -1 marks an object without it.
        for (const QJsonObject &o : list)
            got << (o.contains(u"n") ? o.value(u"n").toInt() : -1);
        QCOMPARE(got, ns);
        if (code.isEmpty()) {
            QCOMPARE(context.warnings.size(), 0);
        } else {
            QCOMPARE(context.warnings.size(), 1);
            QCOMPARE(context.warnings.first().code, code);
            QCOMPARE(context.warnings.first().path, warningPath);
            QCOMPARE(context.warnings.first().message, messageOf(code));
            // A normalisation names the whole value it normalised.
            if (warningPath == kPath)
                QCOMPARE(context.warnings.first().value, jv(input).toVariant());
        }
    }

    // One context serves all three calls. The check for no warnings has to stand before the array
    // is tried, since that call adds the first one.
    void asMap()
    {
        ParseContext context;
        QVERIFY(ValueParser::asMap(jv("{\"a\":1}"), context, kPath));
        QVERIFY(!ValueParser::asMap(jv("null"), context, kPath));
        QCOMPARE(context.warnings.size(), 0);
        QVERIFY(!ValueParser::asMap(jv("[1]"), context, kPath));
        QCOMPARE(context.warnings.size(), 1);
        QCOMPARE(context.warnings.first().code, QStringLiteral("invalid_map"));
        QCOMPARE(context.warnings.first().message, QStringLiteral("Expected an object/map value."));
    }

    void readersBuildMemberPaths()
    {
        // Each member holds a value its reader rejects: words for the numbers and the bool, an
        // object for the text, a bool for the time, and lists with one bad element.
        const QJsonObject o =
            QJsonDocument::fromJson(R"({"i":"x","d":"x","b":"x","s":{},"t":true,"l":[{}],"n":[[]]})")
                .object();
        const QString path = QStringLiteral("$.user_info");
        ParseContext context;
        QVERIFY(!ValueParser::readInt(o, QStringLiteral("i"), context, path));
        QVERIFY(!ValueParser::readDouble(o, QStringLiteral("d"), context, path));
        QVERIFY(!ValueParser::readBool(o, QStringLiteral("b"), context, path));
        QVERIFY(!ValueParser::readString(o, QStringLiteral("s"), context, path));
        QVERIFY(!ValueParser::readDateTimeUtc(o, QStringLiteral("t"), context, path));
        // A list with nothing but bad elements is still returned, empty, and the warning points at
        // the element. For the member "l" the path grows in two steps, to "$.user_info.l" and then
        // "$.user_info.l[0]".
        QCOMPARE(ValueParser::readStringList(o, QStringLiteral("l"), context, path)->size(), 0);
        QCOMPARE(ValueParser::readIntList(o, QStringLiteral("n"), context, path)->size(), 0);
        QStringList paths;
        for (const ParseWarning &w : context.warnings)
            paths << w.path;
        // All seven warnings share one context and are kept in the order of the calls, so this
        // list also fixes their order.
        QCOMPARE(paths, (QStringList{"$.user_info.i", "$.user_info.d", "$.user_info.b", "$.user_info.s",
                                     "$.user_info.t", "$.user_info.l[0]", "$.user_info.n[0]"}));
    }

    void missingAndNullAreSilentForEveryReader()
    {
        const QJsonObject o = QJsonDocument::fromJson(R"({"k":null})").object();
        const QString path = QStringLiteral("$");
        // "k" exists and holds null, "absent" does not exist. Servers may leave out a field either
        // way, so neither may raise a warning in any of the seven readers.
        for (const QString &key : {QStringLiteral("k"), QStringLiteral("absent")}) {
            ParseContext context;
            QVERIFY(!ValueParser::readInt(o, key, context, path));
            QVERIFY(!ValueParser::readDouble(o, key, context, path));
            QVERIFY(!ValueParser::readBool(o, key, context, path));
            QVERIFY(!ValueParser::readString(o, key, context, path));
            QVERIFY(!ValueParser::readDateTimeUtc(o, key, context, path));
            QVERIFY(!ValueParser::readStringList(o, key, context, path));
            QVERIFY(!ValueParser::readIntList(o, key, context, path));
            QCOMPARE(context.warnings.size(), 0);
        }
    }

    void strictModeThrowsFirstWarningAndRecordsNothing_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("invalid") << QByteArray("\"abc\"") << kIntMsg;
        // Outside strict mode 4.7 still yields 4. In strict mode any warning ends the parse, even
        // one that comes with a usable value.
        QTest::newRow("truncation counts too")
            << QByteArray("4.7") << QStringLiteral("Value had decimal component and was truncated to int.");
    }
    void strictModeThrowsFirstWarningAndRecordsNothing()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        ParseContext context;
        // The option is a number and 1 is the value that turns strict mode on;
        // strictOtherThanOneCollects shows that 2 does not.
        context.options.strict = 1;
        // Strict mode must not object to a number sent as text. If this call threw, the exception
        // would leave the test, as it stands outside the try block.
        ValueParser::asInt(jv("\"7\""), context, kPath); // a clean value passes
        try {
            ValueParser::asInt(jv(input), context, kPath);
            // Reached when the call above returned normally, which would mean that the warning was
            // not thrown.
            QFAIL("no ParseError");
        } catch (const ParseError &error) {
            // The exception carries the message twice, as what() and inside the warning, and the
            // warning also keeps the path.
            QCOMPARE(QString::fromUtf8(error.what()), message);
            QCOMPARE(error.warning().path, kPath);
            QCOMPARE(error.warning().message, message);
        }
        // A warning is either thrown or recorded, not both, so the context stays empty.
        QCOMPARE(context.warnings.size(), 0);
    }

    void strictOtherThanOneCollects()
    {
        ParseContext context;
        context.options.strict = 2;
        QVERIFY(!ValueParser::asInt(jv("\"abc\""), context, kPath));
        QCOMPARE(context.warnings.size(), 1);
    }

    // Turning "{}" into a list with one entry is reported as a warning in the normal mode, so
    // under strict it has to throw although nothing was lost.
    void mapListNormalisationThrowsInStrictMode()
    {
        ParseContext context;
        context.options.strict = 1;
        QVERIFY_THROWS_EXCEPTION(ParseError, ValueParser::asMapList(jv("{}"), context, kPath));
    }
};

// Defines a main function of its own, so this test must be built as a separate program from the
// other test file. The moc include has to follow the class it belongs to.
QTEST_GUILESS_MAIN(TestValueParser)
#include "tst_valueparser.moc"
