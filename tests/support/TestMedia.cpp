/*
 * Builds test clips by running ffmpeg and reads back the timing of MPEG-TS files. The ready-made
 * recipes and lavfiClip() only assemble arguments; make() turns them into a cached file and runs
 * ffmpeg only when no non-empty file of that name exists. The cache folder outlives the process,
 * so later runs reuse the clips. tsTimeline() and tsClockTimeline() scan a finished clip packet by
 * packet, and tsOffsetAt() looks up a time in the list either one returns.
 */
#include "TestMedia.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

#include <unistd.h>

#include <algorithm>

namespace testsupport {

namespace {

// Shared by mp4() and mpegTs(), so both encode the same picture and sound; at 25 pictures a
// second, -g 25 puts a key frame at each second.
const QStringList kVideo320 = {
    QStringLiteral("-f"),       QStringLiteral("lavfi"),
    QStringLiteral("-i"),       QStringLiteral("testsrc2=size=320x240:rate=25"),
    QStringLiteral("-f"),       QStringLiteral("lavfi"),
    QStringLiteral("-i"),       QStringLiteral("sine=frequency=440"),
    QStringLiteral("-t"),       QStringLiteral("3"),
    QStringLiteral("-c:v"),     QStringLiteral("libx264"),
    QStringLiteral("-preset"),  QStringLiteral("veryfast"),
    QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
    QStringLiteral("-g"),       QStringLiteral("25"),
    QStringLiteral("-c:a"),     QStringLiteral("aac"),
    QStringLiteral("-b:a"),     QStringLiteral("64k"),
};

} // namespace

QString TestMedia::cacheDir()
{
    const QString dir = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/test-media-%1").arg(::getuid());
    QDir().mkpath(dir);
    return dir;
}

QString TestMedia::make(const QString &name, const QStringList &inputAndOutputArgs, const QString &extension)
{
    // The separator keeps argument borders in the digest: "ab", "c" and "a", "bc" would otherwise
    // hash alike. Name and extension are not hashed, but stand in the file name themselves.
    const QByteArray digest =
        QCryptographicHash::hash(inputAndOutputArgs.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(10);
    const QString dir = cacheDir();
    const QString path = QStringLiteral("%1/%2-%3.%4").arg(dir, name, QString::fromLatin1(digest), extension);

    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(120000);
    if (!lock.lock()) {
        qWarning() << "test media: cannot lock" << path;
        return {};
    }
    // Checked under the lock, so a process that waited finds the clip the holder just made. A
    // missing file has size 0 here, so it and an empty one are both made anew.
    if (QFileInfo(path).size() > 0)
        return path;

    // Write beside the final name, then rename: a reader never sees half a clip.
    const QString partial = QStringLiteral("%1.part.%2").arg(path, extension);
    QStringList args = {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                        QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")};
    // ffmpeg picks the container from the output name, which is why the partial name ends in the
    // real extension.
    args << inputAndOutputArgs << partial;

    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    // Also taken when ffmpeg could not be started, as the wait then returns false.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "test media: ffmpeg failed for" << name << ffmpeg.readAll();
        QFile::remove(partial);
        return {};
    }
    // QFile::rename() does not overwrite, so an empty file left under the final name must go
    // first.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        qWarning() << "test media: cannot rename" << partial;
        return {};
    }
    return path;
}

QString TestMedia::lavfiClip(const QString &name, const QString &picture, const QString &sound, int seconds,
                             int gop, const QString &extension, const QString &videoFilter)
{
    QStringList args = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), picture};
    if (!sound.isEmpty())
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i") << sound;
    // Options after the inputs apply to the output, so this bounds generated sources that would
    // otherwise run on without end.
    args << QStringLiteral("-t") << QString::number(seconds);
    if (!videoFilter.isEmpty())
        args << QStringLiteral("-vf") << videoFilter;
    args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
         << QStringLiteral("ultrafast") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
         << QStringLiteral("-g") << QString::number(gop);
    if (!sound.isEmpty())
        args << QStringLiteral("-c:a") << QStringLiteral("aac");
    return make(name, args, extension);
}

QString TestMedia::mp4()
{
    return make(QStringLiteral("clip320"),
                kVideo320 + QStringList{QStringLiteral("-movflags"), QStringLiteral("+faststart")},
                QStringLiteral("mp4"));
}

QString TestMedia::mpegTs()
{
    return make(QStringLiteral("clip320"), kVideo320, QStringLiteral("ts"));
}

