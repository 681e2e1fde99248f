// A stream the player relays is read by the engine only with the demuxer of
// the container the player's own check found in the bytes the demuxer reads:
// libVLC probes none of its own on a provider's bytes. A DASH manifest behind
// a prefix that makes it look like a container to a check of its first bytes
// (an ISO box name at byte 4, sync bytes at 4 and 196, a gzip file that
// libVLC inflated itself) once reached libVLC's adaptive module and crashed
// the player, and a short HDS manifest behind such a prefix or an ID3 tag
// crashed it in libVLC's HDS stream filter; each now ends the channel with a
// sentence, and the next channel plays. The containers the player plays
// still play, radio and live TS from whatever byte the server's answer begins
// at. A playlist wrapped in an ID3 tag or a gzip file is unwrapped by the
// relay and read within its bounds; one in another compression ends in its
// own sentence. Through the real Player on the real engine.

#include "RealPlayerFixture.h"
#include "engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "support/Deflated.h"
#include "support/HttpServer.h"
#include "support/Id3Tag.h"
#include "support/TestMedia.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <zlib.h>

using player::Player;
using testsupport::behindAnId3Tag;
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

// `data` as a gzip file with no name.
QByteArray gzipped(const QByteArray &data)
{
    return testsupport::deflated(data, 31, Z_BEST_COMPRESSION);
}

// `data` compressed by the xz program, as a server would have stored it.
QByteArray xzCompressed(const QByteArray &data)
{
    QProcess xz;
    xz.start(QStringLiteral("xz"), {QStringLiteral("-c")});
    if (!xz.waitForStarted())
        return {};
    xz.write(data);
    xz.closeWriteChannel();
    xz.waitForFinished();
    return xz.readAllStandardOutput();
}

