#pragma once

#include "engine/vlc/VlcController.h"

#include <cstdarg>
#include <memory>

namespace player {

// Reaches the controller's function table and libVLC callbacks from tests:
// a test may install a prepared table (a fake one, or the real one with a
// recording entry in place of a libVLC function) and deliver events and log
// lines as libVLC would.
struct VlcControllerAccess
{
    static VlcApi *api(VlcController &c) { return c.m_api.get(); }
    static void install(VlcController &c, std::unique_ptr<VlcApi> api) { c.m_api = std::move(api); }
    static libvlc_media_t *currentMedia(const VlcController &c) { return c.m_currentMedia.get(); }
    static libvlc_instance_t *instance(const VlcController &c) { return c.m_instance; }

    static void sendEvent(VlcController &c, const libvlc_event_t &event)
    {
        VlcController::onEvent(&event, &c);
    }

    static void log(VlcController *c, int level, const libvlc_log_t *ctx, const char *fmt, ...)
    {
        va_list args;
        va_start(args, fmt);
        VlcController::onVlcLog(c, level, ctx, fmt, args);
        va_end(args);
    }
};

} // namespace player
