/*
 * Runs the guide worker against a local HTTP server and a playlist database, and checks what it
 * requested, stored and signalled. A typical test routes an answer, prepares the stored values
 * through a GuideState, asks a Rig for a check or a forced refresh, waits for the end signal and
 * reads the database back. The stored status steers the worker: many tests write "failed" first,
 * because a check then downloads in full without a HEAD request, as long as no recent failure is
 * on record. Tests of failures, limits and cancels mostly seed an old guide of five programmes and
 * require it to survive. The worker has a thread of its own, so results are read after a wait.
 */
#include "GuideTestKit.h"
#include "GuideWorkerFixture.h"
#include "core/net/DownloadLimits.h"
#include "session/guide/ChannelTally.h"
#include "session/guide/EpgWorker.h"
#include "session/guide/XmltvParser.h"
#include "storage/Connection.h"
#include "storage/GuideOnAir.h"
#include "storage/PlaylistDb.h"
#include "support/FileSizeLimit.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/ProcessMemory.h"
#include "support/ReadOnlyFile.h"
#include "support/TestDownloadLimits.h"
#include "support/TestHome.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <climits>
#include <optional>

using guidetest::GuideState;
using testsupport::HttpResponse;
using testsupport::HttpServer;

// Lets a response be held in a QVariant, which is how addColumn() and QFETCH carry table values.
Q_DECLARE_METATYPE(testsupport::HttpResponse)

namespace {

// The signature that ends up stored when a test passes none to Rig::check(). Rows prepared with it
// are therefore not taken for a changed source, which would empty the guide.
const QString kSig = guidetest::kSignature;

using Rig = guidetest::WorkerRig;

// The programme table's indexes by the columns they hold, in order (an
// import swaps in a table whose indexes carry the other name of each pair).
QStringList programmeIndexes(const QSqlDatabase &db)
{
    QStringList names;
    QSqlQuery q(db);
    // Indexes that SQLite creates by itself for constraints have no SQL text, so the last
    // condition leaves them out.
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                          "'epg_programmes' AND sql IS NOT NULL"));
    while (q.next())
        names << q.value(0).toString();
    QStringList out;
    for (const QString &name : std::as_const(names)) {
        QStringList columns;
        QSqlQuery info(db);
        // index_info gives one row per indexed column, in index order, with the column's name in
        // field 2. An index over three columns becomes "channel_id,start_utc,stop_utc".
        info.exec(QStringLiteral("PRAGMA index_info(\"%1\")").arg(name));
        while (info.next())
            columns << info.value(2).toString();
        out << columns.join(u',');
    }
    // A swapped-in table can list its indexes in another order; sorting makes the lists from
    // before and after an import comparable.
    out.sort();
    return out;
}

// Repeats are kept, so {"HEAD", "GET"} reads as a look at the size followed by a download, and
// {"GET", "GET"} as two downloads.
QStringList methodsSeen(const HttpServer &server, const QString &path)
{
    QStringList out;
    for (const testsupport::HttpRequest &r : server.requestsTo(path))
        out << QString::fromLatin1(r.method);
    return out;
}

} // namespace

// QObject has to be the first base for moc. The fixture supplies what the tests share, such as
// seedOldGuide().
class TestEpgWorker : public QObject, protected guidetest::GuideWorkerFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls these two around each test function and again around each data row, so a row
    // starts from what setUpGuideWorker() prepares and not from the row before it.
    void init();
    void cleanup();

    void firstCheckDownloadsAndImports();
    void absentValuesAreStoredAsNull();
    void decisionTable_data();
    void decisionTable();
    void sourceChangeResetsBeforeDownload();
    void gzipAndPlainShareOneDigest();
    void deflateAnswersAreInflated_data();
    void deflateAnswersAreInflated();
    void brokenBodiesKeepTheOldGuide_data();
    void brokenBodiesKeepTheOldGuide();
    void httpErrorIsMaskedAndKeepsGuide();
    void strayBytesAreRepaired();
    void limitsStopTheDownloadAndKeepTheGuide_data();
    void limitsStopTheDownloadAndKeepTheGuide();
    void refusedDocumentIsNotParsedAgain();
    void failedChecksBackOff_data();
    void failedChecksBackOff();
    void unusableUrlFails_data();
    void unusableUrlFails();
    void cancelDuringDownloadRestoresStatus();
    void shutdownDuringDownloadKeepsGuideForNextStart();
    void interruptedFetchKeepsGuideAndStatus_data();
    void interruptedFetchKeepsGuideAndStatus();
    void importProgressSteps_data();
    void importProgressSteps();
    void cancelDuringInsertRollsBack();
    void cancelDuringParseRollsBack();
    void importRebuildsTheProgrammeIndexes();
    void insertFailureRollsBack_data();
    void insertFailureRollsBack();
    void writeLockHeldTooLongFails();
    void oneChannelKeepsItsBoundOfProgrammes();
    void storageFailureSentences_data();
    void storageFailureSentences();

private:
    // Serves a large guide at "/slow.xml" that stalls after its first 4 KiB; its URL.
    QString routeStallingGuide();
    // Waits until `rig` reported its start and the stored status says the download runs.
    static bool downloadUnderway(Rig &rig, const GuideState &st);
};

void TestEpgWorker::init()
{
    setUpGuideWorker();
}

void TestEpgWorker::cleanup()
{
    tearDownGuideWorker();
}

QString TestEpgWorker::routeStallingGuide()
{
    HttpResponse r = HttpResponse::ok(guidetest::xmltv(2000), "application/xml");
    // The answer stops after 4096 bytes and stays open, so the download has begun but cannot
    // finish before the test cancels it or shuts the worker down.
    r.stallAfterBytes = 4096;
    m_server->route(QStringLiteral("/slow.xml"), r);
    return m_server->url(QStringLiteral("/slow.xml")).toString();
}

bool TestEpgWorker::downloadUnderway(Rig &rig, const GuideState &st)
{
    // The signal and the stored status reach this thread by different ways, so both are awaited,
    // for up to 10 s and then 5 s. qWaitFor() keeps events running meanwhile, without which a
    // signal queued from the worker's thread would not arrive. The second wait is skipped if the
    // first fails.
    return QTest::qWaitFor([&]() { return rig.started->size() == 1; }, 10000) &&
           QTest::qWaitFor([&]() { return st.meta("epg_status").toString() == u"in_progress"; }, 5000);
}

