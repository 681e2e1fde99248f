// The player's container check, as the relay and the engine's demux module
// both ask it: on clips made by ffmpeg and bodies shaped as servers send
// them, it answers once. Asked on every shorter start of a body it says "read
// more" or the very answer it gives on the whole; so the relay, which reads
// whatever has arrived, and the demux module, which peeks in steps of its
// own, cannot find two containers in one stream. Radio and TS that begin
// mid-frame are found from their sync.

#include "engine/relay/ContainerSniff.h"
#include "support/Deflated.h"
#include "support/Id3Tag.h"
#include "support/TestMedia.h"

#include <QFile>
#include <QTest>

#include <zlib.h>

using net::container_sniff::Container;
using testsupport::TestMedia;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray gzipped(const QByteArray &data)
{
    return testsupport::deflated(data, 31, Z_BEST_COMPRESSION);
}

Container sniff(const QByteArray &bytes, bool complete)
{
    return net::container_sniff::sniff(std::string_view(bytes.constData(), size_t(bytes.size())), complete);
}

const QByteArray kPlaylist = "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nseg0.ts\n#EXT-X-ENDLIST\n";
const QByteArray kManifest = "<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\"><Period/></MPD>";

} // namespace

Q_DECLARE_METATYPE(Container)

class TestContainerSniff : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneAnswerOnEveryStart_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Container>("container");
        const QStringList tone{QStringLiteral("-f"), QStringLiteral("lavfi"),
                               QStringLiteral("-i"), QStringLiteral("sine=frequency=440"),
                               QStringLiteral("-t"), QStringLiteral("5")};
        const QByteArray mp3 = fileBytes(TestMedia::make(
            QStringLiteral("sniff-mp3"),
            tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame")}, QStringLiteral("mp3")));
        const QByteArray adts =
            fileBytes(TestMedia::make(QStringLiteral("sniff-aac"),
                                      tone + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"),
                                                         QStringLiteral("-f"), QStringLiteral("adts")},
                                      QStringLiteral("aac")));
        const QByteArray ts = fileBytes(TestMedia::mpegTs());
        QTest::newRow("MPEG-TS") << ts << Container::MpegTs;
        QTest::newRow("MPEG-TS from byte 100") << ts.mid(100) << Container::MpegTs;
        QTest::newRow("MP3 (an ID3 tag first)") << mp3 << Container::MpegAudio;
        QTest::newRow("MP3 from byte 1,001") << mp3.mid(1001) << Container::MpegAudio;
        QTest::newRow("ADTS AAC") << adts << Container::Adts;
        QTest::newRow("ADTS AAC from byte 333") << adts.mid(333) << Container::Adts;
        QTest::newRow("ADTS AAC behind an ID3 tag") << testsupport::behindAnId3Tag(adts) << Container::Adts;
        QTest::newRow("MP4") << fileBytes(TestMedia::mp4()) << Container::Mp4;
        QTest::newRow("a playlist") << kPlaylist << Container::Hls;
        QTest::newRow("a playlist behind an ID3 tag")
            << testsupport::behindAnId3Tag(kPlaylist) << Container::Hls;
        QTest::newRow("a playlist in a gzip file") << gzipped(kPlaylist) << Container::Gzip;
        QTest::newRow("an xz file behind an ID3 tag")
            << testsupport::behindAnId3Tag(QByteArray("\xFD"
                                                      "7zXZ\x00\x00\x04",
                                                      8) +
                                           QByteArray(300, 'x'))
            << Container::Packed;
        QTest::newRow("a DASH manifest") << kManifest << Container::Unknown;
        // At three bytes a tag, at eight an ISO box name: neither, since the
        // tag's header is none.
        QTest::newRow("an ID3 header naming a box at byte 4")
            << QByteArray("ID3\x04moov\0\0", 10) + kManifest << Container::Unknown;
        // A transport stream's stuffing has audio sync bits, but no frame.
        QTest::newRow("stuffing bytes, then markup")
            << QByteArray(400, '\xFF') + kManifest << Container::Unknown;
    }

    void oneAnswerOnEveryStart()
    {
        QFETCH(QByteArray, body);
        QFETCH(Container, container);
        QVERIFY(body.size() > 8);
        QCOMPARE(sniff(body, true), container);
        for (qsizetype size = 1; size < std::min<qsizetype>(body.size(), 3000); ++size) {
            const Container early = sniff(body.left(size), false);
            if (early != Container::Undecided && early != container)
                QFAIL(qPrintable(QStringLiteral("%1 at %2 bytes, %3 on the whole")
                                     .arg(int(early))
                                     .arg(size)
                                     .arg(int(container))));
        }
    }
};

QTEST_GUILESS_MAIN(TestContainerSniff)
#include "tst_containersniff.moc"
