#include "engine/relay/ContainerSniff.h"

#include <array>
#include <cstddef>

namespace net::container_sniff {

namespace {

constexpr char kTsSync = 0x47;
constexpr std::size_t kTsPacket = 188;
// Blu-ray transport streams: a 4-byte time code before every packet.
constexpr std::size_t kM2tsPacket = 192;

bool startsWith(std::string_view data, std::size_t at, std::string_view magic)
{
    return data.size() >= at + magic.size() && data.substr(at, magic.size()) == magic;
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
    static constexpr std::array<Magic, 8> kMagics = {{
        {std::string_view("\x1A\x45\xDF\xA3", 4), Container::Matroska},
        {std::string_view("FLV\x01", 4), Container::Flv},
        {std::string_view("\x00\x00\x01\xBA", 4), Container::MpegPs},
        {std::string_view("\x30\x26\xB2\x75\x8E\x66\xCF\x11", 8), Container::Asf},
        {std::string_view("OggS", 4), Container::Ogg},
        {std::string_view("fLaC", 4), Container::Flac},
        {std::string_view("ID3", 3), Container::MpegAudio}, // MP3 (or AAC) with a tag first
        {std::string_view("\x00\x00\x01\xB3", 4), Container::MpegVideo},
    }};
    for (const Magic &magic : kMagics)
        if (startsWith(head, 0, magic.bytes))
            return magic.container;
    if (startsWith(head, 0, "RIFF"))
        return startsWith(head, 8, "AVI ")   ? Container::Avi
               : startsWith(head, 8, "WAVE") ? Container::Wav
                                             : Container::OtherRiff;
    // An MPEG audio frame or an ADTS (AAC) frame: eleven (twelve) sync bits;
    // an ADTS frame names layer 0, which MPEG audio has not.
    if (head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF &&
        (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0)
        return (static_cast<unsigned char>(head[1]) & 0xF6) == 0xF0 ? Container::Adts : Container::MpegAudio;
    return Container::Unknown;
}

} // namespace

Container sniff(std::string_view head, bool complete, bool segment)
{
    if (head.empty())
        return complete ? Container::Unknown : Container::Undecided;
    if (syncsAt(head, complete, 0, kTsPacket))
        return Container::MpegTs;
    if (syncsAt(head, complete, 4, kM2tsPacket))
        return Container::M2ts;
    // A RIFF file names its form at byte 8.
    if (startsWith(head, 0, "RIFF") && head.size() < 12 && !complete)
        return Container::Undecided;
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
    // plays, at once; anything else waits for enough bytes for the shapes
    // above to show.
    if (at < head.size() && head[at] == '<')
        return Container::Unknown;
    if (!complete && head.size() < std::size_t(kSniffBytes))
        return Container::Undecided;
    return Container::Unknown;
}

} // namespace net::container_sniff
