/*
 * Checks that a guide's XML is repaired on its way to the parser: bytes that are not valid UTF-8
 * are read as Windows-1252, and ampersands that start no reference are escaped. One group of tests
 * feeds XmlBodyRepair directly, in pieces of several sizes, and compares bytes, so state carried
 * from one push to the next is exercised. Another reads through XmlRepairDevice with a
 * QXmlStreamReader, as a consumer would. The rest covers the limits on a construct's length, on
 * nesting and on attributes per tag, where a breach has to fail the input and valid input has to
 * come out unchanged.
 */
#include "session/guide/XmlRepairDevice.h"

#include <QBuffer>
#include <QTest>
#include <QXmlStreamReader>

using guide::XmlBodyRepair;
using guide::XmlRepairDevice;

namespace {

// The shift is done in int, and 1 << 30 is the largest power of two a 32-bit int holds. At 1 GiB
// it is far above the largest input here, about 5 MB, so tests that pass it never meet the length
// bound.
constexpr qint64 kNoTokenBound = 1 << 30;

// The repair of `input` fed in pieces of `piece` bytes (0: in one piece).
QByteArray repaired(const QByteArray &input, qsizetype piece, qint64 tokenBound = kNoTokenBound,
                    bool *ok = nullptr)
{
    // One repair object takes all the pieces of a call, since a sequence or mark cut by a piece's
    // end is completed by the next push. A new one per call keeps the cases apart.
    XmlBodyRepair repair(tokenBound);
    QByteArray out;
    bool good = true;
    // An empty input would give a step of 0; the minimum of 1 keeps the step positive whatever the
    // input.
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(1, input.size());
    for (qsizetype at = 0; at < input.size() && good; at += step)
        good = repair.push(input.constData() + at, std::min(step, input.size() - at), out);
    // Input held back at the end comes out only here: "<p>A&" needs finish to learn that no
    // reference follows. After a failed push it is not called, and `out` keeps what was written so
    // far.
    if (good)
        good = repair.finish(out);
    if (ok)
        *ok = good;
    return out;
}

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

} // namespace

// Qt Test pairs each test with its rows by name, the slot's name plus "_data", so the two must be
// renamed together.
class TestXmlRepair : public QObject
{
    Q_OBJECT

private slots:
    void repairsWhateverTheSplit_data();
    void repairsWhateverTheSplit();
    void otherEncodingPassesUnchanged();
    void repairedGuideReads();
    void longTextFailsTheRead();
    void constructsAreCountedWhole_data();
    void constructsAreCountedWhole();
};

void TestXmlRepair::repairsWhateverTheSplit_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("valid document unchanged")
        << kHead + "<tv><p>Caf\xC3\xA9 &amp; &lt;b&gt; &#233; &#x1F600; &nbsp;</p></tv>"
        << kHead + "<tv><p>Caf\xC3\xA9 &amp; &lt;b&gt; &#233; &#x1F600; &nbsp;</p></tv>";
    QTest::newRow("Latin-1 byte") << kHead + "<p>Caf\xE9</p>" << kHead + "<p>Caf\xC3\xA9</p>";
    // There is no XML declaration here, so UTF-8 is the default. Byte 0x80 is the euro sign,
    // U+20AC, in Windows-1252 but a control character in Latin-1, so this row tells the two
    // fallbacks apart.
    QTest::newRow("Windows-1252 euro") << QByteArray("<p>5 \x80</p>") << QByteArray("<p>5 \xE2\x82\xAC</p>");
    QTest::newRow("bare ampersand") << QByteArray("<p>Tom & Jerry</p>")
                                    << QByteArray("<p>Tom &amp; Jerry</p>");
    QTest::newRow("ampersand in an attribute")
        << QByteArray("<p t=\"R&B\"/>") << QByteArray("<p t=\"R&amp;B\"/>");
    QTest::newRow("ampersand at the end") << QByteArray("<p>A&") << QByteArray("<p>A&amp;");
    // Three ways to miss being a reference: no digits after "&#x", a letter among decimal digits,
    // and a name that meets "<" before any ";".
    QTest::newRow("reference without its end")
        << QByteArray("<p>&#x; &#12a; &name</p>") << QByteArray("<p>&amp;#x; &amp;#12a; &amp;name</p>");
    QTest::newRow("CDATA keeps its ampersand") << QByteArray("<p><![CDATA[Tom & Jerry]]> & co</p>")
                                               << QByteArray("<p><![CDATA[Tom & Jerry]]> &amp; co</p>");
    QTest::newRow("CDATA mark in a comment") << QByteArray("<!-- <![CDATA[ --><p>Tom & Jerry</p>")
                                             << QByteArray("<!-- <![CDATA[ --><p>Tom &amp; Jerry</p>");
    QTest::newRow("comment mark in CDATA")
        << QByteArray("<p><![CDATA[<!-- & ]]> & </p>") << QByteArray("<p><![CDATA[<!-- & ]]> &amp; </p>");
    QTest::newRow("comments and instructions keep their ampersands")
        << QByteArray("<?pi a&b?><!-- R&B --><p>&</p>") << QByteArray("<?pi a&b?><!-- R&B --><p>&amp;</p>");
    // The section ends at the last two of the four brackets. A matcher that starts over at the
    // third "]" would miss the end and leave the later ampersand unescaped.
    QTest::newRow("CDATA end with more brackets")
        << QByteArray("<p><![CDATA[x]]]]> & </p>") << QByteArray("<p><![CDATA[x]]]]> &amp; </p>");
    // The quote and "[" inside the comment open nothing, and the ">" inside the entity's value
    // does not end the document type. Losing track at any of them would show in the text after it.
    QTest::newRow("document type with a subset")
        << QByteArray("<!DOCTYPE tv [<!-- ' [ --><!ENTITY e \"a>b\">]><p>&e; & </p>")
        << QByteArray("<!DOCTYPE tv [<!-- ' [ --><!ENTITY e \"a>b\">]><p>&e; &amp; </p>");
    // 0xC3 opens a two-byte sequence whose second byte never comes. At the end it is taken as the
    // single character U+00C3, which is C3 83 in UTF-8.
    QTest::newRow("cut sequence at the end") << QByteArray("<p>\xC3") << QByteArray("<p>\xC3\x83");
    QTest::newRow("four-byte sequence")
        << QByteArray("<p>\xF0\x9F\x98\x80</p>") << QByteArray("<p>\xF0\x9F\x98\x80</p>");
}