void TestEpgWorker::firstCheckDownloadsAndImports()
{
    const QByteArray doc = guidetest::xmltv(7);
    m_server->route(QStringLiteral("/guide.xml"), HttpResponse::ok(doc, "application/xml"));
    Rig rig(m_dbPath);
    // Taken before the check, so the stored update time can be equal but not earlier. Both are
    // whole seconds, hence >= below.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    rig.check(m_server->url(QStringLiteral("/guide.xml")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.started->size(), 1);
    QCOMPARE(rig.completed->size(), 1);
    // The argument of completed tells whether a new guide was imported; false means the one in the
    // database is still current.
    QCOMPARE(rig.completed->first().at(0).toBool(), true);
    // With no length stored there is nothing to compare a HEAD answer with, so the download comes
    // at once.
    QCOMPARE(methodsSeen(*m_server, QStringLiteral("/guide.xml")), QStringList{"GET"});
    QCOMPARE(m_server->lastRequest().header("Accept-Encoding"), QByteArray("gzip, deflate"));

    GuideState st(m_dbPath);
    QCOMPARE(st.programmeCount(), 7);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("complete"));
    QCOMPARE(st.meta("epg_content_hash").toString(),
             QString::fromLatin1(QCryptographicHash::hash(doc, QCryptographicHash::Sha256).toHex()));
    // The length is that of the bytes received and the hash that of the document. They describe
    // the same bytes here because the body is not compressed.
    QCOMPARE(st.meta("epg_content_length").toLongLong(), qint64(doc.size()));
    QVERIFY(st.meta("epg_last_updated_at").toLongLong() >= before);
    QCOMPARE(st.meta("epg_source_signature").toString(), kSig);
    QVERIFY(st.meta("epg_last_error").isNull());
    // The import leaves the on-air slots describing the programmes it wrote.
    QVERIFY(storage::guide_on_air::isCurrent(st.db()));
}

void TestEpgWorker::absentValuesAreStoredAsNull()
{
    // Dated today because an import keeps a limited range of days; a fixed date would fall out of
    // it in time.
    const QByteArray day = guidetest::todayText();
    const QByteArray doc = "<?xml version=\"1.0\"?><tv>"
                           "<programme start=\"" +
                           day + "120000 +0000\" channel=\"a\"/><programme start=\"" + day +
                           "130000 +0000\" stop=\"" + day +
                           "140000 +0000\" channel=\"b\"><title> </title><desc>d</desc></programme></tv>";
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(doc, "application/xml"));
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.completed->size(), 1);
    GuideState st(m_dbPath);
    QSqlQuery q(st.db());
    QVERIFY(q.exec(
        QStringLiteral("SELECT channel_id, stop_utc, title, description FROM epg_programmes ORDER BY id")));
    QVERIFY(q.next());
    // Ordered by id, the rows come in document order: first the programme without stop, title and
    // description, then the one with a blank title.
    QCOMPARE(q.value(0).toString(), QStringLiteral("a"));
    QVERIFY(q.value(1).isNull());
    QVERIFY(q.value(2).isNull()); // no title element
    QVERIFY(q.value(3).isNull());
    QVERIFY(q.next());
    // The stop of 140000 +0000 is stored as seconds UTC, 14 hours after the start of today.
    QCOMPARE(q.value(1).toLongLong(), guidetest::todayStartUtc() + 14 * 3600);
    QVERIFY(!q.value(2).isNull()); // a blank title element stores the empty text
    QCOMPARE(q.value(2).toString(), QString());
    QCOMPARE(q.value(3).toString(), QStringLiteral("d"));
}

// Unforced, "none", an empty status and "failed" download at once; "complete" is looked at again
// when its age reaches the interval; other statuses are left alone. A forced refresh ignores
// status and age. Where a look starts with HEAD, an equal size ends it as "unchanged" and a
// different one leads to GET.
void TestEpgWorker::decisionTable_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("status");
    QTest::addColumn<qint64>("age");      // seconds since the last update
    QTest::addColumn<qint64>("interval"); // refresh window handed to the check
    QTest::addColumn<bool>("sizeStored"); // the stored length equals the served size
    QTest::addColumn<QStringList>("methods");
    QTest::addColumn<QString>("outcome"); // "", "unchanged" or "imported"

    const QStringList none;
    const QStringList head{"HEAD"};
    const QStringList get{"GET"};
    QTest::newRow("check none") << false << "none" << qint64(0) << qint64(3600) << true << get << "imported";
    QTest::newRow("check empty status")
        << false << "" << qint64(0) << qint64(3600) << true << get << "imported";
    // Ten seconds after the last update and still fetched: a failed guide does not wait for the
    // interval. The row stores no failure count, so the back-off does not hold it back either.
    QTest::newRow("check failed") << false << "failed" << qint64(10) << qint64(3600) << true << get
                                  << "imported";
    // A minute short of the interval: the worker reads the real clock, and a
    // busy machine may take a second or more between the row's setup and the check.
    QTest::newRow("check complete, fresh")
        << false << "complete" << qint64(3540) << qint64(3600) << true << none << "";
    // The limit is inclusive: an age of 3600 s with an interval of 3600 s has expired.
    QTest::newRow("check complete, age == interval")
        << false << "complete" << qint64(3600) << qint64(3600) << true << head << "unchanged";
    QTest::newRow("check complete, interval 0")
        << false << "complete" << qint64(0) << qint64(0) << true << head << "unchanged";
    // A negative interval acts like 0, so even a guide updated this second is looked at again.
    QTest::newRow("check complete, negative interval")
        << false << "complete" << qint64(0) << qint64(-5) << true << head << "unchanged";
    QTest::newRow("check in_progress counts as fresh")
        << false << "in_progress" << qint64(99999) << qint64(3600) << true << none << "";
    QTest::newRow("check unknown status counts as fresh")
        << false << "weird" << qint64(99999) << qint64(3600) << true << none << "";
    // The stored length is one byte more than the served one, so HEAD reports a difference and GET
    // follows.
    QTest::newRow("check expired, size changed") << false << "complete" << qint64(7200) << qint64(3600)
                                                 << false << QStringList{"HEAD", "GET"} << "imported";
    QTest::newRow("force fresh complete")
        << true << "complete" << qint64(1) << qint64(3600) << true << head << "unchanged";
    // Unlike an unforced check of a failed guide, a forced one still compares sizes first and can
    // end without a download.
    QTest::newRow("force failed with stored size")
        << true << "failed" << qint64(1) << qint64(3600) << true << head << "unchanged";
    QTest::newRow("force in_progress")
        << true << "in_progress" << qint64(1) << qint64(3600) << true << head << "unchanged";
}

void TestEpgWorker::decisionTable()
{
    QFETCH(bool, force);
    QFETCH(QString, status);
    QFETCH(qint64, age);
    QFETCH(qint64, interval);
    QFETCH(bool, sizeStored);
    QFETCH(QStringList, methods);
    QFETCH(QString, outcome);

    const QByteArray doc = guidetest::xmltv(4);
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(doc, "application/xml"));
    GuideState st(m_dbPath);
    st.setMeta(QStringLiteral("epg_status"), status);
    // The table gives an age, but the worker stores a point in time, so the age is taken from the
    // current clock.
    st.setMeta(QStringLiteral("epg_last_updated_at"), QDateTime::currentSecsSinceEpoch() - age);
    st.setMeta(QStringLiteral("epg_content_length"), sizeStored ? doc.size() : doc.size() + 1);
    // Without a matching signature the reset for a changed source could come into play and hide
    // the decision under test.
    st.setMeta(QStringLiteral("epg_source_signature"), kSig);

    Rig rig(m_dbPath);
    const QString url = m_server->url(QStringLiteral("/g.xml")).toString();
    if (force)
        rig.force(url);
    else
        rig.check(url, interval);
    // Rows with no outcome expect silence. There is no signal to wait for, so the test leaves the
    // worker some time and then finds that nothing ended.
    if (outcome.isEmpty()) {
        rig.sync();
        QTest::qWait(50);
        QCOMPARE(rig.ends(), 0);
    } else {
        QVERIFY(rig.waitForEnd());
        QCOMPARE(rig.failed->size(), 0);
        QCOMPARE(rig.completed->size(), 1);
        QCOMPARE(rig.completed->first().at(0).toBool(), outcome == u"imported");
        // started goes with a download; a check that ends after HEAD does not report one.
        QCOMPARE(rig.started->size(), methods.contains(QStringLiteral("GET")) ? 1 : 0);
        QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("complete"));
        // An unchanged guide also gets a new update time, so the next interval counts from this
        // check. The 5 s allow for a slow run.
        QVERIFY(st.meta("epg_last_updated_at").toLongLong() >= QDateTime::currentSecsSinceEpoch() - 5);
    }
    // Checked for silent rows too, where the empty list shows that no request went out at all.
    QCOMPARE(methodsSeen(*m_server, QStringLiteral("/g.xml")), methods);
}

