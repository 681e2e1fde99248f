// The relay's rewriter of live MPEG-TS bodies, on clips made by ffmpeg's
// muxer as an encoder writes them: ordinary video passes byte for byte, and
// a channel of sound and sparse still pictures gets one end marker after each
// still, on the video's PID, with its continuity counters kept continuous.

#include "engine/relay/TsStillMarker.h"
#include "support/TestMedia.h"
#include "support/TsSoundAhead.h"

#include <QFile>
#include <QTest>

#include <array>

using net::relay::TsStillMarker;
using testsupport::TestMedia;

namespace {

constexpr int kPacket = TsStillMarker::kPacketBytes;
constexpr int kVideoPid = 0x100; // ffmpeg's first elementary stream

const QByteArray kH264Marker = QByteArray::fromHex("000000010a0000000109f0");
const QByteArray kMpeg2Marker = QByteArray::fromHex("000001b7000001b7");
const QByteArray kHevcMarker = QByteArray::fromHex("0000000146015000000001460150");

// A clip of a tone (unless `silent`) and a picture stream: `rate` pictures a
// second ("1/5" for a still every 5 s) in `codec`, for `seconds`; at a
// constant rate of `muxKbits` kbit/s (null packets between the pictures,
// clock references every few tens of milliseconds) unless it is 0.
QString clip(const QString &name, const QString &rate, const QString &codec, int seconds, bool silent = false,
             int muxKbits = 0)
{
    QStringList args{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc2=size=160x120:rate=%1").arg(rate)};
    if (!silent)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440");
    args << QStringLiteral("-t") << QString::number(seconds) << QStringLiteral("-c:v") << codec;
    if (codec == QLatin1String("libx264"))
        args << QStringLiteral("-preset") << QStringLiteral("ultrafast") << QStringLiteral("-pix_fmt")
             << QStringLiteral("yuv420p");
    if (codec == QLatin1String("libx265"))
        args << QStringLiteral("-preset") << QStringLiteral("ultrafast") << QStringLiteral("-tune")
             << QStringLiteral("zerolatency") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
             << QStringLiteral("-x265-params") << QStringLiteral("log-level=error");
    args << QStringLiteral("-threads") << QStringLiteral("1");
    if (!silent)
        args << QStringLiteral("-c:a") << QStringLiteral("aac");
    if (muxKbits > 0)
        args << QStringLiteral("-muxrate") << QStringLiteral("%1k").arg(muxKbits);
    return TestMedia::make(name, args, QStringLiteral("ts"));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The whole body through one rewriter, read in reads of the sizes given in
// turn (the last size repeated).
QByteArray rewrite(const QByteArray &body, const QList<int> &readSizes, int *markers = nullptr)
{
    TsStillMarker marker;
    QByteArray out;
    qsizetype at = 0;
    for (int i = 0; at < body.size(); ++i) {
        const int size = readSizes.at(std::min<qsizetype>(i, readSizes.size() - 1));
        out += marker.feed(body.mid(at, size));
        at += size;
    }
    out += marker.rest();
    if (markers)
        *markers = marker.markers();
    return out;
}

int pidOf(const QByteArray &ts, qsizetype at)
{
    return ((uchar(ts.at(at + 1)) & 0x1F) << 8) | uchar(ts.at(at + 2));
}

bool hasPayload(const QByteArray &ts, qsizetype at)
{
    return (uchar(ts.at(at + 3)) & 0x10) != 0;
}

int counterOf(const QByteArray &ts, qsizetype at)
{
    return uchar(ts.at(at + 3)) & 0x0F;
}

// The PES payload of a packet that starts one with no timestamps and a
// declared length (the marker's shape), or empty.
QByteArray markerPayload(const QByteArray &ts, qsizetype at)
{
    if (!(uchar(ts.at(at + 1)) & 0x40))
        return {};
    int offset = 4;
    if (uchar(ts.at(at + 3)) & 0x20)
        offset += 1 + uchar(ts.at(at + 4));
    const QByteArray pes = ts.mid(at + offset, kPacket - offset);
    if (!pes.startsWith(QByteArray::fromHex("000001")) || pes.size() < 9)
        return {};
    const int length = (uchar(pes.at(4)) << 8) | uchar(pes.at(5));
    if (length == 0 || (uchar(pes.at(7)) & 0xC0) != 0 || 6 + length != pes.size())
        return {};
    return pes.mid(9);
}

// How many video PES start in `ts` (markers not counted).
int videoPesStarts(const QByteArray &ts)
{
    int starts = 0;
    for (qsizetype at = 0; at + kPacket <= ts.size(); at += kPacket)
        if (pidOf(ts, at) == kVideoPid && (uchar(ts.at(at + 1)) & 0x40) && markerPayload(ts, at).isEmpty())
            ++starts;
    return starts;
}

// The body with its PMT naming `pid` as the program's clock PID, its CRC
// made right again.
QByteArray withClockOn(QByteArray ts, int pid)
{
    int pmtPid = -1;
    for (qsizetype at = 0; at + kPacket <= ts.size(); at += kPacket) {
        if (!(uchar(ts.at(at + 1)) & 0x40) || (uchar(ts.at(at + 3)) & 0x30) != 0x10)
            continue;
        auto *section = reinterpret_cast<uchar *>(ts.data() + at + 5 + uchar(ts.at(at + 4)));
        const int length = ((section[1] & 0x0F) << 8) | section[2];
        if (pidOf(ts, at) == 0 && section[0] == 0x00)
            pmtPid = ((section[10] & 0x1F) << 8) | section[11];
        if (pidOf(ts, at) != pmtPid || section[0] != 0x02)
            continue;
        section[8] = uchar(0xE0 | (pid >> 8));
        section[9] = uchar(pid & 0xFF);
        quint32 crc = 0xFFFFFFFF;
        for (int i = 0; i < 3 + length - 4; ++i) {
            crc ^= quint32(section[i]) << 24;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x80000000) ? (crc << 1) ^ 0x04C11DB7 : crc << 1;
        }
        for (int i = 0; i < 4; ++i)
            section[3 + length - 4 + i] = uchar(crc >> (24 - 8 * i));
    }
    return ts;
}

} // namespace

class TestTsStillMarker : public QObject
{
    Q_OBJECT

private slots:
    void ordinaryStreamsPassByteForByte_data();
    void ordinaryStreamsPassByteForByte();
    void eachSparseStillGetsOneMarker_data();
    void eachSparseStillGetsOneMarker();
    void packetsSplitAcrossReadsComeOutTheSame_data();
    void packetsSplitAcrossReadsComeOutTheSame();
    void aStreamOutOfStepPassesUnchanged();
    void aQuietStreamEndsOnlyASparseSilentStill_data();
    void aQuietStreamEndsOnlyASparseSilentStill();
    void tellsAClockThatRidesOnTheStills_data();
    void tellsAClockThatRidesOnTheStills();
    void clockWhileQuiet_data();
    void clockWhileQuiet();
};

void TestTsStillMarker::ordinaryStreamsPassByteForByte_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("H.264 at 25 pictures a second")
        << clip(QStringLiteral("tsmarker-dense-h264"), QStringLiteral("25"), QStringLiteral("libx264"), 4);
    QTest::newRow("MPEG-2 at 25 pictures a second") << clip(
        QStringLiteral("tsmarker-dense-mpeg2"), QStringLiteral("25"), QStringLiteral("mpeg2video"), 4);
    // Slow, but with a picture more often than the rewriter waits for.
    QTest::newRow("H.264 at 3 pictures a second")
        << clip(QStringLiteral("tsmarker-slow-h264"), QStringLiteral("3"), QStringLiteral("libx264"), 6);
    // A muxer may send the sound well ahead of the pictures: its timestamps
    // run past the last picture's by more than a marker waits, yet a picture
    // follows every 40 ms.
    const QString dense =
        clip(QStringLiteral("tsmarker-dense-h264-10s"), QStringLiteral("25"), QStringLiteral("libx264"), 10);
    QTest::newRow("H.264 at 25 pictures a second, sound 0.7 s ahead")
        << testsupport::tsWithSoundAhead(dense, 700);
    QTest::newRow("H.264 at 25 pictures a second, sound 2 s ahead")
        << testsupport::tsWithSoundAhead(dense, 2000);
    // Pictures alone at a constant rate: clock references flow between the
    // pictures, and a picture comes sooner than a marker waits.
    QTest::newRow("H.264 at 25 pictures a second, silent, constant rate")
        << clip(QStringLiteral("tsmarker-dense-h264-cbr"), QStringLiteral("25"), QStringLiteral("libx264"), 4,
                true, 2000);
    QTest::newRow("H.264 at 3 pictures a second, silent, constant rate")
        << clip(QStringLiteral("tsmarker-slow-h264-cbr"), QStringLiteral("3"), QStringLiteral("libx264"), 6,
                true, 200);
    QTest::newRow("sound only") << TestMedia::make(
        QStringLiteral("tsmarker-sound"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=frequency=440"), QStringLiteral("-t"), QStringLiteral("4"),
         QStringLiteral("-c:a"), QStringLiteral("aac")},
        QStringLiteral("ts"));
}