QString TestMedia::hd1080()
{
    return make(QStringLiteral("clip1080"),
                {QStringLiteral("-f"),        QStringLiteral("lavfi"),
                 QStringLiteral("-i"),        QStringLiteral("testsrc2=size=1920x1080:rate=25"),
                 QStringLiteral("-f"),        QStringLiteral("lavfi"),
                 QStringLiteral("-i"),        QStringLiteral("sine=frequency=440"),
                 QStringLiteral("-t"),        QStringLiteral("2"),
                 QStringLiteral("-c:v"),      QStringLiteral("libx264"),
                 QStringLiteral("-preset"),   QStringLiteral("ultrafast"),
                 QStringLiteral("-pix_fmt"),  QStringLiteral("yuv420p"),
                 QStringLiteral("-g"),        QStringLiteral("25"),
                 QStringLiteral("-c:a"),      QStringLiteral("aac"),
                 QStringLiteral("-movflags"), QStringLiteral("+faststart")},
                QStringLiteral("mp4"));
}

QString TestMedia::audioOnly()
{
    return make(QStringLiteral("audio-only"),
                {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("sine=frequency=440:sample_rate=48000"), QStringLiteral("-t"),
                 QStringLiteral("3"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                 QStringLiteral("-movflags"), QStringLiteral("+faststart")},
                QStringLiteral("m4a"));
}

// Walks the file in 188-byte steps from offset 0 without searching for a sync byte, so the clip
// has to start on a packet border. Packets of all streams go into one list, timed by decoding time
// where present, which follows the order of sending rather than of display. An unreadable file
// gives an empty list.
QList<QPair<qint64, qint64>> TestMedia::tsTimeline(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    constexpr qsizetype kPacket = 188;
    QList<QPair<qint64, qint64>> out;
    qint64 first = -1;
    qint64 latest = 0;
    for (qsizetype at = 0; at + kPacket <= data.size(); at += kPacket) {
        const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
        const bool unitStart = p[1] & 0x40;
        const int adaptation = (p[3] >> 4) & 3;
        if (p[0] != 0x47 || !unitStart || !(adaptation & 1))
            continue;
        // The field's length byte does not count itself: with both field and payload present and
        // p[4] = 7, the payload starts at 4 + 1 + 7 = 12.
        qsizetype payload = 4 + ((adaptation & 2) ? 1 + p[4] : 0);
        // A stream packet header with a timestamp: start code, stream id,
        // length, flags, header length, then PTS (and DTS after it).
        if (payload + 14 > kPacket || p[payload] != 0 || p[payload + 1] != 0 || p[payload + 2] != 1)
            continue;
        const int flags = p[payload + 7] >> 6;
        if (flags < 2)
            continue;
        const uchar *t = p + payload + 9 + (flags == 3 ? 5 : 0); // DTS when there is one
        // The 33 bits lie in five bytes as 3, 8, 7, 8 and 7, with a marker bit ending the first,
        // third and fifth; the shifts to the right by one drop it.
        const qint64 ts = (qint64(t[0] >> 1 & 0x07) << 30) | (qint64(t[1]) << 22) |
                          (qint64(t[2] >> 1) << 15) | (qint64(t[3]) << 7) | qint64(t[4] >> 1);
        if (first < 0)
            first = ts;
        // 90 ticks make a millisecond, so 3600 ticks past the first is 40 ms. Interleaved streams
        // can step back a little; the maximum keeps the list from falling, as tsOffsetAt() needs.
        latest = std::max(latest, (ts - first) / 90);
        out.append({qint64(at), latest});
    }
    return out;
}

QList<QPair<qint64, qint64>> TestMedia::tsClockTimeline(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    constexpr qsizetype kPacket = 188;
    QList<QPair<qint64, qint64>> out;
    qint64 first = -1;
    qint64 latest = 0;
    for (qsizetype at = 0; at + kPacket <= data.size(); at += kPacket) {
        const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
        const int adaptation = (p[3] >> 4) & 3;
        // An adaptation field long enough for a clock reference, which it
        // flags: its base is 33 bits of a 90 kHz clock.
        if (p[0] != 0x47 || !(adaptation & 2) || p[4] < 7 || !(p[5] & 0x10))
            continue;
        const uchar *c = p + 6;
        // Only the top bit of the fifth byte belongs to the base; the finer 27 MHz extension after
        // it is left out, being far below a millisecond.
        const qint64 base = (qint64(c[0]) << 25) | (qint64(c[1]) << 17) | (qint64(c[2]) << 9) |
                            (qint64(c[3]) << 1) | qint64(c[4] >> 7);
        if (first < 0)
            first = base;
        latest = std::max(latest, (base - first) / 90);
        out.append({qint64(at), latest});
    }
    return out;
}

qint64 TestMedia::tsOffsetAt(const QList<QPair<qint64, qint64>> &timeline, qint64 ms, qint64 size)
{
    // The first match is the earliest because the times never fall. With (0, 0), (1880, 40) and
    // (5640, 80), asking for 50 ms gives 5640 and for 90 ms gives `size`.
    for (const auto &entry : timeline)
        if (entry.second >= ms)
            return entry.first;
    return size;
}

} // namespace testsupport
