/*
 * Tests the ffmpeg self-test in two ways. The first tests call its helpers directly: the sampling
 * positions, the parsing of the count and the picture names. The others start the player program
 * with the self-test chosen through environment variables, wait for it to end and check its exit
 * code, its report file and the pictures it leaves. Both processes must share one temporary
 * folder, so each of these tests keeps a TestHome alive around the run.
 */
#include "app/FfmpegSelfTest.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using testsupport::TestMedia;

namespace {

// The defaults describe a run that went wrong, so a field left unset cannot pass for success.
struct SelfTestRun
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString stderrText;
    QStringList report; // lines of the report file; empty when there is none
    bool finished = false;
};

// Runs the real program with the self-test selected, in the test's own home
// (TMPDIR included, so report and pictures land in a folder of this test).
SelfTestRun runSelfTest(const QString &url, const QString &count, const QString &width)
{
    // Starts from the test's own environment, which carries the temporary folder of the caller's
    // TestHome to the program. Without a live TestHome the files would land in the ordinary one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LUMIVEX_FFMPEG_SELFTEST"), QString()); // empty still selects it
    env.insert(QStringLiteral("LUMIVEX_FFMPEG_URL"), url);
    env.insert(QStringLiteral("LUMIVEX_FFMPEG_COUNT"), count);
    env.insert(QStringLiteral("LUMIVEX_FFMPEG_WIDTH"), width);

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMIVEX_PLAYER_EXECUTABLE), {});
    SelfTestRun run;
    // Gives up after two minutes and kills the program; callers check finished to tell this from a
    // normal end.
    run.finished = process.waitForFinished(120000);
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.stderrText = QString::fromUtf8(process.readAllStandardError());

    // The same path as in the child, as both take the temporary folder from the same environment.
    QFile report(QDir::temp().filePath(QString::fromLatin1(app::ffmpeg_selftest::kReportFileName)));
    // A newline at the end of the file would add an empty last entry, so the line counts in the
    // tests also pin that the report ends without one.
    if (report.open(QIODevice::ReadOnly))
        run.report = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'));
    return run;
}

QString pngPath(const QString &name)
{
    return QDir::temp().filePath(name);
}

} // namespace

class TestFfmpegSelfTest : public QObject
{
    Q_OBJECT

private slots:
    void samplingPositions_data();
    void samplingPositions();
    void spanTimesIndexUses64Bits();
    void countParsing_data();
    void countParsing();
    void frameFileNamesArePadded();

    void reportsClipServedOverLoopback();
    void countThatIsNotANumberGrabsNothing();
    void unreachableUrlSpreadsOverTenMinutes();
    void outputsReplaceLinksInsteadOfFollowingThem();
};

// A duration of zero or less stands for an unknown length and is replaced by a span of 600000 ms,
// ten minutes. A known duration is used as it is, even when it has fewer milliseconds than there
// are positions.
void TestFfmpegSelfTest::samplingPositions_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("span");

    QTest::newRow("clip") << qint64(3000) << 12 << qint64(3000);
    QTest::newRow("no duration") << qint64(-1) << 4 << qint64(600000);
    QTest::newRow("zero duration") << qint64(0) << 16 << qint64(600000);
    QTest::newRow("shorter than count") << qint64(5) << 16 << qint64(5);
    QTest::newRow("one") << qint64(10000) << 1 << qint64(10000);
}

