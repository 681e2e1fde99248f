/*
 * Checks what the media probe reports about clips, streams and failures. A probe opens its source
 * with a set of options, then returns a result that holds either the stream details or an error
 * text with neutral values. Local clips need the unrestricted options, because the default ones
 * refuse local files; loopback servers supply live, stalled and HTTPS sources. Failures are also
 * logged, so tests that expect one either announce the warning before the probe or capture the log
 * and inspect it.
 */
#include "engine/media/MediaProbe.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/SslTestServer.h"
#include "support/TestMedia.h"

#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <thread>
#include <vector>

using testsupport::TestMedia;

class TestMediaProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probesClip_data();
    void probesClip();
    void audioOnlyClipHasNoVideo();
    void missingFileFailsWithWarning();
    void liveStreamHasNoDuration();
    void abandonsAfterBudget();
    void remoteOptionsRefuseLocalFiles();
    void remoteOptionsStillOpenHttp();
    void remoteOptionsVerifyCertificates();
    void failureLogMasksCredentials();
    void probesFromSeveralThreadsAtOnce();
};

void TestMediaProbe::initTestCase()
{
    QVERIFY(!TestMedia::mp4().isEmpty());
    QVERIFY(!TestMedia::mpegTs().isEmpty());
    QVERIFY(!TestMedia::audioOnly().isEmpty());
    QVERIFY(!TestMedia::hd1080().isEmpty());
}

void TestMediaProbe::probesClip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // FFmpeg has one demuxer for this family of formats, and the container field holds its full
    // list of names, not the one that fits the file.
    QTest::newRow("mp4") << TestMedia::mp4() << "mov,mp4,m4a,3gp,3g2,mj2" << 320 << 240;
    QTest::newRow("mpegts") << TestMedia::mpegTs() << "mpegts" << 320 << 240;
    QTest::newRow("1080p") << TestMedia::hd1080() << "mov,mp4,m4a,3gp,3g2,mj2" << 1920 << 1080;
}

void TestMediaProbe::probesClip()
{
    QFETCH(QString, path);
    QFETCH(QString, container);
    QFETCH(int, width);
    QFETCH(int, height);

    const media::ProbeResult result = media::probe(path, media::OpenOptions::unrestricted());
    QVERIFY2(result.ok, qPrintable(result.error));
    // A successful result leaves the error empty, so the two fields never disagree here.
    QVERIFY(result.error.isEmpty());
    QCOMPARE(result.container, container);
    // Three seconds (two for the 1080p clip), give or take the audio priming.
    QVERIFY2(result.durationMs >= 1900 && result.durationMs <= 3200,
             qPrintable(QString::number(result.durationMs)));
    QVERIFY(result.bitrate > 0);
    QVERIFY(result.hasVideo);
    QCOMPARE(result.videoCodec, QStringLiteral("h264"));
    QCOMPARE(result.width, width);
    QCOMPARE(result.height, height);
    // The exact comparison works because 25 is represented exactly as a floating-point number.
    QCOMPARE(result.fps, 25.0);
    QCOMPARE(result.pixelFormat, QStringLiteral("yuv420p"));
    QVERIFY(result.hasAudio);
    QCOMPARE(result.audioCodec, QStringLiteral("aac"));
    QCOMPARE(result.channels, 1);
    QCOMPARE(result.sampleRate, 44100);
    QCOMPARE(result.videoStreams, 1);
    QCOMPARE(result.audioStreams, 1);
    QCOMPARE(result.subtitleStreams, 0);
}

void TestMediaProbe::audioOnlyClipHasNoVideo()
{
    const media::ProbeResult result =
        media::probe(TestMedia::audioOnly(), media::OpenOptions::unrestricted());
    QVERIFY2(result.ok, qPrintable(result.error));
    // Video fields stay empty or zero when there is no such stream, so hasVideo has to be read
    // before they are used. The probe itself still succeeds: sound alone is valid media.
    QVERIFY(!result.hasVideo);
    QVERIFY(result.videoCodec.isEmpty());
    QCOMPARE(result.width, 0);
    QCOMPARE(result.height, 0);
    QCOMPARE(result.fps, 0.0);
    QCOMPARE(result.videoStreams, 0);
    QVERIFY(result.hasAudio);
    QCOMPARE(result.audioCodec, QStringLiteral("aac"));
    QCOMPARE(result.sampleRate, 48000);
    QCOMPARE(result.audioStreams, 1);
}