void TestTsStillMarker::ordinaryStreamsPassByteForByte()
{
    QFETCH(QString, path);
    const QByteArray body = readAll(path);
    QVERIFY2(body.size() > 100 * kPacket, qPrintable(path));
    int markers = -1;
    const QByteArray out = rewrite(body, {64 * 1024}, &markers);
    QCOMPARE(markers, 0);
    QCOMPARE(out.size(), body.size());
    QVERIFY(out == body);
}

void TestTsStillMarker::eachSparseStillGetsOneMarker_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<int>("marked");   // stills that get a marker
    QTest::addColumn<bool>("lastToo"); // the last still among them
    QTest::newRow("H.264 still every 5 s")
        << clip(QStringLiteral("tsmarker-stills-h264"), QStringLiteral("1/5"), QStringLiteral("libx264"), 23)
        << kH264Marker << 5 << true;
    // The MPEG-2 encoder sends each picture with its decoding time one
    // picture early, so the muxer writes the first two back to back: the
    // second's start ends the first at once, and only the later ones wait.
    QTest::newRow("MPEG-2 still every 5 s") << clip(QStringLiteral("tsmarker-stills-mpeg2"),
                                                    QStringLiteral("1/5"), QStringLiteral("mpeg2video"), 23)
                                            << kMpeg2Marker << 4 << true;
    QTest::newRow("HEVC still every 5 s")
        << clip(QStringLiteral("tsmarker-stills-hevc"), QStringLiteral("1/5"), QStringLiteral("libx265"), 23)
        << kHevcMarker << 5 << true;
    // No sound, at a constant rate: the stream never falls quiet, and the
    // clock references between the stills tell when each is whole. The
    // muxer ends the clip with the last still: nothing tells it whole.
    QTest::newRow("H.264 still every 5 s, silent, constant rate")
        << clip(QStringLiteral("tsmarker-silent-stills-cbr"), QStringLiteral("1/5"),
                QStringLiteral("libx264"), 23, true, 200)
        << kH264Marker << 4 << false;
}