void TestFfmpegSelfTest::samplingPositions()
{
    QFETCH(qint64, durationMs);
    QFETCH(int, count);
    QFETCH(qint64, span);

    QCOMPARE(app::ffmpeg_selftest::samplingSpanMs(durationMs), span);
    // The width of one slot, at least 1 ms. For 5 ms and 16 positions the division gives 0, and
    // the minimum of 1 leaves just one allowed value: for j = 4 the start is 20 / 16 = 1, so the
    // position must be 1.
    const qint64 bound = qMax<qint64>(span / count, 1);
    // A position may lie anywhere in its slot, so the list is asked for repeatedly to check more
    // than one possible outcome.
    for (int round = 0; round < 20; ++round) {
        const QList<qint64> positions = app::ffmpeg_selftest::samplingPositions(durationMs, count);
        QCOMPARE(positions.size(), count);
        for (int j = 0; j < count; ++j) {
            // For the 3000 ms clip and 12 positions, j = 5 starts at 1250 and the slot is 250
            // wide, so 1250 to 1499 passes. Multiplying before dividing keeps the rounding from
            // adding up over the slots.
            const qint64 start = span * j / count;
            QVERIFY2(positions.at(j) >= start && positions.at(j) < start + bound,
                     qPrintable(QStringLiteral("j=%1 pos=%2").arg(j).arg(positions.at(j))));
        }
    }
    // A count of zero or less gives an empty list instead of a division by zero.
    QVERIFY(app::ffmpeg_selftest::samplingPositions(durationMs, 0).isEmpty());
    QVERIFY(app::ffmpeg_selftest::samplingPositions(durationMs, -3).isEmpty());
}

void TestFfmpegSelfTest::spanTimesIndexUses64Bits()
{
    // 100 days: span × j passes 2^31 and 2^32 long before the last index.
    const qint64 duration = qint64(100) * 24 * 3600 * 1000;
    // The duration is 8,640,000,000 ms, so each of the 1000 slots is 8,640,000 ms wide.
    const int count = 1000;
    const QList<qint64> positions = app::ffmpeg_selftest::samplingPositions(duration, count);
    QCOMPARE(positions.size(), count);
    for (int j = 0; j < count; ++j) {
        const qint64 start = duration * j / count;
        QVERIFY(positions.at(j) >= start);
        QVERIFY(positions.at(j) < start + duration / count);
    }
    // The last slot starts at 8,631,360,000, above the 32-bit limit of 4,294,967,295, so a
    // position cut to 32 bits anywhere on the way would fail here.
    QVERIFY(positions.last() > qint64(std::numeric_limits<quint32>::max()));
}

// Only a whole decimal number that fits an int counts; other text gives 0. A negative number is
// passed on unchanged, and samplingPositions then returns an empty list for it.
void TestFfmpegSelfTest::countParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "16" << 16;
    QTest::newRow("negative") << "-4" << -4;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("trailing text") << "12px" << 0;
    QTest::newRow("hexadecimal") << "0x10" << 0;
    QTest::newRow("out of range") << "4294967296" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestFfmpegSelfTest::countParsing()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(app::ffmpeg_selftest::parseCount(text), value);
}

// Two digits are a minimum width, not a limit: 7 becomes "07", while 123 keeps its three digits.
void TestFfmpegSelfTest::frameFileNamesArePadded()
{
    QCOMPARE(app::ffmpeg_selftest::frameFileName(0), QStringLiteral("lumivex_ffmpeg_selftest_00.png"));
    QCOMPARE(app::ffmpeg_selftest::frameFileName(7), QStringLiteral("lumivex_ffmpeg_selftest_07.png"));
    QCOMPARE(app::ffmpeg_selftest::frameFileName(11), QStringLiteral("lumivex_ffmpeg_selftest_11.png"));
    QCOMPARE(app::ffmpeg_selftest::frameFileName(123), QStringLiteral("lumivex_ffmpeg_selftest_123.png"));
}

