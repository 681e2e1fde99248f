#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <mutex>
#include <utility>

// The addresses the stream relay wrote for a stream's playlists at their last
// reading, so that a live playlist, which libVLC reads again at every reload
// (every target duration), has only its new segments' addresses resolved and
// signed (HlsPlaylist.h). A window of 3,600 segments moves on by one or two
// a reload; resolving and signing every address again cost the relay some
// 8 microseconds a segment, as much as libVLC's own reading of the playlist
// (bench/hls_bound, bench/hls_playback), and a lookup costs a fraction of it.
//
// Bounded by construction: the tables of the few playlists a stream reads at
// once (its variant and its audio and subtitle renditions), each holding only
// the addresses of that playlist's last reading, and none larger than
// kMaxTableBytes (a playlist past it is read at the full cost every time).
//
// Thread-safe: the playlists of one stream may be read on several of the
// relay's threads at once; each reading takes its playlist's table out and
// puts the new one back.
namespace net::hls {

class AddressMemo
{
public:
    // An address as the playlist spells it, with the part it leads to,
    // mapped to the relay's address written for it.
    using Table = QHash<QByteArray, QByteArray>;

    static constexpr int kPlaylistsKept = 4;
    // 3,600 segments of a content network's signed addresses of a few
    // hundred bytes, with the relay's address for each, stay well under it.
    static constexpr qsizetype kMaxTableBytes = 4 * 1024 * 1024;

    // The table of the playlist read from `base`, taken out (empty when
    // none is kept).
    Table take(const QString &base);
    // Keeps `table` as the one of the playlist read from `base`, the oldest
    // other dropped past kPlaylistsKept; `bytes` is what its keys and
    // values hold, a table past kMaxTableBytes is not kept.
    void keep(const QString &base, Table table, qsizetype bytes);

private:
    std::mutex m_mutex;
    QList<std::pair<QString, Table>> m_tables; // the latest kept last
};

} // namespace net::hls
