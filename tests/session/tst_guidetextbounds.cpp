// Guides whose texts are built to grow past any sensible size: titles and
// descriptions split by comments or CDATA sections into pieces the XML reader
// would join, attribute values and comments holding ">" or "<"; and guides
// whose markup is built to cost the reader without end: elements nested
// millions deep, a tag of a hundred thousand attributes, a programme of
// millions of children, tiny programmes on hundreds of thousands of
// channels. They go the whole way a person's guide goes (loopback download,
// inflation, repair, parse on several threads or on one, import) and the
// stored texts, the memory and processor time taken, the answer to a cancel
// and the warnings are checked.

#include "GuideTestKit.h"
#include "GuideWorkerFixture.h"
#include "core/net/DownloadLimits.h"
#include "session/guide/XmltvParser.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/ProcessCost.h"
#include "support/ProcessMemory.h"
#include "support/TestHome.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

#include <ctime>

using guidetest::GuideState;
using guidetest::WorkerRig;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// The guide worker reads a guide on several threads when its start is plain
// (declaration, root), and on one reader when it is not: a document type with
// an internal subset is kept for the single reader, which alone knows its
// declarations. Each case is run both ways.
enum class Reader { Parallel, Single };

QByteArray prolog(Reader reader)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (reader == Reader::Single)
        out += "<!DOCTYPE tv [\n<!ENTITY provider \"Loopback\">\n]>\n";
    return out + "<tv generator-info-name=\"test\">\n";
}

QByteArray programme(int index, const QByteArray &channel, const QByteArray &content)
{
    const QByteArray hour = QByteArray::number(10 + index).rightJustified(2, '0');
    return "<programme start=\"" + guidetest::todayText() + hour + "0000 +0000\" stop=\"" +
           guidetest::todayText() + hour + "3000 +0000\" channel=\"" + channel + "\">" + content +
           "</programme>\n";
}

// A guide of three ordinary programmes, then `hostile` ones.
QByteArray guideDocument(Reader reader, const QList<QByteArray> &hostile)
{
    QByteArray out = prolog(reader);
    out += "<channel id=\"one\"><display-name>One</display-name></channel>\n";
    for (int i = 0; i < 3; ++i)
        out += programme(i, "one", "<title>Show " + QByteArray::number(i) + "</title><desc>About</desc>");
    for (qsizetype i = 0; i < hostile.size(); ++i)
        out += hostile.at(i);
    return out + "</tv>\n";
}

// `pieces` runs of `pieceBytes` letters, each run between `before` and `after`.
QByteArray pieces(int count, qsizetype pieceBytes, const QByteArray &before, const QByteArray &after)
{
    QByteArray out;
    out.reserve(count * (pieceBytes + before.size() + after.size()));
    for (int i = 0; i < count; ++i)
        out += before + QByteArray(pieceBytes, char('a' + i % 26)) + after;
    return out;
}

// What the reader makes of `pieces(count, pieceBytes, ...)` joined: the same
// letters without the markup.
QString joinedLetters(int count, qsizetype pieceBytes)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += QString(pieceBytes, QChar(u'a' + i % 26));
    return out;
}

// What the reader may hold of one text, tag or comment in the memory test.
constexpr int kTokenMiB = 4;

QString readerName(Reader reader)
{
    return reader == Reader::Parallel ? QStringLiteral("several threads") : QStringLiteral("one reader");
}

// What a hostile guide must come to.
enum class Outcome {
    Imported, // read and stored
    Refused,  // refused with a message; the guide stored before stays
    Canceled, // canceled once its parse is under way; the guide stored before stays
};

// `count` copies of `unit` with "%1" replaced by the copy's number.
QByteArray numbered(qsizetype count, const QByteArray &unit)
{
    const qsizetype at = unit.indexOf("%1");
    QByteArray out;
    out.reserve(count * (unit.size() + 8));
    for (qsizetype i = 0; i < count; ++i)
        out.append(unit.left(at)).append(QByteArray::number(i)).append(unit.mid(at + 2));
    return out;
}