void TestMediaProbe::missingFileFailsWithWarning()
{
    const QString missing = TestMedia::cacheDir() + QStringLiteral("/does-not-exist.mp4");
    // The expected warning is registered before the probe, since Qt Test matches messages as they
    // arrive, and the test fails if it never comes. The pattern is anchored at both ends, which
    // pins the whole line except the folder in front of the file name.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^media probe open failed url=\\S*does-not-exist\\.mp4 "
                                           "err=\"No such file or directory\"$")));
    const media::ProbeResult result = media::probe(missing, media::OpenOptions::unrestricted());
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("No such file or directory"));
    QVERIFY(result.container.isEmpty());
    // An unknown duration is -1, which keeps it apart from a real length of 0; an unknown bitrate
    // is 0.
    QCOMPARE(result.durationMs, qint64(-1));
    QCOMPARE(result.bitrate, qint64(0));
    QVERIFY(!result.hasVideo);
}

void TestMediaProbe::liveStreamHasNoDuration()
{
    // A transport stream without a length, as a live channel sends it.
    testsupport::HttpServer server;
    testsupport::HttpResponse live = testsupport::HttpResponse::file(TestMedia::mpegTs(), "video/mp2t");
    // The same clip opened as a file reports about three seconds. Leaving out the length is what
    // makes the duration unknown here.
    live.omitContentLength = true;
    server.route(QStringLiteral("/live/1.ts"), live);

    // No options are passed: the default form is enough for an HTTP address.
    const media::ProbeResult result = media::probe(server.url(QStringLiteral("/live/1.ts")).toString());
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.container, QStringLiteral("mpegts"));
    QCOMPARE(result.durationMs, qint64(-1));
    QVERIFY(result.hasVideo);
    QCOMPARE(result.width, 320);
}

void TestMediaProbe::abandonsAfterBudget()
{
    testsupport::HttpServer server;
    testsupport::HttpResponse silent;
    // The request is taken but never answered, so only the probe's own time limit can end the
    // wait.
    silent.neverAnswer = true;
    server.route(QStringLiteral("/stalled.ts"), silent);

    media::OpenOptions options;
    // The default is pinned before it is replaced, so a change to it is noticed even though the
    // test never waits that long.
    QCOMPARE(options.probeBudgetMs, qint64(15000));
    options.probeBudgetMs = 1000; // the 15 s budget, shortened for the test
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^media probe open failed url=http://127\\.0\\.0\\.1:\\d+/stalled\\.ts "
                             "err=\"Immediate exit requested\"$")));
    const media::ProbeResult result =
        media::probe(server.url(QStringLiteral("/stalled.ts")).toString(), options);
    QVERIFY(!result.ok);
    // Running out of time ends the open through FFmpeg's interrupt, so the text is about an exit
    // and does not mention time.
    QCOMPARE(result.error, QStringLiteral("Immediate exit requested"));
    // The server records requests on its own thread: wait until it has.
    QVERIFY(server.waitForRequests(1, 10000));
    // A single request shows that the probe does not try again once its time is up.
    QCOMPARE(server.requestCount(QStringLiteral("/stalled.ts")), 1);
}

void TestMediaProbe::remoteOptionsRefuseLocalFiles()
{
    // A playlist must not make FFmpeg read local files.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not on whitelist")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^media probe open failed ")));
    const media::ProbeResult refused = media::probe(TestMedia::mp4(), media::OpenOptions::forRemoteStream());
    QVERIFY(!refused.ok);
    QVERIFY(!refused.error.isEmpty());

    // A caller that does not ask gets the same restricted form.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not on whitelist")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^media probe open failed ")));
    QVERIFY(!media::probe(TestMedia::mp4()).ok);

    // The same clip opens with the unrestricted options, so the refusals above come from the
    // options and not from the file.
    const media::ProbeResult plain = media::probe(TestMedia::mp4(), media::OpenOptions::unrestricted());
    QVERIFY(plain.ok);
}

void TestMediaProbe::remoteOptionsStillOpenHttp()
{
    testsupport::HttpServer server;
    server.route(QStringLiteral("/clip.ts"),
                 testsupport::HttpResponse::file(TestMedia::mpegTs(), "video/mp2t"));
    // The counterpart to the refusal of local files: the same restricted options must let an
    // ordinary HTTP stream through.
    const media::ProbeResult result = media::probe(server.url(QStringLiteral("/clip.ts")).toString(),
                                                   media::OpenOptions::forRemoteStream());
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.width, 320);
}

