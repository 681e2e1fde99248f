// An HLS playlist written anew by the stream relay (engine/relay/HlsPlaylist.h):
// only the tags the engine plays by, each address the relay's whatever its
// spelling, encrypted segments marked as such, and the bounds of what
// providers send.

#include "engine/relay/HlsAddressMemo.h"
#include "engine/relay/HlsPlaylist.h"

#include <QTest>

using net::hls::Part;

namespace {

const QUrl kBase(QStringLiteral("http://provider.example/live/u/p/index.m3u8"));

// "<part>{<address>}": what the relay would make of an address.
QByteArray relayed(Part part, const QUrl &url)
{
    // The letters seen in the expected texts are s for a clear segment or map, e for an encrypted
    // one, k for a key and p for a playlist. The inner brackets matter: without them the two
    // characters would be added as numbers.
    return char(part) + ('{' + url.toEncoded() + '}');
}

net::hls::Result rewrite(const QByteArray &playlist)
{
    return net::hls::rewrite(playlist, kBase, relayed);
}

// Has no end tag, so it counts as a live playlist unless the caller appends #EXT-X-ENDLIST.
QByteArray segments(int count, const QByteArray &each = "#EXTINF:2,\ns.ts\n")
{
    return "#EXTM3U\n#EXT-X-TARGETDURATION:2\n" + each.repeated(count);
}

// A live window of segments `first` to `last`, each with a key of its own
// when `keyed`.
QByteArray window(int first, int last, bool keyed = false)
{
    // The sequence number moves with the window, as in a live playlist: window(2, 11) holds ten
    // segments and shares s2 to s9 with window(0, 9).
    QByteArray text =
        "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:" + QByteArray::number(first) + '\n';
    for (int i = first; i <= last; ++i) {
        if (keyed)
            text += "#EXT-X-KEY:METHOD=AES-128,URI=\"k" + QByteArray::number(i) + "\"\n";
        text += "#EXTINF:2,\ns" + QByteArray::number(i) + ".ts\n";
    }
    return text;
}

// The same address is repeated, so the bound on variants is tested by entries, not by distinct
// addresses.
QByteArray variants(int count)
{
    return "#EXTM3U\n" + QByteArray("#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n").repeated(count);
}

} // namespace

