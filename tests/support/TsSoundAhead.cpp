#include "support/TsSoundAhead.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace testsupport {

namespace {

constexpr qsizetype kPacket = 188;
constexpr int kVideoPid = 0x100; // ffmpeg's first elementary stream
constexpr int kFirstOtherPid = 0x101;

int pidOf(const uchar *p)
{
    return ((p[1] & 0x1F) << 8) | p[2];
}

// The decoding time (else the presentation time) of the PES starting in
// this packet, in 90 kHz ticks; -1 when none starts here.
qint64 pesTime(const uchar *p)
{
    const int adaptation = (p[3] >> 4) & 3;
    if (!(p[1] & 0x40) || !(adaptation & 1))
        return -1;
    const qsizetype payload = 4 + ((adaptation & 2) ? 1 + p[4] : 0);
    if (payload + 19 > kPacket || p[payload] != 0 || p[payload + 1] != 0 || p[payload + 2] != 1)
        return -1;
    const int flags = p[payload + 7] >> 6;
    if (flags < 2)
        return -1;
    const uchar *t = p + payload + 9 + (flags == 3 ? 5 : 0);
    return (qint64(t[0] >> 1 & 0x07) << 30) | (qint64(t[1]) << 22) | (qint64(t[2] >> 1) << 15) |
           (qint64(t[3]) << 7) | qint64(t[4] >> 1);
}

} // namespace

QString tsWithSoundAhead(const QString &tsClip, int leadMs)
{
    const QFileInfo info(tsClip);
    const QString out = info.path() + QLatin1Char('/') + info.completeBaseName() +
                        QStringLiteral("-sound-%1ms-ahead.ts").arg(leadMs);
    QFile in(tsClip);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = in.readAll();
    if (data.isEmpty() || data.size() % kPacket != 0)
        return {};
    const qint64 lead = qint64(leadMs) * 90;

    // The sound's packets, each with the time it is sent ahead of: its PES's
    // time less the lead; the rest in their order, each with the time of the
    // video PES in progress there.
    struct Packet
    {
        qsizetype at;
        qint64 key;
    };
    QList<Packet> sound;
    QList<Packet> rest;
    qint64 videoTime = -1;
    qint64 soundKey = -1;
    for (qsizetype at = 0; at < data.size(); at += kPacket) {
        const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
        const int pid = pidOf(p);
        const qint64 time = pesTime(p);
        if (pid >= kFirstOtherPid && pid < 0x1FFF) {
            if (time >= 0)
                soundKey = time - lead;
            sound.append({at, soundKey});
            continue;
        }
        if (pid == kVideoPid && time >= 0)
            videoTime = time;
        rest.append({at, videoTime});
    }
    // Each sound packet goes before the first other packet whose video time
    // is past its own key.
    QByteArray merged;
    merged.reserve(data.size());
    qsizetype next = 0;
    for (const Packet &packet : rest) {
        while (next < sound.size() && packet.key >= 0 && sound.at(next).key < packet.key)
            merged += data.mid(sound.at(next++).at, kPacket);
        merged += data.mid(packet.at, kPacket);
    }
    for (; next < sound.size(); ++next)
        merged += data.mid(sound.at(next).at, kPacket);
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(merged) != merged.size() || !file.commit())
        return {};
    return out;
}

} // namespace testsupport