void TestTsStillMarker::eachSparseStillGetsOneMarker()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, marker);
    QFETCH(int, marked);
    QFETCH(bool, lastToo);
    const QByteArray body = readAll(path);
    QVERIFY2(body.size() > 100 * kPacket && body.size() % kPacket == 0, qPrintable(path));
    const int stills = videoPesStarts(body);
    QCOMPARE(stills, 5); // at 0, 5, 10, 15 and 20 s; sound or clock references follow each
    int markers = -1;
    const QByteArray out = rewrite(body, {64 * 1024}, &markers);
    QCOMPARE(markers, marked);
    QCOMPARE(out.size(), body.size() + marked * kPacket);

    // Each marker follows its still's packets, before the next still, and
    // no still gets two; apart from the markers and the video's counters,
    // the stream is unchanged.
    int found = 0;
    int stillsBefore = 0;
    int lastMarked = 0;
    int lastCounter = -1;
    QByteArray rest;
    for (qsizetype at = 0; at < out.size(); at += kPacket) {
        const int pid = pidOf(out, at);
        if (pid != kVideoPid) {
            rest += out.mid(at, kPacket);
            continue;
        }
        // Continuous counters: one more for a packet with payload.
        const int counter = counterOf(out, at);
        if (lastCounter >= 0)
            QCOMPARE(counter, hasPayload(out, at) ? (lastCounter + 1) & 0xF : lastCounter);
        lastCounter = counter;
        const QByteArray payload = markerPayload(out, at);
        if (!payload.isEmpty()) {
            QCOMPARE(payload, marker);
            ++found;
            QVERIFY(stillsBefore > lastMarked);
            lastMarked = stillsBefore;
            continue;
        }
        if (uchar(out.at(at + 1)) & 0x40)
            ++stillsBefore;
        QByteArray packet = out.mid(at, kPacket);
        packet[3] = char(uchar(packet.at(3)) & 0xF0);
        rest += packet;
    }
    QCOMPARE(found, marked);
    QCOMPARE(lastMarked, lastToo ? stills : stills - 1);
    QByteArray original;
    for (qsizetype at = 0; at < body.size(); at += kPacket) {
        QByteArray packet = body.mid(at, kPacket);
        if (pidOf(body, at) == kVideoPid)
            packet[3] = char(uchar(packet.at(3)) & 0xF0);
        original += packet;
    }
    QVERIFY(rest == original);
}