void TestMediaProbe::remoteOptionsVerifyCertificates()
{
    // The probe blocks this thread, so the HTTPS server runs on a thread of its own.
    QThread thread;
    std::atomic<testsupport::SslTestServer *> server = nullptr;
    // The lambda has no receiver object, so it runs in the thread that emits started, which is the
    // new one. The server is thus created there and belongs to that thread.
    connect(&thread, &QThread::started, [&server] { server = new testsupport::SslTestServer; });
    thread.start();
    // The pointer is set from the other thread at some later moment, so it is polled here; being
    // atomic, it can be read while that happens.
    QTRY_VERIFY(server.load() != nullptr);
    if (!server.load()->isListening()) {
        // The text is copied while the server still exists. QSKIP leaves the function, so the
        // thread has to be stopped before it: destroying a running QThread ends the program.
        const QString why = server.load()->errorString();
        QMetaObject::invokeMethod(server.load(), &QObject::deleteLater);
        thread.quit();
        thread.wait();
        QSKIP(qPrintable(why));
    }
    const QString url = server.load()->url(QStringLiteral("/clip.ts")).toString();

    // Without certificate checks the connection is made: the body is simply not media.
    const media::ProbeResult unchecked = media::probe(url, media::OpenOptions::unrestricted());
    QVERIFY(!unchecked.ok);
    // A counted request proves that the TLS connection was accepted, even though the probe failed
    // on the content.
    QCOMPARE(server.load()->requestCount(), 1);

    // With them the self-signed certificate is refused before any request.
    const media::ProbeResult checked = media::probe(url, media::OpenOptions::forRemoteStream());
    QVERIFY(!checked.ok);
    // Still 1 after the second probe: the connection was given up before an HTTP request was sent.
    QCOMPARE(server.load()->requestCount(), 1);
    // Both probes fail, so the differing texts show that they fail for different reasons.
    QVERIFY(checked.error != unchecked.error);

    // The deletion is queued to the server's own thread, so it is requested before that thread is
    // told to quit. The wait then lets the thread finish before its QThread object goes out of
    // scope.
    QMetaObject::invokeMethod(server.load(), &QObject::deleteLater);
    thread.quit();
    thread.wait();
}

void TestMediaProbe::failureLogMasksCredentials()
{
    testsupport::HttpServer server;
    testsupport::LogCapture capture;
    // The secret appears both in the path and in the query, so masking only one of them would not
    // pass. The server has no route for this address, which makes the probe fail and log it.
    const QString url = server.url(QStringLiteral("/live/alice/s3cret/7.ts?password=s3cret")).toString();
    const media::ProbeResult result = media::probe(url);
    QVERIFY(!result.ok);

    const QStringList lines = capture.messages(QStringLiteral("player"));
    // The log line has to be there first; with an empty log the two checks below would pass
    // without proving anything.
    QVERIFY(!lines.filter(QStringLiteral("media probe open failed url=")).isEmpty());
    QVERIFY2(lines.filter(QStringLiteral("s3cret")).isEmpty(), qPrintable(lines.join('\n')));
    QVERIFY2(lines.filter(QStringLiteral("alice")).isEmpty(), qPrintable(lines.join('\n')));
}

void TestMediaProbe::probesFromSeveralThreadsAtOnce()
{
    // Each call owns its contexts; the one-time set-up happens once whoever comes first.
    const QStringList paths = {TestMedia::mp4(), TestMedia::mpegTs(), TestMedia::hd1080(), TestMedia::mp4()};
    // The list gets its full size before the threads start, so each thread only writes to its own
    // entry and no lock is needed.
    QList<media::ProbeResult> results(paths.size());
    std::vector<std::thread> threads;
    // The index is captured by value because it changes while the threads run. Everything else is
    // captured by reference, so all threads are joined before the results are read.
    for (int i = 0; i < paths.size(); ++i)
        threads.emplace_back(
            [&, i] { results[i] = media::probe(paths.at(i), media::OpenOptions::unrestricted()); });
    for (std::thread &thread : threads)
        thread.join();
    for (const media::ProbeResult &result : results)
        QVERIFY2(result.ok, qPrintable(result.error));
    // Entries are checked by index to show that concurrent probes did not mix up their results:
    // the 1080p clip is at 2, the transport stream at 1.
    QCOMPARE(results.at(2).width, 1920);
    QCOMPARE(results.at(1).container, QStringLiteral("mpegts"));
}

QTEST_GUILESS_MAIN(TestMediaProbe)
#include "tst_mediaprobe.moc"
