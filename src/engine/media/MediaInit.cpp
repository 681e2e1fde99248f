/*
 * Sets FFmpeg up once per process and turns its log lines and error codes into text. The callback
 * installed by ensureInitialized() formats each line into a fixed buffer, masks credentials and
 * passes it to the player's log.
 */
#include "engine/media/MediaInit.h"

#include "core/log/LogCategories.h"
#include "engine/media/MediaLogText.h"

#include <cstdarg>
#include <mutex>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace media {

namespace {

constexpr int kLineBufferSize = 1024;

// FFmpeg calls this on any thread, its decoder threads included; it only
// writes through the thread-safe logging categories.
void logCallback(void *avClass, int level, const char *format, va_list args)
{
    // FFmpeg leaves this filtering to a custom callback. Lower numbers are more severe, so at
    // AV_LOG_WARNING (24) an info line (32) is dropped.
    if (level > av_log_get_level())
        return;

    char buffer[kLineBufferSize] = {};
    int printPrefix = 1;
    av_log_format_line2(avClass, level, format, args, buffer, kLineBufferSize, &printPrefix);
    const QString text = logSafeText(QString::fromUtf8(buffer, qstrnlen(buffer, kLineBufferSize)).trimmed());
    if (text.isEmpty())
        return;

    if (level <= AV_LOG_WARNING)
        qCWarning(lcPlayer).noquote() << QStringLiteral("ffmpeg %1").arg(text);
    else
        qCDebug(lcPlayer).noquote() << QStringLiteral("ffmpeg %1").arg(text);
}

} // namespace

void ensureInitialized()
{
    static std::once_flag once;
    // Callers arriving during the set-up wait in call_once until it has finished.
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(&logCallback);
        avformat_network_init();
    });
}

QString ffmpegErrorText(int errorCode)
{
    char buffer[256] = {};
    av_strerror(errorCode, buffer, sizeof buffer);
    return QString::fromUtf8(buffer, qstrnlen(buffer, sizeof buffer));
}

} // namespace media
