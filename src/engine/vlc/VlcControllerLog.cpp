// libVLC's own log lines: filtered by the engine log level, masked like every
// other line that may quote a stream URL, folded when they repeat, and kept
// free of the errors that follow a video format the widget refused on purpose.
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"
#include "engine/access_module/RelayAccessModule.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/demux_module/NamedDemuxModule.h"
#include "engine/vlc/EngineLogFolder.h"
#include "engine/vlc/VlcController.h"

#include <QUrl>

#include <cstdio>
#include <cstring>

namespace player {

namespace {

// The folder's "… repeated N times" lines, written outside its lock.
void logSummaries(const QStringList &summaries)
{
    for (const QString &s : summaries)
        qCWarning(lcPlayer).noquote() << s;
}

// What libVLC writes, as errors, after a video format was refused: the video
// output module, then the core twice.
bool followsRefusedFormat(const QString &message)
{
    return message == QLatin1String("video format setup failure (no pictures)") ||
           message == QLatin1String("video output creation failed") ||
           message == QLatin1String("failed to create video output");
}

void writeLine(int level, const QString &line)
{
    if (level < LIBVLC_WARNING)
        qCInfo(lcPlayer).noquote() << line;
    else
        qCWarning(lcPlayer).noquote() << line;
}

} // namespace

void VlcController::onVlcLog(void *data, int level, const libvlc_log_t *ctx, const char *fmt, va_list args)
{
    auto *self = static_cast<VlcController *>(data);
    if (!self)
        return;
    // The player's demux module refuses a stream only with an error line:
    // heard whatever the log level, for the sentence the person reads.
    if (level >= LIBVLC_ERROR && ctx && self->m_api->libvlc_log_get_context) {
        const char *module = nullptr;
        const char *file = nullptr;
        unsigned line = 0;
        self->m_api->libvlc_log_get_context(ctx, &module, &file, &line);
        if (module && std::strcmp(module, demux_module::logName()) == 0)
            (demux_module::saysUnreadable(fmt) ? self->m_demuxUnreadableStream : self->m_demuxRefusedStream)
                .store(self->m_mediaGeneration.load(std::memory_order_acquire), std::memory_order_release);
        if (module && std::strcmp(module, access_module::logName()) == 0)
            self->m_accessRefusedStream.store(self->m_mediaGeneration.load(std::memory_order_acquire),
                                              std::memory_order_release);
    }
    if (level < VlcEngineConfig::logThreshold())
        return;
    // Nothing is formatted when the category would drop the line anyway.
    const QLoggingCategory &category = lcPlayer();
    if (level < LIBVLC_WARNING ? !category.isInfoEnabled() : !category.isWarningEnabled())
        return;

    const char *module = nullptr;
    if (ctx && self->m_api->libvlc_log_get_context) {
        const char *file = nullptr;
        unsigned line = 0;
        self->m_api->libvlc_log_get_context(ctx, &module, &file, &line);
    }
    char buffer[1024];
    buffer[0] = '\0';
    if (fmt)
        std::vsnprintf(buffer, sizeof buffer, fmt, args);
    self->logEngineLine(level, module, QString::fromUtf8(buffer).trimmed());
}

void VlcController::noteRefusedVideoFormat()
{
    m_refusedOutputLines.fetch_add(3, std::memory_order_acq_rel);
}

void VlcController::logEngineLine(int level, const char *module, const QString &rawMessage)
{
    if (level >= LIBVLC_ERROR && followsRefusedFormat(rawMessage)) {
        int pending = m_refusedOutputLines.load(std::memory_order_acquire);
        while (pending > 0 &&
               !m_refusedOutputLines.compare_exchange_weak(pending, pending - 1, std::memory_order_acq_rel)) {
        }
        if (pending > 0)
            return;
    }

    QString message = rawMessage;
    QStringList summaries;
    bool write = false;
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        // libVLC quotes the URL it was given ("VLC is unable to open the MRL
        // 'http://host/live/user/pass/9.ts'"): every printed form of the
        // stream's URL is replaced by its masked form, and credentials of
        // any other shape are masked as in our own lines.
        for (const auto &[local, provider] : m_log->aliases)
            message.replace(local, provider);
        bool masked = false;
        for (const QString &url : m_log->urls) {
            if (url.isEmpty())
                continue;
            message = fmt::maskRequestUrl(message, QUrl(url));
            masked = true;
        }
        if (!masked)
            message = fmt::sanitizeCredentials(message);
        const QString line = QStringLiteral("vlc lvl=%1 module=%2 msg=%3")
                                 .arg(QString::number(level), QString::fromUtf8(module ? module : "?"),
                                      util::logValue(message));
        write = m_log->folder.admit(line, &summaries);
        if (write)
            message = line;
    }
    logSummaries(summaries);
    if (write)
        writeLine(level, message);
}

void VlcController::setLogUrl(const QString &url)
{
    // Refusals are counted per stream: lines that a log level filtered out
    // must not keep real failures of the next stream out of the log.
    m_refusedOutputLines.store(0, std::memory_order_release);
    QStringList summaries;
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        summaries = m_log->folder.flush();
        rememberLogUrl(url);
    }
    logSummaries(summaries);
}

void VlcController::addLogUrl(const QString &url)
{
    std::lock_guard<std::mutex> lock(m_log->mutex);
    rememberLogUrl(url);
}

void VlcController::addLogAlias(const QString &local, const QString &provider)
{
    std::lock_guard<std::mutex> lock(m_log->mutex);
    m_log->aliases.prepend({local, provider});
    while (m_log->aliases.size() > EngineLogState::kMaxUrls)
        m_log->aliases.removeLast();
}

void VlcController::rememberLogUrl(const QString &url)
{
    if (url.isEmpty() || (!m_log->urls.isEmpty() && m_log->urls.constFirst() == url))
        return;
    m_log->urls.removeAll(url);
    m_log->urls.prepend(url);
    while (m_log->urls.size() > EngineLogState::kMaxUrls)
        m_log->urls.removeLast();
}

void VlcController::tickEngineLog()
{
    QStringList summaries;
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        summaries = m_log->folder.takeCounts();
    }
    logSummaries(summaries);
}

void VlcController::flushEngineLog()
{
    QStringList summaries;
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        summaries = m_log->folder.flush();
    }
    logSummaries(summaries);
}

} // namespace player