class tst_HlsPlaylist : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writtenAnew_data()
    {
        QTest::addColumn<QByteArray>("playlist");
        QTest::addColumn<QByteArray>("written");
        // Ends inside an open brace; each row that uses it closes the address with "}".
        const QByteArray seg = "s{http://provider.example/live/u/p/";
        // CRLF line ends come out as LF, the blanks before #EXTINF go, and its title is cut after
        // the comma. The comma itself stays.
        QTest::newRow("media: tags kept, a title and comments left out")
            << QByteArray("#EXTM3U\r\n#EXT-X-VERSION:3\r\n# a comment\r\n#EXT-X-TARGETDURATION:2\r\n"
                          "#EXT-X-MEDIA-SEQUENCE:7\r\n  #EXTINF:2.000,Title \"x\"\r\n"
                          "#EXT-X-PROGRAM-DATE-TIME:2026-01-01T10:00:00.000Z\r\na.ts\r\n"
                          "#EXT-X-DISCONTINUITY\n#EXT-X-BYTERANGE:100@20\n#EXTINF:2,\n/b.ts?x=1\n"
                          "#EXT-X-ENDLIST\n")
            << "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:7\n#EXTINF:2.000,\n"
               "#EXT-X-PROGRAM-DATE-TIME:2026-01-01T10:00:00.000Z\n" +
                   seg +
                   "a.ts}\n#EXT-X-DISCONTINUITY\n#EXT-X-BYTERANGE:100@20\n#EXTINF:2,\n"
                   "s{http://provider.example/b.ts?x=1}\n#EXT-X-ENDLIST\n";
        // Five spellings of one key must give the same line: URI first and quoted, then METHOD and
        // IV. The segment after it turns from s to e.
        for (const auto &[name, key] : {
                 std::pair{"key, quoted", QByteArray("METHOD=AES-128,URI=\"k\",IV=0x01")},
                 std::pair{"key, unquoted", QByteArray("METHOD=AES-128,URI=k,IV=0x01")},
                 std::pair{"key, blanks", QByteArray(" METHOD = AES-128 , URI = \"k\" , IV = 0x01 ")},
                 std::pair{"key, blanks unquoted", QByteArray("METHOD=AES-128, URI =  k ,IV=0x01")},
                 std::pair{"key, lower-case names", QByteArray("method=AES-128,uri=k,iv=0x01")},
             })
            QTest::newRow(name)
                << "#EXTM3U\n#EXT-X-KEY:" + key + "\n#EXTINF:2,\na.ts\n"
                << QByteArray(
                       "#EXTM3U\n#EXT-X-KEY:URI=\"k{http://provider.example/live/u/p/k}\","
                       "METHOD=AES-128,IV=0x01\n#EXTINF:2,\ne{http://provider.example/live/u/p/a.ts}\n");
        QTest::newRow("map, unquoted, with its byte range")
            << QByteArray("#EXTM3U\n#EXT-X-MAP:URI=init.mp4,BYTERANGE=\"10@0\"\n#EXTINF:2,\na.m4s\n")
            << "#EXTM3U\n#EXT-X-MAP:URI=\"" + seg + "init.mp4}\",BYTERANGE=\"10@0\"\n#EXTINF:2,\n" + seg +
                   "a.m4s}\n";
        // The key acts from its own line on: a.ts before it is clear, the map and b.ts after it
        // are encrypted. The METHOD=NONE line is written too, so that the engine also stops
        // decrypting before c.ts.
        QTest::newRow("encrypted from a key on, clear again after METHOD=NONE")
            << QByteArray(
                   "#EXTM3U\na.ts\n#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"k\"\n#EXT-X-MAP:URI=\"i.ts\"\nb.ts\n"
                   "#EXT-X-KEY:METHOD=NONE\nc.ts\n")
            << "#EXTM3U\n" + seg +
                   "a.ts}\n#EXT-X-KEY:URI=\"k{http://provider.example/live/u/p/k}\",METHOD=SAMPLE-AES\n"
                   "#EXT-X-MAP:URI=\"e{http://provider.example/live/u/p/i.ts}\"\n"
                   "e{http://provider.example/live/u/p/b.ts}\n#EXT-X-KEY:METHOD=NONE\n" +
                   seg + "c.ts}\n";
        // Leaving out the key line must not make the segment look clear: a.ts is still marked e.
        QTest::newRow("a DRM system's key left out, its segments still encrypted")
            << QByteArray("#EXTM3U\n#EXT-X-KEY:METHOD=SAMPLE-AES,URI=\"skd://"
                          "x\",KEYFORMAT=\"com.apple.streamingkeydelivery\"\n"
                          "a.ts\n")
            << QByteArray("#EXTM3U\ne{http://provider.example/live/u/p/a.ts}\n");
        // The lower-case #ext-x-key is no key tag, so a.ts stays clear. Attribute names, by
        // contrast, are read in either case, as the key rows above show.
        QTest::newRow("tags the engine does not play by left out, whatever they name")
            << QByteArray(
                   "#EXTM3U\n#EXT-X-SESSION-KEY:METHOD=AES-128,URI=http://other/k\n"
                   "#EXT-X-SESSION-DATA:DATA-ID=\"x\",URI=http://other/d\n"
                   "#EXT-X-PRELOAD-HINT:TYPE=PART,URI=http://other/h.ts\n"
                   "#EXT-X-RENDITION-REPORT:URI=http://other/r.m3u8,LAST-MSN=1\n"
                   "#EXT-X-PART:DURATION=1,URI=http://other/p.ts\n"
                   "#EXT-X-DATERANGE:ID=\"a\",START-DATE=\"2026-01-01\",X-ASSET-URI=\"http://other/x\"\n"
                   "#EXT-X-SKIP:SKIPPED-SEGMENTS=3\n#EXT-X-PROVIDER-AD:http://other/ad.ts\n"
                   "#ext-x-key:METHOD=AES-128,URI=http://other/k\n#EXTINF:2,\na.ts\n")
            << "#EXTM3U\n#EXTINF:2,\n" + seg + "a.ts}\n";
        // The variant's address is the next line that is neither blank nor a comment, not the URI
        // in its own tag, which is dropped along with X-OWN. The stray segment is dropped as well,
        // since this is a master playlist.
        QTest::newRow("master: a rendition unquoted, variants, I-frame playlists left out")
            << QByteArray(
                   "#EXTM3U\n#EXT-X-INDEPENDENT-SEGMENTS\n"
                   "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"en\",DEFAULT=YES,URI=http://cdn/a.m3u8\n"
                   "#EXT-X-I-FRAME-STREAM-INF:BANDWIDTH=1,URI=\"i.m3u8\"\n"
                   "#EXT-X-STREAM-INF:BANDWIDTH=500000,RESOLUTION=640x360,CODECS=\"avc1.4d401e,mp4a.40.2\","
                   "AUDIO=\"aud\",URI=\"http://other/x\",X-OWN=1\n\n# comment\nv/index.m3u8\n"
                   "#EXTINF:2,\nstray.ts\n")
            << QByteArray(
                   "#EXTM3U\n#EXT-X-INDEPENDENT-SEGMENTS\n"
                   "#EXT-X-MEDIA:URI=\"p{http://cdn/"
                   "a.m3u8}\",TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"en\",DEFAULT=YES\n"
                   "#EXT-X-STREAM-INF:BANDWIDTH=500000,CODECS=\"avc1.4d401e,mp4a.40.2\",RESOLUTION=640x360,"
                   "AUDIO=\"aud\"\np{http://provider.example/live/u/p/v/index.m3u8}\n");
        // The quote after CODECS never closes. Its address has to go with the tag, or bad.m3u8
        // would stand in the output without a description.
        QTest::newRow("a variant whose description cannot be read left out with its address")
            << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1,CODECS=\"open\nbad.m3u8\n"
                          "#EXT-X-STREAM-INF:BANDWIDTH=2\ngood.m3u8\n")
            << QByteArray(
                   "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=2\np{http://provider.example/live/u/p/good.m3u8}\n");
        // The lone CR does not end the line on reading, but written out it could be taken for a
        // line end. NAME alone is lost; TYPE and GROUP-ID stay.
        QTest::newRow("a line end inside a quoted value: the attribute left out")
            << QByteArray("#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"x\ry\"\n"
                          "#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n")
            << QByteArray("#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\"\n#EXT-X-STREAM-INF:BANDWIDTH=1\n"
                          "p{http://provider.example/live/u/p/v.m3u8}\n");
        QTest::newRow("a segment's tags repeated: the last of each")
            << QByteArray(
                   "#EXTM3U\n#EXTINF:1,\n#EXT-X-DISCONTINUITY\n#EXTINF:2,\n#EXT-X-DISCONTINUITY\na.ts\n")
            << "#EXTM3U\n#EXTINF:2,\n#EXT-X-DISCONTINUITY\n" + seg + "a.ts}\n";
        // Here the first value wins, 2 and not 9, the reverse of a segment's tags in the row
        // above. A sequence number after a.ts comes too late and is dropped.
        QTest::newRow("header tags once, and only before the first segment")
            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-TARGETDURATION:9\na.ts\n"
                          "#EXT-X-MEDIA-SEQUENCE:3\nb.ts\n")
            << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n" + seg + "a.ts}\n" + seg + "b.ts}\n";
        QTest::newRow("values of the wrong form left out")
            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2 http://x\n#EXT-X-PLAYLIST-TYPE:vod x\n"
                          "#EXTINF:x,\n#EXT-X-BYTERANGE:1@2@3\na.ts\n")
            << "#EXTM3U\n" + seg + "a.ts}\n";
    }

    void writtenAnew()
    {
        QFETCH(QByteArray, playlist);
        QFETCH(QByteArray, written);
        const net::hls::Result result = rewrite(playlist);
        // Checked before the text, so that a refused playlist fails with its reason instead of a
        // difference from an empty text.
        QCOMPARE(result.refusal, QString());
        QCOMPARE(result.text, written);
    }

    // Two reasons are told apart: "playlist" for sizes and counts past a bound, "content" for an
    // address the relay must not fetch.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("playlist");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a live playlist one segment past its bound")
            << segments(net::hls::kMaxLiveSegments + 1) << QStringLiteral("playlist");
        QTest::newRow("an ended playlist one segment past its bound")
            << segments(net::hls::kMaxSegments + 1) + "#EXT-X-ENDLIST\n"
            << QStringLiteral("playlist");
        QTest::newRow("one variant past the bound")
            << variants(net::hls::kMaxVariants + 1) << QStringLiteral("playlist");
        // kMaxVariants variants pass by themselves, so it is the one rendition inserted after the
        // header that tips the shared count.
        QTest::newRow("renditions and variants past the bound together")
            << variants(net::hls::kMaxVariants)
                   .replace("#EXTM3U\n", "#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"b\"\n")
            << QStringLiteral("playlist");
        // The padding is nothing but empty lines, so no count of segments or length of line can be
        // the cause of the refusal.
        QTest::newRow("past the byte bound")
            << segments(1) + QByteArray(net::hls::kMaxPlaylistBytes, '\n') << QStringLiteral("playlist");
        QTest::newRow("an address past the line bound")
            << segments(1, "#EXTINF:2,\n" + QByteArray(net::hls::kMaxLineBytes + 1, 'a') + '\n')
            << QStringLiteral("playlist");
        // These addresses carry a scheme of their own, so resolving them against kBase does not
        // turn them into http.
        QTest::newRow("a key from a file")
            << QByteArray("#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=file:///etc/k\na.ts\n")
            << QStringLiteral("content");
        QTest::newRow("a map from data")
            << QByteArray("#EXTM3U\n#EXT-X-MAP:URI=\"data:video/mp4;base64,AAAA\"\na.ts\n")
            << QStringLiteral("content");
        QTest::newRow("a map from the engine's own reader, unquoted")
            << QByteArray("#EXTM3U\n#EXT-X-MAP:URI=avio:file:/x\na.ts\n") << QStringLiteral("content");
        // One such rendition refuses the whole playlist, although the variant beside it is a good
        // one.
        QTest::newRow("a rendition from a file")
            << QByteArray("#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,URI=file:///a\n"
                          "#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n")
            << QStringLiteral("content");
    }

    void refused()
    {
        QFETCH(QByteArray, playlist);
        QFETCH(QString, refusal);
        const net::hls::Result result = rewrite(playlist);
        QCOMPARE(result.refusal, refusal);
        QVERIFY(result.text.isEmpty());
    }

    // What providers send passes: a playlist at each bound (a live one, one
    // that ends, a master), and a line left out however long it is.
    void atTheBoundsPasses()
    {
        QVERIFY(rewrite(segments(net::hls::kMaxLiveSegments)).refusal.isEmpty());
        QVERIFY(rewrite(segments(net::hls::kMaxSegments) + "#EXT-X-ENDLIST\n").refusal.isEmpty());
        QVERIFY(rewrite(variants(net::hls::kMaxVariants)).refusal.isEmpty());
        // The bound on lines holds for addresses that are written. This unknown tag, twice as
        // long, is dropped, and so does no harm to the playlist.
        QVERIFY(
            rewrite(segments(1, "#EXT-X-OWN:" + QByteArray(net::hls::kMaxLineBytes * 2, 'a') + "\na.ts\n"))
                .refusal.isEmpty());
    }

    // A playlist read again (a live one, at every reload) has only the
    // addresses it did not name at its last reading resolved and signed,
    // and is written as it would be without the memo.
    void aReadingAgainSignsOnlyNewAddresses_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("again");
        QTest::addColumn<QUrl>("againFrom");
        // Counts the addresses handed to the signing function at the second reading. A segment
        // that was s and is now e counts as new: ten of these plus ten keys make the 20 of the
        // encrypted row.
        QTest::addColumn<int>("signedAgain");
        QTest::newRow("the same window") << window(0, 9) << window(0, 9) << kBase << 0;
        // Only s10 and s11 are new; with keys, in the next row, k10 and k11 join them and make 4.
        QTest::newRow("a window moved on by two") << window(0, 9) << window(2, 11) << kBase << 2;
        QTest::newRow("a key for each segment, moved on by two")
            << window(0, 9, true) << window(2, 11, true) << kBase << 4;
        // The same addresses lead elsewhere: written anew.
        QTest::newRow("the same segments, now encrypted")
            << window(0, 9) << window(0, 9, true) << kBase << 20;
        // The names are spelled the same but resolve under /other/, so none of the ten remembered
        // addresses may be used again.
        QTest::newRow("read from another address")
            << window(0, 9) << window(0, 9)
            << QUrl(QStringLiteral("http://provider.example/other/index.m3u8")) << 10;
    }

    void aReadingAgainSignsOnlyNewAddresses()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, again);
        QFETCH(QUrl, againFrom);
        QFETCH(int, signedAgain);
        int signings = 0;
        const auto counted = [&signings](Part part, const QUrl &url) {
            ++signings;
            return relayed(part, url);
        };
        net::hls::AddressMemo memo;
        QVERIFY(net::hls::rewrite(first, kBase, counted, &memo).refusal.isEmpty());
        // The first reading fills the memo and signs everything in it; from here on just the
        // second reading is counted.
        signings = 0;
        const net::hls::Result result = net::hls::rewrite(again, againFrom, counted, &memo);
        // The reference text is made without the memo and with relayed, not counted, so making it
        // leaves the number of signings alone.
        QCOMPARE(result.text, net::hls::rewrite(again, againFrom, relayed).text);
        QCOMPARE(signings, signedAgain);
    }
};

QTEST_GUILESS_MAIN(tst_HlsPlaylist)
#include "tst_hlsplaylist.moc"