// A playlist of `segments` ten-second segments "seg<i>.ts".
QByteArray playlistOf(int segments)
{
    QByteArray playlist = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n#EXT-X-MEDIA-SEQUENCE:0\n";
    for (int i = 0; i < segments; ++i)
        playlist += "#EXTINF:10,\nseg" + QByteArray::number(i) + ".ts\n";
    return playlist + "#EXT-X-ENDLIST\n";
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kNotPlayed = QStringLiteral("The stream's server sent something that is not a video or radio "
                                          "stream the player plays, so the stream was stopped.");
const QString kUnreadable =
    QStringLiteral("The player could not read the stream's format, so the stream was stopped.");
const QString kTooLarge =
    QStringLiteral("The stream's playlist is larger than any the player reads, so the stream was stopped.");
const QString kPacked =
    QStringLiteral("The stream's server sent the stream packed in a compressed file, which "
                   "the player does not unpack, so the stream was stopped.");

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
        // Read as the container the check found, whose demuxers find none.
        QTest::newRow("an ISO box name at byte 4") << QByteArray("ftyp") << kUnreadable;
        QTest::newRow("sync bytes at 4 and 196") << QByteArray("sync196") << kUnreadable;
        // MPEG-TS packets to every check of their first bytes: read as such
        // (never as a manifest), they hold no stream.
        QTest::newRow("sync bytes at every 192 bytes")
            << QByteArray("sync") << QStringLiteral("Timed out waiting for the stream");
        // The relay inflates a gzip file: what it holds is markup.
        QTest::newRow("a gzip file with sync bytes at 4 and 196") << QByteArray("gzip196") << kNotPlayed;
        QTest::newRow("a gzip file with sync bytes at every 192 bytes") << QByteArray("gzip") << kNotPlayed;
        // The first three bytes come apart from the rest: the check decides
        // once, on enough bytes, and the relay refuses what it never passes.
        QTest::newRow("an ID3 header naming a box at byte 4, sent apart")
            << QByteArray("id3moov") << kNotPlayed;
        // A short HDS manifest: libVLC's HDS stream filter, which would read
        // it before any demuxer (and crashed on it), is not in the engine.
        // Behind an ISO box name it is read as the MP4 the check found.
        QTest::newRow("HDS behind an ISO box name") << QByteArray("hds ftyp") << kUnreadable;
        QTest::newRow("HDS behind an ID3 tag") << QByteArray("hds id3") << kNotPlayed;
        QTest::newRow("HDS in a gzip file with sync bytes at every 192 bytes")
            << QByteArray("hds gzip") << kNotPlayed;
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
        else if (shape == "gzip")
            body = gzipWithSyncBytes(manifest, 2048);
        else
            body = QByteArray("ID3\x04moov\0\0", 10) + manifest;
        HttpResponse response = HttpResponse::ok(body, "application/octet-stream");
        if (shape == "id3moov")
            response.pace = {{3, 500}};
        m_server->route(QStringLiteral("/live/u/p/1.ts"), response);
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/live/u/p/1.ts")));
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 60000);
        QCOMPARE(m_chrome->errorDetail, sentence);
        QCOMPARE(frames.count(), 0);
        if (shape == "id3moov")
            QVERIFY(m_log->contains(QStringLiteral("stream relay refused reason=content")));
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
        // > 0: the server's answer begins at this byte of the clip, without
        // end or length, as a radio or live server's answer begins wherever
        // its buffer stands.
        QTest::addColumn<qint64>("from");
        QTest::newRow("MPEG-TS") << TestMedia::mpegTs() << QByteArray("video/mp2t") << true
                                 << QStringLiteral("ts") << true << qint64(0);
        QTest::newRow("MP4") << TestMedia::mp4() << QByteArray("video/mp4") << true << QStringLiteral("mp4")
                             << true << qint64(0);
        // libVLC's own MP4 module refuses a file it cannot seek in.
        QTest::newRow("MP4 from a server without ranges")
            << TestMedia::mp4() << QByteArray("video/mp4") << true << QStringLiteral("avformat") << false
            << qint64(0);
        QTest::newRow("Matroska") << TestMedia::lavfiClip(QStringLiteral("named-demuxer-mkv"),
                                                          QStringLiteral("testsrc2=size=320x240:rate=25"),
                                                          QStringLiteral("sine=frequency=440"), 4, 25,
                                                          QStringLiteral("mkv"))
                                  << QByteArray("video/x-matroska") << true << QStringLiteral("mkv") << true
                                  << qint64(0);
        const QStringList tone{QStringLiteral("-f"), QStringLiteral("lavfi"),
                               QStringLiteral("-i"), QStringLiteral("sine=frequency=440"),
                               QStringLiteral("-t"), QStringLiteral("20")};
        QTest::newRow("MP3") << TestMedia::make(
                                    QStringLiteral("named-demuxer-bare-mp3"),
                                    tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                                                       QStringLiteral("-id3v2_version"), QStringLiteral("0")},
                                    QStringLiteral("mp3"))
                             << QByteArray("audio/mpeg") << false << QStringLiteral("mpga") << true
                             << qint64(0);
        // ffmpeg writes an ID3 tag first: libVLC's MPEG audio reader finds
        // the first frame past it.
        QTest::newRow("MP3 behind an ID3 tag")
            << TestMedia::make(QStringLiteral("named-demuxer-mp3"),
                               tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame")},
                               QStringLiteral("mp3"))
            << QByteArray("audio/mpeg") << false << QStringLiteral("mpga") << true << qint64(0);
        QTest::newRow("AAC") << TestMedia::make(QStringLiteral("named-demuxer-aac"),
                                                tone +
                                                    QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"),
                                                                QStringLiteral("-f"), QStringLiteral("adts")},
                                                QStringLiteral("aac"))
                             << QByteArray("audio/aac") << false << QStringLiteral("m4a") << true
                             << qint64(0);
        // The other containers of movies, episodes and radio.
        const QStringList picture{QStringLiteral("-f"), QStringLiteral("lavfi"),
                                  QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x240:rate=25"),
                                  QStringLiteral("-t"), QStringLiteral("4")};
        QTest::newRow("AVI") << TestMedia::make(
                                    QStringLiteral("named-demuxer-avi"),
                                    picture + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4")},
                                    QStringLiteral("avi"))
                             << QByteArray("video/x-msvideo") << true << QStringLiteral("avi") << true
                             << qint64(0);
        QTest::newRow("FLV") << TestMedia::make(
                                    QStringLiteral("named-demuxer-flv"),
                                    picture + QStringList{QStringLiteral("-c:v"), QStringLiteral("flv1")},
                                    QStringLiteral("flv"))
                             << QByteArray("video/x-flv") << true << QStringLiteral("avformat") << true
                             << qint64(0);
        QTest::newRow("MPEG-PS")
            << TestMedia::make(QStringLiteral("named-demuxer-mpg"),
                               picture + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
                                                     QStringLiteral("-f"), QStringLiteral("vob")},
                               QStringLiteral("mpg"))
            << QByteArray("video/mpeg") << true << QStringLiteral("ps") << true << qint64(0);
        QTest::newRow("Ogg") << TestMedia::make(
                                    QStringLiteral("named-demuxer-ogg"),
                                    tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("libvorbis")},
                                    QStringLiteral("ogg"))
                             << QByteArray("audio/ogg") << false << QStringLiteral("ogg") << true
                             << qint64(0);
        QTest::newRow("FLAC") << TestMedia::make(QStringLiteral("named-demuxer-flac"), tone,
                                                 QStringLiteral("flac"))
                              << QByteArray("audio/flac") << false << QStringLiteral("flacsys") << true
                              << qint64(0);
        QTest::newRow("WAV") << TestMedia::make(QStringLiteral("named-demuxer-wav"), tone,
                                                QStringLiteral("wav"))
                             << QByteArray("audio/wav") << false << QStringLiteral("wav") << true
                             << qint64(0);
        // libVLC's own Matroska module refuses a file it cannot seek in too.
        QTest::newRow("Matroska from a server without ranges")
            << TestMedia::lavfiClip(QStringLiteral("named-demuxer-mkv"),
                                    QStringLiteral("testsrc2=size=320x240:rate=25"),
                                    QStringLiteral("sine=frequency=440"), 4, 25, QStringLiteral("mkv"))
            << QByteArray("video/x-matroska") << true << QStringLiteral("avformat") << false << qint64(0);
        QTest::newRow("WebM from a server without ranges")
            << TestMedia::make(QStringLiteral("named-demuxer-webm"),
                               picture + QStringList{QStringLiteral("-c:v"), QStringLiteral("libvpx"),
                                                     QStringLiteral("-deadline"), QStringLiteral("realtime"),
                                                     QStringLiteral("-cpu-used"), QStringLiteral("8")},
                               QStringLiteral("webm"))
            << QByteArray("video/webm") << true << QStringLiteral("avformat") << false << qint64(0);
        // Radio and live TS from a byte within a frame or packet.
        QTest::newRow("MP3 from byte 1,001")
            << TestMedia::make(QStringLiteral("named-demuxer-mp3"),
                               tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame")},
                               QStringLiteral("mp3"))
            << QByteArray("audio/mpeg") << false << QStringLiteral("mpga") << false << qint64(1001);
        QTest::newRow("ADTS AAC from byte 333")
            << TestMedia::make(QStringLiteral("named-demuxer-aac"),
                               tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"),
                                                  QStringLiteral("-f"), QStringLiteral("adts")},
                               QStringLiteral("aac"))
            << QByteArray("audio/aac") << false << QStringLiteral("m4a") << false << qint64(333);
        QTest::newRow("TS from byte 100") << TestMedia::mpegTs() << QByteArray("video/mp2t") << true
                                          << QStringLiteral("ts") << false << qint64(100);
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
        QFETCH(qint64, from);
        HttpResponse file = HttpResponse::file(clip, type);
        file.acceptRanges = ranges;
        if (from > 0) {
            file = HttpResponse::ok(fileBytes(clip).mid(from), type);
            file.omitContentLength = true;
        }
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

    // A playlist wrapped as some providers serve it (behind an ID3 tag, in a
    // gzip file) is unwrapped by the relay, then read whole within its
    // bounds and written anew as any other: a short one plays, one past the
    // bounds ends in its sentence, and the next channel plays. One in another
    // compression is not unwrapped: its own sentence.
    void aWrappedPlaylistIsReadWithinTheRelaysBounds_data()
    {
        QTest::addColumn<QByteArray>("wrapping");
        QTest::addColumn<int>("segments");
        QTest::addColumn<QString>("sentence"); // empty: it plays
        QTest::newRow("behind an ID3 tag") << QByteArray("id3") << 1 << QString();
        QTest::newRow("in a gzip file") << QByteArray("gzip") << 1 << QString();
        // Past the relay's bound of segments.
        QTest::newRow("behind an ID3 tag, past the bound") << QByteArray("id3") << 20000 << kTooLarge;
        QTest::newRow("in a gzip file, past the bound") << QByteArray("gzip") << 20000 << kTooLarge;
        QTest::newRow("in an xz file behind an ID3 tag") << QByteArray("xz") << 1 << kPacked;
    }

    void aWrappedPlaylistIsReadWithinTheRelaysBounds()
    {
        QFETCH(QByteArray, wrapping);
        QFETCH(int, segments);
        QFETCH(QString, sentence);
        QByteArray body = playlistOf(segments);
        if (wrapping == "id3") {
            body = behindAnId3Tag(body);
        } else if (wrapping == "gzip") {
            body = gzipped(body);
        } else {
            body = xzCompressed(body);
            QVERIFY(!body.isEmpty());
            body = behindAnId3Tag(body);
        }
        const QString clip = TestMedia::mpegTs();
        m_server->route(QStringLiteral("/hls/u/p/index.m3u8"),
                        HttpResponse::ok(body, "application/vnd.apple.mpegurl"));
        m_server->route(QStringLiteral("/hls/u/p/seg0.ts"), HttpResponse::file(clip, "video/mp2t"));
        m_server->route(QStringLiteral("/live/u/p/2.ts"), HttpResponse::file(clip, "video/mp2t"));
        const int logLevel = player::VlcEngineConfig::logLevel();
        player::VlcEngineConfig::setLogLevel(3);
        const auto restore = qScopeGuard([logLevel] { player::VlcEngineConfig::setLogLevel(logLevel); });
        Player *p = makePlayer();
        p->setDisplayMode(Player::Embedded);
        QSignalSpy frames(p, &Player::framePresented);
        p->play(live(QStringLiteral("/hls/u/p/index.m3u8")));
        if (sentence.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 || p->state() == Player::Error, 30000);
            QVERIFY2(p->state() != Player::Error, qPrintable(m_chrome->errorDetail));
            QVERIFY(m_log->contains(QStringLiteral("reading with demuxer adaptive")));
            QVERIFY(m_server->requestCount(QStringLiteral("/hls/u/p/seg0.ts")) >= 1);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), Player::Error, 30000);
        QCOMPARE(m_chrome->errorDetail, sentence);
        QCOMPARE(frames.count(), 0);
        QCOMPARE(m_server->requestCount(QStringLiteral("/hls/u/p/seg0.ts")), 0);
        p->play(live(QStringLiteral("/live/u/p/2.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 30000);
        QCOMPARE(p->state(), Player::Playing);
    }
};

QTEST_MAIN(TestPlayerNamedDemuxer)
#include "tst_playernameddemuxer.moc"
