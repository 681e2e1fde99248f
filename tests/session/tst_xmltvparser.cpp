/*
 * Checks the single-reader guide parse: how times become UTC seconds, which programmes are kept,
 * dropped or counted, which title and description win, how long a text may get, and when a cancel
 * is asked for. Most documents are put together from programme() and tv() and go to the overload
 * that takes bytes and collects the rows in its result. The last test shows that the overload with
 * a device and a sink yields the same rows. Tests with a _data function run once per row of it,
 * and no state passes from one test to another.
 */
#include "session/guide/XmltvParser.h"

#include <QBuffer>
#include <QTest>

using guide::XmltvTime;

// Lets the status travel in a test data column. The macro has to stand at global scope, outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(guide::XmltvTime::Status)

namespace {

// Expected times come from Qt's calendar and not from the parser under test, so that a mistake in
// the parser cannot hide in the expectation.
qint64 utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch();
}

// The attributes go in as written, so a test decides on their order, leaves one out or spoils its
// value. The line break at the end is character data between programmes and costs the parser's
// outer loop a pass of its own.
QByteArray programme(const QByteArray &attrs, const QByteArray &children = {})
{
    return "<programme " + attrs + ">" + children + "</programme>\n";
}

// Puts a channel before the programmes, so these documents also make the parser get past an
// element that yields no row.
QByteArray tv(const QByteArray &inner)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"t\">\n"
           "<channel id=\"a\"><display-name>A</display-name></channel>\n" +
           inner + "</tv>\n";
}

} // namespace

class TestXmltvParser : public QObject
{
    Q_OBJECT

private slots:
    void time_data();
    void time();
    void programmes();
    void titleAndDescriptionChoice();
    void droppedProgrammesAreCounted();
    void cutDocumentKeepsLastProgramme();
    void nestedElementInTitleStopsParse();
    void textsAreKeptToTheirBound_data();
    void textsAreKeptToTheirBound();
    void notXml();
    void cancelPolledFromPass256();
    void cancelPolledInsideAProgramme_data();
    void cancelPolledInsideAProgramme();
    void deviceAndSinkMatchBytes();
};

// An offset is subtracted from the local time: 12:00 at +0200 is 10:00 UTC, and 12:00 at -0530 is
// 17:30. The -1 in the rows that fail is a mere filler, which time() does not compare.
void TestXmltvParser::time_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<XmltvTime::Status>("status");
    QTest::addColumn<qint64>("utcSeconds");

    QTest::newRow("noon +0200") << "20240101120000 +0200" << XmltvTime::Parsed << utc(2024, 1, 1, 10, 0);
    QTest::newRow("negative half-hour offset")
        << "20240101120000 -0530" << XmltvTime::Parsed << utc(2024, 1, 1, 17, 30);
    QTest::newRow("offset crosses the year")
        << "20240101010000 +0200" << XmltvTime::Parsed << utc(2023, 12, 31, 23, 0);
    // +1400 is still accepted and leads to 22:00 on the day before. +1500 further down counts as
    // having no usable zone and not as an unreadable time.
    QTest::newRow("largest offset") << "20240101120000 +1400" << XmltvTime::Parsed
                                    << utc(2023, 12, 31, 22, 0);
    QTest::newRow("offset with colon")
        << "20240101120000 +02:00" << XmltvTime::Parsed << utc(2024, 1, 1, 10, 0);
    QTest::newRow("UTC word") << "20240101120000 UTC" << XmltvTime::Parsed << utc(2024, 1, 1, 12, 0);
    QTest::newRow("leap day") << "20240229235959 +0000" << XmltvTime::Parsed << utc(2024, 2, 29, 23, 59, 59);
    QTest::newRow("no zone") << "20240101120000" << XmltvTime::TimezoneLess << qint64(-1);
    QTest::newRow("offset out of range") << "20240101120000 +1500" << XmltvTime::TimezoneLess << qint64(-1);
    // The date digits are judged before the zone: without its seconds the time is unparseable in
    // spite of a good offset. In the same way "2024010112", which lacks a zone too, is unparseable
    // and not zone-less.
    QTest::newRow("twelve digits with offset")
        << "202401011200 +0200" << XmltvTime::Unparseable << qint64(-1);
    QTest::newRow("month 13") << "20241301120000 +0000" << XmltvTime::Unparseable << qint64(-1);
    QTest::newRow("30 February") << "20240230120000 +0000" << XmltvTime::Unparseable << qint64(-1);
    QTest::newRow("second 60") << "20240101120060 +0000" << XmltvTime::Unparseable << qint64(-1);
    QTest::newRow("ten digits") << "2024010112" << XmltvTime::Unparseable << qint64(-1);
    QTest::newRow("empty") << "" << XmltvTime::Unparseable << qint64(-1);
}

