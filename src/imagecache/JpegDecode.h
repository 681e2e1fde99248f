#pragma once

#include "imagecache/ArtworkDecode.h"
#include "imagecache/DecodeBudget.h"

#include <QByteArray>
#include <QImage>

// JPEG artwork decoded with libjpeg, bounded inside the library.
//
// A JPEG sent in one scan is decoded a row of blocks at a time, whatever its
// size. One sent in several scans (a progressive JPEG, or components sent
// one after another) keeps every coefficient of the whole picture in memory
// until the last scan, however small the picture is asked for, and every scan
// walks those coefficients again: a header that claims a large picture costs
// hundreds of megabytes, thousands of tiny scans cost minutes. So:
// - the picture's size is the one libjpeg read from the frame header, held to
//   the size rule before libjpeg allocates anything for it;
// - libjpeg's memory manager may hold at most kJpegMemoryBytes for the whole
//   picture's coefficients (its max_memory_to_use; with no backing store, a
//   larger request fails);
// - libjpeg's progress hook, called before each row of blocks is read, stops
//   the decode past kMaxJpegScans scans or once the scans read would visit
//   more than kMaxJpegBlockVisits blocks in all, counted as each scan begins,
//   and once the decode's CPU budget is spent (a scan whose every block must
//   be decoded in full, with a restart marker before each, costs far more a
//   block than the visits count);
// - the decode is done at the smallest of libjpeg's scales (n/8) that still
//   gives at least the asked size, then scaled smoothly to that size.
namespace imagecache {

inline constexpr long kJpegMemoryBytes = 96L * 1024 * 1024;
inline constexpr int kMaxJpegScans = 256;
inline constexpr qint64 kMaxJpegBlockVisits = 8LL * 1000 * 1000;

// The picture at the size `sizeFor` gives, or a null image when it is
// refused, does not decode or goes past a bound or its budget.
QImage decodeJpeg(const QByteArray &body, const SizeRule &sizeFor, const DecodeBudget &budget);

} // namespace imagecache