// `count` programmes of one minute each, one after the other on each of
// `channels` channels, without a title: each costs the document some 80
// bytes, and whatever the import keeps per programme.
QByteArray tinyProgrammes(int count, int channels)
{
    const int perChannel = count / channels;
    const QDate firstDay = QDateTime::currentDateTimeUtc().date();
    QByteArray out;
    out.reserve(qsizetype(count) * 84);
    for (int c = 0; c < channels; ++c) {
        const QByteArray channel = "tiny." + QByteArray::number(c);
        for (int i = 0; i < perChannel; ++i) {
            // Each minute of a day as text, the next minute as the stop.
            const auto at = [&firstDay](int minute) {
                const QByteArray day = firstDay.addDays(minute / 1440).toString(u"yyyyMMdd").toLatin1();
                const int ofDay = minute % 1440;
                return day + QByteArray::number(ofDay / 60).rightJustified(2, '0') +
                       QByteArray::number(ofDay % 60).rightJustified(2, '0') + "00 +0000";
            };
            out += "<programme start=\"" + at(i) + "\" stop=\"" + at(i + 1) + "\" channel=\"" + channel +
                   "\"/>\n";
        }
    }
    return out;
}

int longestText(const GuideState &st, const char *column)
{
    QSqlQuery q(st.db());
    q.exec(QStringLiteral("SELECT COALESCE(MAX(LENGTH(%1)), 0) FROM epg_programmes")
               .arg(QLatin1StringView(column)));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestGuideTextBounds : public QObject, protected guidetest::GuideWorkerFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void longTextsAreCutOrDropped_data();
    void longTextsAreCutOrDropped();
    void hostileGuidesStayBounded_data();
    void hostileGuidesStayBounded();
    void cdataMarkInCommentKeepsRepairing_data();
    void cdataMarkInCommentKeepsRepairing();

private:
    // Serves `body` gzip-compressed at "/guide.xml" and runs one check of the
    // worker on it; returns once the worker has reported its end.
    void importServed(WorkerRig &rig, const QByteArray &body);
};

void TestGuideTextBounds::init()
{
    setUpGuideWorker();
}

void TestGuideTextBounds::cleanup()
{
    tearDownGuideWorker();
}

void TestGuideTextBounds::importServed(WorkerRig &rig, const QByteArray &body)
{
    m_server->route(QStringLiteral("/guide.xml"),
                    HttpResponse::ok(guidetest::compress(body, 31), "application/gzip"));
    rig.check(m_server->url(QStringLiteral("/guide.xml")).toString());
    QVERIFY(rig.waitForEnd(1));
}

void TestGuideTextBounds::longTextsAreCutOrDropped_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("programmes"); // stored
    QTest::addColumn<QString>("title");  // stored title of the last programme
    QTest::addColumn<QString>("warning");

    const QString cutWarning = QStringLiteral("cut overlong programme titles and descriptions count=%1");
    const QString dropWarning = QStringLiteral("skipped programmes with overlong channel ids count=%1");
    const QString fullTitle = joinedLetters(64, 4096).left(guide::kMaxTitleLength);

    for (const Reader reader : {Reader::Parallel, Reader::Single}) {
        const QString by = QStringLiteral(", ") + readerName(reader);
        // 256 KiB of title in 4 KiB pieces, twice over, each kept to the bound.
        const QByteArray betweenComments =
            programme(4, "one", "<title>" + pieces(64, 4096, "<!-- -->", QByteArray()) + "</title>");
        QTest::newRow(qPrintable(QStringLiteral("title pieces between comments") + by))
            << guideDocument(reader, {betweenComments, betweenComments}) << 5 << fullTitle
            << cutWarning.arg(2);
        const QByteArray inCData =
            programme(4, "one", "<title>" + pieces(64, 4096, "<![CDATA[", "]]>") + "</title>");
        QTest::newRow(qPrintable(QStringLiteral("title pieces in CDATA sections") + by))
            << guideDocument(reader, {inCData}) << 4 << fullTitle << cutWarning.arg(1);
        // Plain text may hold ">": 200 KiB of it in one description.
        const QByteArray longDesc = programme(
            4, "one", "<title>Film</title><desc>" + pieces(2000, 100, QByteArray(), "&gt;>") + "</desc>");
        QTest::newRow(qPrintable(QStringLiteral("description with '>' in its text") + by))
            << guideDocument(reader, {longDesc, longDesc, longDesc}) << 6 << QStringLiteral("Film")
            << cutWarning.arg(3);
        // An attribute value may hold ">" too: a channel id of 300 KiB.
        const QByteArray longChannel =
            programme(4, pieces(3000, 100, QByteArray(), ">"), "<title>Lost</title>");
        QTest::newRow(qPrintable(QStringLiteral("channel id with '>' in its value") + by))
            << guideDocument(reader, {longChannel, longChannel}) << 3 << QStringLiteral("Show 2")
            << dropWarning.arg(2);
        // A title of white space around a word is no longer than the word.
        const QByteArray padded = programme(
            4, "one", "<title>" + QByteArray(100000, ' ') + "Padded" + QByteArray(100000, '\n') + "</title>");
        QTest::newRow(qPrintable(QStringLiteral("title padded with blanks") + by))
            << guideDocument(reader, {padded}) << 4 << QStringLiteral("Padded") << QString();
    }
}