void TestEpgWorker::sourceChangeResetsBeforeDownload()
{
    seedOldGuide();
    GuideState st(m_dbPath);
    QCOMPARE(st.programmeCount(), 5);
    // The new source does not answer: the reset has happened before anything arrived.
    m_server->route(QStringLiteral("/other.xml"), HttpResponse::withStatus(500));
    Rig rig(m_dbPath);
    // The signature differs from the one stored with the old guide, which marks the programmes as
    // another source's.
    rig.check(m_server->url(QStringLiteral("/other.xml")).toString(), 3600, QStringLiteral("external|other"));
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.failed->size(), 1);
    // Unlike other failures, this one leaves no programmes: those of the former source would be
    // wrong for the new one, so they are not kept as a fallback.
    QCOMPARE(st.programmeCount(), 0);
    QCOMPARE(st.meta("epg_source_signature").toString(), QStringLiteral("external|other"));
    QVERIFY(st.meta("epg_content_hash").isNull());
    // The on-air slots went with the programmes.
    {
        // The scope ends the query before the writes that follow; an unfinished SELECT would keep
        // its read transaction open on this connection.
        QSqlQuery slotsLeft(QStringLiteral("SELECT COUNT(*) FROM epg_on_air_slots"), st.db());
        QVERIFY(slotsLeft.next());
        QCOMPARE(slotsLeft.value(0).toInt(), 0);
    }

    // An empty stored signature never resets.
    st.setMeta(QStringLiteral("epg_source_signature"), QString());
    // Complete and updated just now, so the check has no other ground to act. A reset would lead
    // to a second end, but the count stays at the 1 from above.
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete"));
    st.setMeta(QStringLiteral("epg_last_updated_at"), QDateTime::currentSecsSinceEpoch());
    rig.check(m_server->url(QStringLiteral("/other.xml")).toString(), 3600, QStringLiteral("external|third"));
    rig.sync();
    QCOMPARE(rig.ends(), 1);
    QVERIFY(st.meta("epg_source_signature").toString().isEmpty());
}

void TestEpgWorker::gzipAndPlainShareOneDigest()
{
    const QByteArray doc = guidetest::xmltv(20);
    // In zlib's windowBits, 31 is the largest window, 15, plus 16 for the gzip wrapper.
    const QByteArray gz = guidetest::compress(doc, 31);
    QVERIFY(gz.size() > 2 && uchar(gz[0]) == 0x1F && uchar(gz[1]) == 0x8B);
    // No Content-Encoding header: gzip is recognised by its magic bytes.
    m_server->route(QStringLiteral("/g.xml.gz"), HttpResponse::ok(gz, "application/octet-stream"));
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(doc, "application/xml"));

    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml.gz")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.completed->size(), 1);
    QCOMPARE(rig.completed->at(0).at(0).toBool(), true);
    GuideState st(m_dbPath);
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(doc, QCryptographicHash::Sha256).toHex());
    // The digest is taken after unpacking, which is what lets the compressed and the plain guide
    // be recognised as one.
    QCOMPARE(st.meta("epg_content_hash").toString(), digest);
    QCOMPARE(st.meta("epg_content_length").toLongLong(), qint64(gz.size())); // size as received
    QCOMPARE(st.programmeCount(), 20);

    // The same guide, plain: recognised by the digest, nothing imported.
    st.exec(QStringLiteral(
        "UPDATE epg_programmes SET title = 'marker' WHERE id = (SELECT MIN(id) FROM epg_programmes)"));
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString(), 3600);
    rig.sync();
    QCOMPARE(rig.ends(), 1); // fresh: nothing happened
    // "failed" makes the check download despite the fresh update time, and without a HEAD whose
    // size would differ anyway.
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString(), 3600);
    QVERIFY(rig.waitForEnd(2));
    QCOMPARE(rig.completed->size(), 2);
    // The body was downloaded, but its digest equals the stored one, so the guide counts as
    // unchanged.
    QCOMPARE(rig.completed->at(1).at(0).toBool(), false);
    QCOMPARE(st.titles().first(), QStringLiteral("marker")); // no second import
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("complete"));
    // The length follows the last answer even though nothing was imported; otherwise the next HEAD
    // for the plain file would find a difference and download it again.
    QCOMPARE(st.meta("epg_content_length").toLongLong(), qint64(doc.size()));
}

void TestEpgWorker::deflateAnswersAreInflated_data()
{
    QTest::addColumn<int>("windowBits");
    // Servers send both forms under the name "deflate": window bits of 15 give the zlib header and
    // checksum, -15 the bare deflate data without either.
    QTest::newRow("zlib") << 15;
    QTest::newRow("raw deflate") << -15;
}

void TestEpgWorker::deflateAnswersAreInflated()
{
    QFETCH(int, windowBits);
    const QByteArray doc = guidetest::xmltv(30);
    HttpResponse r = HttpResponse::ok(guidetest::compress(doc, windowBits), "application/xml");
    r.header("Content-Encoding", "deflate");
    m_server->route(QStringLiteral("/g.xml"), r);
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    QVERIFY(rig.waitForEnd());
    // Compared before the counts so that a failing run prints the worker's own reason.
    QCOMPARE(rig.lastFailure(), QString());
    QCOMPARE(rig.completed->size(), 1);
    GuideState st(m_dbPath);
    QCOMPARE(st.programmeCount(), 30);
    QCOMPARE(st.meta("epg_content_hash").toString(),
             QString::fromLatin1(QCryptographicHash::hash(doc, QCryptographicHash::Sha256).toHex()));
}

