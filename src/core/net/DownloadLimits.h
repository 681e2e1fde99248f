#pragma once

#include <QtGlobal>

namespace net {

// How far one download may go before it is stopped. Outside servers decide
// how much they send and how slowly: without bounds an endless body fills
// memory or disk, a small gzip body inflates without end, and a server that
// sends a byte now and then keeps a download open for ever. Every stop is a
// failure of that download; what was stored before stays.
struct DownloadLimits
{
    qint64 maxWireBytes = 0;     // bytes as received
    qint64 maxInflatedBytes = 0; // bytes after our own inflation
    qint64 deadlineMs = 0;       // the whole transfer, from the request on
    // At least minBytesPerWindow must arrive in every rateWindowMs, counted
    // from the answer's headers on (a trickle passes the transfer time-out,
    // which only needs one byte now and then).
    int rateWindowMs = 0;
    qint64 minBytesPerWindow = 0;
    // A deadline that grows with the size seen: after averageGraceMs from the
    // answer's headers on, the bytes received must average at least
    // minAverageBytesPerSecond (checked at each rate window). A server that
    // drips just above the rate floor is stopped long before deadlineMs.
    int averageGraceMs = 0;
    qint64 minAverageBytesPerSecond = 0;
    // One run of guide text without markup (the guide kind only).
    qint64 maxTextTokenBytes = 0;
    // The entries one answer may hold (a provider's list, a playlist's
    // entries): what the reader builds costs memory per entry, and a body of
    // cheap short entries would otherwise cost many times its own size.
    qint64 maxEntries = 0;
};

enum class DownloadKind {
    ProviderAnswer, // one list answer of the provider's API (a catalogue list, the guide)
    ProviderInfo,   // the details of one movie or series
    ProviderShort,  // the account check and the short answers of one channel's guide
    AccountAnswer,  // one answer of the account service
    Playlist,       // an M3U playlist
    Guide,          // an XMLTV guide
    Update,         // an update installer (capped at its announced size as well)
    Artwork,        // a poster, thumbnail, backdrop or channel icon (the image
                    // cache caps each image kind lower still)
};

// The limits in force for a kind: generous for real catalogues and guides.
DownloadLimits downloadLimits(DownloadKind kind);
// Replaces the limits of a kind for this process (tests use small ones);
// resetDownloadLimits puts the built-in ones back.
void setDownloadLimits(DownloadKind kind, const DownloadLimits &limits);
void resetDownloadLimits();

} // namespace net