void TestXmltvParser::time()
{
    QFETCH(QString, text);
    QFETCH(XmltvTime::Status, status);
    QFETCH(qint64, utcSeconds);

    const XmltvTime t = guide::parseXmltvTime(text);
    QCOMPARE(t.status, status);
    // A value is present exactly when the status is Parsed, so callers may go by either of them.
    QCOMPARE(t.utcSeconds.has_value(), status == XmltvTime::Parsed);
    if (status == XmltvTime::Parsed) {
        QCOMPARE(*t.utcSeconds, utcSeconds);
        // The fast path agrees with Qt's own reading of the same text.
        const QDateTime qt = QDateTime::fromString(text, QStringLiteral("yyyyMMddHHmmss t"));
        QVERIFY(qt.isValid());
        QCOMPARE(qt.toSecsSinceEpoch(), utcSeconds);
    }
}

void TestXmltvParser::programmes()
{
    // Five programmes, one for each way a row may be incomplete and still be kept: the first is
    // full, the others lack a stop, have an unreadable one, have one before the start, or have no
    // title text. The fourth also writes stop before start, as the order of attributes has no
    // meaning in XML.
    const QByteArray xml =
        tv(programme("start=\"20240101120000 +0200\" stop=\"20240101130000 +0200\" channel=\"ch.1\"",
                     "<title lang=\"en\">  News  </title><sub-title>x</sub-title><desc>Daily news</desc>"
                     "<category>c</category>") +
           programme("start=\"20240101130000 +0200\" channel=\"ch.1\"", "<title>Open end</title>") +
           programme("start=\"20240101140000 +0200\" stop=\"garbage\" channel=\" ch.2 \"") +
           programme("stop=\"20240101120000 +0000\" start=\"20240101130000 +0000\" channel=\"ch.3\"",
                     "<title> \n </title>") +
           programme("start=\"20240101150000 +0000\" channel=\"ch.4\"", "<title></title><title/>"));
    const guide::XmltvParseResult r = guide::parseXmltv(xml, {});
    QVERIFY(r.xmlError.isEmpty());
    QVERIFY(!r.canceled);
    QCOMPARE(r.programmes.size(), 5);

    const storage::EpgProgrammeRow &a = r.programmes.at(0);
    QCOMPARE(a.channelId, QStringLiteral("ch.1"));
    QCOMPARE(a.startUtc, utc(2024, 1, 1, 10, 0));
    QCOMPARE(a.stopUtc, std::optional<qint64>(utc(2024, 1, 1, 11, 0)));
    // The blanks around the title are gone, while the channel of the third programme keeps its
    // own: a channel serves as a key and has to match as written.
    QCOMPARE(a.title, QStringLiteral("News"));
    QCOMPARE(a.description, std::optional<QString>(QStringLiteral("Daily news")));

    const storage::EpgProgrammeRow &b = r.programmes.at(1);
    QVERIFY(!b.stopUtc.has_value());
    QVERIFY(!b.description.has_value());

    const storage::EpgProgrammeRow &c = r.programmes.at(2);
    QCOMPARE(c.channelId, QStringLiteral(" ch.2 ")); // channel kept as written
    QVERIFY(!c.stopUtc.has_value());                 // unreadable stop: kept without one
    QVERIFY(c.title.isNull());                       // no title element at all

    const storage::EpgProgrammeRow &d = r.programmes.at(3);
    QVERIFY(*d.stopUtc < d.startUtc);                // stored unchanged
    // Both halves are needed, as a null QString also counts as empty. The null state is what tells
    // "no title text" from "a title of blanks".
    QVERIFY(d.title.isEmpty() && !d.title.isNull()); // only blanks: the empty text

    const storage::EpgProgrammeRow &e = r.programmes.at(4);
    QVERIFY(e.title.isNull()); // only empty title elements: no title text
}