void TestTsStillMarker::packetsSplitAcrossReadsComeOutTheSame_data()
{
    QTest::addColumn<QList<int>>("readSizes");
    QTest::newRow("a byte at a time for a while")
        << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1000};
    QTest::newRow("7 bytes") << QList<int>{7};
    QTest::newRow("one short of a packet") << QList<int>{kPacket - 1};
    QTest::newRow("one past a packet") << QList<int>{kPacket + 1};
    QTest::newRow("uneven large reads") << QList<int>{5000, 333, 64 * 1024 + 17};
}

void TestTsStillMarker::packetsSplitAcrossReadsComeOutTheSame()
{
    QFETCH(QList<int>, readSizes);
    const QByteArray body = readAll(
        clip(QStringLiteral("tsmarker-stills-h264"), QStringLiteral("1/5"), QStringLiteral("libx264"), 23));
    QVERIFY(body.size() > 100 * kPacket);
    int whole = -1;
    const QByteArray expected = rewrite(body, {int(body.size())}, &whole);
    QCOMPARE(whole, 5);
    int split = -1;
    const QByteArray out = rewrite(body, readSizes, &split);
    QCOMPARE(split, whole);
    QVERIFY(out == expected);
    // Only whole packets leave while the body goes on: a body cut mid-packet
    // is passed on to its last byte at its end.
    TsStillMarker marker;
    const QByteArray first = marker.feed(body.left(3 * kPacket + 50));
    QCOMPARE(first.size(), 3 * kPacket);
    QCOMPARE(marker.rest(), body.mid(3 * kPacket, 50));
}

void TestTsStillMarker::aStreamOutOfStepPassesUnchanged()
{
    // A packet whose sync byte is missing: from there on the stream can no
    // longer be read packet by packet and is passed on as it comes, stills
    // unmarked.
    QByteArray body = readAll(
        clip(QStringLiteral("tsmarker-stills-h264"), QStringLiteral("1/5"), QStringLiteral("libx264"), 23));
    QVERIFY(body.size() > 100 * kPacket);
    body.insert(10 * kPacket, "junk");
    int markers = -1;
    const QByteArray out = rewrite(body, {1000}, &markers);
    QCOMPARE(markers, 0);
    QVERIFY(out == body);
}

void TestTsStillMarker::aQuietStreamEndsOnlyASparseSilentStill_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("stillsFed"); // video PES starts fed before the stream falls quiet
    QTest::addColumn<bool>("marked");
    const QString silentStills = clip(QStringLiteral("tsmarker-silent-stills"), QStringLiteral("1/5"),
                                      QStringLiteral("libx264"), 17, true);
    // Pictures alone, the second still 5 s after the first: it is whole.
    QTest::newRow("silent, after the second still") << silentStills << 2 << true;
    // The first picture followed by silence: a channel of stills would show
    // nothing until its second still came.
    QTest::newRow("silent, after the first still") << silentStills << 1 << true;
    // Ordinary video that stalls keeps its bytes and its clock.
    QTest::newRow("silent, 25 pictures a second")
        << clip(QStringLiteral("tsmarker-silent-dense"), QStringLiteral("25"), QStringLiteral("libx264"), 2,
                true)
        << 10 << false;
    // With sound, the sound's timestamps decide, never a pause.
    QTest::newRow("with sound, after the second still")
        << clip(QStringLiteral("tsmarker-stills-h264"), QStringLiteral("1/5"), QStringLiteral("libx264"), 23)
        << 2 << false;
}

