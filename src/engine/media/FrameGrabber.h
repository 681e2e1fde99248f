#pragma once

#include "engine/media/GrabbedFrame.h"
#include "engine/media/OpenOptions.h"

#include <QList>
#include <QString>

namespace media {

// Opens the media once and decodes one picture per requested position
// (milliseconds; 0 or less decodes from where the stream stands), each
// converted to RGBA and scaled down to maxWidth with proportional height when
// 0 < maxWidth < frame width. Returns exactly one entry per position, in the
// order given; an empty list returns an empty list without opening anything.
// Blocks the calling thread. options.probeBudgetMs does not apply here; set
// options.cancel to be able to abort a stalled read.
//
// The default options are the restricted network form; local media needs
// OpenOptions::unrestricted().
QList<GrabbedFrame> grabFrames(const QString &url, const QList<qint64> &positionsMs, int maxWidth,
                               const OpenOptions &options = {});

// grabFrames for one position; "no result" if the list came back empty.
GrabbedFrame grabFrame(const QString &url, qint64 positionMs, int maxWidth, const OpenOptions &options = {});

} // namespace media