void TestXmltvParser::titleAndDescriptionChoice()
{
    // The blank German title and the empty description are passed over, then the first with text
    // wins in document order: "Second" before "Third", whatever the language says. Titles and
    // descriptions are chosen independently, so it does not matter that they are interleaved.
    const QByteArray xml = tv(programme("start=\"20240101120000 +0000\" channel=\"c\"",
                                        "<title lang=\"de\">   </title><desc lang=\"de\"/>"
                                        "<title lang=\"en\">Second</title><title lang=\"fr\">Third</title>"
                                        "<desc>First desc</desc><desc>Other</desc>"));
    const guide::XmltvParseResult r = guide::parseXmltv(xml, {});
    QCOMPARE(r.programmes.size(), 1);
    QCOMPARE(r.programmes.first().title, QStringLiteral("Second"));
    QCOMPARE(r.programmes.first().description, std::optional<QString>(QStringLiteral("First desc")));
}

void TestXmltvParser::droppedProgrammesAreCounted()
{
    // Of the seven, one is kept and three are counted. A zone-less start counts even with an empty
    // channel, which makes 2, whereas the unreadable start without a channel attribute does not,
    // which leaves 1. The two with a good start but no channel are dropped without being counted.
    const QByteArray xml = tv(programme("start=\"20240101120000\" channel=\"c\"") + // zone-less
                              programme("start=\"20240101120000\" channel=\"\"") +  // zone-less, no channel
                              programme("start=\"2024\" channel=\"c\"") +           // unparseable
                              programme("start=\"2024\"") +                         // unparseable, no channel
                              programme("start=\"20240101120000 +0000\" channel=\"\"") + // parsed, no channel
                              programme("start=\"20240101120000 +0000\"") + // parsed, channel missing
                              programme("start=\"20240101120000 +0000\" channel=\"ok\""));
    const guide::XmltvParseResult r = guide::parseXmltv(xml, {});
    QCOMPARE(r.programmes.size(), 1);
    QCOMPARE(r.programmes.first().channelId, QStringLiteral("ok"));
    QCOMPARE(r.skippedTimezoneLess, 2);
    QCOMPARE(r.skippedUnparseable, 1);
}

void TestXmltvParser::cutDocumentKeepsLastProgramme()
{
    QByteArray xml = tv(programme("start=\"20240101120000 +0000\" channel=\"a\"", "<title>One</title>") +
                        programme("start=\"20240101130000 +0000\" channel=\"b\"", "<title>Two</title>"));
    // "<title>Two" has 10 characters, so the cut at 12 leaves "<title>Two</" and falls inside the
    // end tag. The programme was already open with a good start and channel, and that is enough to
    // keep it.
    xml.truncate(xml.indexOf("<title>Two") + 12);
    const guide::XmltvParseResult r = guide::parseXmltv(xml, {});
    QCOMPARE(r.programmes.size(), 2);
    QCOMPARE(r.programmes.at(1).channelId, QStringLiteral("b"));
    QVERIFY(!r.xmlError.isEmpty()); // a cut document is reported
}

void TestXmltvParser::nestedElementInTitleStopsParse()
{
    // This is well-formed XML, so the error comes from the parser's own rule that a title holds
    // text alone. The text before the nested element is kept as "Be", and the second programme is
    // not reached, hence one row.
    const QByteArray xml =
        tv(programme("start=\"20240101120000 +0000\" channel=\"a\"", "<title>Be<b>x</b></title>") +
           programme("start=\"20240101130000 +0000\" channel=\"b\""));
    const guide::XmltvParseResult r = guide::parseXmltv(xml, {});
    QCOMPARE(r.programmes.size(), 1);
    QCOMPARE(r.programmes.first().title, QStringLiteral("Be"));
    QVERIFY(!r.xmlError.isEmpty());
}

