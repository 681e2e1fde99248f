/*
 * Sends JSON bodies along two routes to the same records, decoding the whole document before
 * mapping it or mapping it element by element, and requires matching results. run() takes one
 * route with a fresh ParseContext and log capture and flattens what came out into an Outcome of
 * strings. The table test compares two Outcomes per body, lenient and then strict. No expected
 * records or warnings are written down, because the document route serves as the reference. The
 * last test builds a longer list of live streams and compares typed fields and warning paths
 * directly.
 */
#include "xtreamcodes/parse/ListDecoder.h"
#include "xtreamcodes/parse/ParseError.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/records/CategoryMapper.h"
#include "xtreamcodes/records/LiveStreamMapper.h"

#include "support/LogCapture.h"

#include <QTest>

using namespace xtreamcodes;

namespace {

// Everything a caller can observe of one list parse.
struct Outcome
{
    QStringList records; // id|name of each category
    QStringList warnings;
    // Stays empty when nothing was thrown; otherwise code@path=text of the ParseError.
    QString thrown;
    QStringList log;

    // QStringList equality is element by element, so the order of records, warnings and log lines
    // counts too.
    bool operator==(const Outcome &o) const
    {
        return records == o.records && warnings == o.warnings && thrown == o.thrown && log == o.log;
    }
};

QString describe(const Outcome &o)
{
    // All four values go to one arg() call, so a "%1" inside a warning text is not taken for a
    // placeholder. The log appears only as a line count, although operator== compares its text.
    return QStringLiteral("records=[%1] warnings=[%2] thrown=%3 log=%4")
        .arg(o.records.join(u','), o.warnings.join(u','), o.thrown, QString::number(o.log.size()));
}

// Both routes get the same root path and options, which keeps their warning paths comparable.
Outcome run(const QByteArray &body, int strict, bool streamed)
{
    Outcome out;
    // Created before any parsing so that it catches the log lines of the whole run.
    const testsupport::LogCapture capture;
    ParseContext context;
    context.options.strict = strict;
    const QString root = QStringLiteral("$");
    try {
        QList<Category> list;
        if (streamed) {
            list = ListDecoder::decodeAndMap<Category>(body, context, root, &CategoryMapper::fromMap,
                                                       &CategoryMapper::fromList);
        } else {
            // The three steps share one context, so their warnings collect in the order the steps
            // run.
            const QJsonValue value = ResponseNormalizer::decodeJsonBody(body, context, root);
            list = CategoryMapper::fromList(ResponseNormalizer::expectObjectList(value, context, root),
                                            context, root);
        }
        // Reached only when parsing did not throw, so a failed run has no records. A category with
        // id 2 and no name becomes "2|"; a missing id is written as -1.
        for (const Category &c : list)
            out.records << QString::number(c.categoryId.value_or(-1)) + u'|' +
                               c.categoryName.value_or(QString());
    } catch (const ParseError &error) {
        out.thrown =
            error.warning().code + u'@' + error.warning().path + u'=' + QString::fromUtf8(error.what());
    }
    // Outside the try block, so warnings collected before a strict failure are compared as well.
    for (const ParseWarning &w : context.warnings)
        out.warnings << w.code + u'@' + w.path + u'=' + w.value.toString() + u'/' + w.message;
    out.log = capture.messages();
    return out;
}

} // namespace