void TestFfmpegSelfTest::reportsClipServedOverLoopback()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    testsupport::HttpServer server;
    server.route(QStringLiteral("/clip.mp4"), testsupport::HttpResponse::file(TestMedia::mp4(), "video/mp4"));
    const QString url = server.url(QStringLiteral("/clip.mp4")).toString();

    const SelfTestRun run = runSelfTest(url, QStringLiteral("12"), QStringLiteral("160"));
    QVERIFY(run.finished);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(server.requestCount() >= 2); // the probe and the grab each open the URL

    const QStringList &lines = run.report;
    // The settings line, the probe line, twelve frame lines and the total: 15 in all.
    QCOMPARE(lines.size(), 1 + 1 + 12 + 1);
    QCOMPARE(lines.at(0), QStringLiteral("url=%1 count=12 maxWidth=160").arg(url));
    // Only the elapsed time and the bitrate may vary; the other fields are fixed by the test clip.
    QVERIFY2(
        QRegularExpression(
            QStringLiteral("^probe OK \\d+ms container=\"mov,mp4,m4a,3gp,3g2,mj2\" durMs=3000 bitrate=\\d+ "
                           "video=h264 320x240 fps=25\\.000 pix=yuv420p audio=aac 1ch/44100Hz "
                           "vStreams=1 aStreams=1 subs=0$"))
            .match(lines.at(1))
            .hasMatch(),
        qPrintable(lines.at(1)));

    int ok = 0;
    // The 320x240 picture is scaled to the maximum width of 160, which makes it 160x120. A single
    // frame may fail, but then its line must carry an error text.
    const QRegularExpression frameLine(
        QStringLiteral("^frame (\\d+) posMs=(\\d+) (?:OK 160x120|FAILED err=\"[^\"]+\")$"));
    for (int j = 0; j < 12; ++j) {
        // The frame lines follow the settings and probe lines, so frame j is at index 2 + j.
        const QRegularExpressionMatch match = frameLine.match(lines.at(2 + j));
        QVERIFY2(match.hasMatch(), qPrintable(lines.at(2 + j)));
        QCOMPARE(match.captured(1).toInt(), j);
        const qint64 position = match.captured(2).toLongLong();
        // Twelve positions over 3000 ms give slots of 250 ms: frame 3 must lie from 750 to 999.
        QVERIFY(position >= 3000 * j / 12 && position < 3000 * j / 12 + 250);

        const QString png = pngPath(app::ffmpeg_selftest::frameFileName(j));
        if (lines.at(2 + j).contains(QStringLiteral(" OK "))) {
            ++ok;
            QCOMPARE(QImage(png).size(), QSize(160, 120));
        } else {
            // A failed frame must not leave a picture behind, so the files on disk agree with the
            // report.
            QVERIFY(!QFile::exists(png));
        }
    }
    // Also guards the average below, which divides by ok.
    QVERIFY(ok > 0);
    QVERIFY(QFile::exists(pngPath(QStringLiteral("lumivex_ffmpeg_selftest_00.png"))));
    QVERIFY(!QFile::exists(pngPath(QStringLiteral("lumivex_ffmpeg_selftest_0.png"))));

    const QRegularExpressionMatch total =
        QRegularExpression(QStringLiteral("^TOTAL grab 12 frames in (\\d+)ms \\((\\d+\\.\\d)ms/frame\\) "
                                          "ok=(\\d+)/12 dir=\"(.*)\"$"))
            .match(lines.last());
    QVERIFY2(total.hasMatch(), qPrintable(lines.last()));
    QCOMPARE(total.captured(3).toInt(), ok);
    // The average is taken over the frames that succeeded, not those asked for: 100 ms with 8 of
    // 12 frames good is 12.5 ms per frame.
    QCOMPARE(total.captured(2), QString::number(total.captured(1).toDouble() / ok, 'f', 1));
    QCOMPARE(total.captured(4), QDir::tempPath());

    // Every line also went to the log as a warning (on stderr: the self-test
    // never opens the log file).
    for (const QString &line : lines)
        QVERIFY2(
            run.stderrText.contains(QStringLiteral("  WARN   PLAYER    ffmpeg selftest ") + line + u'\n'),
            qPrintable(line));
    QVERIFY(!QFile::exists(home.dataDir() + QStringLiteral("/logs/app.log")));
}

// The text "abc" is read as a count of 0. The program still probes the URL and writes its total,
// so the report has three lines, and the average is given as 0.0 although there is no frame to
// divide by.
void TestFfmpegSelfTest::countThatIsNotANumberGrabsNothing()
{
    testsupport::TestHome home;
    testsupport::HttpServer server;
    server.route(QStringLiteral("/clip.ts"),
                 testsupport::HttpResponse::file(TestMedia::mpegTs(), "video/mp2t"));
    const QString url = server.url(QStringLiteral("/clip.ts")).toString();

    const SelfTestRun run = runSelfTest(url, QStringLiteral("abc"), QStringLiteral("160"));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.report.size(), 3);
    QCOMPARE(run.report.at(0), QStringLiteral("url=%1 count=0 maxWidth=160").arg(url));
    QVERIFY2(run.report.at(1).startsWith(QStringLiteral("probe OK ")), qPrintable(run.report.at(1)));
    QVERIFY2(
        QRegularExpression(QStringLiteral("^TOTAL grab 0 frames in \\d+ms \\(0\\.0ms/frame\\) ok=0/0 dir=\""))
            .match(run.report.at(2))
            .hasMatch(),
        qPrintable(run.report.at(2)));
    QVERIFY(QDir::temp().entryList({QStringLiteral("lumivex_ffmpeg_selftest_*.png")}).isEmpty());
}