void TestTsStillMarker::aQuietStreamEndsOnlyASparseSilentStill()
{
    QFETCH(QString, path);
    QFETCH(int, stillsFed);
    QFETCH(bool, marked);
    const QByteArray body = readAll(path);
    QVERIFY2(body.size() > 10 * kPacket, qPrintable(path));
    // The body up to the next video PES start after `stillsFed` of them: a
    // still's packets all sent, the next still not begun.
    qsizetype end = 0;
    int starts = 0;
    for (; end + kPacket <= body.size(); end += kPacket) {
        if (pidOf(body, end) == kVideoPid && (uchar(body.at(end + 1)) & 0x40) && ++starts > stillsFed)
            break;
    }
    QVERIFY(starts > stillsFed);
    TsStillMarker marker;
    const QByteArray sent = marker.feed(body.left(end));
    const int markersBefore = marker.markers();
    const QByteArray quiet = marker.quiet(TsStillMarker::kQuietMs);
    QCOMPARE(!quiet.isEmpty(), marked);
    QCOMPARE(marker.markers() - markersBefore, marked ? 1 : 0);
    if (marked) {
        // The marker, then the clock as it went on (clockWhileQuiet).
        QCOMPARE(quiet.size(), 2 * kPacket);
        QCOMPARE(pidOf(quiet, 0), kVideoPid);
        QCOMPARE(markerPayload(quiet, 0), kH264Marker);
        // Its counter follows the last one sent on the video PID.
        int last = -1;
        for (qsizetype at = 0; at < sent.size(); at += kPacket)
            if (pidOf(sent, at) == kVideoPid)
                last = counterOf(sent, at);
        QCOMPARE(counterOf(quiet, 0), (last + 1) & 0xF);
        // Once: a longer pause adds no marker.
        QVERIFY(markerPayload(marker.quiet(3 * TsStillMarker::kQuietMs), 0).isEmpty());
        QCOMPARE(marker.markers() - markersBefore, 1);
    }
    // Never inside a packet split across reads.
    TsStillMarker split;
    split.feed(body.left(end - 10));
    QVERIFY(split.quiet(TsStillMarker::kQuietMs).isEmpty());
}

void TestTsStillMarker::clockWhileQuiet_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("clocked");
    QTest::newRow("silent stills, clock on the stills")
        << clip(QStringLiteral("tsmarker-silent-stills"), QStringLiteral("1/5"), QStringLiteral("libx264"),
                17, true)
        << true;
    QTest::newRow("silent, 25 pictures a second")
        << clip(QStringLiteral("tsmarker-silent-dense"), QStringLiteral("25"), QStringLiteral("libx264"), 2,
                true)
        << false;
    QTest::newRow("stills with sound")
        << clip(QStringLiteral("tsmarker-stills-h264"), QStringLiteral("1/5"), QStringLiteral("libx264"), 23)
        << false;
}

void TestTsStillMarker::clockWhileQuiet()
{
    // A program of stills alone carries one clock reference per still;
    // while it is quiet between them, the sender's clock is told as it goes
    // on, at most every kClockEveryMs, in packets of the reference alone.
    QFETCH(QString, path);
    QFETCH(bool, clocked);
    const QByteArray body = readAll(path);
    QVERIFY2(body.size() > 10 * kPacket, qPrintable(path));
    // The body up to the start of the third video PES.
    qsizetype end = 0;
    int starts = 0;
    for (; end + kPacket <= body.size(); end += kPacket) {
        if (pidOf(body, end) == kVideoPid && (uchar(body.at(end + 1)) & 0x40) && ++starts > 2)
            break;
    }
    qint64 lastClock = -1;
    int lastCounter = -1;
    for (qsizetype at = 0; at < end; at += kPacket) {
        if (pidOf(body, at) != kVideoPid)
            continue;
        lastCounter = counterOf(body, at);
        const auto *p = reinterpret_cast<const uchar *>(body.constData() + at);
        if ((p[3] & 0x20) && p[4] >= 7 && (p[5] & 0x10))
            lastClock = (qint64(p[6]) << 25) | (qint64(p[7]) << 17) | (qint64(p[8]) << 9) |
                        (qint64(p[9]) << 1) | (p[10] >> 7);
    }
    QVERIFY(lastClock >= 0);
    TsStillMarker marker;
    marker.feed(body.left(end));
    // The clock packets among what the quiet gives at each time, and the
    // reference each carries.
    auto clocksAt = [&](qint64 quietMs) {
        QList<qint64> clocks;
        const QByteArray out = marker.quiet(quietMs);
        for (qsizetype at = 0; at + kPacket <= out.size(); at += kPacket) {
            const auto *p = reinterpret_cast<const uchar *>(out.constData() + at);
            if (!markerPayload(out, at).isEmpty()) {
                lastCounter = counterOf(out, at);
                continue;
            }
            // On the video PID, an adaptation field alone, the counter kept.
            [&] {
                QCOMPARE(pidOf(out, at), kVideoPid);
                QCOMPARE(counterOf(out, at), lastCounter);
                QCOMPARE(p[3] & 0x30, 0x20);
                QCOMPARE(p[4], uchar(kPacket - 5));
                QCOMPARE(p[5], uchar(0x10));
            }();
            clocks.append((qint64(p[6]) << 25) | (qint64(p[7]) << 17) | (qint64(p[8]) << 9) |
                          (qint64(p[9]) << 1) | (p[10] >> 7));
        }
        return clocks;
    };
    const qint64 quiet = TsStillMarker::kQuietMs;
    if (!clocked) {
        QVERIFY(clocksAt(quiet).isEmpty());
        QVERIFY(clocksAt(quiet + 5000).isEmpty());
        return;
    }
    QCOMPARE(clocksAt(quiet), QList<qint64>{lastClock + quiet * 90});
    // Not sooner than kClockEveryMs after the last.
    QVERIFY(clocksAt(quiet + TsStillMarker::kClockEveryMs / 2).isEmpty());
    QCOMPARE(clocksAt(quiet + TsStillMarker::kClockEveryMs),
             QList<qint64>{lastClock + (quiet + TsStillMarker::kClockEveryMs) * 90});
    // The stream sends again (a packet of the first still's, again): it
    // passes as it came, and the next quiet counts from it.
    qsizetype again = 0;
    while (pidOf(body, again) == kVideoPid)
        again += kPacket;
    const QByteArray next = body.mid(again, kPacket);
    QCOMPARE(marker.feed(next), next);
    QCOMPARE(clocksAt(quiet), QList<qint64>{lastClock + quiet * 90});
    // Not past kClockWhileQuietMs: a sender that stopped has a clock that
    // stands still.
    const qint64 longest = TsStillMarker::kClockWhileQuietMs;
    QCOMPARE(clocksAt(longest), QList<qint64>{lastClock + longest * 90});
    QVERIFY(clocksAt(longest + TsStillMarker::kClockEveryMs).isEmpty());
}

