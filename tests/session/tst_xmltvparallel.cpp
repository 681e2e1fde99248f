// The guide parse on several threads against the single XML reader: for every
// document (the fuzz corpora, the test guides, generated guides with every
// kind of markup, and broken and cut copies of them) both must yield the same
// programmes in the same order, the same counters and the same error.

#include "session/guide/XmlTopLevelScanner.h"
#include "session/guide/XmltvParallelParser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <atomic>
#include <memory>

using guide::ParallelParseSettings;
using guide::ProgrammeBuffer;
using guide::XmltvParseResult;

namespace {

// Both ways of reading are brought into this one shape, so that same() can compare them field by
// field. sinkCalls is counted by parallel() alone: it stays 0 after single(), and same() leaves it
// out because the single reader hands over rows and not buffers.
struct Outcome
{
    QList<storage::EpgProgrammeRow> rows;
    XmltvParseResult result;
    int sinkCalls = 0;
};

// The single reader, as the import used it alone.
Outcome single(const QByteArray &xml)
{
    Outcome out;
    // QBuffer wants a pointer to a writable array and keeps that pointer, so the bytes get a local
    // owner declared before the device and destroyed after it.
    QByteArray copy = xml;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    out.result = guide::parseXmltv(
        device, {}, [&out](storage::EpgProgrammeRow &&row) { out.rows.append(std::move(row)); });
    return out;
}

// The parse on threads, over a buffer that can be read again from its start.
Outcome parallel(const QByteArray &xml, const ParallelParseSettings &settings,
                 const guide::CancelPredicate &cancel = {})
{
    Outcome out;
    QByteArray copy = xml;
    // Held by a unique_ptr because a restart replaces the whole device, whose read position may by
    // then be anywhere in the document.
    auto device = std::make_unique<QBuffer>(&copy);
    device->open(QIODevice::ReadOnly);
    QBuffer *first = device.get();
    // Destroys the device handed out before, so after a restart the parse must read from the
    // returned pointer alone. The lambda works on locals by reference, which holds because
    // parseXmltvParallel() is called and returns within this function.
    const guide::DocumentRestart restart = [&]() -> QIODevice * {
        device = std::make_unique<QBuffer>(&copy);
        device->open(QIODevice::ReadOnly);
        return device.get();
    };
    // The sink unpacks each buffer at once and appends its rows in order of arrival, without
    // sorting, so a piece handed over out of turn shows up as a row difference in same(). One row
    // object serves for a whole buffer: a field that next() left standing from the programme
    // before would show up the same way. sinkCalls is a plain int, so the sink must not run on two
    // threads at once.
    out.result = guide::parseXmltvParallel(
        *first, restart, cancel,
        [&out](ProgrammeBuffer &&buffer) {
            ++out.sinkCalls;
            ProgrammeBuffer::Reader reader(buffer);
            storage::EpgProgrammeRow row;
            while (reader.next(row))
                out.rows.append(row);
        },
        settings);
    return out;
}

// Spells out what a plain comparison would miss: a null QString equals an empty one, so the title
// carries a "null:" or "text:" mark. A missing stop becomes "open" and a missing description
// "nodesc". A row on channel c with start 5, no stop, an empty title and no description reads
// "c|5|open|text:|nodesc".
QString describe(const storage::EpgProgrammeRow &row)
{
    return QStringLiteral("%1|%2|%3|%4%5|%6")
        .arg(row.channelId)
        .arg(row.startUtc)
        .arg(row.stopUtc ? QString::number(*row.stopUtc) : QStringLiteral("open"))
        .arg(row.title.isNull() ? QStringLiteral("null:") : QStringLiteral("text:"), row.title)
        .arg(row.description ? QStringLiteral("desc:") + *row.description : QStringLiteral("nodesc"));
}

// Text in place of rows lets same() compare with one operator and quote the differing programme in
// its message.
QStringList describe(const QList<storage::EpgProgrammeRow> &rows)
{
    QStringList out;
    for (const auto &row : rows)
        out.append(describe(row));
    return out;
}

// Compares the two outcomes; the failure message names the first difference.
bool same(const Outcome &a, const Outcome &b, QString *why)
{
    // The error text is compared literally, so it is not enough that both readers fail: they must
    // fail with the same message. The checks stop at the first difference, and `why` is written
    // just when the result is false.
    if (a.result.xmlError != b.result.xmlError) {
        *why = QStringLiteral("error '%1' against '%2'").arg(a.result.xmlError, b.result.xmlError);
        return false;
    }
    if (a.result.skippedTimezoneLess != b.result.skippedTimezoneLess ||
        a.result.skippedUnparseable != b.result.skippedUnparseable) {
        *why = QStringLiteral("skipped counters differ");
        return false;
    }
    if (a.result.canceled != b.result.canceled) {
        *why = QStringLiteral("cancel state differs");
        return false;
    }
    const QStringList left = describe(a.rows);
    const QStringList right = describe(b.rows);
    if (left != right) {
        // Walks to the first unequal row. When one list is the beginning of the other, the walk
        // ends at the shorter length: with 5 rows against 3 equal ones i becomes 3, and the side
        // that has run out is quoted as empty text.
        qsizetype i = 0;
        while (i < left.size() && i < right.size() && left[i] == right[i])
            ++i;
        *why = QStringLiteral("rows %1 against %2, first difference at %3: '%4' against '%5'")
                   .arg(left.size())
                   .arg(right.size())
                   .arg(i)
                   .arg(i < left.size() ? left[i] : QString(), i < right.size() ? right[i] : QString());
        return false;
    }
    return true;
}

// Programmes follow each other in half-hour slots, the stop of one being the start of the next.
// Index 0 starts at 2023-11-14 22:13:20 UTC and index 4 two hours later, at 00:13:20 on the 15th.
// The index is also written into title and description, which lets the tests change a single
// programme by replacing a text such as "Show 19".
QByteArray programme(int channel, int index, const QByteArray &extra = {})
{
    const qint64 start = 1700000000 + qint64(index) * 1800;
    const QByteArray s = QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1();
    const QByteArray e =
        QDateTime::fromSecsSinceEpoch(start + 1800, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1();
    return "<programme start=\"" + s + " +0000\" stop=\"" + e + " +0000\" channel=\"ch" +
           QByteArray::number(channel) + "\"><title lang=\"en\">Show " + QByteArray::number(index) +
           "</title>" + extra + "<desc>About " + QByteArray::number(index) + "</desc></programme>\n";
}

// A guide with every kind of markup between and inside the programmes: the
// places where a byte-wise cut could go wrong.
QByteArray markupGuide(const QByteArray &prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
                       const QByteArray &root = "<tv generator-info-name=\"t\">")
{
    // The prolog and root tag come from the caller, while the end tag below is fixed as "</tv>". A
    // caller that passes another root name has to replace the end tag too, as the namespace row
    // does.
    QByteArray xml = prolog + root + "\n<channel id=\"ch0\"><display-name>Zero</display-name></channel>\n";
    for (int i = 0; i < 60; ++i) {
        // Ten cases over 60 rounds put each kind of markup into the guide six times, at different
        // offsets, so that piece ends fall differently around them. Indexes that reach programme()
        // end in 2, 7, 8 or 9; the replacements in the test rows rely on that.
        switch (i % 10) {
        case 0:
            xml += "<!-- a comment with <programme channel=\"x\"> and > inside -->\n";
            break;
        case 1:
            xml += "<?pi with <programme> inside?>\n";
            break;
        case 2:
            // Inside CDATA the end and start tags are mere text. A search for "</programme>" alone
            // would split the programme here.
            xml += programme(i % 3, i, "<sub-title><![CDATA[</programme><programme>]]></sub-title>");
            break;
        case 3:
            // A ">" within a quoted attribute does not end the tag, and the description is joined
            // from a CDATA part and ordinary text with a reference in it.
            xml += "<programme start=\"20240101000000 +0000\" channel=\"a&gt;b&amp;c\" note='x > y'>"
                   "<title>Tom &amp; Jerry &#233;&#x20AC;</title><desc><![CDATA[<b>]]> &lt; more</desc>"
                   "</programme>\n";
            break;
        case 4:
            // This programme is a grandchild of the root. A cut before its start tag would part it
            // from the channel element around it and turn it into a top-level one.
            xml += "<channel id=\"ch9\"><programme start=\"20240101000000 +0000\" channel=\"nested\">"
                   "<title>Nested</title></programme></channel>\n";
            break;
        case 5:
            // Three programmes that yield no row: the first raises the zone-less counter, the
            // second the unparseable one, and the third, without a channel, neither. The counters
            // of all pieces must add up to those of the single reader.
            xml += "<programme start=\"20240101000000\" channel=\"nozone\"><title>Z</title></programme>"
                   "<programme start=\"garbage\" channel=\"bad\"><title>B</title></programme>"
                   "<programme start=\"20240101000000 +0000\"><title>No channel</title></programme>\n";
            break;
        case 6:
            // A programme closed within its own tag has no separate end tag to look for. The other
            // one has a blank title first, so that the choice of the second title is made on the
            // threads as well.
            xml += "<programme start=\"20240101000000 +0000\" channel=\"e\"/>\n"
                   "<programme start=\"20240101000000 +0000\" channel=\"blank\"><title>   </title>"
                   "<title>Second</title><desc/></programme>\n";
            break;
        case 7:
            // Character data between the children belongs to no programme, yet its reference has
            // to be read as XML all the same.
            xml += "text at the top level &amp; more\n";
            xml += programme(1, i);
            break;
        default:
            xml += programme(i % 4, i);
        }
    }
    xml += "</tv>\n";
    return xml;
}

// A plain guide of `count` programmes.
QByteArray plainGuide(int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int i = 0; i < count; ++i)
        xml += programme(i % 50, i);
    xml += "</tv>\n";
    return xml;
}

// An unreadable file gives an empty array, which the caller takes as a failure. A corpus file of
// zero bytes would therefore fail too; the empty document has a row of its own instead.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// Four of the tests measure parallel() against single() through same(), so what they demand
// follows the single reader. The cancel and the scanner tests state their expected values
// themselves.
class TestXmltvParallel : public QObject
{
    Q_OBJECT

private slots:
    void sameAsSingleReader_data();
    void sameAsSingleReader();
    void cutAnywhereSameAsSingleReader();
    void largeGuideIsSplitAndKeepsOrder();
    void brokenLateStartsOverWithoutDuplicates();
    void cancelMidStream();
    void scannerFindsChildBoundaries();
};

// Qt Test runs this before sameAsSingleReader() and then calls that once for each row. Files put
// into the listed directories become rows without a change here, while a directory that does not
// exist adds none, as its entry list is empty.
void TestXmltvParallel::sameAsSingleReader_data()
{
    QTest::addColumn<QByteArray>("xml");

    const QString source = QStringLiteral(LUMIVEX_SOURCE_DIR);
    for (const QString &dir :
         {QStringLiteral("/fuzz/corpus/guide_xmltv"), QStringLiteral("/fuzz/corpus/xmltv_full"),
          QStringLiteral("/fuzz/corpus/xmltv_light"), QStringLiteral("/tests/fuzz-regressions/guide_xmltv"),
          QStringLiteral("/tests/data/xmltv")}) {
        const QDir d(source + dir);
        for (const QString &name : d.entryList(QDir::Files)) {
            const QByteArray bytes = readFile(d.filePath(name));
            QVERIFY2(!bytes.isEmpty(), qPrintable(d.filePath(name)));
            QTest::newRow(qPrintable(dir + QLatin1Char('/') + name)) << bytes;
        }
    }

    // The rows below change copies of this guide with replace(), which changes every occurrence.
    // "About 8" and "About 18" each match one programme, because the indexes end at 59, but "<!--
    // a comment" matches six times.
    const QByteArray guide = markupGuide();
    QTest::newRow("markup of every kind") << guide;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + guide;
    QTest::newRow("no declaration") << markupGuide({});
    QTest::newRow("document type and comments before the root") << markupGuide(
        "<?xml version='1.0' encoding='utf-8'?>\n<!-- head -->\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n");
    QTest::newRow("entities declared in the document type")
        << markupGuide("<?xml version=\"1.0\"?>\n<!DOCTYPE tv [<!ENTITY co \"Company &amp; Co\">]>\n")
               .replace("About 8", "About &co;");
    QTest::newRow("undeclared entity") << QByteArray(guide).replace("About 18", "About &nbsp;");
    QTest::newRow("Latin-1 document")
        << markupGuide("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n").replace("Show 9", "Sh\xF6w 9");
    QTest::newRow("namespace on the root") << markupGuide({}, "<x:tv xmlns:x=\"urn:tv\" xmlns:y=\"urn:y\">")
                                                  .replace("</tv>", "</x:tv>")
                                                  .replace("<title lang=\"en\">Show 19", "<y:title>Show 19");
    QTest::newRow("undeclared prefix")
        << QByteArray(guide).replace("<title lang=\"en\">Show 29", "<q:title>Show 29");
    QTest::newRow("root named programme")
        << QByteArray("<programme start=\"20240101000000 +0000\" channel=\"r\"><title>R</title>"
                      "<programme start=\"20240101000000 +0000\" channel=\"s\"/></programme>");
    QTest::newRow("empty root") << QByteArray("<?xml version=\"1.0\"?><tv/>");
    QTest::newRow("tag mismatch late")
        << QByteArray(guide).replace("</desc></programme>\n<programme start=\"20231115",
                                     "</desc></programmes>\n<programme start=\"20231115");
    QTest::newRow("extra content after the root") << guide + "<tv>again</tv>";
    QTest::newRow("text after the root") << guide + "trailing";
    QTest::newRow("comment after the root") << guide + "<!-- end -->\n";
    QTest::newRow("root end tag misnamed") << QByteArray(guide).replace("</tv>", "</tvx>");
    QTest::newRow("unclosed comment") << QByteArray(guide).replace("<!-- a comment", "<!-- a comment -- ");
    QTest::newRow("nested element in title")
        << QByteArray(guide).replace("Show 38</title>", "Show <b>38</b></title>");
    QTest::newRow("attribute with > and <") << QByteArray(guide).replace("note='x > y'", "note='x < y'");
    QTest::newRow("duplicate attribute") << QByteArray(guide).replace("note='x > y'", "note='1' note='2'");
    QTest::newRow("doctype inside content")
        << QByteArray(guide).replace("<!-- a comment", "<!DOCTYPE x><!-- a");
    QTest::newRow("not xml") << QByteArray("this is not a guide at all, just text");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end: 2 bytes of byte-order mark and 9 characters of 2 bytes make 20.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0t\0v\0>\0<\0/\0t\0v\0>\0", 20);
    QTest::newRow("large plain guide") << plainGuide(3000);
}

void TestXmltvParallel::sameAsSingleReader()
{
    QFETCH(QByteArray, xml);
    const Outcome expected = single(xml);
    // One reading by the single reader serves for all eight combinations, since the settings do
    // not concern it. The piece sizes run from a single byte to 1 MiB, which is more than the
    // largest generated guide here, about 460 kB, so both very fine and very coarse splitting are
    // covered.
    for (const qsizetype pieceBytes : {qsizetype(1), qsizetype(61), qsizetype(4096), qsizetype(1) << 20}) {
        for (const int workers : {1, 3}) {
            ParallelParseSettings settings;
            settings.workers = workers;
            settings.pieceBytes = pieceBytes;
            settings.handOffBytes = 512;
            const Outcome got = parallel(xml, settings);
            QString why;
            QVERIFY2(same(got, expected, &why),
                     qPrintable(QStringLiteral("pieces of %1 bytes, %2 threads: %3")
                                    .arg(pieceBytes)
                                    .arg(workers)
                                    .arg(why)));
        }
    }
}

void TestXmltvParallel::cutAnywhereSameAsSingleReader()
{
    // A guide cut by a dropped connection or a full disk: wherever the cut
    // falls, the outcome is the single reader's.
    const QByteArray guide = markupGuide();
    // A programme from programme() takes about 148 bytes in this guide, so pieces of 200 bytes put
    // piece ends all through it and most cuts come after some of them.
    ParallelParseSettings settings;
    settings.workers = 2;
    settings.pieceBytes = 200;
    settings.handOffBytes = 256;
    // Starts with the empty document. A step of 7 is shorter than the 10 bytes of "<programme", so
    // at least one cut falls inside each such tag opening, at a fraction of the cost of trying
    // every byte.
    for (qsizetype at = 0; at < guide.size(); at += 7) {
        const QByteArray cut = guide.left(at);
        QString why;
        QVERIFY2(same(parallel(cut, settings), single(cut), &why),
                 qPrintable(QStringLiteral("cut at %1: %2").arg(at).arg(why)));
    }
}

void TestXmltvParallel::largeGuideIsSplitAndKeepsOrder()
{
    const QByteArray guide = plainGuide(20000);
    ParallelParseSettings settings;
    settings.workers = 4;
    // The guide is about 3 MB, so 64 KiB pieces make some 47 of them; the check for more than 20
    // sink calls below leaves room for pieces handed over together.
    settings.pieceBytes = 64 * 1024;
    const Outcome got = parallel(guide, settings);
    const Outcome expected = single(guide);
    // Checked against the known count first, as two readers that both lost programmes would still
    // agree with each other.
    QCOMPARE(got.rows.size(), 20000);
    QString why;
    QVERIFY2(same(got, expected, &why), qPrintable(why));
    // Handed over a piece at a time, not as one buffer at the end.
    QVERIFY2(got.sinkCalls > 20, qPrintable(QString::number(got.sinkCalls)));
}

void TestXmltvParallel::brokenLateStartsOverWithoutDuplicates()
{
    // The fault sits after many pieces were handed over already: the single
    // reader reports it, and no programme reaches the sink twice.
    QByteArray guide = plainGuide(5000);
    // Looks for the next programme start past nine tenths of the guide, about 42 pieces in, so
    // that the stray tag lands between two programmes and not inside one. The element is never
    // closed, so "</tv>" no longer matches and the document is in error.
    const qsizetype at = guide.indexOf("<programme", guide.size() * 9 / 10);
    guide.insert(at, "<broken>");
    ParallelParseSettings settings;
    settings.workers = 3;
    settings.pieceBytes = 16 * 1024;
    settings.handOffBytes = 16 * 1024;
    const Outcome got = parallel(guide, settings);
    const Outcome expected = single(guide);
    // Both checks guard the test itself: without an error, or with few rows before it, the
    // comparison would pass without having tried a late restart.
    QVERIFY(!expected.result.xmlError.isEmpty());
    QVERIFY(expected.rows.size() > 4000);
    QString why;
    QVERIFY2(same(got, expected, &why), qPrintable(why));
}

void TestXmltvParallel::cancelMidStream()
{
    const QByteArray guide = plainGuide(20000);
    ParallelParseSettings settings;
    settings.workers = 3;
    settings.pieceBytes = 32 * 1024;
    // Atomic because the cancel predicate may be asked on another thread than the one that runs
    // the sink and sets the flag.
    std::atomic_bool flag{false};
    int calls = 0;
    int callsAfterCancel = 0;
    XmltvParseResult result;
    QByteArray copy = guide;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    // Rewinds the one device instead of making a new one as parallel() does, since its read
    // position is looked at after the parse.
    const guide::DocumentRestart restart = [&]() -> QIODevice * {
        device.seek(0);
        return &device;
    };
    result = guide::parseXmltvParallel(
        device, restart, [&flag] { return flag.load(); },
        [&](ProgrammeBuffer &&) {
            // Asked before the flag is set, so the first call does not count itself; a second call
            // would raise both counters.
            if (flag.load())
                ++callsAfterCancel;
            ++calls;
            flag.store(true); // the person cancels once the first programmes arrived
        },
        settings);
    QVERIFY(result.canceled);
    QCOMPARE(calls, 1);
    QCOMPARE(callsAfterCancel, 0);
    // It stopped reading soon after the cancel instead of reading the guide to its end.
    QVERIFY2(device.pos() < guide.size(), qPrintable(QString::number(device.pos())));
}

void TestXmltvParallel::scannerFindsChildBoundaries()
{
    // Starts behind the root's start tag, so "</tv>" ends the root. The quoted ">", the "</a>" in
    // the comment and the "</c>" in CDATA and in the processing instruction are traps. A boundary
    // is the offset right after a child's end, which gives 27, 31 and 65 here; the blank before
    // "<c>" thus belongs to what follows it.
    const QByteArray content = "<a x='>'>t<!-- </a> --></a><b/> <c><![CDATA[</c>]]><?p </c>?></c></tv> tail";
    // Fed byte by byte, the scanner sees the same places as in one piece.
    for (const qsizetype step : {qsizetype(1), qsizetype(3), content.size()}) {
        guide::XmlTopLevelScanner scanner;
        QList<qsizetype> boundaries;
        QByteArray buffer;
        for (qsizetype at = 0; at < content.size(); at += step) {
            buffer += content.mid(at, step);
            // Asks for each next place in turn, as the parse does.
            while (true) {
                // The buffer keeps all earlier bytes, so offsets count from its start in every
                // round. Asking for one byte past the last boundary makes the scanner go on to the
                // next; 0 or an unchanged value means that the bytes so far hold no further one.
                scanner.scan(buffer, scanner.lastBoundary() + 1);
                if (scanner.lastBoundary() == 0 ||
                    (!boundaries.isEmpty() && boundaries.last() == scanner.lastBoundary()))
                    break;
                boundaries.append(scanner.lastBoundary());
            }
        }
        QCOMPARE(boundaries, (QList<qsizetype>{content.indexOf("<b/>"), content.indexOf(" <c>"),
                                               content.indexOf("</tv>")}));
        QVERIFY(scanner.rootEnded());
    }
    // The ">" in the quoted system name and the "/>" in the attribute must not end their tags. The
    // prolog reaches through the root's start tag, which leaves just the final "x", hence the size
    // less one.
    const QByteArray head = "<?xml version=\"1.0\"?>\n<!DOCTYPE tv SYSTEM \"x>.dtd\"><tv a=\"/>\">x";
    const guide::XmlProlog prolog = guide::findXmlProlog(head);
    QCOMPARE(prolog.status, guide::XmlProlog::Status::Found);
    QCOMPARE(prolog.rootName, QByteArray("tv"));
    QCOMPARE(prolog.size, head.size() - 1);
    QCOMPARE(guide::findXmlProlog("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv>").status,
             guide::XmlProlog::Status::Unsupported);
    QCOMPARE(guide::findXmlProlog("<!DOCTYPE tv [<!ENTITY a \"b\">]><tv>").status,
             guide::XmlProlog::Status::Unsupported);
    // The root's name breaks off, so the answer is to ask for more bytes and not to settle on a
    // root called "t".
    QCOMPARE(guide::findXmlProlog("<?xml version=\"1.0\"?><t").status, guide::XmlProlog::Status::NeedMore);
}

// Supplies main() with a core application and no GUI. The moc output is included below because the
// test class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestXmltvParallel)
#include "tst_xmltvparallel.moc"