void TestEpgWorker::brokenBodiesKeepTheOldGuide_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentEncoding");
    QTest::addColumn<QString>("error"); // start of the failure text

    const QByteArray doc = guidetest::xmltv(50);
    const QByteArray gz = guidetest::compress(doc, 31);
    QByteArray corrupt = gz;
    // A plain gzip header is 10 bytes long. Damage from byte 10 on leaves it whole, so the body is
    // still recognised as gzip and fails while being unpacked.
    for (int i = 10; i < 40; ++i)
        corrupt[i] = char(0xAA);

    QTest::newRow("truncated gzip") << gz.left(gz.size() / 2) << QByteArray() << "Gzip stream truncated.";
    QTest::newRow("corrupt gzip") << corrupt << QByteArray() << "Gzip decompression failed: ";
    // A transfer coding is the client's to inflate: one that does not
    // inflate is a malformed answer, one cut at a close a lost connection.
    QTest::newRow("deflate declared, not deflate")
        << QByteArray("hello, this is not compressed at all") << QByteArray("deflate")
        << "Protocol error. The server's response is malformed.";
    QTest::newRow("cut deflate") << guidetest::compress(doc, 15).left(100) << QByteArray("deflate")
                                 << "The connection to the server was lost while syncing.";
    // A login page in place of the guide: the unclosed <br> makes it unreadable as XML, so the
    // status 200 does not count for much.
    QTest::newRow("HTML page with status 200")
        << QByteArray("<html><head><title>Login</title></head><body>Please sign in<br></body></html>")
        << QByteArray() << "Program guide is not readable XMLTV: ";
    QTest::newRow("cut XML") << doc.left(doc.size() * 2 / 3) << QByteArray()
                             << "Program guide is not readable XMLTV: ";
    // Readable, but importing it would replace the stored guide with nothing, so it is refused.
    QTest::newRow("valid XMLTV without programmes")
        << QByteArray("<?xml version=\"1.0\"?><tv><channel id=\"a\"/></tv>") << QByteArray()
        << "Program guide contains no programmes.";
    // The first of gzip's two magic bytes alone is not enough to be treated as gzip; it goes to
    // the XML reader, which refuses it.
    QTest::newRow("one byte 0x1F") << QByteArray(1, char(0x1F)) << QByteArray()
                                   << "Program guide is not readable XMLTV: ";
    QTest::newRow("empty body") << QByteArray() << QByteArray() << "Empty EPG response.";

    // Guides of several megabytes, read on several threads: a fault near the
    // end is reported as the single XML reader reports it.
    const QByteArray large = guidetest::xmltv(40000);
    QByteArray mismatched = large;
    // The search starts at 95 % of the document, so the fault lies in the last twentieth. The
    // second 19 is the length of "</desc></programme>"; the new closing tag matches no open
    // element.
    mismatched.replace(mismatched.indexOf("</desc></programme>", large.size() * 19 / 20), 19,
                       "</desc></programmes>");
    // The expected text comes from parsing the same bytes directly, so positions and wording in
    // the message need not be written out here.
    const auto readerError = [](const QByteArray &xml) {
        return QStringLiteral("Program guide is not readable XMLTV: %1")
            .arg(guide::parseXmltv(xml, {}).xmlError);
    };
    QTest::newRow("large guide, tag mismatch near the end")
        << mismatched << QByteArray() << readerError(mismatched);
    const QByteArray cutLarge = large.left(large.size() * 9 / 10);
    QTest::newRow("large guide cut") << cutLarge << QByteArray() << readerError(cutLarge);
}

void TestEpgWorker::brokenBodiesKeepTheOldGuide()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentEncoding);
    QFETCH(QString, error);

    seedOldGuide();
    GuideState st(m_dbPath);
    const QString oldHash = st.meta("epg_content_hash").toString();
    const QString oldLength = st.meta("epg_content_length").toString();
    QVERIFY(!oldHash.isEmpty());

    HttpResponse r = HttpResponse::ok(body, "application/xml");
    if (!contentEncoding.isEmpty())
        r.header("Content-Encoding", contentEncoding);
    r.omitContentLength = true; // the end of the body is the close: no network error
    m_server->route(QStringLiteral("/new.xml"), r);

    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed")); // ask for a full download
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/new.xml")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.failed->size(), 1);
    // Some rows give just the start of the message, because the rest is the detail of the XML
    // reader or of the decompressor.
    QVERIFY2(rig.lastFailure().startsWith(error), qPrintable(rig.lastFailure()));
    QCOMPARE(st.programmeCount(), 5);
    QCOMPARE(st.titles().first(), QStringLiteral("Old 0"));
    // Hash and length still describe the five stored programmes. Had they moved on to the refused
    // body, a later answer with the same bytes could pass for the guide already stored.
    QCOMPARE(st.meta("epg_content_hash").toString(), oldHash);
    QCOMPARE(st.meta("epg_content_length").toString(), oldLength);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("failed"));
    // The text signalled and the text stored are the same.
    QCOMPARE(st.meta("epg_last_error").toString(), rig.lastFailure());
}

void TestEpgWorker::httpErrorIsMaskedAndKeepsGuide()
{
    seedOldGuide();
    m_server->route(QStringLiteral("/xmltv.php"), HttpResponse::withStatus(404, "nope"));
    GuideState st(m_dbPath);
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/xmltv.php?username=alice&password=s3cretPass")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.failed->size(), 1);
    const QString message = rig.lastFailure();
    // An empty message would pass the following checks without showing anything, so it is ruled
    // out first.
    QVERIFY(!message.isEmpty());
    QVERIFY2(!message.contains(QStringLiteral("s3cretPass")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("alice")), qPrintable(message));
    // The stored error outlives the run, so it is checked for the password as well as the
    // signalled one.
    QVERIFY(!st.meta("epg_last_error").toString().contains(QStringLiteral("s3cretPass")));
    QCOMPARE(st.programmeCount(), 5);
}

void TestEpgWorker::strayBytesAreRepaired()
{
    // One programme written in Windows-1252 and a bare "&": the guide is kept whole.
    const QByteArray day = guidetest::todayText();
    // The bytes E9 and 96 are not valid UTF-8 where they stand; read as Windows-1252 they are an e
    // with an acute accent and an en dash. The correct "&amp;" in the description shares the
    // document with the bare ones.
    const QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv><programme start=\"" + day +
                           "120000 +0000\" channel=\"a\"><title>Caf\xE9 & Bar</title></programme><programme "
                           "start=\"" +
                           day +
                           "130000 +0000\" channel=\"a\"><title>R&B \x96 Live</title><desc>Tom &amp; "
                           "Jerry</desc></programme></tv>\n";
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(doc, "application/xml"));
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.failed->size(), 0);
    QCOMPARE(rig.completed->size(), 1);
    GuideState st(m_dbPath);
    QCOMPARE(st.titles(),
             (QStringList{QStringLiteral("Caf\u00E9 & Bar"), QStringLiteral("R&B \u2013 Live")}));
    // The digest is that of the document as served.
    QCOMPARE(st.meta("epg_content_hash").toString(),
             QString::fromLatin1(QCryptographicHash::hash(doc, QCryptographicHash::Sha256).toHex()));
}

