#pragma once

#include "engine/media/OpenOptions.h"
#include "engine/media/ProbeResult.h"

#include <QString>

namespace media {

// Opens the URL with FFmpeg, reads its stream information and closes it again.
// Blocks the calling thread; opening and reading the stream information are
// abandoned once options.probeBudgetMs (15 s by default) have passed. Failures
// are logged as warnings in the "player" category and returned with ok false.
//
// The default options are the restricted network form; local media needs
// OpenOptions::unrestricted().
ProbeResult probe(const QString &url, const OpenOptions &options = {});

} // namespace media