QTEST_GUILESS_MAIN(TestTsStillMarker)
#include "tst_tsstillmarker.moc"

void TestTsStillMarker::tellsAClockThatRidesOnTheStills_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("clockPid"); // -1: as the muxer wrote it (the video's)
    QTest::addColumn<bool>("marked");  // whether its stills get markers
    QTest::addColumn<bool>("ridesOnStills");
    const QString stills =
        clip(QStringLiteral("tsmarker-stills-h264"), QStringLiteral("1/5"), QStringLiteral("libx264"), 23);
    QTest::newRow("stills, clock on the stills") << stills << -1 << true << true;
    QTest::newRow("stills, clock on the sound") << stills << kVideoPid + 1 << true << false;
    // No sound whose timestamps libVLC's clock could hold.
    QTest::newRow("silent stills, clock on the stills")
        << clip(QStringLiteral("tsmarker-silent-stills"), QStringLiteral("1/5"), QStringLiteral("libx264"),
                23, true)
        << -1 << true << false;
    QTest::newRow("25 pictures a second, clock on the pictures")
        << clip(QStringLiteral("tsmarker-dense-h264"), QStringLiteral("25"), QStringLiteral("libx264"), 4)
        << -1 << false << false;
}

void TestTsStillMarker::tellsAClockThatRidesOnTheStills()
{
    // A channel of sound and stills whose clock references ride on the
    // stills is told once a still was ended; one whose clock moves with its
    // sound, a silent one, and ordinary video, never. The stream falls quiet
    // after every few packets, as a silent channel's does after each still.
    QFETCH(QString, path);
    QFETCH(int, clockPid);
    QFETCH(bool, marked);
    QFETCH(bool, ridesOnStills);
    QByteArray body = readAll(path);
    QVERIFY2(body.size() > 100 * kPacket, qPrintable(path));
    if (clockPid >= 0)
        body = withClockOn(body, clockPid);
    TsStillMarker marker;
    bool toldBeforeMarker = false;
    bool told = false;
    constexpr int kRead = 20 * kPacket;
    for (qsizetype at = 0; at < body.size(); at += kRead) {
        marker.feed(body.mid(at, kRead));
        marker.quiet();
        toldBeforeMarker = toldBeforeMarker || (marker.clockRidesOnStills() && marker.markers() == 0);
        told = told || marker.clockRidesOnStills();
    }
    QVERIFY(!toldBeforeMarker);
    QCOMPARE(marker.markers() > 0, marked);
    QCOMPARE(told, ridesOnStills);
}
