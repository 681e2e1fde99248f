#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// An HLS playlist (master or media) as the stream relay reads it before the
// engine does: whole, within the bounds of what providers send, and written
// anew from what was read. The engine is given only the tags it plays by
// (RFC 8216's basic, media and master tags that libVLC's adaptive module
// reads), each with only the attributes it knows, in one spelling, and every
// address in them (variants, renditions, segments, keys, maps) one of the
// relay's. A tag or attribute the player does not know, a comment, a segment's
// title is left out: whatever its spelling (an address quoted or not, blanks
// around an "="), no address of the provider reaches the engine, which would
// otherwise fetch it itself, unbounded, with its own headers.
namespace net::hls {

class AddressMemo;

// What providers send, and what it costs the engine. A playlist that goes on
// (no EXT-X-ENDLIST: a live channel, an event while it runs) is read again by
// libVLC at every reload, every target duration, so its cost comes back as
// long as it plays. A live channel's window holds a few to a few dozen
// segments; the long ones are a window a person can rewind in (two hours of
// the two-second segments such channels use, 3,600) or an event kept whole
// while it runs (a match with its build-up, a concert: four hours in the
// six-second segments most providers use, 2,400). Each segment of the window
// costs libVLC some 8 microseconds a reload to parse again; the relay writes
// it anew at each reload too, but resolves and signs only the addresses new
// since the last reading (HlsAddressMemo.h), which cost as much again when
// every one was signed anew. At this bound a live playlist of small pictures
// costs 1.3 to 1.4 times the CPU of a window of 20 through the real player
// (bench/hls_playback, two runs on a shared machine: 1.29 and 1.36 at 3,600,
// 1.28 and 1.20 at 2,400, against 1.52 and 1.35 when every address was
// signed at every reload), within the 1.5 times a window of the bound may
// cost; at 131,071 it cost 17 times.
inline constexpr int kMaxLiveSegments = 3600;
// A playlist that ends is read once: a film or a recording of up to eight
// hours in two-second segments, 14,400; 16,384 leaves room above that.
inline constexpr int kMaxSegments = 16384;
// A master playlist is read once, but libVLC keeps every variant and
// rendition it names and weighs them while it plays: a master of 131,071
// variants cost 8.6 times the CPU of one of one variant. A provider's names a
// handful of variants (qualities), up to a few dozen with several codecs or
// frame rates, and renditions (audio languages, subtitles) in the tens: 256
// of both together is well above any provider's, and costs about 1.05 times
// one variant.
inline constexpr int kMaxVariants = 256;
// 16,384 segments, each with its few tags and a signed address of a content
// network of a few hundred bytes, stay under 8 MB.
inline constexpr qint64 kMaxPlaylistBytes = 8 * 1024 * 1024;
// A line the engine is given (a tag or an address): the relay's own request
// line is bounded at 8 KB, so no longer address could be fetched through it.
inline constexpr int kMaxLineBytes = 8 * 1024;

// What an address of a playlist leads to, and so what its body must be.
enum class Part : char {
    Playlist = 'p',         // a variant or a rendition: HLS again
    Segment = 's',          // a segment or an initialisation map
    EncryptedSegment = 'e', // one the playlist declares encrypted (EXT-X-KEY)
    Data = 'k',             // a key: a few raw bytes
};

// The part a one-letter code names, as written by Part's values.
std::optional<Part> partFromCode(char code);

struct Result
{
    QByteArray text; // the playlist written anew
    // Empty when it may be passed on; otherwise "playlist" (past the bounds)
    // or "content" (an address that is not http or https).
    QString refusal;
};

// Writes `playlist`, read from `base`, anew: every address, resolved against
// `base`, is replaced by what `relayed` makes of it. With a `memo` of the
// stream's playlists, an address written at the playlist's last reading is
// taken from it instead (HlsAddressMemo.h).
Result rewrite(const QByteArray &playlist, const QUrl &base,
               const std::function<QByteArray(Part, const QUrl &)> &relayed, AddressMemo *memo = nullptr);

} // namespace net::hls
