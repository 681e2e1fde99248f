/*
 * Holds the table of tags that may be written anew, and finds a tag's row by its name. A row says
 * where the tag belongs, what form its value must have and, for an attribute list, which
 * attributes are kept. The writer in HlsPlaylist.cpp skips a tag without a row, and walks a row's
 * attribute names in the order given here, so that order, not the playlist's, is the one written.
 */
#include "engine/relay/HlsTags.h"

namespace net::hls {

namespace {

constexpr std::string_view kStart[] = {"TIME-OFFSET", "PRECISE"};
// URI is written first wherever it stands here: `METHOD=AES-128,URI="k",IV=0x1` becomes the
// relay's URI, then METHOD, then IV.
constexpr std::string_view kKey[] = {"METHOD", "URI", "IV", "KEYFORMAT", "KEYFORMATVERSIONS"};
constexpr std::string_view kMap[] = {"URI", "BYTERANGE"};
constexpr std::string_view kMedia[] = {"TYPE",           "URI",         "GROUP-ID",        "LANGUAGE",
                                       "ASSOC-LANGUAGE", "NAME",        "DEFAULT",         "AUTOSELECT",
                                       "FORCED",         "INSTREAM-ID", "CHARACTERISTICS", "CHANNELS"};
// No URI is listed: a variant's address is the playlist's next address line, which the writer puts
// after this tag.
constexpr std::string_view kStreamInf[] = {"BANDWIDTH",  "AVERAGE-BANDWIDTH", "CODECS",    "RESOLUTION",
                                           "FRAME-RATE", "HDCP-LEVEL",        "AUDIO",     "VIDEO",
                                           "SUBTITLES",  "CLOSED-CAPTIONS",   "PROGRAM-ID"};

// The tags the engine plays by. Everything else (EXT-X-SESSION-KEY,
// EXT-X-SESSION-DATA, EXT-X-I-FRAME-STREAM-INF, EXT-X-DATERANGE, the
// low-latency EXT-X-PART, EXT-X-PRELOAD-HINT and EXT-X-RENDITION-REPORT, a
// provider's own) is left out: libVLC plays without them.
constexpr TagRule kTags[] = {
    {"EXT-X-VERSION", Place::Header, Form::Integer},
    {"EXT-X-INDEPENDENT-SEGMENTS", Place::Header, Form::Bare},
    {"EXT-X-START", Place::Header, Form::Attributes, kStart},
    {"EXT-X-TARGETDURATION", Place::MediaHeader, Form::Integer},
    {"EXT-X-MEDIA-SEQUENCE", Place::MediaHeader, Form::Integer},
    {"EXT-X-DISCONTINUITY-SEQUENCE", Place::MediaHeader, Form::Integer},
    {"EXT-X-PLAYLIST-TYPE", Place::MediaHeader, Form::Enumerated},
    {"EXT-X-I-FRAMES-ONLY", Place::MediaHeader, Form::Bare},
    {"EXTINF", Place::Segment, Form::Duration},
    {"EXT-X-BYTERANGE", Place::Segment, Form::ByteRange},
    {"EXT-X-DISCONTINUITY", Place::Segment, Form::Bare},
    {"EXT-X-PROGRAM-DATE-TIME", Place::Segment, Form::DateTime},
    {"EXT-X-KEY", Place::Segment, Form::Attributes, kKey},
    {"EXT-X-MAP", Place::Segment, Form::Attributes, kMap},
    {"EXT-X-ENDLIST", Place::End, Form::Bare},
    {"EXT-X-MEDIA", Place::Rendition, Form::Attributes, kMedia},
    {"EXT-X-STREAM-INF", Place::Variant, Form::Attributes, kStreamInf},
};

} // namespace

// The name is compared whole and by case, without its '#'. The row returned is static, so the
// pointer stays valid.
const TagRule *ruleFor(QByteArrayView name)
{
    for (const TagRule &rule : kTags)
        if (QByteArrayView(rule.name.data(), qsizetype(rule.name.size())) == name)
            return &rule;
    return nullptr;
}

} // namespace net::hls
