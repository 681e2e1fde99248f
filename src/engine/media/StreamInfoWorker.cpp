/*
 * Opens a stream, lets FFmpeg probe it and emits a text report built from the resulting format
 * context. run() does this in a single blocking pass and emits ready() on each way out, after the
 * input is closed when it had been opened. The atomic cancel flag is shared with the interrupt
 * callback, and is checked once more before the report is built.
 */
#include "engine/media/StreamInfoWorker.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/media/FrameDecode.h"
#include "engine/media/MediaInit.h"
#include "engine/media/MediaLogText.h"
#include "engine/media/StreamReport.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace media {

StreamInfoWorker::StreamInfoWorker(const QString &url, QObject *parent)
    : QObject(parent)
    , m_url(url)
{}

void StreamInfoWorker::requestCancel()
{
    m_cancelled.store(true, std::memory_order_seq_cst);
}

void StreamInfoWorker::run()
{
    ensureInitialized();
    AVFormatContext *format = avformat_alloc_context();
    if (!format) {
        Q_EMIT ready(QString(), false);
        return;
    }

    // This local must outlive the open input, which holds a raw pointer to it. Setting the
    // callback before openInput() makes the open interruptible as well.
    InterruptState interrupt;
    interrupt.cancel = &m_cancelled;
    format->interrupt_callback.callback = &interruptCallback;
    format->interrupt_callback.opaque = &interrupt;

    const int openCode = openInput(&format, m_url, OpenOptions::forRemoteStream());
    if (openCode < 0) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("stream info open failed url=%1 err=%2")
                   .arg(logSafeUrl(m_url), util::logValue(logSafeText(ffmpegErrorText(openCode))));
        Q_EMIT ready(QString(), false);
        return;
    }

    const int infoCode = avformat_find_stream_info(format, nullptr);
    // Cancellation is tested before the error code: an interrupted probe also returns an error,
    // and would otherwise be logged as degraded and still reported as a success.
    if (m_cancelled.load(std::memory_order_acquire)) {
        closeInput(&format);
        Q_EMIT ready(QString(), false);
        return;
    }
    if (infoCode < 0) {
        // The report then shows what opening alone revealed.
        qCWarning(lcPlayer).noquote() << QStringLiteral("stream info find_stream_info degraded err=%1")
                                             .arg(util::logValue(logSafeText(ffmpegErrorText(infoCode))));
    }

    // The report is a string of its own, so the input it was read from can be closed before the
    // signal is sent.
    const QString report = buildStreamReport(format, m_url);
    closeInput(&format);
    Q_EMIT ready(report, true);
}

} // namespace media
