// A stream the player relays is read by the engine only with the demuxer of
// the container the player's own check found in the bytes the demuxer reads:
// libVLC probes none of its own on a provider's bytes. A DASH manifest behind
// a prefix that makes it look like a container to a check of its first bytes
// (an ISO box name at byte 4, sync bytes at 4 and 196, a gzip file that
// libVLC inflated itself) once reached libVLC's adaptive module and crashed
// the player, and a short HDS manifest behind such a prefix or an ID3 tag
// crashed it in libVLC's HDS stream filter; each now ends the channel with a
// sentence, and the next channel plays. The containers the player plays
// still play. Through the real Player on the real engine.

#include "RealPlayerFixture.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "support/HttpServer.h"
#include "support/TestMedia.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <zlib.h>

using player::Player;
using testsupport::HttpResponse;
using testsupport::TestMedia;

namespace {

// One representation with only a BaseURL, without an XML declaration.
QByteArray dashManifest(const QUrl &clip)
{
    return "<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" "
           "mediaPresentationDuration=\"PT6S\"><Period><AdaptationSet><Representation id=\"1\" "
           "bandwidth=\"1\"><BaseURL>" +
           clip.toEncoded() + "</BaseURL></Representation></AdaptationSet></Period></MPD>";
}

// A box of the F4V format: its size, its type and `payload`.
QByteArray f4vBox(const char *type, const QByteArray &payload)
{
    QByteArray box(4, '\0');
    const quint32 size = quint32(8 + payload.size());
    for (int i = 0; i < 4; ++i)
        box[i] = char((size >> (24 - 8 * i)) & 0xFF);
    return box + type + payload;
}

QByteArray bigEndian(quint64 value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char((value >> (8 * (bytes - 1 - i))) & 0xFF);
    return out;
}

// The bootstrap information of a live HDS stream: one segment of ten
// fragments of four seconds each.
QByteArray hdsBootstrap()
{
    const QByteArray segments = f4vBox("asrt", bigEndian(0, 4) + bigEndian(0, 1) + bigEndian(1, 4) +
                                                   bigEndian(1, 4) + bigEndian(10, 4));
    const QByteArray fragments =
        f4vBox("afrt", bigEndian(0, 4) + bigEndian(1000, 4) + bigEndian(0, 1) + bigEndian(1, 4) +
                           bigEndian(1, 4) + bigEndian(0, 8) + bigEndian(4000, 4));
    return f4vBox("abst", bigEndian(0, 4) + bigEndian(1, 4) + QByteArray(1, char(0x20)) + bigEndian(1000, 4) +
                              bigEndian(40000, 8) + bigEndian(0, 8) + QByteArray(1, '\0') + bigEndian(0, 1) +
                              bigEndian(0, 1) + QByteArray(1, '\0') + QByteArray(1, '\0') + bigEndian(1, 1) +
                              segments + bigEndian(1, 1) + fragments);
}

// A short live HDS (f4m) manifest: its "<manifest" within the first 200
// bytes, its bootstrap information inline, its media at `clip`.
QByteArray hdsManifest(const QUrl &clip)
{
    return "<manifest xmlns=\"http://ns.adobe.com/f4m/1.0\"><id>1</id><streamType>live</streamType>"
           "<bootstrapInfo profile=\"named\" id=\"b\">" +
           hdsBootstrap().toBase64() + "</bootstrapInfo><media url=\"" + clip.toEncoded() +
           "\" bootstrapInfoId=\"b\"/></manifest>";
}

// An ID3v2.4 tag of 16 bytes of padding, as an MP3 file may start with.
QByteArray id3Tag()
{
    return QByteArray("ID3\x04\x00\x00\x00\x00\x00\x10", 10) + QByteArray(16, '\0');
}

// An XML comment whose bytes put an MPEG-TS sync byte (a 'G') at byte 4 and
// every 192 bytes after it up to byte `last`, then the manifest.
QByteArray behindSyncBytes(const QByteArray &manifest, int last)
{
    QByteArray comment = "<!--G";
    while (comment.size() <= last)
        comment += comment.size() % 192 == 4 ? 'G' : 'x';
    return comment + "-->" + manifest;
}

// A gzip file of `data` whose header puts a sync byte at byte 4 (the
// modification time) and every 192 bytes after it up to byte `last` (the
// file name).
QByteArray gzipWithSyncBytes(const QByteArray &data, int last)
{
    QByteArray header("\x1f\x8b\x08\x08", 4);    // deflate, a file name follows
    header += QByteArray("\x47\x00\x00\x00", 4); // the time: a sync byte first
    header += QByteArray("\x00\x03", 2);         // no extra flags, Unix
    while (header.size() <= last)
        header += header.size() % 192 == 4 ? 'G' : 'a';
    header += '\0';
    QByteArray deflated(int(compressBound(uLong(data.size()))) + 64, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(deflated.data());
    stream.avail_out = uInt(deflated.size());
    deflate(&stream, Z_FINISH);
    deflated.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    QByteArray trailer(8, '\0');
    for (int i = 0; i < 4; ++i) {
        trailer[i] = char((crc >> (8 * i)) & 0xFF);
        trailer[4 + i] = char((quint32(data.size()) >> (8 * i)) & 0xFF);
    }
    return header + deflated + trailer;
}

const QString kNotPlayed = QStringLiteral("The stream's server sent something that is not a video or radio "
                                          "stream the player plays, so the stream was stopped.");

} // namespace

class TestPlayerNamedDemuxer : public QObject, private playertest::RealPlayerFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!TestMedia::mpegTs().isEmpty());
    }
    void init() { QVERIFY(setUpRealPlayer()); }
    void cleanup() { tearDownRealPlayer(); }

    void aManifestBehindAPrefixEndsTheChannelAndTheNextPlays_data()
    {
        QTest::addColumn<QByteArray>("shape");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("an ISO box name at byte 4") << QByteArray("ftyp") << kNotPlayed;
        QTest::newRow("sync bytes at 4 and 196") << QByteArray("sync196") << kNotPlayed;
        // MPEG-TS packets to every check of their first bytes: read as such
        // (never as a manifest), they hold no stream.
        QTest::newRow("sync bytes at every 192 bytes")
            << QByteArray("sync") << QStringLiteral("Timed out waiting for the stream");
        // The engine holds no gzip inflater of libVLC's: a gzip file is read
        // as it came, never as the markup inside it; one whose header looks
        // like MPEG-TS packets throughout holds no stream.
        QTest::newRow("a gzip file with sync bytes at 4 and 196") << QByteArray("gzip196") << kNotPlayed;
        QTest::newRow("a gzip file with sync bytes at every 192 bytes")
            << QByteArray("gzip") << QStringLiteral("Timed out waiting for the stream");
        // A short HDS manifest: libVLC's HDS stream filter, which would read
        // it before any demuxer (and crashed on it), is not in the engine.
        QTest::newRow("HDS behind an ISO box name") << QByteArray("hds ftyp") << kNotPlayed;
        QTest::newRow("HDS behind an ID3 tag") << QByteArray("hds id3") << kNotPlayed;
        QTest::newRow("HDS in a gzip file with sync bytes at every 192 bytes")
            << QByteArray("hds gzip") << QStringLiteral("Timed out waiting for the stream");
    }

    void aManifestBehindAPrefixEndsTheChannelAndTheNextPlays()
    {
        QFETCH(QByteArray, shape);
        QFETCH(QString, sentence);
        const QString clip = TestMedia::mpegTs();
        m_server->route(QStringLiteral("/clip.ts"), HttpResponse::file(clip, "video/mp2t"));
        m_server->route(QStringLiteral("/live/u/p/2.ts"), HttpResponse::file(clip, "video/mp2t"));
        const QByteArray manifest = shape.startsWith("hds ")
                                        ? hdsManifest(m_server->url(QStringLiteral("/clip.ts")))
                                        : dashManifest(m_server->url(QStringLiteral("/clip.ts")));
        QByteArray body;
        if (shape == "ftyp" || shape == "hds ftyp")
            body = "<!--ftyp-->" + manifest;
        else if (shape == "hds id3")
            body = id3Tag() + manifest;
        else if (shape == "hds gzip")
            body = gzipWithSyncBytes(manifest, 2048);
        else if (shape == "sync196")
            body = behindSyncBytes(manifest, 196);
        else if (shape == "sync")
            body = behindSyncBytes(manifest, 2048);
        else if (shape == "gzip196")
            body = gzipWithSyncBytes(manifest, 196);
        else
            body = gzipWithSyncBytes(manifest, 2048);
        m_server->route(QStringLiteral("/live/u/p/1.ts"), HttpResponse::ok(body, "application/octet-stream"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/live/u/p/1.ts")));
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 60000);
        QCOMPARE(m_chrome->errorDetail, sentence);
        QCOMPARE(frames.count(), 0);
        // Nothing the manifest names was asked for.
        QCOMPARE(m_server->requestCount(QStringLiteral("/clip.ts")), 0);
        p->play(live(QStringLiteral("/live/u/p/2.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 30000);
        QCOMPARE(p->state(), Player::Playing);
    }

    // Each container the player plays is read with its own demuxer.
    void theContainersThePlayerPlaysPlay_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<QString>("demuxer");
        QTest::addColumn<bool>("ranges"); // the server answers ranges
        QTest::newRow("MPEG-TS") << TestMedia::mpegTs() << QByteArray("video/mp2t") << true
                                 << QStringLiteral("ts") << true;
        QTest::newRow("MP4") << TestMedia::mp4() << QByteArray("video/mp4") << true << QStringLiteral("mp4")
                             << true;
        // libVLC's own MP4 module refuses a file it cannot seek in.
        QTest::newRow("MP4 from a server without ranges")
            << TestMedia::mp4() << QByteArray("video/mp4") << true << QStringLiteral("avformat") << false;
        QTest::newRow("Matroska") << TestMedia::lavfiClip(QStringLiteral("named-demuxer-mkv"),
                                                          QStringLiteral("testsrc2=size=320x240:rate=25"),
                                                          QStringLiteral("sine=frequency=440"), 4, 25,
                                                          QStringLiteral("mkv"))
                                  << QByteArray("video/x-matroska") << true << QStringLiteral("mkv") << true;
        const QStringList tone{QStringLiteral("-f"), QStringLiteral("lavfi"),
                               QStringLiteral("-i"), QStringLiteral("sine=frequency=440"),
                               QStringLiteral("-t"), QStringLiteral("20")};
        QTest::newRow("MP3") << TestMedia::make(
                                    QStringLiteral("named-demuxer-bare-mp3"),
                                    tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                                                       QStringLiteral("-id3v2_version"), QStringLiteral("0")},
                                    QStringLiteral("mp3"))
                             << QByteArray("audio/mpeg") << false << QStringLiteral("es") << true;
        // ffmpeg writes an ID3 tag first, which libVLC's module of
        // elementary streams does not read past; FFmpeg's MP3 demuxer does.
        QTest::newRow("MP3 behind an ID3 tag")
            << TestMedia::make(QStringLiteral("named-demuxer-mp3"),
                               tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame")},
                               QStringLiteral("mp3"))
            << QByteArray("audio/mpeg") << false << QStringLiteral("avformat") << true;
        QTest::newRow("AAC") << TestMedia::make(QStringLiteral("named-demuxer-aac"),
                                                tone +
                                                    QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"),
                                                                QStringLiteral("-f"), QStringLiteral("adts")},
                                                QStringLiteral("aac"))
                             << QByteArray("audio/aac") << false << QStringLiteral("m4a") << true;
        // The other containers of movies, episodes and radio.
        const QStringList picture{QStringLiteral("-f"), QStringLiteral("lavfi"),
                                  QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x240:rate=25"),
                                  QStringLiteral("-t"), QStringLiteral("4")};
        QTest::newRow("AVI") << TestMedia::make(
                                    QStringLiteral("named-demuxer-avi"),
                                    picture + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4")},
                                    QStringLiteral("avi"))
                             << QByteArray("video/x-msvideo") << true << QStringLiteral("avi") << true;
        QTest::newRow("FLV") << TestMedia::make(
                                    QStringLiteral("named-demuxer-flv"),
                                    picture + QStringList{QStringLiteral("-c:v"), QStringLiteral("flv1")},
                                    QStringLiteral("flv"))
                             << QByteArray("video/x-flv") << true << QStringLiteral("avformat") << true;
        QTest::newRow("MPEG-PS") << TestMedia::make(QStringLiteral("named-demuxer-mpg"),
                                                    picture + QStringList{QStringLiteral("-c:v"),
                                                                          QStringLiteral("mpeg2video"),
                                                                          QStringLiteral("-f"),
                                                                          QStringLiteral("vob")},
                                                    QStringLiteral("mpg"))
                                 << QByteArray("video/mpeg") << true << QStringLiteral("ps") << true;
        QTest::newRow("Ogg") << TestMedia::make(
                                    QStringLiteral("named-demuxer-ogg"),
                                    tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("libvorbis")},
                                    QStringLiteral("ogg"))
                             << QByteArray("audio/ogg") << false << QStringLiteral("ogg") << true;
        QTest::newRow("FLAC") << TestMedia::make(QStringLiteral("named-demuxer-flac"), tone,
                                                 QStringLiteral("flac"))
                              << QByteArray("audio/flac") << false << QStringLiteral("flacsys") << true;
        QTest::newRow("WAV") << TestMedia::make(QStringLiteral("named-demuxer-wav"), tone,
                                                QStringLiteral("wav"))
                             << QByteArray("audio/wav") << false << QStringLiteral("wav") << true;
    }

    void theContainersThePlayerPlaysPlay()
    {
        QFETCH(QString, clip);
        QFETCH(QByteArray, type);
        QFETCH(bool, pictures);
        QVERIFY(!clip.isEmpty());
        // libVLC's debug lines say which demuxer the player's module named.
        const int logLevel = player::VlcEngineConfig::logLevel();
        player::VlcEngineConfig::setLogLevel(3);
        const auto restore = qScopeGuard([logLevel] { player::VlcEngineConfig::setLogLevel(logLevel); });
        QFETCH(bool, ranges);
        HttpResponse file = HttpResponse::file(clip, type);
        file.acceptRanges = ranges;
        m_server->route(QStringLiteral("/movie/u/p/1"), file);
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/movie/u/p/1")));
        if (pictures)
            QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(p->state() == Player::Playing || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
        QFETCH(QString, demuxer);
        QVERIFY(m_log->contains(QStringLiteral("reading with demuxer ") + demuxer));
    }

    // An HLS channel plays: its playlist, written anew by the relay, is read
    // by the adaptive module, which the player names for it.
    void hlsPlays()
    {
        const QString clip = TestMedia::mpegTs();
        m_server->route(QStringLiteral("/hls/u/p/index.m3u8"),
                        HttpResponse::ok("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n"
                                         "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:10,\nseg0.ts\n#EXT-X-ENDLIST\n",
                                         "application/vnd.apple.mpegurl"));
        m_server->route(QStringLiteral("/hls/u/p/seg0.ts"), HttpResponse::file(clip, "video/mp2t"));
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        const int logLevel = player::VlcEngineConfig::logLevel();
        player::VlcEngineConfig::setLogLevel(3);
        const auto restore = qScopeGuard([logLevel] { player::VlcEngineConfig::setLogLevel(logLevel); });
        p->play(live(QStringLiteral("/hls/u/p/index.m3u8")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
        QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
        QVERIFY(m_log->contains(QStringLiteral("reading with demuxer adaptive")));
    }
};

QTEST_MAIN(TestPlayerNamedDemuxer)
#include "tst_playernameddemuxer.moc"