void TestEpgWorker::refusedDocumentIsNotParsedAgain()
{
    seedOldGuide();
    const QByteArray doc = guidetest::xmltv(40);
    const QByteArray cut = doc.left(doc.size() / 2); // served whole, but no closing tags: not readable
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(cut, "application/xml"));
    const QString url = m_server->url(QStringLiteral("/g.xml")).toString();
    GuideState st(m_dbPath);
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    // Created before the worker starts, so that the counts below include its first lines.
    testsupport::LogCapture log;

    Rig rig(m_dbPath);
    rig.check(url);
    QVERIFY(rig.waitForEnd(1));
    const QString refusal = rig.lastFailure();
    QVERIFY2(refusal.startsWith(QStringLiteral("Program guide is not readable XMLTV: ")),
             qPrintable(refusal));
    // This line is logged when a document is parsed and refused, so its count tells how often the
    // parser ran on one.
    QCOMPARE(log.count(QStringLiteral("guide rejected error=")), 1);

    // The next check past the back-off downloads the same body and refuses it unparsed.
    st.setMeta(QStringLiteral("epg_last_failed_at"), 0);
    // The second download is needed, since the worker knows that the body is the same only from
    // its hash. The stored refusal then supplies the same message.
    rig.check(url);
    QVERIFY(rig.waitForEnd(2));
    QCOMPARE(methodsSeen(*m_server, QStringLiteral("/g.xml")), (QStringList{"GET", "GET"}));
    QCOMPARE(rig.lastFailure(), refusal);
    QCOMPARE(log.count(QStringLiteral("guide rejected error=")), 1);
    QVERIFY(log.contains(QStringLiteral("content hash matches a refused guide, not parsed again")));
    // A refusal without parsing counts as a failure too, so the back-off goes on growing while the
    // server sends the same body.
    QCOMPARE(st.meta("epg_failure_count").toInt(), 2);
    QCOMPARE(st.programmeCount(), 5);

    // Once the server mends the guide it is read and the record of failures goes.
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(doc, "application/xml"));
    // A last failure at time 0 is long past, which ends the back-off without a wait in the test.
    st.setMeta(QStringLiteral("epg_last_failed_at"), 0);
    rig.check(url);
    QVERIFY(rig.waitForEnd(3));
    QCOMPARE(rig.completed->size(), 1);
    QCOMPARE(st.programmeCount(), 40);
    // These values have to go together: a count left behind would lengthen the wait after a later,
    // unrelated failure.
    for (const char *key :
         {"epg_failure_count", "epg_last_failed_at", "epg_rejected_hash", "epg_rejected_error"})
        QVERIFY2(st.meta(QString::fromLatin1(key)).toString().isEmpty(), key);
}

void TestEpgWorker::failedChecksBackOff_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<qint64>("secondsAgo"); // since the last failure
    QTest::addColumn<qint64>("window");     // the refresh window
    QTest::addColumn<bool>("fetches");

    // One failure waits 60 s; three wait 240 s, which is 60 doubled twice. The rows sit just on
    // either side of these limits.
    QTest::newRow("first failure, within a minute") << 1 << qint64(30) << qint64(3600) << false;
    QTest::newRow("first failure, after a minute") << 1 << qint64(61) << qint64(3600) << true;
    QTest::newRow("third failure waits four minutes") << 3 << qint64(200) << qint64(3600) << false;
    QTest::newRow("third failure, after four minutes") << 3 << qint64(241) << qint64(3600) << true;
    // The refresh window caps the wait. Doubling 60 s 29 times would give some 32 thousand million
    // seconds, beyond 32 bits, yet the guide is tried again after 3600 s.
    QTest::newRow("many failures wait the window") << 30 << qint64(3500) << qint64(3600) << false;
    QTest::newRow("many failures, after the window") << 30 << qint64(3601) << qint64(3600) << true;
}

void TestEpgWorker::failedChecksBackOff()
{
    QFETCH(int, failures);
    QFETCH(qint64, secondsAgo);
    QFETCH(qint64, window);
    QFETCH(bool, fetches);
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::withStatus(503, "busy"));
    GuideState st(m_dbPath);
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    st.setMeta(QStringLiteral("epg_failure_count"), failures);
    st.setMeta(QStringLiteral("epg_last_failed_at"), QDateTime::currentSecsSinceEpoch() - secondsAgo);

    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString(), window);
    // A check held back ends without a signal, so the test waits a moment and then looks for
    // requests as well as for ends.
    if (!fetches) {
        rig.sync();
        QTest::qWait(100);
        QCOMPARE(m_server->requestCount(QStringLiteral("/g.xml")), 0);
        QCOMPARE(rig.ends(), 0);
        return;
    }
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.failed->size(), 1);
    QCOMPARE(m_server->requestCount(QStringLiteral("/g.xml")), 1);
    // The new failure adds to the stored count and does not start again at 1.
    QCOMPARE(st.meta("epg_failure_count").toInt(), failures + 1);
    // A manual refresh does not wait.
    rig.force(m_server->url(QStringLiteral("/g.xml")).toString());
    // The failure just recorded would hold back an ordinary check; the forced one sends its
    // request at once.
    QVERIFY(rig.waitForEnd(2));
    QCOMPARE(m_server->requestCount(QStringLiteral("/g.xml")), 2);
}

void TestEpgWorker::limitsStopTheDownloadAndKeepTheGuide_data()
{
    using Limit = testsupport::LimitUnderTest;
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<QString>("error");

    const QByteArray programme = "<programme start=\"" + guidetest::todayText() +
                                 "120000 +0000\" channel=\"a\"><title>T</title></programme>\n";
    HttpResponse endless = HttpResponse::ok(programme, "application/xml");
    // The programme is repeated without an end, so no length could warn the worker beforehand and
    // it has to count the bytes as they arrive.
    endless.endless = true;
    QTest::newRow("sends for ever") << endless << Limit::Wire
                                    << "The download was stopped: it grew past 32.0 MB.";

    HttpResponse endlessChunked = endless;
    endlessChunked.chunked = true;
    QTest::newRow("sends for ever, chunked")
        << endlessChunked << Limit::Wire << "The download was stopped: it grew past 32.0 MB.";

    // 256 MiB of blanks in a gzip body of a few hundred kilobytes.
    QByteArray blanks(256 * 1024 * 1024, ' ');
    // The opening tag makes the start look like a guide, so what stops the download is the
    // unpacked size and not an unreadable first byte.
    blanks.prepend("<tv>");
    const QByteArray bomb = guidetest::compress(blanks, 31);
    blanks.clear();
    QTest::newRow("gzip bomb") << HttpResponse::ok(bomb, "application/gzip") << Limit::Inflated
                               << "The download was stopped: once unpacked it grew past 64.0 MB.";

    HttpResponse trickle = HttpResponse::ok(guidetest::xmltv(2000), "application/xml");
    // 2000 bytes a second are far below the 64 KB that the rate limit asks for within 1 s.
    trickle.bytesPerSecond = 2000;
    trickle.chunkSize = 100;
    QTest::newRow("trickle") << trickle << Limit::Rate
                             << "The download was stopped: the server sent less than 64.0 KB in 1 s.";

    // Fast enough for the rate, too long for the deadline.
    HttpResponse slow = endless;
    // 512 KB a second is above the rate limit, and in 3 s it comes to about 1.5 MB, far below the
    // 32 MB size limit. That leaves the deadline to end it.
    slow.bytesPerSecond = 512 * 1024;
    slow.chunkSize = 16 * 1024;
    QTest::newRow("deadline") << slow << Limit::Deadline
                              << "The download was stopped: it took longer than 3 s.";

    QByteArray oneText = guidetest::xmltv(3);
    // 6 is the length of "<desc>", so the 3 MiB land inside the element as one text, three times
    // what is allowed.
    oneText.insert(oneText.indexOf("<desc>") + 6, QByteArray(3 * 1024 * 1024, 'x'));
    QTest::newRow("one endless text") << HttpResponse::ok(oneText, "application/xml") << Limit::TextToken
                                      << "Program guide holds a text of more than 1 MiB in one piece.";
}