void TestXmlRepair::repairsWhateverTheSplit()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    // Every split point: sequences, references and CDATA marks cut between two reads.
    for (qsizetype piece : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7)})
        QCOMPARE(repaired(input, piece), expected);
}

void TestXmlRepair::otherEncodingPassesUnchanged()
{
    // The declared encoding makes 0xE9 correct as it stands, and the bare ampersand is left alone
    // too. In pieces of 5 bytes the declaration itself arrives cut, so nothing may be changed
    // before it has been read.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<p>Caf\xE9 & co</p>";
    QCOMPARE(repaired(latin1, 0), latin1);
    QCOMPARE(repaired(latin1, 5), latin1);
}

void TestXmlRepair::repairedGuideReads()
{
    QByteArray doc = kHead +
                     "<tv><programme channel=\"a\"><title>Caf\xE9 & Bar \x96 live</title>"
                     "<desc>" +
                     QByteArray(200000, 'x') + "</desc></programme></tv>\n";
    // The buffer reads `doc` in place, so `doc` must outlive it and stay unchanged while it is
    // open.
    QBuffer source(&doc);
    QVERIFY(source.open(QIODevice::ReadOnly));
    XmlRepairDevice device(source, kNoTokenBound);
    QXmlStreamReader reader(&device);
    QString title;
    QString desc;
    // "tv" and "programme" are entered rather than skipped, as skipping would pass over their
    // children. readNextStartElement returns false at an end tag, so the loop ends at
    // "</programme>"; a second programme would not be read.
    while (reader.readNextStartElement()) {
        if (reader.name() == u"title")
            title = reader.readElementText();
        else if (reader.name() == u"desc")
            desc = reader.readElementText();
        else if (reader.name() != u"tv" && reader.name() != u"programme")
            reader.skipCurrentElement();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(title, QStringLiteral("Caf\u00E9 & Bar \u2013 live"));
    QCOMPARE(desc.size(), 200000);
    // The two bytes are 0xE9 and 0x96, the latter an en dash in Windows-1252; the one ampersand is
    // the bare one in the title.
    QCOMPARE(device.repair().bytesReplaced(), 2);
    QCOMPARE(device.repair().ampersandsEscaped(), 1);
}

void TestXmlRepair::longTextFailsTheRead()
{
    // One text longer than the bound, as an endless description would be.
    QByteArray doc = "<tv><p>" + QByteArray(3 * 1024 * 1024, 'y') + "</p></tv>";
    bool ok = true;
    // 3 MiB of text against a bound of 1 MiB, in pieces of 4 KiB: no single piece is too long, so
    // the count has to run on across pushes.
    repaired(doc, 4096, 1024 * 1024, &ok);
    QVERIFY(!ok);

    QBuffer source(&doc);
    QVERIFY(source.open(QIODevice::ReadOnly));
    XmlRepairDevice device(source, 1024 * 1024);
    QXmlStreamReader reader(&device);
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    QVERIFY(reader.hasError());
    // The "1 MiB" in the message matches the bound given to the device above; change both
    // together.
    QCOMPARE(device.error(), QStringLiteral("Program guide holds a text of more than 1 MiB in one piece."));

    // Markup resets the count: many short texts pass.
    QByteArray many = "<tv>";
    for (int i = 0; i < 5000; ++i)
        many += "<p>" + QByteArray(1000, 'z') + "</p>";
    many += "</tv>";
    // About 5 MB in total, but each text is 1000 bytes against a bound of 65536. `ok` is still
    // false from the first part, so the check below needs this call to set it.
    repaired(many, 4096, 64 * 1024, &ok);
    QVERIFY(ok);
}

void TestXmlRepair::constructsAreCountedWhole_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("passes"); // within a bound of 64 KiB

    // 1 MiB in runs of 1000 bytes, each run followed by `separator`.
    const auto runs = [](const QByteArray &separator) {
        QByteArray out;
        for (int i = 0; i < 1024; ++i)
            out += QByteArray(1000, 'q') + separator;
        return out;
    };
    // The rows that fail hold over 1,000,000 bytes in one construct. If a ">" or "<" inside it
    // restarted the count, no stretch would pass about 1000 bytes and the row would wrongly
    // succeed.
    QTest::newRow("text with '>'") << "<tv><p>" + runs(">") + "</p></tv>" << false;
    QTest::newRow("attribute value with '>'") << "<tv><p a=\"" + runs(">") + "\"/></tv>" << false;
    QTest::newRow("attribute value with '<' and '>'") << "<tv><p a='" + runs("<>") + "'/></tv>" << false;
    QTest::newRow("comment with '<' and '>'") << "<tv><!--" + runs("<>") + "--></tv>" << false;
    QTest::newRow("CDATA with '<' and '>'") << "<tv><![CDATA[" + runs("<>") + "]]></tv>" << false;
    QTest::newRow("instruction with '>'") << "<?pi " + runs(">") + "?><tv/>" << false;
    QTest::newRow("document type subset") << "<!DOCTYPE tv [<!-- " + runs("<>") + " -->]><tv/>" << false;
    // The same bytes as many constructs, each well within the bound.
    QTest::newRow("elements") << "<tv>" + runs("<p/>") + "</tv>" << true;
    QTest::newRow("comments") << "<tv>" + runs("<!-- -->") + "</tv>" << true;
    QTest::newRow("CDATA sections") << "<tv>" + runs("<![CDATA[]]>") + "</tv>" << true;
    QTest::newRow("attributes") << "<tv>" + runs("<p a=\"x>y\"/>") + "</tv>" << true;
    // The nesting: 64 elements open at once pass (the root one of them),
    // one more does not; empty-element tags and a "/" or ">" in a value
    // open nothing.
    const auto nested = [](int depth, const QByteArray &open, const QByteArray &close) {
        return open.repeated(depth) + close.repeated(depth);
    };
    // The root makes 63 nested elements 64 levels. Repeating them 100 times passes only if each
    // end tag takes its level off again.
    QTest::newRow("64 levels, again and again")
        << "<tv>" + nested(63, "<p>", "</p>").repeated(100) + "</tv>" << true;
    QTest::newRow("65 levels") << "<tv>" + nested(64, "<p>", "</p>") + "</tv>" << false;
    QTest::newRow("65 levels with attributes")
        << "<tv>" + nested(64, "<p a='1' b=\"2\">", "</p>") + "</tv>" << false;
    // The first "<e/>" stands inside the 64th level, so counting it as an open element would make
    // 65.
    QTest::newRow("empty-element tags")
        << "<tv>" + nested(63, "<p>", "</p>").replace("</p>", "<e/></p>") + "</tv>" << true;
    QTest::newRow("'/>' in attribute values")
        << "<tv>" + nested(63, "<p a=\"/>\" b='/'>", "</p>") + "</tv>" << true;
    // If "</p >" closed nothing, the second round would reach 1 + 63 + 63 = 127 levels.
    QTest::newRow("end tags with blanks")
        << "<tv>" + nested(63, "<p >", "</p >").repeated(2) + "</tv>" << true;
    // The attributes of one tag.
    QByteArray attributes;
    for (int i = 0; i < 65; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"v\"";
    // No value holds a blank, so the last one starts the 65th attribute, and cutting there leaves
    // 64.
    QTest::newRow("64 attributes") << "<tv><p" + attributes.left(attributes.lastIndexOf(' ')) + "/></tv>"
                                   << true;
    QTest::newRow("65 attributes") << "<tv><p" + attributes + "/></tv>" << false;
    QTest::newRow("65 attributes over many tags")
        << "<tv><p" + attributes.left(attributes.lastIndexOf(' ')) + "/><p a=\"b\"/></tv>" << true;
}

void TestXmlRepair::constructsAreCountedWhole()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, passes);
    // A piece of 0 puts the whole input in one push, so the bound must also hold within a push,
    // not just between them.
    for (qsizetype piece : {qsizetype(0), qsizetype(1), qsizetype(4096)}) {
        bool ok = false;
        const QByteArray out = repaired(input, piece, 64 * 1024, &ok);
        QCOMPARE(ok, passes);
        // Inputs that pass hold no ampersand and only ASCII, so there is nothing to repair. For a
        // failed input the partial output is not compared.
        if (passes)
            QCOMPARE(out, input);
    }
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestXmlRepair)
#include "tst_xmlrepair.moc"
