#pragma once

#include <QByteArrayView>

#include <span>
#include <string_view>

// The HLS tags the engine plays by (RFC 8216's basic, media and master tags
// that libVLC's adaptive module reads), with the attributes of each that are
// kept, as the stream relay writes a playlist anew (HlsPlaylist.h). Any other
// tag or attribute is left out.
namespace net::hls {

// Where a tag belongs, and so when it is written.
enum class Place {
    Header,      // either playlist, once, before the first segment or variant
    MediaHeader, // a media playlist, once, before its first segment
    Segment,     // a media playlist: applies from the next segment on
    End,         // a media playlist, written last
    Rendition,   // a master playlist: an EXT-X-MEDIA
    Variant,     // a master playlist: written with the address on the next line
};

// How a tag's value is read and written again.
enum class Form {
    Bare,       // no value
    Integer,    // a decimal integer
    Duration,   // EXTINF's "<seconds>,<title>", written without the title
    ByteRange,  // "<length>[@<offset>]"
    Enumerated, // an upper-case word (EVENT, VOD)
    DateTime,   // an ISO 8601 date and time
    Attributes, // an attribute list, of which only the rule's names are kept
};

using Names = std::span<const std::string_view>;

struct TagRule
{
    std::string_view name; // between '#' and ':'
    Place place;
    Form form;
    Names attributes = {};
};

// The rule of the tag named `name` (between '#' and ':'); null for a tag the
// engine is not given.
const TagRule *ruleFor(QByteArrayView name);

} // namespace net::hls