void TestEpgWorker::limitsStopTheDownloadAndKeepTheGuide()
{
    QFETCH(HttpResponse, response);
    QFETCH(testsupport::LimitUnderTest, limit);
    QFETCH(QString, error);
    seedOldGuide();
    // The 64 MiB and 1 MiB agree with the sizes in the expected messages, so they change together.
    // Declared before the rig, the object is destroyed after it and the limits hold for the
    // worker's whole life.
    const testsupport::TestDownloadLimits limits(net::DownloadKind::Guide, limit, 64 * 1024 * 1024,
                                                 1024 * 1024);

    m_server->route(QStringLiteral("/big.xml"), response);
    GuideState st(m_dbPath);
    // Asks for a download without a HEAD, so the limit meets the body itself.
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    const QString hash = st.meta("epg_content_hash").toString();

    namespace memory = testsupport::process_memory;
    // Where the peak cannot be reset it may stem from earlier work, such as the large test bodies,
    // so the memory check is left out then.
    const bool peakReset = memory::resetPeak();
    const qint64 before = memory::residentBytes();
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/big.xml")).toString());
    // Only the limit under test ends the download; the cap is for a download
    // it never stops, generous for a sanitizer build under load.
    QVERIFY(rig.waitForEnd(1));
    QCOMPARE(rig.lastFailure(), error);
    if (peakReset && before > 0) {
        // However much was sent, the worker never held more than a few buffers of it.
        const qint64 growth = memory::peakResidentBytes() - before;
        // 48 MiB is less than the 64 MiB that the gzip row unpacks before it is stopped, so a
        // worker that gathered the body in memory would exceed it.
        QVERIFY2(growth < 48 * 1024 * 1024, qPrintable(QString::number(growth)));
    }
    QCOMPARE(st.programmeCount(), 5);
    QCOMPARE(st.meta("epg_content_hash").toString(), hash);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("failed"));
    QCOMPARE(st.meta("epg_last_error").toString(), error);
}

void TestEpgWorker::unusableUrlFails_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("ftp") << "ftp://example.invalid/guide.xml";
    // Refused for its scheme: Qt's network classes can open file URLs, so a local file would
    // otherwise be read as a guide.
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("no url") << "::not a url::";
}

void TestEpgWorker::unusableUrlFails()
{
    QFETCH(QString, url);
    Rig rig(m_dbPath);
    rig.check(url);
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.lastFailure(), QStringLiteral("Invalid EPG URL."));
    // The refusal comes before any download, so no start is reported, but the failure is signalled
    // and stored like others.
    QCOMPARE(rig.started->size(), 0);
    GuideState st(m_dbPath);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("failed"));
    QCOMPARE(st.meta("epg_last_error").toString(), QStringLiteral("Invalid EPG URL."));
}

void TestEpgWorker::cancelDuringDownloadRestoresStatus()
{
    seedOldGuide();
    GuideState st(m_dbPath);
    st.setMeta(QStringLiteral("epg_last_updated_at"), 1); // expired
    st.setMeta(QStringLiteral("epg_content_length"), 1);  // the HEAD size differs: a GET follows
    const QString slowUrl = routeStallingGuide();

    Rig rig(m_dbPath);
    rig.check(slowUrl);
    QVERIFY(downloadUnderway(rig, st));
    // The flag goes up before the call is queued, so it is already set when cancelInFlight runs in
    // the worker's event loop. The queued connection keeps the call on the worker's thread.
    rig.cancel->store(true);
    QMetaObject::invokeMethod(rig.worker, "cancelInFlight", Qt::QueuedConnection);
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.canceled->size(), 1);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("complete")); // as before the download
    QCOMPARE(st.programmeCount(), 5);
}

void TestEpgWorker::shutdownDuringDownloadKeepsGuideForNextStart()
{
    seedOldGuide();
    GuideState st(m_dbPath);
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    const QString slowUrl = routeStallingGuide();
    {
        // The scope destroys the first worker before the next one is made, as between two runs of
        // the program.
        Rig rig(m_dbPath);
        rig.check(slowUrl);
        QVERIFY(downloadUnderway(rig, st));
        rig.stop();
        QCOMPARE(rig.ends(), 0); // a shutdown ends without a signal
    }
    // The status from before the download is back. Left at "in_progress", it would make unforced
    // checks count the guide as fresh and hold them off.
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("failed"));
    Rig next(m_dbPath);
    next.clean();
    QCOMPARE(st.programmeCount(), 5); // the next start does not take the guide for half-written
}

void TestEpgWorker::interruptedFetchKeepsGuideAndStatus_data()
{
    QTest::addColumn<QVariant>("before"); // the status recorded when the fetch began
    // The recorded status is restored as it was; without a record "failed" is chosen, with which a
    // check downloads without comparing sizes first.
    QTest::addColumn<QString>("restored");
    QTest::newRow("was complete") << QVariant(QStringLiteral("complete")) << "complete";
    QTest::newRow("was failed") << QVariant(QStringLiteral("failed")) << "failed";
    QTest::newRow("was none") << QVariant(QStringLiteral("none")) << "none";
    // Left by a run that recorded nothing: the guide is kept and fetched again in full.
    QTest::newRow("no record") << QVariant() << "failed";
}

void TestEpgWorker::interruptedFetchKeepsGuideAndStatus()
{
    QFETCH(QVariant, before);
    QFETCH(QString, restored);
    seedOldGuide();
    GuideState st(m_dbPath);
    const QString hash = st.meta("epg_content_hash").toString();
    const QString updated = st.meta("epg_last_updated_at").toString();
    // Builds by hand what a run leaves when it ends in the middle of a fetch: the status of a
    // running download and, beside it, the status from before.
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("in_progress"));
    st.setMeta(QStringLiteral("epg_status_before_fetch"), before);
    Rig rig(m_dbPath);
    rig.clean();
    QCOMPARE(st.programmeCount(), 5);
    QCOMPARE(st.meta("epg_status").toString(), restored);
    QCOMPARE(st.meta("epg_content_hash").toString(), hash);
    // The update time is left alone, so a restored "complete" guide expires when it would have
    // done without the interruption.
    QCOMPARE(st.meta("epg_last_updated_at").toString(), updated);
    QCOMPARE(st.meta("epg_source_signature").toString(), kSig);
}

void TestEpgWorker::importProgressSteps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("steps");
    // One report at 0, one after each 5000 rows and one at the end with the total.
    QTest::newRow("12000") << 12000 << QList<int>{0, 5000, 10000, 12000};
    // A count that is a multiple of 5000 reports its last step twice, once as a full block and
    // once as the end.
    QTest::newRow("5000") << 5000 << QList<int>{0, 5000, 5000};
    QTest::newRow("3") << 3 << QList<int>{0, 3};
}

