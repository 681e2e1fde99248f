#include "engine/relay/TsStillMarker.h"

#include <algorithm>

namespace net::relay {

namespace {

constexpr std::uint8_t kSync = 0x47;
constexpr int kPatPid = 0;
constexpr int kNullPid = 0x1FFF;

// Stream types of the PMT whose pictures the marker ends.
constexpr std::uint8_t kTypeMpeg2Video = 0x02;
constexpr std::uint8_t kTypeH264 = 0x1B;
constexpr std::uint8_t kTypeHevc = 0x24;

// Timestamps are 33-bit counts of a 90 kHz clock.
constexpr std::int64_t kClockHz = 90000;
constexpr std::int64_t kTimestampWrap = std::int64_t(1) << 33;

// How far another stream's timestamps must have passed a still's, and gone
// on since the still began, before the still counts as whole and sparse: half
// a second. Video of two pictures a second or more starts its next PES
// sooner, however far ahead its sound is sent, so ordinary video never gets a
// marker; and half of libVLC's default network caching (1 s) leaves the
// picture reaching the decoder while its time is still ahead in the buffer.
constexpr std::int64_t kStillGapTicks = kClockHz / 2;

// An end of sequence and an access unit delimiter (any picture type): the
// H.264 packetizer ends the picture before them and has nothing to send of
// them on their own.
constexpr std::uint8_t kH264Marker[] = {0x00, 0x00, 0x00, 0x01, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x09, 0xF0};
// Two sequence end codes: the MPEG-2 packetizer ends the picture at the first.
constexpr std::uint8_t kMpeg2Marker[] = {0x00, 0x00, 0x01, 0xB7, 0x00, 0x00, 0x01, 0xB7};
// Two HEVC access unit delimiters: the HEVC packetizer ends the picture at
// the first, which the second's start code ends in turn. No end of sequence:
// after one, FFmpeg's HEVC decoder drops the pictures a still refers to, and
// a still that is not a key picture would be decoded against grey.
constexpr std::uint8_t kHevcMarker[] = {0x00, 0x00, 0x00, 0x01, 0x46, 0x01, 0x50,
                                        0x00, 0x00, 0x00, 0x01, 0x46, 0x01, 0x50};

int pidOf(const std::uint8_t *p)
{
    return ((p[1] & 0x1F) << 8) | p[2];
}

// `a - b` on the 33-bit timestamp circle, in [-2^32, 2^32).
std::int64_t timestampDiff(std::int64_t a, std::int64_t b)
{
    std::int64_t d = (a - b) % kTimestampWrap;
    if (d < 0)
        d += kTimestampWrap;
    return d >= kTimestampWrap / 2 ? d - kTimestampWrap : d;
}

std::int64_t readTimestamp(const std::uint8_t *p)
{
    return (std::int64_t(p[0] & 0x0E) << 29) | (std::int64_t(p[1]) << 22) |
           (std::int64_t(p[2] & 0xFE) << 14) | (std::int64_t(p[3]) << 7) | (std::int64_t(p[4]) >> 1);
}

// The decoding time of the PES that starts at `pes` (its DTS, else its PTS),
// or -1 when its start within this packet carries none.
std::int64_t pesTime(const std::uint8_t *pes, int size)
{
    if (size < 9 || pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || (pes[6] & 0xC0) != 0x80)
        return -1;
    const int flags = pes[7] >> 6;
    if (flags == 3 && size >= 19)
        return readTimestamp(pes + 14);
    if (flags >= 2 && size >= 14)
        return readTimestamp(pes + 9);
    return -1;
}

// The base of the clock reference (PCR) the packet `p` carries, in 90 kHz
// ticks (33 bits), or -1 when it carries none.
std::int64_t pcrBase(const std::uint8_t *p)
{
    const int control = (p[3] >> 4) & 0x3;
    if (!(control & 0x2) || p[4] < 7 || !(p[5] & 0x10))
        return -1;
    return (std::int64_t(p[6]) << 25) | (std::int64_t(p[7]) << 17) | (std::int64_t(p[8]) << 9) |
           (std::int64_t(p[9]) << 1) | (std::int64_t(p[10]) >> 7);
}

// The section that starts in a payload unit start's payload (after its
// pointer field), clipped to this packet; null when it does not fit.
const std::uint8_t *sectionStart(const std::uint8_t *payload, int size, int &sectionSize)
{
    if (size < 1 || payload[0] + 1 >= size)
        return nullptr;
    const std::uint8_t *section = payload + 1 + payload[0];
    const int left = size - 1 - payload[0];
    if (left < 3)
        return nullptr;
    const int length = ((section[1] & 0x0F) << 8) | section[2];
    // The section must be whole here: the tables a radio channel sends fit
    // one packet, and a table spread over several is left unread.
    if (3 + length > left || length < 9)
        return nullptr;
    sectionSize = 3 + length - 4; // without its CRC
    return section;
}

} // namespace

QByteArray TsStillMarker::feed(const QByteArray &data)
{
    if (m_passThrough)
        return data;
    m_clockSentAtQuietMs = 0;
    QByteArray out;
    out.reserve(m_partial.size() + data.size() + kPacketBytes);
    qsizetype at = 0;
    if (!m_partial.isEmpty()) {
        const qsizetype need = kPacketBytes - m_partial.size();
        m_partial += data.left(need);
        at = std::min<qsizetype>(need, data.size());
        if (m_partial.size() < kPacketBytes)
            return out;
        packet(m_partial.constData(), out);
        m_partial.clear();
        if (m_passThrough)
            return out + data.mid(at);
    }
    for (; at + kPacketBytes <= data.size(); at += kPacketBytes) {
        packet(data.constData() + at, out);
        if (m_passThrough)
            return out + data.mid(at + kPacketBytes);
    }
    m_partial = data.mid(at);
    return out;
}

QByteArray TsStillMarker::rest()
{
    return std::exchange(m_partial, {});
}

QByteArray TsStillMarker::quiet(qint64 quietMs)
{
    // Between two packets only, only where no other stream could tell, and
    // only for pictures that are sparse or have just begun: ordinary video
    // that stalls keeps its bytes and its clock.
    if (m_passThrough || !m_partial.isEmpty() || m_otherCount > 0 || !(m_sparse || m_firstStill))
        return {};
    QByteArray out;
    if (m_stillPending)
        out += insertMarker();
    // The sender's clock went on as the quiet did since its last reference,
    // which came with the still's burst. Only on the video PID, whose
    // counter the packet keeps (one without payload does not count).
    if (m_pcrPid == m_videoPid && m_lastClock >= 0 && quietMs <= kClockWhileQuietMs &&
        quietMs - m_clockSentAtQuietMs >= kClockEveryMs) {
        m_clockSentAtQuietMs = quietMs;
        out += clockPacket((m_lastClock + quietMs * (kClockHz / 1000)) % kTimestampWrap);
    }
    return out;
}

QByteArray TsStillMarker::insertMarker()
{
    QByteArray packet = markerPacket();
    m_lastVideoCounter = (m_lastVideoCounter + 1) & 0xF;
    m_counterShift = (m_counterShift + 1) & 0xF;
    m_stillPending = false;
    ++m_markers;
    return packet;
}

void TsStillMarker::packet(const char *in, QByteArray &out)
{
    const auto *p = reinterpret_cast<const std::uint8_t *>(in);
    if (p[0] != kSync) {
        // The alignment is lost: nothing of the rest can be read safely.
        m_passThrough = true;
        out.append(in, kPacketBytes);
        return;
    }
    const int pid = pidOf(p);
    const bool start = (p[1] & 0x40) != 0;
    const int control = (p[3] >> 4) & 0x3;
    int offset = 4;
    if (control & 0x2)
        offset += 1 + p[4];
    const bool scrambled = (p[3] & 0xC0) != 0;
    const std::uint8_t *payload = p + offset;
    const int size = (control & 0x1) && offset < kPacketBytes && !scrambled ? kPacketBytes - offset : 0;

    // A program of pictures alone has no other stream whose times pass the
    // still's; its clock references do instead, where they flow between the
    // stills (a sender at a constant rate sends one every few tens of
    // milliseconds, its padding between them). On the video PID only a
    // packet of the reference alone counts: one with a payload may still be
    // a part of the still, which the marker would cut.
    if (pid == m_pcrPid) {
        if (const std::int64_t clock = pcrBase(p); clock >= 0)
            m_lastClock = clock;
    }
    if (m_stillPending && m_otherCount == 0 && pid == m_pcrPid && m_videoPid >= 0 &&
        (pid != m_videoPid || !(control & 0x1))) {
        const std::int64_t clock = pcrBase(p);
        if (clock >= 0 && stillIsWholeAt(clock))
            out += insertMarker();
    }
    if (pid == m_videoPid && m_videoPid >= 0) {
        const qsizetype at = out.size();
        out.append(in, kPacketBytes);
        videoPacket(out.data() + at, start, payload, size);
        return;
    }
    if (start && size > 0) {
        int sectionSize = 0;
        if (pid == kPatPid) {
            if (const std::uint8_t *section = sectionStart(payload, size, sectionSize))
                readPat(section, sectionSize);
        } else if (pid == m_pmtPid) {
            if (const std::uint8_t *section = sectionStart(payload, size, sectionSize))
                readPmt(section, sectionSize);
        } else if (m_stillPending && isOtherStream(pid)) {
            const std::int64_t time = pesTime(payload, size);
            if (time >= 0 && stillIsWholeAt(time))
                out += insertMarker();
        }
    }
    out.append(in, kPacketBytes);
}

void TsStillMarker::readPat(const std::uint8_t *section, int size)
{
    if (section[0] != 0x00)
        return;
    // The first program's map: a radio channel's stream holds one program.
    for (int at = 8; at + 4 <= size; at += 4) {
        const int program = (section[at] << 8) | section[at + 1];
        if (program == 0)
            continue;
        m_pmtPid = ((section[at + 2] & 0x1F) << 8) | section[at + 3];
        return;
    }
}

void TsStillMarker::readPmt(const std::uint8_t *section, int size)
{
    if (section[0] != 0x02 || size < 12)
        return;
    const int pcrPid = ((section[8] & 0x1F) << 8) | section[9];
    const int infoLength = ((section[10] & 0x0F) << 8) | section[11];
    int videoPid = -1;
    Codec codec = Codec::None;
    int others = 0;
    std::array<std::uint16_t, 16> otherPids{};
    for (int at = 12 + infoLength; at + 5 <= size;) {
        const std::uint8_t type = section[at];
        const int pid = ((section[at + 1] & 0x1F) << 8) | section[at + 2];
        const int esInfoLength = ((section[at + 3] & 0x0F) << 8) | section[at + 4];
        at += 5 + esInfoLength;
        if (videoPid < 0 && (type == kTypeH264 || type == kTypeMpeg2Video || type == kTypeHevc)) {
            videoPid = pid;
            codec = type == kTypeH264 ? Codec::H264 : type == kTypeHevc ? Codec::Hevc : Codec::Mpeg2;
        } else if (others < int(otherPids.size()) && pid != kNullPid) {
            otherPids[size_t(others++)] = std::uint16_t(pid);
        }
    }
    if (videoPid != m_videoPid) {
        // Another video stream: its counters are its own.
        m_stillPending = false;
        m_previousStillTime = -1;
        m_lastVideoCounter = -1;
        m_counterShift = 0;
    }
    m_videoPid = videoPid;
    m_pcrPid = pcrPid;
    m_codec = codec;
    m_otherPids = otherPids;
    m_otherCount = others;
}

void TsStillMarker::videoPacket(char *copy, bool start, const std::uint8_t *payload, int size)
{
    auto *p = reinterpret_cast<std::uint8_t *>(copy);
    if (m_counterShift != 0)
        p[3] = std::uint8_t((p[3] & 0xF0) | ((p[3] + m_counterShift) & 0x0F));
    m_lastVideoCounter = p[3] & 0x0F;
    if (!start || size == 0)
        return;
    // A new PES on the video PID: the still before it is ended by it.
    const std::int64_t time = pesTime(payload, size);
    m_stillPending = time >= 0 && m_codec != Codec::None;
    m_otherTimeAtStill = -1;
    if (m_stillPending) {
        m_firstStill = m_previousStillTime < 0;
        m_sparse = !m_firstStill && timestampDiff(time, m_previousStillTime) > kStillGapTicks;
        m_previousStillTime = time;
        m_stillTime = time;
        m_videoStreamId = payload[3];
    }
}

bool TsStillMarker::stillIsWholeAt(std::int64_t otherTime)
{
    // The other stream's time when the still began, from its first PES after it.
    if (m_otherTimeAtStill < 0)
        m_otherTimeAtStill = otherTime;
    // Past the still's own time: its picture is due and nothing of it can
    // come any more. And the video is sparse: the other stream went on by as
    // much without a new PES on the video PID. A muxer may send the sound a
    // second or two ahead of the pictures, so its time alone says nothing of
    // the video; how long the video PID stays without a PES while the sound
    // goes on does.
    return timestampDiff(otherTime, m_stillTime) > kStillGapTicks &&
           timestampDiff(otherTime, m_otherTimeAtStill) > kStillGapTicks;
}

bool TsStillMarker::isOtherStream(int pid) const
{
    return std::find(m_otherPids.begin(), m_otherPids.begin() + m_otherCount, std::uint16_t(pid)) !=
           m_otherPids.begin() + m_otherCount;
}

QByteArray TsStillMarker::markerPacket() const
{
    const std::uint8_t *marker = kMpeg2Marker;
    int markerSize = int(sizeof kMpeg2Marker);
    if (m_codec == Codec::H264) {
        marker = kH264Marker;
        markerSize = int(sizeof kH264Marker);
    } else if (m_codec == Codec::Hevc) {
        marker = kHevcMarker;
        markerSize = int(sizeof kHevcMarker);
    }
    // The PES: its header without timestamps, its length declared.
    const int pesSize = 9 + markerSize;
    QByteArray packet(kPacketBytes, char(0xFF));
    auto *p = reinterpret_cast<std::uint8_t *>(packet.data());
    p[0] = kSync;
    p[1] = std::uint8_t(0x40 | (m_videoPid >> 8));
    p[2] = std::uint8_t(m_videoPid & 0xFF);
    p[3] = std::uint8_t(0x30 | ((m_lastVideoCounter + 1) & 0x0F)); // stuffing, then payload
    // The adaptation field only stuffs the packet to its size.
    p[4] = std::uint8_t(kPacketBytes - 5 - pesSize);
    p[5] = 0x00;
    std::uint8_t *pes = p + kPacketBytes - pesSize;
    pes[0] = 0x00;
    pes[1] = 0x00;
    pes[2] = 0x01;
    pes[3] = m_videoStreamId;
    pes[4] = 0x00;
    pes[5] = std::uint8_t(3 + markerSize);
    pes[6] = 0x80;
    pes[7] = 0x00;
    pes[8] = 0x00;
    std::copy(marker, marker + markerSize, pes + 9);
    return packet;
}

QByteArray TsStillMarker::clockPacket(std::int64_t clock) const
{
    QByteArray packet(kPacketBytes, char(0xFF));
    auto *p = reinterpret_cast<std::uint8_t *>(packet.data());
    p[0] = kSync;
    p[1] = std::uint8_t(m_videoPid >> 8);
    p[2] = std::uint8_t(m_videoPid & 0xFF);
    // An adaptation field alone, its counter the last one sent.
    p[3] = std::uint8_t(0x20 | (std::max(m_lastVideoCounter, 0) & 0x0F));
    p[4] = kPacketBytes - 5;
    p[5] = 0x10; // a clock reference
    p[6] = std::uint8_t(clock >> 25);
    p[7] = std::uint8_t(clock >> 17);
    p[8] = std::uint8_t(clock >> 9);
    p[9] = std::uint8_t(clock >> 1);
    p[10] = std::uint8_t(((clock & 1) << 7) | 0x7E); // reserved bits, extension 0
    p[11] = 0x00;
    return packet;
}

} // namespace net::relay
