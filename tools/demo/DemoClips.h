#pragma once

#include <QString>

namespace demo {

// The demo's media, made with the ffmpeg tool on first use and kept in the
// test-media cache of the build folder: colour bars with a running clock and
// a tone, the item's label on a band of its own colour. Small (480x270) so a
// clip is made in well under a second.
namespace clips {

// A 12 s MPEG-TS loop of one live channel, sent again and again for live.
QString live(int streamId, const QString &label);
// A 30 s seekable MP4 (index up front) of a movie or an episode.
QString onDemand(int streamId, const QString &label);

} // namespace clips

} // namespace demo