void TestXmltvParser::textsAreKeptToTheirBound_data()
{
    QTest::addColumn<QByteArray>("titleXml"); // content of the one "title"
    QTest::addColumn<QString>("title");       // as stored
    QTest::addColumn<int>("textsCut");

    constexpr qsizetype kBound = guide::kMaxTitleLength;
    const QString full(kBound, u'x');
    QTest::newRow("exactly the bound") << QByteArray(kBound, 'x') << full << 0;
    QTest::newRow("one past the bound") << QByteArray(kBound + 1, 'x') << full << 1;
    // Blanks at either end do not use up the bound and do not count as cut, although the raw text
    // is more than 5000 characters longer than what is stored.
    QTest::newRow("bound within blanks")
        << "  \n" + QByteArray(kBound, 'x') + QByteArray(5000, ' ') << full << 0;
    // The bound applies to the joined text and not to each piece. After kBound - 2 characters two
    // of the four "y" still fit, and the other two and "zz" are left out. That is one text cut, so
    // the counter is 1 and not 2. The comment and the processing instruction add nothing.
    QTest::newRow("pieces joined past the bound")
        << "<!-- a -->" + QByteArray(kBound - 2, 'x') + "<![CDATA[yyyy]]><?pi?>zz"
        << full.left(kBound - 2) + QStringLiteral("yy") << 1;
    // A character of two code units that would straddle the bound stays out whole.
    QTest::newRow("character at the bound")
        << QByteArray(kBound - 1, 'x') + "\xF0\x9F\x98\x80" << full.left(kBound - 1) << 1;
    // Far longer than the bound, yet nothing is lost by trimming, so no cut is counted and the
    // title is the empty text.
    QTest::newRow("blanks only") << QByteArray(100000, ' ') << QStringLiteral("") << 0;
}

void TestXmltvParser::textsAreKeptToTheirBound()
{
    QFETCH(QByteArray, titleXml);
    QFETCH(QString, title);
    QFETCH(int, textsCut);
    const guide::XmltvParseResult r = guide::parseXmltv(
        tv(programme("start=\"20240101120000 +0000\" channel=\"a\"", "<title>" + titleXml + "</title>")), {});
    QVERIFY2(r.xmlError.isEmpty(), qPrintable(r.xmlError));
    QCOMPARE(r.programmes.size(), 1);
    QCOMPARE(r.programmes.first().title, title);
    // Needed beside the comparison above, which takes a null title and an empty one as equal; the
    // row of blanks must give the empty one.
    QVERIFY(!r.programmes.first().title.isNull());
    QCOMPARE(r.textsCut, textsCut);
}

void TestXmltvParser::notXml()
{
    const guide::XmltvParseResult html = guide::parseXmltv("<html><body>Forbidden<br></body></html>", {});
    QVERIFY(html.programmes.isEmpty());
    QVERIFY(!html.xmlError.isEmpty());
    const guide::XmltvParseResult text = guide::parseXmltv("not xml at all", {});
    QVERIFY(text.programmes.isEmpty());
    QVERIFY(!text.xmlError.isEmpty());
    // An empty document gives no programmes and no error either, unlike text that is not XML. A
    // caller cannot tell it by xmlError.
    const guide::XmltvParseResult empty = guide::parseXmltv(QByteArray(), {});
    QVERIFY(empty.programmes.isEmpty());
    QVERIFY(empty.xmlError.isEmpty());
}

// One programme of a short document that is long inside: far fewer than 256
// passes of the outer loop, so only the polls inside the programme (every
// 4096 tokens, every megabyte read) stop it.
void TestXmltvParser::cancelPolledInsideAProgramme_data()
{
    QTest::addColumn<QByteArray>("inside");
    // Each "<x/>" gives a start and an end token, so 6000 of them make 12000 and pass the 4096
    // mark. The other row has few tokens but 3 MiB of text, so there the poll has to come from the
    // amount read.
    QTest::newRow("many tokens") << QByteArray("<x/>").repeated(6000);
    QTest::newRow("a megabyte and more in one text")
        << QByteArray("<desc>") + QByteArray(3 << 20, 'd') + QByteArray("</desc>");
}

void TestXmltvParser::cancelPolledInsideAProgramme()
{
    QFETCH(QByteArray, inside);
    const QByteArray doc = "<tv><programme start=\"20240101120000 +0000\" channel=\"c\"><title>T</title>" +
                           inside + "</programme></tv>";
    int calls = 0;
    const guide::XmltvParseResult r = guide::parseXmltv(doc, [&calls]() {
        ++calls;
        return true;
    });
    // At least one call and no exact number, since the polls inside a programme depend on tokens
    // and bytes read. The programme under way is not handed out half read.
    QVERIFY(calls >= 1);
    QVERIFY(r.canceled);
    QVERIFY(r.programmes.isEmpty());

    // Without the cancel the programme reads whole.
    const guide::XmltvParseResult whole = guide::parseXmltv(doc, []() { return false; });
    QVERIFY(!whole.canceled);
    QCOMPARE(whole.programmes.size(), 1);
}