void TestGuideTextBounds::longTextsAreCutOrDropped()
{
    QFETCH(QByteArray, body);
    QFETCH(int, programmes);
    QFETCH(QString, title);
    QFETCH(QString, warning);

    testsupport::LogCapture log;
    WorkerRig rig(m_dbPath);
    importServed(rig, body);
    QVERIFY2(rig.failed->isEmpty(), qPrintable(rig.lastFailure()));
    QCOMPARE(rig.completed->size(), 1);

    GuideState st(m_dbPath);
    QCOMPARE(st.programmeCount(), programmes);
    QCOMPARE(st.titles().last(), title);
    QVERIFY(longestText(st, "title") <= guide::kMaxTitleLength);
    QVERIFY(longestText(st, "description") <= guide::kMaxDescriptionLength);
    QVERIFY(longestText(st, "channel_id") <= guide::kMaxChannelIdLength);
    if (warning.isEmpty()) {
        QVERIFY(!log.contains(QStringLiteral("overlong")));
    } else {
        QVERIFY2(log.contains(warning), qPrintable(warning));
    }
}

void TestGuideTextBounds::hostileGuidesStayBounded_data()
{
    QTest::addColumn<QByteArray>("gzipBody");
    QTest::addColumn<qint64>("textBytes"); // the document inflated
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("failure"); // the message of a refusal
    QTest::addColumn<QString>("warning"); // logged by an import; empty: none looked for
    QTest::addColumn<int>("maxGrowthMiB");

    // 64 MiB of one text, in pieces of 1 MiB (well within what one piece may
    // hold, kTokenMiB) that the reader joins, or in one construct that a ">"
    // or "<" inside does not end.
    constexpr int kPieces = 64;
    constexpr qsizetype kPiece = 1024 * 1024;
    const QString tooLong =
        QStringLiteral("Program guide holds a text of more than %1 MiB in one piece.").arg(kTokenMiB);
    // What a guide may take at most, whatever it holds.
    constexpr int kBoundMiB = 256;
    // What an import of millions of tiny programmes may take: the parse's
    // buffers in flight take some 60 MiB of it.
    constexpr int kTinyBoundMiB = 104;
    for (const Reader reader : {Reader::Parallel, Reader::Single}) {
        const QString by = QStringLiteral(", ") + readerName(reader);
        const auto row = [&](const char *name, const QByteArray &hostile) -> QTestData & {
            const QByteArray document = guideDocument(reader, {hostile});
            return QTest::newRow(qPrintable(QLatin1StringView(name) + by))
                   << guidetest::compress(document, 31) << qint64(document.size());
        };
        row("title pieces between comments",
            programme(4, "one", "<title>" + pieces(kPieces, kPiece, QByteArray(), "<!---->") + "</title>"))
            << Outcome::Imported << QString() << QString() << 48;
        // One construct past the bound of one piece is refused; what the
        // reader held of it until then is all it took.
        row("channel id with '>' in its value",
            programme(4, pieces(kPieces, kPiece, QByteArray(), ">"), "<title>T</title>"))
            << Outcome::Refused << QStringLiteral("Program guide holds a tag of more than 1 MiB.")
            << QString() << 48;
        row("comment with '<' and '>' in it",
            "<!--" + pieces(kPieces, kPiece, "<", ">") + "-->\n" + programme(4, "one", "<title>T</title>"))
            << Outcome::Refused << tooLong << QString() << 48;
        // The reader keeps a record per open element.
        constexpr int kDepth = 2500000;
        row("elements nested 2.5 million deep",
            programme(4, "one",
                      "<title>T</title>" + QByteArray("<x>").repeated(kDepth) +
                          QByteArray("</x>").repeated(kDepth)))
            << Outcome::Refused << QStringLiteral("Program guide nests elements more than 64 deep.")
            << QString() << kBoundMiB;
        // The reader compares each attribute with every one before it.
        const QByteArray manyAttributes = "<programme start=\"" + guidetest::todayText() +
                                          "120000 +0000\" channel=\"one\"" + numbered(100000, " a%1=\"\"") +
                                          "><title>T</title></programme>\n";
        row("tag of 100k attributes", manyAttributes)
            << Outcome::Refused << QStringLiteral("Program guide holds a tag of more than 64 attributes.")
            << QString() << kBoundMiB;
        if (reader == Reader::Single) {
            // Canceled as the reader meets the tag: the reader on several
            // threads asks between its pieces anyway; the single reader
            // asks between tokens, and this one token would take minutes.
            row("tag of 100k attributes, canceled", manyAttributes)
                << Outcome::Canceled << QString() << QString() << kBoundMiB;
        }
        // Each channel id costs the import what its text and table entries take.
        const QByteArray channelPad(240, 'c');
        row("a tiny programme on each of 300k channels",
            numbered(300000, "<programme start=\"" + guidetest::todayText() + "120000 +0000\" channel=\"" +
                                 channelPad + "%1\"/>\n"))
            << Outcome::Imported << QString()
            << QStringLiteral("skipped programmes past the bound of channels") << kBoundMiB;
        // The import keeps what the on-air rows of a few channels take, never
        // what the guide's programmes take: three million of them, kept at
        // 24 bytes each and more, would take 90 MiB beside the rest. (What it
        // keeps does not depend on the reader: tried with one.)
        if (reader == Reader::Parallel) {
            row("three million tiny programmes on four channels", tinyProgrammes(3000000, 4))
                << Outcome::Imported << QString() << QString() << kTinyBoundMiB;
        }
    }
}

