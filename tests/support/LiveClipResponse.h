#pragma once

#include "support/HttpServer.h"

#include <QString>

namespace testsupport {

// An MPEG-TS clip as a live source sends it: in real time (each packet when
// its timestamp is due), with no length.
HttpResponse liveClipResponse(const QString &tsClip);
// The same paced by the clip's clock references: a constant-rate clip's
// padding flows between its pictures as a sender at that rate sends it.
HttpResponse liveClipResponseOnItsClock(const QString &tsClip);

} // namespace testsupport
