#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

// An HLS playlist (master or media) as the stream relay reads it before the
// engine does: whole, within bounds no real playlist reaches, and with every
// address in it (variants, segments, keys, maps, renditions) rewritten to go
// through the relay too. libVLC's adaptive module would otherwise read a
// playlist of any size (millions of segments cost it gigabytes and a minute
// of CPU before anything plays) and open the addresses in it itself, from
// the provider or from a local path.
namespace net::hls {

// A live playlist holds a window of tens of segments; a movie of three hours
// in two-second segments some 5,400; a day's recording in one-second segments
// 86,400 at the very most. No real playlist comes near 131,072 addresses, nor,
// with addresses of about a hundred bytes each, 16 MB.
inline constexpr qint64 kMaxPlaylistBytes = 16 * 1024 * 1024;
inline constexpr int kMaxEntries = 131072;

// What an address of a playlist leads to, and so what its body must be.
enum class Part : char {
    Playlist = 'p', // a variant, a rendition, an I-frame playlist: HLS again
    Segment = 's',  // a segment, a part, an initialisation map
    Data = 'k',     // a key or session data: a few raw bytes
};

struct Result
{
    QByteArray text; // the playlist with every address rewritten
    // Empty when it may be passed on; otherwise "playlist" (past the bounds)
    // or "content" (an address that is not http or https).
    QString refusal;
};

// Rewrites `playlist`, read from `base`: every address, resolved against
// `base`, is replaced by what `relayed` makes of it.
Result rewrite(const QByteArray &playlist, const QUrl &base,
               const std::function<QByteArray(Part, const QUrl &)> &relayed);

} // namespace net::hls