void TestGuideTextBounds::hostileGuidesStayBounded()
{
    QFETCH(QByteArray, gzipBody);
    QFETCH(qint64, textBytes);
    QFETCH(Outcome, outcome);
    QFETCH(QString, failure);
    QFETCH(QString, warning);
    QFETCH(int, maxGrowthMiB);

    // The guide's other limits as they are, one piece bounded lower than its
    // usual 16 MiB, so what the reader holds of a refused construct stays
    // well apart from what joining the pieces would take.
    net::DownloadLimits limits = net::downloadLimits(net::DownloadKind::Guide);
    limits.maxTextTokenBytes = kTokenMiB * 1024 * 1024;
    net::setDownloadLimits(net::DownloadKind::Guide, limits);
    const auto resetLimits = qScopeGuard([] { net::resetDownloadLimits(); });

    seedOldGuide();
    GuideState st(m_dbPath);
    const QString oldHash = st.meta(QStringLiteral("epg_content_hash")).toString();
    const QStringList oldTitles = st.titles();

    testsupport::LogCapture log;
    m_server->route(QStringLiteral("/guide.xml"), HttpResponse::ok(gzipBody, "application/gzip"));
    namespace memory = testsupport::process_memory;
    const bool peakReset = memory::resetPeak();
    const qint64 before = memory::residentBytes();
    const qint64 cpuBefore = testsupport::processCpuMs();
    WorkerRig rig(m_dbPath);
    rig.force(m_server->url(QStringLiteral("/guide.xml")).toString());
    if (outcome == Outcome::Canceled) {
        // Canceled once the worker has begun to read the document: it
        // answers within a second (the margin is for a busy machine), by
        // stopping or, when it got there first, by its refusal.
        QVERIFY(log.waitFor(QStringLiteral("parsing xmltv body"), 120000));
        QElapsedTimer sinceCancel;
        sinceCancel.start();
        rig.cancel->store(true);
        QVERIFY(rig.waitForEnd(1));
        QVERIFY2(sinceCancel.elapsed() < 3000, qPrintable(QString::number(sinceCancel.elapsed())));
        QCOMPARE(rig.completed->size(), 0);
    } else {
        QVERIFY(rig.waitForEnd(1));
        // Two seconds of processor time per 10 MB of text, and two more for
        // the rest of the way; the margin is for a busy or instrumented build.
        const qint64 cpuMs = testsupport::processCpuMs() - cpuBefore;
        const qint64 budgetMs = 2 * (2000 + 2000 * textBytes / 10000000);
#if !defined(__SANITIZE_ADDRESS__)
        // (The sanitizer build multiplies every cost; it checks the outcome only.)
        QVERIFY2(cpuMs < budgetMs, qPrintable(QStringLiteral("%1 ms of %2").arg(cpuMs).arg(budgetMs)));
#else
        Q_UNUSED(cpuMs);
        Q_UNUSED(budgetMs);
#endif
    }
    if (peakReset && before > 0) {
        const qint64 growth = memory::peakResidentBytes() - before;
        QVERIFY2(growth < qint64(maxGrowthMiB) * 1024 * 1024, qPrintable(QString::number(growth)));
    }
    if (outcome == Outcome::Imported) {
        QVERIFY2(rig.failed->isEmpty(), qPrintable(rig.lastFailure()));
        QCOMPARE(rig.completed->size(), 1);
        QVERIFY(st.meta(QStringLiteral("epg_content_hash")).toString() != oldHash);
        if (!warning.isEmpty())
            QVERIFY2(log.contains(warning), qPrintable(warning));
        if (longestText(st, "title") > 1000) {
            // The joined title, cut to its bound.
            QCOMPARE(st.programmeCount(), 4);
            QCOMPARE(longestText(st, "title"), int(guide::kMaxTitleLength));
            QCOMPARE(st.titles().last(), joinedLetters(3, 1024 * 1024).left(guide::kMaxTitleLength));
        }
        // What the settings page shows is what was stored.
        QSqlQuery q(st.db());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT channel_id) FROM epg_programmes")));
        QVERIFY(q.next());
        QCOMPARE(st.meta(QStringLiteral("epg_programme_count")).toInt(), q.value(0).toInt());
        QCOMPARE(st.meta(QStringLiteral("epg_channel_count")).toInt(), q.value(1).toInt());
        return;
    }
    if (outcome == Outcome::Refused)
        QCOMPARE(rig.lastFailure(), failure);
    // The guide the person had stays whole.
    QCOMPARE(st.titles(), oldTitles);
    QCOMPARE(st.meta(QStringLiteral("epg_content_hash")).toString(), oldHash);
}

