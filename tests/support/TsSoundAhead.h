#pragma once

#include <QString>

namespace testsupport {

// An MPEG-TS clip as a muxer that sends the sound ahead of the pictures
// writes it: every packet of the program's other streams (its sound) moved
// before the video packets of the `leadMs` before its own time, so that at
// any point of the stream the sound's timestamps run `leadMs` past the last
// video timestamp. The video's packets, the tables and the clock references
// keep their order. Written once beside `tsClip`; empty on failure.
QString tsWithSoundAhead(const QString &tsClip, int leadMs);

} // namespace testsupport