// The element-by-element decoder must be indistinguishable from decoding the
// whole document: same records, same warnings in the same order, same strict
// failure, same log lines.
class TestListDecoder : public QObject
{
    Q_OBJECT

private slots:
    void sameOutcomeAsTheDocumentPath_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("blank array") << QByteArray(" [ \n ] \n");
        QTest::newRow("plain") << QByteArray(
            "[{\"category_id\":\"1\",\"category_name\":\"News\"},{\"category_id\":2}]");
        // Bad ids and elements that are not objects alternate, so reporting one kind first and the
        // other afterwards would show up as a different order.
        QTest::newRow("shape and field warnings interleaved") << QByteArray(
            "[{\"category_id\":\"x\"}, 5, {\"category_id\":\"y\"}, \"s\", null, {\"category_id\":3}]");
        QTest::newRow("nested values") << QByteArray("[{\"category_id\":[1,{\"a\":[]}],\"category_name\":{"
                                                     "\"x\":\"]\"}},{\"category_id\":4,\"parent_id\":[[]]}]");
        // Once the C++ escapes are resolved, the first JSON string ends after two backslashes,
        // which are one escaped backslash. In the second, three backslashes precede a quote, so
        // that quote belongs to the text and the next one ends the string.
        QTest::newRow("brackets and quotes in strings")
            << QByteArray("[{\"category_name\":\"a\\\"],}{[\\\\\"},{\"category_name\":\"\\u005d\\\\\\\"\"}]");
        QTest::newRow("lists as elements") << QByteArray("[[1,2],{\"category_id\":1},[]]");
        QTest::newRow("booleans and numbers") << QByteArray("[true, false, 1.5, -2e3, {}]");
        QTest::newRow("object body") << QByteArray("{\"category_id\":1}");
        QTest::newRow("object of objects")
            << QByteArray("{\"b\":{\"category_id\":2},\"a\":{\"category_id\":1}}");
        QTest::newRow("empty body") << QByteArray();
        QTest::newRow("html") << QByteArray("<html><body>Service Unavailable</body></html>");
        // The first element is complete, so an element-by-element decoder can already hold
        // category 1 when it meets the cut. It must still end with the outcome of the document
        // route.
        QTest::newRow("cut in an element") << QByteArray("[{\"category_id\":1},{\"category_id\":2,\"categ");
        QTest::newRow("cut after a comma") << QByteArray("[{\"category_id\":1},");
        QTest::newRow("trailing comma") << QByteArray("[{\"category_id\":1},]");
        QTest::newRow("double comma") << QByteArray("[{\"category_id\":1},,{}]");
        QTest::newRow("garbage after") << QByteArray("[{\"category_id\":1}] x");
        // The document route decodes everything before it maps anything, so the syntax error in
        // the second element comes before the id "x" is looked at.
        QTest::newRow("bad element late") << QByteArray("[{\"category_id\":\"x\"},{\"category_id\":1,}]");
        QTest::newRow("mismatched close") << QByteArray("[{\"category_id\":1}}]");
        QTest::newRow("bad escape") << QByteArray("[{\"category_name\":\"\\q\"}]");
        QTest::newRow("top-level scalar") << QByteArray("7");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[{\"category_id\":1}]");
        QByteArray deep = "[{\"category_id\":1,\"x\":";
        // 600 arrays within an object within the list make 602 levels, so a depth limit has to act
        // alike on both routes.
        deep += QByteArray(600, '[') + QByteArray(600, ']') + "}]";
        QTest::newRow("deep nesting") << deep;
    }
    void sameOutcomeAsTheDocumentPath()
    {
        QFETCH(QByteArray, body);
        for (int strict : {0, 1}) {
            const Outcome document = run(body, strict, false);
            const Outcome streamed = run(body, strict, true);
            // A plain comparison instead of QCOMPARE lets the message show both outcomes. QFAIL
            // leaves the function, so a lenient mismatch skips the strict run.
            if (!(document == streamed))
                QFAIL(qPrintable(QStringLiteral("strict=%1\n document: %2\n streamed: %3")
                                     .arg(QString::number(strict), describe(document), describe(streamed))));
        }
    }

    void streamedFixtureMatchesTheDocumentPath()
    {
        QByteArray body = "[";
        for (int i = 0; i < 500; ++i) {
            if (i)
                body += ',';
            // Indexes 0, 97, 194, 291, 388 and 485 become null. The rest are objects whose
            // stream_id is text such as "5x", or "-1x" when the index is a multiple of 13.
            body += (i % 97 == 0) ? QByteArray("null")
                                  : "{\"num\":" + QByteArray::number(i) + ",\"stream_id\":\"" +
                                        QByteArray::number(i % 13 ? i : -1) + "x\",\"added\":\"1700000000\"}";
        }
        body += "]";
        ParseContext a;
        ParseContext b;
        const QString root = QStringLiteral("$");
        const QList<LiveStreamItem> viaDocument = LiveStreamMapper::fromList(
            ResponseNormalizer::expectObjectList(ResponseNormalizer::decodeJsonBody(body, a, root), a, root),
            a, root);
        const QList<LiveStreamItem> viaElements = ListDecoder::decodeAndMap<LiveStreamItem>(
            body, b, root, &LiveStreamMapper::fromMap, &LiveStreamMapper::fromList);
        // Sizes come first because the loop indexes both lists with the same i.
        QCOMPARE(viaElements.size(), viaDocument.size());
        for (qsizetype i = 0; i < viaDocument.size(); ++i) {
            QCOMPARE(viaElements[i].num, viaDocument[i].num);
            QCOMPARE(viaElements[i].streamId, viaDocument[i].streamId);
            QCOMPARE(viaElements[i].added, viaDocument[i].added);
        }
        QCOMPARE(b.warnings.size(), a.warnings.size());
        // Without at least one warning, the loop below would pass without comparing anything.
        QVERIFY(!a.warnings.isEmpty());
        for (qsizetype i = 0; i < a.warnings.size(); ++i)
            QCOMPARE(b.warnings[i].path, a.warnings[i].path);
    }
};

QTEST_GUILESS_MAIN(TestListDecoder)
#include "tst_listdecoder.moc"