void TestEpgWorker::importProgressSteps()
{
    QFETCH(int, count);
    QFETCH(QList<int>, steps);
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(guidetest::xmltv(count), "application/xml"));
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.completed->size(), 1);
    QList<int> seen;
    for (const QList<QVariant> &args : *rig.saveProgress) {
        // The second argument is the total, which is known from the first report on and does not
        // change.
        QCOMPARE(args.at(1).toInt(), count);
        seen << args.at(0).toInt();
    }
    QCOMPARE(seen, steps);
    QCOMPARE(GuideState(m_dbPath).programmeCount(), count);
}

void TestEpgWorker::cancelDuringInsertRollsBack()
{
    seedOldGuide();
    GuideState st(m_dbPath);
    const QString oldHash = st.meta("epg_content_hash").toString();
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    // 12000 programmes leave 7000 to be written when the cancel comes at 5000, so there is an
    // unfinished import to roll back.
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(guidetest::xmltv(12000), "application/xml"));
    Rig rig(m_dbPath);
    // Runs on the worker's thread right after the 5000th row.
    QObject::connect(
        rig.worker, &guide::EpgWorker::saveProgress, rig.worker,
        [&rig](int done, int) {
            // The direct connection runs this inside the emit, so the flag is up before the next
            // row. A queued call would wait for the worker's event loop, which comes round again
            // after the import.
            if (done == 5000)
                rig.cancel->store(true);
        },
        Qt::DirectConnection);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.canceled->size(), 1);
    QCOMPARE(st.programmeCount(), 5);
    QCOMPARE(st.titles().first(), QStringLiteral("Old 0"));
    QCOMPARE(st.meta("epg_content_hash").toString(), oldHash);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("failed")); // as before the download
    // The indexes the import dropped come back with the roll-back.
    QCOMPARE(programmeIndexes(st.db()).size(), 2);
}

// A cancel while a large guide is still being read on its threads: the read
// stops, the transaction rolls back and the old guide stays.
void TestEpgWorker::cancelDuringParseRollsBack()
{
    seedOldGuide();
    GuideState st(m_dbPath);
    const QString oldHash = st.meta("epg_content_hash").toString();
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete"));
    st.setMeta(QStringLiteral("epg_last_updated_at"), 0); // stale: the check downloads
    // Large enough that the guide is still being read when the flag goes up after the log line.
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(guidetest::xmltv(100000), "application/xml"));
    testsupport::LogCapture log;
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    // The line marks that the download is over and the import has begun; a cancel before it would
    // test the download instead.
    QVERIFY(log.waitFor(QStringLiteral("staging new programmes"), 60000));
    // Nothing is queued to the worker here: during the import its event loop does not run, so the
    // flag has to be noticed by the reading itself.
    rig.cancel->store(true);
    QVERIFY(rig.waitForEnd(1));
    QCOMPARE(rig.canceled->size(), 1);
    QCOMPARE(rig.completed->size(), 0);
    QCOMPARE(st.programmeCount(), 5);
    QCOMPARE(st.titles().first(), QStringLiteral("Old 0"));
    QCOMPARE(st.meta("epg_content_hash").toString(), oldHash);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("complete")); // as before the download
    QCOMPARE(programmeIndexes(st.db()).size(), 2);
    // Nothing of the new guide was reported as saved.
    QVERIFY(!log.contains(QStringLiteral("program guide saved")));
}

// The import writes the programmes into a staging table whose indexes it
// keeps up to date and swaps it in: the programme table ends with the same
// indexes, and every programme is stored in document order, across the
// buffer's blocks.
void TestEpgWorker::importRebuildsTheProgrammeIndexes()
{
    seedOldGuide();
    GuideState st(m_dbPath);
    const QStringList before = programmeIndexes(st.db());
    QCOMPARE(before.size(), 2);
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed")); // so the check downloads again
    const int count = 30000;
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(guidetest::xmltv(count), "application/xml"));
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.completed->size(), 1);
    QCOMPARE(programmeIndexes(st.db()), before);
    // Equal lists alone would also pass if both were wrong, so the columns are named. They stand
    // in sorted order, as programmeIndexes() returns them.
    QCOMPARE(before, QStringList({"channel_id,start_utc,stop_utc", "start_utc"}));
    QSqlQuery q(st.db());
    QVERIFY(q.exec(QStringLiteral("SELECT channel_id, title, description FROM epg_programmes ORDER BY id")));
    int i = 0;
    while (q.next()) {
        // The test guide deals its programmes out to three channels in turn and numbers them from
        // 0, so a lost, doubled or misplaced row shifts the numbers and shows at once.
        QCOMPARE(q.value(0).toString(), QStringLiteral("ch%1").arg(i % 3));
        QCOMPARE(q.value(1).toString(), QStringLiteral("Show %1").arg(i));
        QCOMPARE(q.value(2).toString(), QStringLiteral("About %1").arg(i));
        ++i;
    }
    // The loop would also end quietly after too few rows, so the number read is checked.
    QCOMPARE(i, count);
    // The reads of a channel's programmes use the rebuilt index.
    QVERIFY(q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM epg_programmes WHERE channel_id = 'ch1' "
                                  "AND start_utc > 0")));
    // Field 3 of the plan is its description. A search through an index names it there; a walk
    // through the whole table would say SCAN without one.
    QVERIFY(q.next());
    QVERIFY2(q.value(3).toString().contains(QStringLiteral("INDEX")), qPrintable(q.value(3).toString()));
}

void TestEpgWorker::insertFailureRollsBack_data()
{
    QTest::addColumn<int>("programmes");
    QTest::addColumn<int>("refused");

    // refused counts from 0, as the titles do: 2 is "Show 2", the third programme.
    QTest::newRow("third of ten") << 10 << 2;
    // Written several to a statement: the failing one is still named.
    QTest::newRow("inside a statement of several") << 40 << 21;
}

void TestEpgWorker::insertFailureRollsBack()
{
    QFETCH(int, programmes);
    QFETCH(int, refused);

    seedOldGuide();
    GuideState st(m_dbPath);
    // The trigger picks its row by title. RAISE(ABORT) undoes the statement and hands 'refused
    // row' back as SQLite's error text, which the test can then look for in the log and in the
    // failure.
    QVERIFY(st.exec(QStringLiteral("CREATE TRIGGER fail_one BEFORE INSERT ON epg_programmes "
                                   "WHEN NEW.title = 'Show %1' BEGIN SELECT RAISE(ABORT, 'refused row'); END")
                        .arg(refused)));
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    m_server->route(QStringLiteral("/g.xml"),
                    HttpResponse::ok(guidetest::xmltv(programmes), "application/xml"));
    testsupport::LogCapture log;
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    QVERIFY(rig.waitForEnd());
    QCOMPARE(rig.failed->size(), 1);
    // With several rows in one statement SQLite reports the failure of the whole, yet the log has
    // to name the single row, 21 in the second case.
    QVERIFY(log.contains(QStringLiteral("insert failed row=%1 error=").arg(refused)));
    QVERIFY2(rig.lastFailure().contains(QStringLiteral("refused row")), qPrintable(rig.lastFailure()));
    QCOMPARE(st.programmeCount(), 5);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("failed"));
    QVERIFY(st.meta("epg_last_error").toString().contains(QStringLiteral("refused row")));
}