void TestGuideTextBounds::cdataMarkInCommentKeepsRepairing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("titles");

    for (const Reader reader : {Reader::Parallel, Reader::Single}) {
        const QString by = QStringLiteral(", ") + readerName(reader);
        // A comment that mentions a CDATA mark is a comment: the bare "&"
        // after it is still mended.
        QTest::newRow(qPrintable(QStringLiteral("CDATA mark in a comment") + by))
            << guideDocument(reader, {"<!-- titles may come as <![CDATA[ ... ]] -->\n",
                                      programme(4, "one", "<title>Tom & Jerry</title>")})
            << QStringList{QStringLiteral("Show 0"), QStringLiteral("Show 1"), QStringLiteral("Show 2"),
                           QStringLiteral("Tom & Jerry")};
        // And a CDATA section that mentions a comment is character data.
        QTest::newRow(qPrintable(QStringLiteral("comment mark in a CDATA section") + by))
            << guideDocument(reader, {programme(4, "one", "<title><![CDATA[a <!-- b]]> & c</title>"),
                                      programme(5, "one", "<title>R&B --> Live</title>")})
            << QStringList{QStringLiteral("Show 0"), QStringLiteral("Show 1"), QStringLiteral("Show 2"),
                           QStringLiteral("a <!-- b & c"), QStringLiteral("R&B --> Live")};
    }
}

void TestGuideTextBounds::cdataMarkInCommentKeepsRepairing()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, titles);

    WorkerRig rig(m_dbPath);
    importServed(rig, body);
    QVERIFY2(rig.failed->isEmpty(), qPrintable(rig.lastFailure()));
    QCOMPARE(rig.completed->size(), 1);
    QCOMPARE(GuideState(m_dbPath).titles(), titles);
}

QTEST_GUILESS_MAIN(TestGuideTextBounds)
#include "tst_guidetextbounds.moc"
