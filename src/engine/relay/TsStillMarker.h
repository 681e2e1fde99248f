#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// Ends each still picture of a live MPEG-TS stream as soon as it is whole, on
// its way from the provider to the engine (StreamRelay.h).
//
// A radio channel may carry sound and, on a video stream of its own, a still
// picture only every few seconds. Muxers write the picture's PES with a length
// of 0 ("until the next one"), and libVLC's MPEG-TS reader ends such a PES
// only when the next one starts on that PID; its H.264, HEVC and MPEG-2
// packetizers in turn end a picture only at the next start code. Each still
// thus reaches the decoder a still or two after it came. Right after a still
// is complete (another stream's timestamps have passed the still's own and
// went on by half a second with no new PES on the video PID; in a program of
// pictures alone, its clock references did so, or the stream fell quiet after
// a sparse still or its first picture) this class inserts one small PES of
// declared length on the video PID that holds only an end of sequence and an
// access unit delimiter (a delimiter alone for HEVC, two sequence end codes
// for MPEG-2 video): the reader ends the still's PES at it, the packetizer
// ends the picture, and nothing is drawn of it. The video PID's continuity
// counters are renumbered from then on.
//
// Only sparse video gets a marker; ordinary video passes byte for byte. The
// state is bounded by construction: the program's PIDs from the PAT and PMT,
// a few counters, and at most one partial packet between two reads; the
// stream itself is never held. A stream that loses its packet alignment is
// passed on unchanged from then on.
//
namespace net::relay {

// Not thread-safe: one instance per relayed connection, used on its thread.
class TsStillMarker
{
public:
    static constexpr int kPacketBytes = 188;
    // A still's packets come in one burst: a second without a byte after
    // them means it is whole, far longer than any gap inside a burst.
    static constexpr int kQuietMs = 1000;

    // The bytes to pass on for `data`, the body's next bytes: whole packets
    // only; a packet split across reads is held until its rest comes.
    QByteArray feed(const QByteArray &data);
    // The bytes held at the end of the body (a partial packet), unchanged.
    QByteArray rest();
    // The stream has sent nothing for `quietMs` (at least kQuietMs), called
    // again while it stays quiet. A program without another stream has no
    // timestamps that could pass its still's: a still whose packets came and
    // were followed by silence is whole, if it is the first picture or the
    // pictures are sparse, and its marker is returned. Such a program's
    // clock references ride on its stills, one per still, and libVLC's
    // clock with no sound to lead it stands between them (it held each still
    // until the next came): while the stream stays quiet, a reference of
    // the sender's clock as it went on since its last one is returned every
    // kClockEveryMs, in a packet of its own on the video PID.
    QByteArray quiet(qint64 quietMs = kQuietMs);
    // At most this often a clock reference while quiet: as often as the
    // MPEG-TS standard asks them sent.
    static constexpr int kClockEveryMs = 100;
    // And only so long after the stream's last byte: long enough for
    // libVLC's caching to pass after a still's marker (a second of quiet
    // and the caching: 1.5 s built in, a few seconds as people set it; with
    // a still every 10 s, 4 s of clock were enough), short enough that a
    // sender who stopped sending pictures soon has a clock that stands
    // still, which the player calls a stall (it takes a moving clock for a
    // stream at work).
    static constexpr int kClockWhileQuietMs = 10000;

    // How many markers were inserted so far.
    int markers() const { return m_markers; }
    // Whether the stream is a channel of sound and stills whose clock
    // references ride on the stills' own packets (its PMT names the video PID
    // as the clock's), as far as the bytes fed so far show: a still was ended
    // by a marker. libVLC's clock of such a channel moves only once per
    // still, and holds the sound until it moved by its caching.
    bool clockRidesOnStills() const
    {
        return m_markers > 0 && m_otherCount > 0 && m_videoPid >= 0 && m_pcrPid == m_videoPid;
    }

private:
    enum class Codec : std::uint8_t { None, H264, Hevc, Mpeg2 };

    void packet(const char *in, QByteArray &out);
    void readPat(const std::uint8_t *section, int size);
    void readPmt(const std::uint8_t *section, int size);
    void videoPacket(char *copy, bool start, const std::uint8_t *payload, int size);
    bool isOtherStream(int pid) const;
    bool stillIsWholeAt(std::int64_t otherTime);
    QByteArray markerPacket() const;
    QByteArray clockPacket(std::int64_t clock) const;
    QByteArray insertMarker();

    QByteArray m_partial; // < kPacketBytes bytes of a packet not yet whole
    bool m_passThrough = false;
    int m_pmtPid = -1;
    int m_videoPid = -1;
    int m_pcrPid = -1; // the PID whose packets carry the program's clock
    Codec m_codec = Codec::None;
    // The program's other elementary streams (its sound), as many as kept.
    std::array<std::uint16_t, 16> m_otherPids{};
    int m_otherCount = 0;
    // The still whose PES began last on the video PID and awaits its marker.
    bool m_stillPending = false;
    std::int64_t m_stillTime = 0; // its DTS (or PTS), 90 kHz, 33 bits
    std::uint8_t m_videoStreamId = 0xE0;
    // The time of the first PES of another stream since the still began
    // (-1: none yet): how far the other stream went on without a picture.
    std::int64_t m_otherTimeAtStill = -1;
    // The time of the PES before it on the video PID (-1: none yet), and
    // whether the two were further apart than a marker waits.
    std::int64_t m_previousStillTime = -1;
    bool m_sparse = false;
    // Whether the pending still is the stream's first picture.
    bool m_firstStill = false;
    // The last clock reference on the program's clock PID (-1: none yet),
    // and how long the stream had been quiet at the last one sent for it
    // (0: none since the stream last sent).
    std::int64_t m_lastClock = -1;
    qint64 m_clockSentAtQuietMs = 0;
    // The continuity counter last passed on for the video PID, and how far
    // its counters are shifted by the markers inserted.
    int m_lastVideoCounter = -1;
    int m_counterShift = 0;
    int m_markers = 0;
};

} // namespace net::relay