void TestEpgWorker::writeLockHeldTooLongFails()
{
    seedOldGuide();
    GuideState st(m_dbPath);
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    HttpResponse r = HttpResponse::ok(guidetest::xmltv(10), "application/xml");
    r.hold = true; // answered only once the lock below is taken
    m_server->route(QStringLiteral("/g.xml"), r);

    // Another connection takes the write lock after the download began and
    // holds it past the 5 s busy time-out of the import.
    GuideState holder(m_dbPath);
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    QVERIFY(QTest::qWaitFor([&]() { return rig.started->size() == 1; }, 10000));
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none before its first
    // write, and the import would go through.
    QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
    // The lock is in place, so the body may arrive now and the import meets it.
    m_server->release();
    QVERIFY(rig.waitForEnd(1));
    QCOMPARE(st.programmeCount(), 5); // readable while the lock is held
    holder.exec(QStringLiteral("ROLLBACK"));
    QCOMPARE(rig.failed->size(), 1);
    QVERIFY2(rig.lastFailure().contains(QStringLiteral("locked")), qPrintable(rig.lastFailure()));
    QCOMPARE(st.programmeCount(), 5);
    QCOMPARE(st.titles().first(), QStringLiteral("Old 0"));
}

// A guide of very many tiny programmes on one channel: the channel keeps its
// first programmes up to the bound, the other channels keep theirs, and the
// guide's counts say what was kept.
void TestEpgWorker::oneChannelKeepsItsBoundOfProgrammes()
{
    const int bound = int(guide::ChannelTally::kMaxProgrammesPerChannel);
    // 300 programmes too many, so that the bound is passed clearly and the surplus can be told
    // from an error of one.
    const int busy = bound + 300;
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    // Programmes of 15 s from the start of today: all of them inside the
    // days an import keeps.
    const qint64 base = guidetest::todayStartUtc();
    const auto programme = [&doc, base](const QByteArray &channel, int i) {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(base + qint64(i) * 15, Qt::UTC);
        doc += "<programme start=\"" + start.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
               " +0000\" stop=\"" + start.addSecs(15).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
               " +0000\" channel=\"" + channel + "\"/>\n";
    };
    // The ten share their times with the first ten of the busy channel, so the bound has to be
    // counted by channel and not by time.
    for (int i = 0; i < 10; ++i)
        programme("quiet", i);
    for (int i = 0; i < busy; ++i)
        programme("busy", i);
    doc += "</tv>\n";
    m_server->route(QStringLiteral("/one.xml"), HttpResponse::ok(doc, "application/xml"));
    Rig rig(m_dbPath);
    rig.check(m_server->url(QStringLiteral("/one.xml")).toString());
    QVERIFY(rig.waitForEnd(1));
    QCOMPARE(rig.completed->size(), 1);

    GuideState st(m_dbPath);
    // The surplus is left out without failing the import: the bound for one channel plus the ten
    // of the other.
    QCOMPARE(st.programmeCount(), bound + 10);
    QSqlQuery q(st.db());
    QVERIFY(q.exec(
        QStringLiteral("SELECT COUNT(*), MAX(start_utc) FROM epg_programmes WHERE channel_id = 'busy'")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), bound);
    // Starts count from 0, so the latest one kept is number bound - 1; a higher value would mean
    // that later programmes had pushed out earlier ones.
    QCOMPARE(q.value(1).toLongLong(), base + qint64(bound - 1) * 15); // its first programmes
    QCOMPARE(st.meta("epg_programme_count").toLongLong(), qint64(bound + 10));
    QCOMPARE(st.meta("epg_channel_count").toLongLong(), 2);
}

void TestEpgWorker::storageFailureSentences_data()
{
    QTest::addColumn<QString>("pragma"); // on the guide worker's connection
    QTest::addColumn<bool>("readOnlyFile");
    QTest::addColumn<QString>("sentence");
    const QString diskFull = QStringLiteral("The programme guide could not be saved: the disk is full. Free "
                                            "some space and it will be fetched again.");
    const QString cannotWrite =
        QStringLiteral("The programme guide could not be saved: the cache file cannot be written.");
    // SQLite does not lower the page limit below the file's present size, so the old guide stays
    // readable but the file cannot grow, which SQLite reports as a full disk.
    QTest::newRow("disk full") << QStringLiteral("PRAGMA max_page_count = 1") << false << diskFull;
    // query_only makes SQLite refuse writes on this connection while reads go on.
    QTest::newRow("writes refused") << QStringLiteral("PRAGMA query_only = 1") << false << cannotWrite;
    // A real write error: the write-ahead log cannot grow, the commit fails.
    QTest::newRow("disk full, real write error") << QString() << false << diskFull;
    // The playlist's file made read-only after its first guide.
    QTest::newRow("read-only file") << QString() << true << cannotWrite;
}

void TestEpgWorker::storageFailureSentences()
{
    QFETCH(QString, pragma);
    QFETCH(bool, readOnlyFile);
    QFETCH(QString, sentence);
    seedOldGuide();
    GuideState st(m_dbPath);
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("failed"));
    storage::setConnectionSetup([pragma](QSqlDatabase &db, storage::ConnectionRole role) {
        if (role == storage::ConnectionRole::GuideWriter && !pragma.isEmpty())
            QSqlQuery(db).exec(pragma);
    });
    // A failing QCOMPARE returns from the function at once, so the guard removes the setup on that
    // way out too and later tests open ordinary connections.
    const auto guard = qScopeGuard([] { storage::setConnectionSetup({}); });
    m_server->route(QStringLiteral("/g.xml"), HttpResponse::ok(guidetest::xmltv(5000), "application/xml"));
    // Before the worker's thread starts, so that it meets the file as it is.
    std::optional<testsupport::ReadOnlyFile> readOnly;
    if (readOnlyFile) {
        // Made read-only after the old guide and the status are written, since both need a
        // writable file.
        readOnly.emplace(m_dbPath);
        QVERIFY2(readOnly->isReadOnly(), "the system still lets this process write a 0444 file");
    }
    Rig rig(m_dbPath);
    std::optional<testsupport::FileSizeLimit> full;
    if (pragma.isEmpty() && !readOnlyFile) {
        // Room for the shared-memory index the open file has, not for the
        // guide written anew.
        full.emplace(40 * 1024);
        QVERIFY(full->isSet());
    }
    rig.check(m_server->url(QStringLiteral("/g.xml")).toString());
    QVERIFY(rig.waitForEnd());
    // Lifted as soon as the worker has ended, before the results are read.
    full.reset();
    QCOMPARE(rig.failed->size(), 1);
    // What happened, in the person's words, never SQLite's own sentence.
    QCOMPARE(rig.lastFailure(), sentence);
    // Whatever kind of storage failure it was, the old guide is still there and readable.
    QCOMPARE(st.programmeCount(), 5);
}

// The guiless main creates a QCoreApplication: the tests need its event loop for signals from the
// worker's thread, but no display.
QTEST_GUILESS_MAIN(TestEpgWorker)
#include "tst_epgworker.moc"
