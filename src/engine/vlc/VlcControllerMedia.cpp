// Opening media on the swap thread, playback controls, and libVLC's player
// events turned into the controller's signals.
#include "engine/vlc/VlcController.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/RedirectCheck.h"
#include "core/util/LogValue.h"
#include "engine/vlc/GuiThreadPost.h"
#include "engine/vlc/VlcTrackQuery.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace player {
namespace {

// The player events the controller listens to, attached and detached in this order.
constexpr libvlc_event_e kPlayerEvents[] = {
    libvlc_MediaPlayerOpening,          libvlc_MediaPlayerBuffering,   libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,           libvlc_MediaPlayerStopped,     libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerTimeChanged, libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerSeekableChanged,  libvlc_MediaPlayerAudioVolume, libvlc_MediaPlayerMuted,
    libvlc_MediaPlayerUnmuted,          libvlc_MediaPlayerESAdded,     libvlc_MediaPlayerESDeleted,
    libvlc_MediaPlayerESSelected,
};
// How long the redirect check may wait for one answer and for the whole
// chain. A newer request or the tear-down ends it sooner.
constexpr net::redirects::Deadlines kRedirectCheckDeadlines{3000, 5000};

// The request headers libVLC will send for these media options, so that the
// redirect check is answered as libVLC would be.
QList<QPair<QByteArray, QByteArray>> requestHeaders(const QStringList &options)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const QString &option : options) {
        const qsizetype eq = option.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = option.left(eq).trimmed().remove(QLatin1Char(':')).toLower();
        const QByteArray value = option.mid(eq + 1).toUtf8();
        if (key == QLatin1String("http-user-agent"))
            headers.append({"User-Agent", value});
        else if (key == QLatin1String("http-referrer") || key == QLatin1String("http-referer"))
            headers.append({"Referer", value});
    }
    return headers;
}

} // namespace

bool VlcController::isCurrent(quint64 request) const
{
    return m_generation.load(std::memory_order_acquire) == request;
}

void VlcController::startSequence()
{
    m_api->libvlc_media_player_play(m_mediaPlayer);
    applyAudioState();
}

void VlcController::applyAudioState()
{
    if (m_api->libvlc_audio_set_volume)
        m_api->libvlc_audio_set_volume(m_mediaPlayer, std::clamp(m_volume, 0, 150));
    if (m_api->libvlc_audio_set_mute)
        m_api->libvlc_audio_set_mute(m_mediaPlayer, m_muted ? 1 : 0);
    applyEqualizer();
}

void VlcController::openUrl(const QString &url, const QStringList &mediaOptions)
{
    if (isTearingDown())
        return;
    m_currentUrl = url;
    m_currentOptions = mediaOptions;
    setLogUrl(url);
    const quint64 request = m_generation.fetch_add(1, std::memory_order_acq_rel) + 1;
    // The redirect check of the request before is of no use any more: its
    // request is aborted now, so the swap thread is free for this one.
    cancelRedirectCheck();
    auto check = std::make_shared<net::redirects::Cancel>();
    m_redirectCheck = check;
    ensureSwapThread();
    QMetaObject::invokeMethod(
        m_swapWorker,
        [this, url, mediaOptions, request, check] { swapMediaWorker(url, mediaOptions, request, check); },
        Qt::QueuedConnection);
}

void VlcController::cancelRedirectCheck()
{
    if (m_redirectCheck)
        m_redirectCheck->cancel();
    m_redirectCheck.reset();
}

void VlcController::onSwapThread(std::function<void()> work)
{
    ensureSwapThread();
    QMetaObject::invokeMethod(m_swapWorker, std::move(work), Qt::QueuedConnection);
}

void VlcController::ensureSwapThread()
{
    if (m_swapThread)
        return;
    m_swapThread = new QThread;
    m_swapThread->setObjectName(QStringLiteral("vlc-media-swap"));
    m_swapWorker = new QObject;
    m_swapWorker->moveToThread(m_swapThread);
    m_swapThread->start(QThread::InheritPriority);
}

