/*
 * Builds answers that send a clip's file as a live stream: no length is given, so the close ends
 * the body, and the two differ only in the timeline that paces it.
 */
#include "support/LiveClipResponse.h"

#include "support/TestMedia.h"

namespace testsupport {

HttpResponse liveClipResponse(const QString &tsClip)
{
    HttpResponse response;
    response.bodyFile = tsClip;
    response.omitContentLength = true;
    response.pace = TestMedia::tsTimeline(tsClip);
    response.header("Content-Type", "video/mp2t");
    return response;
}

HttpResponse liveClipResponseOnItsClock(const QString &tsClip)
{
    HttpResponse response = liveClipResponse(tsClip);
    response.pace = TestMedia::tsClockTimeline(tsClip);
    return response;
}

} // namespace testsupport