void TestXmltvParser::cancelPolledFromPass256()
{
    // Programmes without white space between them: one pass per programme
    // after the opening tokens (start of document, start of "tv").
    auto doc = [](int count) {
        QByteArray inner;
        for (int i = 0; i < count; ++i)
            inner += "<programme start=\"20240101120000 +0000\" channel=\"c\"/>";
        return QByteArray("<tv>") + inner + "</tv>";
    };
    int calls = 0;
    const auto yes = [&calls]() {
        ++calls;
        return true;
    };
    // Document start, "tv" start, 251 programmes, "tv" end and document end:
    // 255 passes, never polled.
    guide::XmltvParseResult r = guide::parseXmltv(doc(251), yes);
    QCOMPARE(calls, 0);
    QCOMPARE(r.programmes.size(), 251);
    QVERIFY(!r.canceled);

    // One programme more: the 256th pass polls.
    r = guide::parseXmltv(doc(252), yes);
    QCOMPARE(calls, 1);
    QVERIFY(r.canceled);
    // The programmes read before the cancel are given up as well: the 251 rows of the shorter
    // document would have been complete by then, yet the result is empty.
    QVERIFY(r.programmes.isEmpty());

    calls = 0;
    r = guide::parseXmltv(doc(600), yes);
    // One call, although 600 programmes would reach a second poll at pass 512: after the first yes
    // the parser does not ask again.
    QCOMPARE(calls, 1);
    QVERIFY(r.canceled);
    QVERIFY(r.programmes.isEmpty());

    calls = 0;
    int seen = 0;
    r = guide::parseXmltv(doc(600), [&]() {
        ++calls;
        return false;
    });
    seen = int(r.programmes.size());
    QCOMPARE(seen, 600);
    // 604 passes divided by 256 give 2, the polls at passes 256 and 512. A predicate that answers
    // no costs no programmes.
    QCOMPARE(calls, (600 + 4) / 256); // passes: document start, tv, 600 programmes, end tv, end document
}

void TestXmltvParser::deviceAndSinkMatchBytes()
{
    QByteArray inner;
    for (int i = 0; i < 1000; ++i) {
        // The time of day runs from 100000 to 100049, so i = 57 gives 10:00:07 at +0100. The
        // remainder by 50 keeps the seconds below 60; with plain i they would become invalid from
        // 60 on, and those programmes would be dropped.
        inner += programme("start=\"20240101" + QByteArray::number(100000 + i % 50).right(6) +
                               " +0100\" channel=\"ch" + QByteArray::number(i % 7) + "\"",
                           "<title>T" + QByteArray::number(i) + "</title>");
    }
    const QByteArray xml = tv(inner);
    // More than 256 passes with an empty cancel predicate: the parser has to do without one when a
    // poll is due.
    const guide::XmltvParseResult fromBytes = guide::parseXmltv(xml, {});

    QBuffer buffer;
    buffer.setData(xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QList<storage::EpgProgrammeRow> sunk;
    const guide::XmltvParseResult fromDevice = guide::parseXmltv(
        buffer, {}, [&sunk](storage::EpgProgrammeRow &&row) { sunk.append(std::move(row)); });
    // With a sink the rows go there alone and the result's own list stays empty, so a large guide
    // need not be held in memory twice.
    QVERIFY(fromDevice.programmes.isEmpty());
    QCOMPARE(sunk.size(), fromBytes.programmes.size());
    // Fixes the number as well, since two equal but short lists would pass the comparison before
    // it.
    QCOMPARE(sunk.size(), 1000);
    for (int i = 0; i < sunk.size(); ++i) {
        QCOMPARE(sunk.at(i).channelId, fromBytes.programmes.at(i).channelId);
        QCOMPARE(sunk.at(i).startUtc, fromBytes.programmes.at(i).startUtc);
        QCOMPARE(sunk.at(i).title, fromBytes.programmes.at(i).title);
    }
}

QTEST_GUILESS_MAIN(TestXmltvParser)
#include "tst_xmltvparser.moc"