void VlcController::swapMediaWorker(const QString &url, const QStringList &options, quint64 request,
                                    const std::shared_ptr<net::redirects::Cancel> &check)
{
    if (isTearingDown() || !isCurrent(request))
        return;
    if (!m_api || !m_instance || !m_mediaPlayer)
        return;
    // libVLC follows a server's redirect to any scheme it knows, a local file
    // included: the redirects of a web address are followed first, every hop
    // must stay on the network, and libVLC gets the address they end at.
    const net::redirects::Resolution resolved =
        net::redirects::resolve(QUrl(url), requestHeaders(options), kRedirectCheckDeadlines, check);
    if (resolved.cancelled || isTearingDown() || !isCurrent(request))
        return;
    if (resolved.refused) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("stream redirect refused reason=%1 scheme=%2 url=%3")
                   .arg(resolved.reason,
                        util::logValue(resolved.url.scheme().left(32), util::LogQuotes::WhenNeeded),
                        logger::safeUrl(QUrl(url)));
        gui_thread::post(this, [](VlcController *c) {
            emit c->errorMessage(
                tr("The stream's server sent the player to an address that is not a network stream."));
        });
        return;
    }
    const QString target = resolved.hops > 0 ? resolved.url.toString(QUrl::FullyEncoded) : url;
    // libVLC names the address it was given in its own lines; a password in
    // the redirect target is masked there like the one in the stream's URL.
    if (resolved.hops > 0)
        addLogUrl(target);
    libvlc_media_t *media = m_api->libvlc_media_new_location(m_instance, target.toUtf8().constData());
    if (!media) {
        gui_thread::post(this, [](VlcController *c) {
            emit c->errorMessage(QStringLiteral("libvlc_media_new_location failed"));
        });
        return;
    }
    for (const QString &option : options)
        m_api->libvlc_media_add_option(media, option.toUtf8().constData());
    if (!isCurrent(request) || isTearingDown()) {
        m_api->libvlc_media_release(media);
        return;
    }
    // Stops the stream before (libVLC joins its threads here) and hands over
    // the new one. Its events carry this request from now on: every event of
    // the stream before has fired by the time set_media returns.
    m_api->libvlc_media_player_set_media(m_mediaPlayer, media);
    m_mediaGeneration.store(request, std::memory_order_release);
    // Started here, not after a round trip through the GUI thread, which may
    // be busy drawing; a newer request replaces it the same way.
    if (isCurrent(request) && !isTearingDown())
        m_api->libvlc_media_player_play(m_mediaPlayer);

    // A media handed over to a controller that is destroyed before the call
    // runs would never be released; the release entry stays valid because the
    // engine libraries are never unloaded.
    QPointer<VlcController> guard(this);
    auto release = m_api->libvlc_media_release;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, media, request, release] {
            if (guard)
                guard->finishSwap(media, request);
            else
                release(media);
        },
        Qt::QueuedConnection);
}

void VlcController::finishSwap(libvlc_media_t *media, quint64 request)
{
    if (!media || !m_api)
        return;
    if (isTearingDown() || !isCurrent(request)) {
        m_api->libvlc_media_release(media);
        return;
    }
    if (m_currentMedia)
        m_api->libvlc_media_release(m_currentMedia);
    m_currentMedia = media;
    m_currentMediaGeneration = request;
    m_stalePlayingLogged = false;
    m_buffering = false;
    logLoadMedia(m_currentUrl, m_currentOptions);
    // The swap thread has started it already.
    if (m_mediaPlayer)
        applyAudioState();
}

void VlcController::loadMedia(const QString &url, const QStringList &options)
{
    if (!m_api || !m_instance || !m_mediaPlayer || isTearingDown())
        return;
    libvlc_media_t *media = m_api->libvlc_media_new_location(m_instance, url.toUtf8().constData());
    if (!media) {
        emit errorMessage(QStringLiteral("libvlc_media_new_location failed"));
        return;
    }
    for (const QString &option : options)
        m_api->libvlc_media_add_option(media, option.toUtf8().constData());
    m_api->libvlc_media_player_set_media(m_mediaPlayer, media);
    if (m_currentMedia)
        m_api->libvlc_media_release(m_currentMedia);
    m_currentMedia = media;
    m_buffering = false;
    logLoadMedia(url, options);
}

