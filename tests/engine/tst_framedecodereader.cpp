// FFmpeg's readers (the frame grab, the scene sheet, the stream information)
// reach a provider only through the player's reader in the process: a
// relayed stream decodes with no FFmpeg network protocol involved (the
// provider never sees FFmpeg's own "Lavf/..." requests), an HLS playlist's
// segments come the same way, a movie's seek is a range the reader asks for,
// and any address FFmpeg's demuxers would open that is not one the relay
// gave is refused without a request.

#include "engine/media/FrameDecode.h"
#include "engine/media/FrameGrabber.h"
#include "engine/media/MediaInit.h"
#include "support/HlsClip.h"
#include "support/HttpServer.h"
#include "support/Id3Tag.h"
#include "support/LogCapture.h"
#include "support/TestMedia.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

using testsupport::HttpResponse;
using testsupport::HttpServer;
using testsupport::TestMedia;

namespace {

// The User-Agents FFmpeg's own http protocol sent, as the provider saw them.
QStringList ffmpegRequests(const HttpServer &server)
{
    QStringList found;
    for (const testsupport::HttpRequest &request : server.requests())
        if (request.header("User-Agent").startsWith("Lavf"))
            found.append(request.path + QLatin1Char(' ') + QString::fromLatin1(request.header("User-Agent")));
    return found;
}

} // namespace

class TestFrameDecodeReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void relayedStreamsDecodeThroughThePlayersReader_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("positionMs");
        QTest::newRow("MPEG-TS") << QStringLiteral("ts") << qint64(0);
        QTest::newRow("MP4 seeking by ranges") << QStringLiteral("mp4") << qint64(2000);
        QTest::newRow("HLS playlist and segments") << QStringLiteral("hls") << qint64(0);
        QTest::newRow("HLS encrypted with AES-128") << QStringLiteral("hls-aes") << qint64(0);
        // The relay takes the tag off and writes the playlist anew; FFmpeg
        // reads it with its HLS demuxer, named for it.
        QTest::newRow("HLS playlist behind an ID3 tag") << QStringLiteral("hls-id3") << qint64(0);
    }

    void relayedStreamsDecodeThroughThePlayersReader()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, positionMs);
        HttpServer provider;
        QVERIFY(provider.isListening());
        QString path;
        QString media; // the requests that carry pictures (and the key), by spaces
        if (kind == QLatin1String("ts")) {
            provider.route(QStringLiteral("/live/u/p/1.ts"),
                           HttpResponse::file(TestMedia::mpegTs(), "video/mp2t"));
            path = media = QStringLiteral("/live/u/p/1.ts");
        } else if (kind == QLatin1String("mp4")) {
            HttpResponse movie = HttpResponse::file(TestMedia::mp4(), "video/mp4");
            movie.acceptRanges = true;
            provider.route(QStringLiteral("/movie/u/p/7.mp4"), movie);
            path = media = QStringLiteral("/movie/u/p/7.mp4");
        } else {
            testsupport::HlsClip clip;
            clip.encrypted = kind == QLatin1String("hls-aes");
            clip.name =
                clip.encrypted ? QStringLiteral("reader-input-hls-aes") : QStringLiteral("reader-input-hls");
            clip.encoding = testsupport::HlsClip::pictureAndSound();
            const QString folder = clip.make();
            QVERIFY(!folder.isEmpty());
            testsupport::HlsClip::serve(provider, folder, QStringLiteral("/hls/"));
            if (kind == QLatin1String("hls-id3")) {
                QFile playlist(folder + QStringLiteral("/index.m3u8"));
                QVERIFY(playlist.open(QIODevice::ReadOnly));
                provider.route(QStringLiteral("/hls/index.m3u8"),
                               HttpResponse::ok(testsupport::behindAnId3Tag(playlist.readAll()),
                                                "application/vnd.apple.mpegurl"));
            }
            path = QStringLiteral("/hls/index.m3u8");
            media = QStringLiteral("/hls/seg0.ts");
            if (clip.encrypted)
                media += QStringLiteral(" /hls/key.bin");
        }
        const media::GrabbedFrame frame = media::grabFrame(provider.url(path).toString(), positionMs, 160);
        QVERIFY2(frame.ok, qPrintable(frame.error));
        QVERIFY(!frame.image.isNull());
        for (const QString &part : media.split(u' '))
            QVERIFY2(provider.requestCount(part) >= 1, qPrintable(part));
        if (positionMs > 0) {
            bool ranged = false;
            for (const testsupport::HttpRequest &request : provider.requestsTo(media))
                ranged = ranged || request.header("Range").startsWith("bytes=");
            QVERIFY(ranged);
        }
        const QStringList ffmpeg = ffmpegRequests(provider);
        QVERIFY2(ffmpeg.isEmpty(), qPrintable(ffmpeg.join(u'\n')));
    }

    // FFmpeg reads a relayed stream with its demuxer of the container the
    // player's check found, never one its own probing picks: a DASH manifest
    // behind sync bytes at 4 and 196, which the check takes for a Blu-ray
    // transport stream, is refused by FFmpeg's MPEG-TS demuxer, and FFmpeg's
    // DASH demuxer, which its probing would choose, never parses it.
    void aStreamIsReadWithTheDemuxerOfTheContainerFound()
    {
        HttpServer provider;
        QVERIFY(provider.isListening());
        provider.route(QStringLiteral("/live/u/p/clip.ts"),
                       HttpResponse::file(TestMedia::mpegTs(), "video/mp2t"));
        QByteArray body = "<!--G";
        while (body.size() <= 196)
            body += body.size() % 192 == 4 ? 'G' : 'x';
        body += "--><MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" "
                "profiles=\"urn:mpeg:dash:profile:isoff-on-demand:2011\" type=\"static\" "
                "mediaPresentationDuration=\"PT6S\"><Period><AdaptationSet mimeType=\"video/mp2t\">"
                "<Representation id=\"1\" bandwidth=\"1\"><BaseURL>clip.ts</BaseURL></Representation>"
                "</AdaptationSet></Period></MPD>";
        provider.route(QStringLiteral("/live/u/p/1.ts"), HttpResponse::ok(body, "application/octet-stream"));
        // Every line of FFmpeg's, its probing's included.
        media::ensureInitialized();
        const int level = av_log_get_level();
        av_log_set_level(AV_LOG_DEBUG);
        const auto restore = qScopeGuard([level] { av_log_set_level(level); });
        const testsupport::LogCapture log;
        const media::GrabbedFrame frame =
            media::grabFrame(provider.url(QStringLiteral("/live/u/p/1.ts")).toString(), 0, 160);
        QVERIFY(!frame.ok);
        QVERIFY2(!log.contains(QStringLiteral("[dash @")), qPrintable(log.messages().join(u'\n')));
        QCOMPARE(provider.requestCount(QStringLiteral("/live/u/p/clip.ts")), 0);
    }

    // An address of another scheme that wraps an HTTP request is not
    // FFmpeg's to make either: nothing reaches the provider.
    void wrappedHttpAddressesReachNobody_data()
    {
        QTest::addColumn<QString>("address"); // %1: the provider's host and port
        QTest::newRow("hls+http") << QStringLiteral("hls+http://%1/hls/index.m3u8");
        QTest::newRow("MMS over HTTP") << QStringLiteral("mmsh://%1/live/u/p/1.ts");
        QTest::newRow("RTMP over HTTP") << QStringLiteral("rtmpt://%1/live/u/p/1");
    }

    void wrappedHttpAddressesReachNobody()
    {
        QFETCH(QString, address);
        HttpServer provider;
        QVERIFY(provider.isListening());
        testsupport::HlsClip clip;
        clip.name = QStringLiteral("reader-input-hls");
        clip.encoding = testsupport::HlsClip::pictureAndSound();
        const QString folder = clip.make();
        QVERIFY(!folder.isEmpty());
        testsupport::HlsClip::serve(provider, folder, QStringLiteral("/hls/"));
        provider.route(QStringLiteral("/live/u/p/1.ts"),
                       HttpResponse::file(TestMedia::mpegTs(), "video/mp2t"));
        const QString url = address.arg(QStringLiteral("127.0.0.1:%1").arg(provider.port()));
        const media::GrabbedFrame frame = media::grabFrame(url, 0, 160);
        QVERIFY2(!frame.ok, qPrintable(url));
        QCOMPARE(provider.requestCount(), 0);
    }

    // An address a demuxer opens on its own (a playlist's variant, key or
    // segment) is read only when it is one the relay gave: the relay rewrote
    // every address of the playlist, so anything else is refused where the
    // input opens it, and nobody is asked for it.
    void anAddressTheRelayDidNotGiveIsRefused_data()
    {
        QTest::addColumn<QString>("address"); // %1: the provider's origin
        QTest::newRow("the provider's segment") << QStringLiteral("%1/direct/seg0.ts");
        QTest::newRow("the provider's playlist") << QStringLiteral("%1/direct/index.m3u8");
        QTest::newRow("encrypted segment") << QStringLiteral("crypto+%1/direct/seg0.ts");
        QTest::newRow("relay host, unknown token")
            << QStringLiteral("http://relay.invalid/0123456789abcdef0123456789abcdef/seg0.ts");
        QTest::newRow("local file") << QStringLiteral("file:///etc/passwd");
    }

    void anAddressTheRelayDidNotGiveIsRefused()
    {
        QFETCH(QString, address);
        testsupport::HlsClip clip;
        clip.name = QStringLiteral("reader-input-hls");
        clip.encoding = testsupport::HlsClip::pictureAndSound();
        const QString folder = clip.make();
        QVERIFY(!folder.isEmpty());
        HttpServer provider;
        QVERIFY(provider.isListening());
        testsupport::HlsClip::serve(provider, folder, QStringLiteral("/hls/"));
        testsupport::HlsClip::serve(provider, folder, QStringLiteral("/direct/"));
        AVFormatContext *format = avformat_alloc_context();
        QVERIFY(format);
        QCOMPARE(media::openInput(&format, provider.url(QStringLiteral("/hls/index.m3u8")).toString(),
                                  media::OpenOptions::forRemoteStream()),
                 0);
        const int asked = provider.requestCount();
        const QString origin = provider.baseUrl().toString();
        const QByteArray url =
            (address.contains(QLatin1String("%1")) ? address.arg(origin) : address).toUtf8();
        AVIOContext *pb = nullptr;
        const int opened = format->io_open(format, &pb, url.constData(), AVIO_FLAG_READ, nullptr);
        if (pb)
            format->io_close2(format, pb);
        media::closeInput(&format);
        QVERIFY2(opened < 0, url.constData());
        QCOMPARE(provider.requestCount(), asked);
        QCOMPARE(provider.requestCount(QStringLiteral("/direct/seg0.ts")), 0);
    }
};

QTEST_GUILESS_MAIN(TestFrameDecodeReader)
#include "tst_framedecodereader.moc"
