#include "engine/relay/ContainerSniff.h"

#include <array>
#include <cstdint>

namespace net::container_sniff {

namespace {

constexpr char kTsSync = 0x47;
constexpr std::size_t kTsPacket = 188;
// Blu-ray transport streams: a 4-byte time code before every packet.
constexpr std::size_t kM2tsPacket = 192;
// A transport stream found further in than its first byte: so many packets
// in a row, every one that begins in the bytes checked.
constexpr std::size_t kTsPacketsInARow = 4;
// An ID3v2 tag's header (and footer, when flagged).
constexpr std::size_t kTagHeader = 10;

bool startsWith(std::string_view data, std::size_t at, std::string_view magic)
{
    return data.size() >= at + magic.size() && data.substr(at, magic.size()) == magic;
}

std::uint8_t byteAt(std::string_view data, std::size_t at)
{
    return static_cast<std::uint8_t>(data[at]);
}

// Packet-aligned sync bytes at the start and one packet on (when there).
bool syncsAt(std::string_view head, bool complete, std::size_t first, std::size_t packet)
{
    if (head.size() <= first || head[first] != kTsSync)
        return false;
    if (head.size() > first + packet)
        return head[first + packet] == kTsSync;
    return complete;
}

// A transport stream that begins mid-packet (a live channel's answer begins
// wherever its server's buffer stands): sync bytes 188 bytes apart from an
// offset within the first packet, as many as the bytes hold.
bool tsPacketsFrom(std::string_view head)
{
    for (std::size_t first = 1; first < kTsPacket; ++first) {
        std::size_t packets = 0;
        std::size_t at = first;
        for (; at < head.size() && head[at] == kTsSync; at += kTsPacket)
            ++packets;
        if (at >= head.size() && packets >= kTsPacketsInARow)
            return true;
    }
    return false;
}

// One audio frame's header: its length in bytes (0: no header there), and
// what the next frame of the same stream repeats.
struct FrameHeader
{
    std::size_t bytes = 0;
    unsigned kind = 0;
};

// An MPEG audio (MP1/2/3) frame header at `at`.
FrameHeader mpegAudioHeader(std::string_view data, std::size_t at)
{
    if (data.size() < at + 4 || byteAt(data, at) != 0xFF || (byteAt(data, at + 1) & 0xE0) != 0xE0)
        return {};
    const unsigned version = (byteAt(data, at + 1) >> 3) & 3; // 0: 2.5, 1: none, 2: MPEG-2, 3: MPEG-1
    const unsigned layer = (byteAt(data, at + 1) >> 1) & 3;   // 3: I, 2: II, 1: III, 0: none
    const unsigned bitrateIndex = byteAt(data, at + 2) >> 4;
    const unsigned rateIndex = (byteAt(data, at + 2) >> 2) & 3;
    const unsigned padding = (byteAt(data, at + 2) >> 1) & 1;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return {};
    // kbit/s by [MPEG-1?][layer I, II, III][index].
    static constexpr std::array<std::array<std::array<unsigned short, 15>, 3>, 2> kKbps = {{
        {{{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
          {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
          {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}},
        {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
          {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
          {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}},
    }};
    static constexpr std::array<unsigned, 3> kMpeg1Rates = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const unsigned rate = kMpeg1Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const unsigned layerIndex = 3 - layer; // 0: I, 1: II, 2: III
    const unsigned long bitrate = kKbps[mpeg1 ? 1 : 0][layerIndex][bitrateIndex] * 1000UL;
    std::size_t bytes = 0;
    if (layerIndex == 0)
        bytes = (12 * bitrate / rate + padding) * 4;
    else if (layerIndex == 2 && !mpeg1)
        bytes = 72 * bitrate / rate + padding;
    else
        bytes = 144 * bitrate / rate + padding;
    return {bytes, (version << 4) | (layer << 2) | rateIndex};
}

// An ADTS (AAC) frame header at `at`: twelve sync bits and layer 0, which
// MPEG audio has not.
FrameHeader adtsHeader(std::string_view data, std::size_t at)
{
    if (data.size() < at + 7 || byteAt(data, at) != 0xFF || (byteAt(data, at + 1) & 0xF6) != 0xF0)
        return {};
    const unsigned rateIndex = (byteAt(data, at + 2) >> 2) & 0xF;
    const std::size_t bytes = (std::size_t(byteAt(data, at + 3) & 0x3) << 11) |
                              (std::size_t(byteAt(data, at + 4)) << 3) | (byteAt(data, at + 5) >> 5);
    if (rateIndex > 12 || bytes < 7)
        return {};
    const unsigned channels = ((byteAt(data, at + 2) & 0x1) << 2) | (byteAt(data, at + 3) >> 6);
    return {bytes, (rateIndex << 3) | channels};
}

// Two headers of one audio stream a frame apart, the first at `at`.
template <typename Header> bool framesAt(std::string_view data, std::size_t at, Header header)
{
    const FrameHeader first = header(data, at);
    if (first.bytes == 0)
        return false;
    const FrameHeader next = header(data, at + first.bytes);
    return next.bytes != 0 && next.kind == first.kind;
}

// MPEG audio or ADTS (AAC) frames: the first place two frame headers lie a
// frame apart, at the start or further in (radio whose answer begins
// mid-frame). Sync bits alone are no frame: a transport stream's stuffing
// has them too.
Container audioFramesFrom(std::string_view head)
{
    for (std::size_t at = 0; at + 4 <= head.size(); ++at) {
        if (byteAt(head, at) != 0xFF)
            continue;
        if (framesAt(head, at, adtsHeader))
            return Container::Adts;
        if (framesAt(head, at, mpegAudioHeader))
            return Container::MpegAudio;
    }
    return Container::Unknown;
}

// A compressed file: its magic comes before any other check, since its
// header's free bytes (a time, a file name) may be anything, sync bytes too.
Container packingOf(std::string_view head)
{
    if (startsWith(head, 0, std::string_view("\x1F\x8B\x08", 3)))
        return Container::Gzip;
    for (std::string_view magic : {std::string_view("\xFD"
                                                    "7zXZ\x00",
                                                    6),
                                   std::string_view("BZh", 3), std::string_view("\x28\xB5\x2F\xFD", 4),
                                   std::string_view("\x5D\x00\x00", 3)}) // xz, bzip2, zstd, lzma
        if (startsWith(head, 0, magic))
            return Container::Packed;
    return Container::Unknown;
}

// The first bytes of a container the player plays.
Container containerOf(std::string_view head)
{
    // ISO media (MP4, MOV, 3GP, M4A): a box type at byte 4.
    for (const char *box : {"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot", "styp"})
        if (startsWith(head, 4, box))
            return Container::Mp4;
    struct Magic
    {
        std::string_view bytes;
        Container container;
    };
    static constexpr std::array<Magic, 7> kMagics = {{
        {std::string_view("\x1A\x45\xDF\xA3", 4), Container::Matroska},
        {std::string_view("FLV\x01", 4), Container::Flv},
        {std::string_view("\x00\x00\x01\xBA", 4), Container::MpegPs},
        {std::string_view("\x30\x26\xB2\x75\x8E\x66\xCF\x11", 8), Container::Asf},
        {std::string_view("OggS", 4), Container::Ogg},
        {std::string_view("fLaC", 4), Container::Flac},
        {std::string_view("\x00\x00\x01\xB3", 4), Container::MpegVideo},
    }};
    for (const Magic &magic : kMagics)
        if (startsWith(head, 0, magic.bytes))
            return magic.container;
    if (startsWith(head, 0, "RIFF"))
        return startsWith(head, 8, "AVI ")   ? Container::Avi
               : startsWith(head, 8, "WAVE") ? Container::Wav
                                             : Container::OtherRiff;
    return Container::Unknown;
}

// The decision on the bytes after the tags: `complete` when they are all the
// body has.
Container decide(std::string_view head, bool complete, bool segment)
{
    if (head.empty())
        return Container::Unknown;
    if (const Container packing = packingOf(head); packing != Container::Unknown)
        return packing;
    if (syncsAt(head, complete, 0, kTsPacket))
        return Container::MpegTs;
    if (syncsAt(head, complete, 4, kM2tsPacket))
        return Container::M2ts;
    if (const Container container = containerOf(head); container != Container::Unknown)
        return container;
    // Text: a UTF-8 mark and blanks may come first.
    std::size_t at = startsWith(head, 0, "\xEF\xBB\xBF") ? 3 : 0;
    while (at < head.size() && (head[at] == ' ' || head[at] == '\t' || head[at] == '\r' || head[at] == '\n'))
        ++at;
    if (startsWith(head, at, "#EXTM3U"))
        return Container::Hls;
    if (segment && startsWith(head, at, "WEBVTT"))
        return Container::WebVtt;
    // Markup (a DASH manifest, any XML, a web page) is nothing the player
    // plays.
    if (at < head.size() && head[at] == '<')
        return Container::Unknown;
    if (tsPacketsFrom(head))
        return Container::MpegTs;
    return audioFramesFrom(head);
}

// Whether the engine's demuxer of the container reads it behind a tag: the
// module of elementary streams finds its first frame past one, a playlist is
// read by the relay (which takes the tag off), and a compressed file is the
// relay's to unwrap or refuse. The other demuxers read a file from its first
// byte, where they would find the tag.
bool readBehindATag(Container container)
{
    switch (container) {
    case Container::MpegAudio:
    case Container::Adts:
    case Container::Hls:
    case Container::Gzip:
    case Container::Packed:
        return true;
    default:
        return false;
    }
}

// The end of the ID3v2 tag whose header (all of it in `head`) is at
// `start`: 0 when the header is not one.
std::size_t tagEnd(std::string_view head, std::size_t start)
{
    const std::uint8_t version = byteAt(head, start + 3);
    const std::uint8_t flags = byteAt(head, start + 5);
    if (version < 2 || version > 4 || byteAt(head, start + 4) == 0xFF || (flags & 0x0F))
        return 0;
    std::size_t size = 0;
    for (std::size_t i = 6; i < kTagHeader; ++i) {
        if (byteAt(head, start + i) & 0x80)
            return 0;
        size = (size << 7) | byteAt(head, start + i);
    }
    const bool footer = version == 4 && (flags & 0x10);
    return start + kTagHeader + size + (footer ? kTagHeader : 0);
}

} // namespace

std::size_t tagBytes(std::string_view head)
{
    std::size_t start = 0;
    while (start <= kMaxTagBytes && startsWith(head, start, "ID3") && head.size() >= start + kTagHeader) {
        const std::size_t end = tagEnd(head, start);
        if (end == 0)
            break;
        start = end;
    }
    return start;
}

Container sniff(std::string_view head, bool complete, bool segment)
{
    // ID3v2 tags first (before MP3 or AAC radio, or a playlist so wrapped):
    // each header is checked, and the tags' bytes are within their bound.
    std::size_t start = 0;
    while (startsWith(head, start, "ID3")) {
        if (head.size() < start + kTagHeader)
            return complete ? Container::Unknown : Container::Undecided;
        start = tagEnd(head, start);
        if (start == 0 || start > kMaxTagBytes)
            return Container::Unknown;
    }
    // Decided once, on kSniffBytes past the tags.
    if (!complete && head.size() < start + kSniffBytes)
        return Container::Undecided;
    const std::string_view checked =
        head.size() > start ? head.substr(start, kSniffBytes) : std::string_view();
    const Container container = decide(checked, complete && head.size() < start + kSniffBytes, segment);
    if (start == 0 || readBehindATag(container))
        return container;
    // An HLS playlist's packed audio (AAC, MP3, AC-3 behind a timestamp tag)
    // is read by libVLC's adaptive module itself.
    return segment ? Container::MpegAudio : Container::Unknown;
}

} // namespace net::container_sniff