void VlcController::logLoadMedia(const QString &url, const QStringList &options) const
{
    qCInfo(lcPlayer).noquote() << QStringLiteral("load media url=%1 mediaOpts=%2")
                                      .arg(logger::safeUrl(QUrl(url)), options.join(QLatin1Char(' ')));
}

void VlcController::play()
{
    if (!m_api || !m_mediaPlayer || isTearingDown())
        return;
    startSequence();
}

void VlcController::togglePause()
{
    if (!m_api || !m_mediaPlayer || isTearingDown())
        return;
    if (m_api->libvlc_media_player_pause)
        m_api->libvlc_media_player_pause(m_mediaPlayer);
    else if (m_api->libvlc_media_player_set_pause)
        m_api->libvlc_media_player_set_pause(m_mediaPlayer, m_paused ? 0 : 1);
}

void VlcController::stop()
{
    if (!m_api || !m_mediaPlayer || isTearingDown())
        return;
    m_api->libvlc_media_player_stop(m_mediaPlayer);
}

bool VlcController::isPlaying() const
{
    return m_api && m_mediaPlayer && m_api->libvlc_media_player_is_playing &&
           m_api->libvlc_media_player_is_playing(m_mediaPlayer) != 0;
}

void VlcController::setVolume(int percent)
{
    if (!m_api || !m_mediaPlayer || isTearingDown())
        return;
    if (m_api->libvlc_audio_set_volume)
        m_api->libvlc_audio_set_volume(m_mediaPlayer, std::clamp(percent, 0, 150));
    m_volume = percent;
}

void VlcController::setMuted(bool muted)
{
    if (isTearingDown() || muted == m_muted)
        return;
    m_muted = muted;
    if (m_api && m_mediaPlayer && m_api->libvlc_audio_set_mute)
        m_api->libvlc_audio_set_mute(m_mediaPlayer, muted ? 1 : 0);
    emit mutedChanged(muted);
}

void VlcController::toggleMute()
{
    setMuted(!m_muted);
}

void VlcController::setPosition(double seconds)
{
    if (!m_api || !m_mediaPlayer || isTearingDown())
        return;
    if (!std::isfinite(seconds) || seconds < 0)
        return;
    if (m_api->libvlc_media_player_set_time)
        m_api->libvlc_media_player_set_time(m_mediaPlayer, libvlc_time_t(seconds * 1000.0));
}

void VlcController::setRate(float rate)
{
    if (!m_api || !m_mediaPlayer || isTearingDown())
        return;
    if (m_api->libvlc_media_player_set_rate)
        m_api->libvlc_media_player_set_rate(m_mediaPlayer, rate);
}

void VlcController::attachEvents()
{
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_media_player_event_manager || !m_api->libvlc_event_attach)
        return;
    libvlc_event_manager_t *manager = m_api->libvlc_media_player_event_manager(m_mediaPlayer);
    if (!manager)
        return;
    for (libvlc_event_e type : kPlayerEvents)
        m_api->libvlc_event_attach(manager, type, &VlcController::onEvent, this);
}

void VlcController::detachEvents()
{
    if (!m_api || !m_mediaPlayer || !m_api->libvlc_media_player_event_manager || !m_api->libvlc_event_detach)
        return;
    libvlc_event_manager_t *manager = m_api->libvlc_media_player_event_manager(m_mediaPlayer);
    if (!manager)
        return;
    for (libvlc_event_e type : kPlayerEvents)
        m_api->libvlc_event_detach(manager, type, &VlcController::onEvent, this);
}

void VlcController::updateBuffering(float percent)
{
    const bool buffering = percent < 100.0f;
    if (buffering == m_buffering)
        return;
    m_buffering = buffering;
    emit bufferingChanged(buffering);
}

void VlcController::handlePlaying()
{
    m_paused = false;
    emit pausedChanged(false);
    m_buffering = false;
    emit bufferingChanged(false);
    emit playingStarted();
    applySubtitleDelayFromSettings();
    applyAudioDelayFromSettings();
    queryTracks(track_query::All);
    refreshStats();
    m_statsTimer->start();
}

