#include "core/net/RelayContent.h"

#include <array>
#include <string_view>

namespace net::relay_content {

namespace {

constexpr char kTsSync = 0x47;
constexpr int kTsPacket = 188;
// Blu-ray transport streams: a 4-byte time code before every packet.
constexpr int kM2tsPacket = 192;

bool startsWith(const QByteArray &data, qsizetype at, std::string_view magic)
{
    return data.size() >= at + qsizetype(magic.size()) &&
           std::string_view(data.constData() + at, magic.size()) == magic;
}

// Packet-aligned sync bytes at the start and one packet on (when there).
bool syncsAt(const QByteArray &head, bool complete, int first, int packet)
{
    if (head.size() <= first || head.at(first) != kTsSync)
        return false;
    if (head.size() > first + packet)
        return head.at(first + packet) == kTsSync;
    return complete;
}

// The first bytes of a container the player plays.
bool isContainer(const QByteArray &head)
{
    // ISO media (MP4, MOV, 3GP, M4A): a box type at byte 4.
    for (const char *box : {"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot", "styp"})
        if (startsWith(head, 4, box))
            return true;
    static constexpr std::array<std::string_view, 9> kMagics = {
        std::string_view("\x1A\x45\xDF\xA3", 4),                 // Matroska, WebM
        std::string_view("RIFF", 4),                             // AVI, WAV
        std::string_view("FLV\x01", 4),                          // Flash video
        std::string_view("\x00\x00\x01\xBA", 4),                 // MPEG program stream
        std::string_view("\x30\x26\xB2\x75\x8E\x66\xCF\x11", 8), // ASF, WMV
        std::string_view("OggS", 4),
        std::string_view("fLaC", 4),
        std::string_view("ID3", 3),              // MP3 (or AAC) with a tag first
        std::string_view("\x00\x00\x01\xB3", 4), // MPEG video elementary stream
    };
    for (std::string_view magic : kMagics)
        if (startsWith(head, 0, magic))
            return true;
    // An MPEG audio frame or an ADTS (AAC) frame: eleven (twelve) sync bits.
    if (head.size() >= 2 && uchar(head.at(0)) == 0xFF && (uchar(head.at(1)) & 0xE0) == 0xE0)
        return true;
    return false;
}

} // namespace

Kind classify(const QByteArray &head, bool complete, bool segment)
{
    if (head.isEmpty())
        return complete ? Kind::Container : Kind::Undecided;
    if (syncsAt(head, complete, 0, kTsPacket))
        return Kind::MpegTs;
    if (syncsAt(head, complete, 4, kM2tsPacket))
        return Kind::Container;
    if (isContainer(head))
        return Kind::Container;
    // Text: a UTF-8 mark and blanks may come first.
    qsizetype at = startsWith(head, 0, "\xEF\xBB\xBF") ? 3 : 0;
    while (at < head.size() &&
           (head.at(at) == ' ' || head.at(at) == '\t' || head.at(at) == '\r' || head.at(at) == '\n'))
        ++at;
    if (startsWith(head, at, "#EXTM3U"))
        return Kind::Hls;
    if (segment && startsWith(head, at, "WEBVTT"))
        return Kind::Container;
    // Markup (a DASH manifest, any XML, a web page) is refused at once;
    // anything else waits for enough bytes for the shapes above to show.
    if (at < head.size() && head.at(at) == '<')
        return Kind::Refused;
    if (!complete && head.size() < kSniffBytes)
        return Kind::Undecided;
    return Kind::Refused;
}

bool checksFirstBytes(std::optional<hls::Part> part)
{
    return part != hls::Part::EncryptedSegment;
}

} // namespace net::relay_content