void TestFfmpegSelfTest::unreachableUrlSpreadsOverTenMinutes()
{
    testsupport::TestHome home;
    quint16 closedPort = 0;
    {
        // The server's destructor at the end of this scope frees the port, so a connection to it
        // is refused.
        testsupport::HttpServer gone; // take a port, then let it go
        closedPort = gone.port();
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/live.ts").arg(closedPort);

    // A failed probe gives no duration, so the four positions spread over the default ten minutes.
    // The program still exits with 0: failures are told in the report, not by the exit code.
    const SelfTestRun run = runSelfTest(url, QStringLiteral("4"), QStringLiteral("640"));
    QVERIFY(run.finished);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.report.size(), 1 + 1 + 4 + 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^probe FAILED \\d+ms err=\"Connection refused\"$"))
                 .match(run.report.at(1))
                 .hasMatch(),
             qPrintable(run.report.at(1)));

    const QRegularExpression frameLine(
        QStringLiteral("^frame (\\d) posMs=(\\d+) FAILED err=\"Connection refused\"$"));
    for (int j = 0; j < 4; ++j) {
        const QRegularExpressionMatch match = frameLine.match(run.report.at(2 + j));
        QVERIFY2(match.hasMatch(), qPrintable(run.report.at(2 + j)));
        const qint64 position = match.captured(2).toLongLong();
        // 600000 ms over four frames gives slots of 150000 ms, so frame 2 must lie from 300000 to
        // 449999.
        QVERIFY(position >= 150000 * j && position < 150000 * (j + 1));
    }
    QVERIFY(run.report.last().startsWith(QStringLiteral("TOTAL grab 4 frames in ")));
    QVERIFY(run.report.last().contains(QStringLiteral("(0.0ms/frame) ok=0/4")));
    QVERIFY(QDir::temp().entryList({QStringLiteral("lumivex_ffmpeg_selftest_*.png")}).isEmpty());
}

void TestFfmpegSelfTest::outputsReplaceLinksInsteadOfFollowingThem()
{
    testsupport::TestHome home;
    testsupport::HttpServer server;
    server.route(QStringLiteral("/clip.mp4"), testsupport::HttpResponse::file(TestMedia::mp4(), "video/mp4"));

    // Links planted under the fixed output names, pointing at files of the user.
    const QString victim = home.path() + QStringLiteral("/home/precious.txt");
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString report = QDir::temp().filePath(QString::fromLatin1(app::ffmpeg_selftest::kReportFileName));
    const QString picture = pngPath(app::ffmpeg_selftest::frameFileName(0));
    // Both links have to exist before the program starts, and each must be created, or the checks
    // below would pass without testing anything.
    QVERIFY(QFile::link(victim, report));
    QVERIFY(QFile::link(victim, picture));

    const SelfTestRun run = runSelfTest(server.url(QStringLiteral("/clip.mp4")).toString(),
                                        QStringLiteral("1"), QStringLiteral("160"));
    QCOMPARE(run.exitCode, 0);

    QFile file(victim);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Writing through either link would have changed this content.
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    // The name now belongs to a file of its own. The checks after this show that report and
    // picture were really written, not merely that the links were removed.
    QVERIFY(!QFileInfo(report).isSymLink());
    QVERIFY(run.report.first().startsWith(QStringLiteral("url=")));
    QVERIFY(!QFileInfo(picture).isSymLink());
    QCOMPARE(QImage(picture).size(), QSize(160, 120));
}

QTEST_GUILESS_MAIN(TestFfmpegSelfTest)
#include "tst_ffmpegselftest.moc"