void VlcController::onEvent(const libvlc_event_t *event, void *data)
{
    auto *self = static_cast<VlcController *>(data);
    if (!self || !event || self->isTearingDown())
        return;
    // The open request whose media fired this event. Events of the stream a
    // newer request replaces may still be queued (or fire while the swap
    // thread stops that stream): they say nothing about the new stream and
    // are dropped on arrival.
    const quint64 stream = self->m_mediaGeneration.load(std::memory_order_acquire);
    const auto post = [self, stream](auto call) {
        gui_thread::post(self, [stream, call = std::move(call)](VlcController *c) mutable {
            if (c->isCurrent(stream))
                call(c);
        });
    };
    switch (event->type) {
    case libvlc_MediaPlayerOpening:
        post([](VlcController *c) { c->updateBuffering(0.0f); });
        break;
    case libvlc_MediaPlayerBuffering: {
        const float percent = event->u.media_player_buffering.new_cache;
        post([percent](VlcController *c) {
            c->updateBuffering(percent);
            c->m_bufferPercent = percent;
            emit c->bufferingPercentChanged(percent);
        });
        break;
    }
    case libvlc_MediaPlayerPlaying:
        gui_thread::post(self, [stream](VlcController *c) {
            if (c->isCurrent(stream)) {
                c->handlePlaying();
            } else if (!c->m_stalePlayingLogged) {
                c->m_stalePlayingLogged = true;
                qCDebug(lcPlayer).noquote() << QStringLiteral("playing of a replaced stream ignored");
            }
        });
        break;
    case libvlc_MediaPlayerPaused:
        post([](VlcController *c) {
            c->m_paused = true;
            emit c->pausedChanged(true);
        });
        break;
    case libvlc_MediaPlayerStopped:
        gui_thread::post(self, [](VlcController *c) {
            c->m_statsTimer->stop();
            emit c->streamStopped();
        });
        break;
    case libvlc_MediaPlayerEndReached:
        post([](VlcController *c) {
            c->m_statsTimer->stop();
            emit c->streamEndReached();
        });
        break;
    case libvlc_MediaPlayerEncounteredError:
        post([](VlcController *c) {
            c->m_statsTimer->stop();
            emit c->errorMessage(tr("VLC playback error"));
        });
        break;
    case libvlc_MediaPlayerTimeChanged: {
        const libvlc_time_t time = event->u.media_player_time_changed.new_time;
        post([time](VlcController *c) { emit c->positionChanged(double(time) / 1000.0); });
        break;
    }
    case libvlc_MediaPlayerLengthChanged: {
        const libvlc_time_t length = event->u.media_player_length_changed.new_length;
        post([length](VlcController *c) { emit c->durationChanged(double(length) / 1000.0); });
        break;
    }
    case libvlc_MediaPlayerSeekableChanged: {
        const bool seekable = event->u.media_player_seekable_changed.new_seekable != 0;
        post([seekable](VlcController *c) { emit c->seekableChanged(seekable); });
        break;
    }
    case libvlc_MediaPlayerMuted:
        gui_thread::post(self, [](VlcController *c) {
            c->m_muted = true;
            emit c->mutedChanged(true);
        });
        break;
    case libvlc_MediaPlayerUnmuted:
        gui_thread::post(self, [](VlcController *c) {
            c->m_muted = false;
            emit c->mutedChanged(false);
        });
        break;
    // libVLC selects a track some time after it was asked to (or picks one
    // itself once the stream's tracks are known): the lists are read again
    // then, so the selection they show is the one that plays.
    case libvlc_MediaPlayerESAdded:
    case libvlc_MediaPlayerESDeleted:
    case libvlc_MediaPlayerESSelected:
        post([](VlcController *c) { c->m_tracksTimer->start(); });
        break;
    case libvlc_RendererDiscovererItemAdded:
        self->onRendererAdded(event->u.renderer_discoverer_item_added.item);
        break;
    case libvlc_RendererDiscovererItemDeleted: {
        libvlc_renderer_item_t *item = event->u.renderer_discoverer_item_deleted.item;
        gui_thread::post(self, [item](VlcController *c) { c->removeRenderer(item); });
        break;
    }
    default:
        break;
    }
}

} // namespace player
