// Opening media on the swap thread, playback controls, and libVLC's player
// events turned into the controller's signals.
#include "engine/vlc/VlcController.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/net/StreamSchemes.h"
#include "core/util/LogValue.h"
#include "engine/demux_module/NamedDemuxModule.h"
#include "engine/relay/RedirectCheck.h"
#include "engine/relay/StreamRelay.h"
#include "engine/vlc/GuiThreadPost.h"
#include "engine/vlc/VlcPlayerRetirement.h"
#include "engine/vlc/VlcTrackQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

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
// chain before the stream is refused: under the player's own wait for a
// stream to start. A newer request or the tear-down ends it sooner.
constexpr net::redirects::Deadlines kRedirectCheckDeadlines{8000, 10000};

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

// What a person reads on the stream's error card when the stream relay
// refused what its server sent, or the redirect check refused its address.
QString refusalSentence(const net::relay::Refusal &refusal)
{
    using net::http::NetFailure;
    using net::relay::RefusalReason;
    switch (refusal.reason) {
    case RefusalReason::Mms:
        return VlcController::tr("The stream's server sent the player on to another kind of stream (%1), "
                                 "which the player does not follow.")
            .arg(QStringLiteral("mmsh"));
    case RefusalReason::Content:
        return VlcController::tr(
            "The stream's server sent something that is not a video or radio stream the player plays, so "
            "the stream was stopped.");
    case RefusalReason::Playlist:
        return VlcController::tr(
            "The stream's playlist is larger than any the player reads, so the stream was stopped.");
    case RefusalReason::Packed:
        return VlcController::tr("The stream's server sent the stream packed in a compressed file, which the "
                                 "player does not unpack, so the stream was stopped.");
    case RefusalReason::Interim:
        return VlcController::tr("The stream's server kept sending interim answers instead of the stream, so "
                                 "the stream was not opened.");
    case RefusalReason::AccountConnections:
        return VlcController::tr("The provider refused the stream because the account's connections are all "
                                 "in use. Stop a stream of this account on another screen or device, then "
                                 "try again.");
    case RefusalReason::Network:
        break;
    }
    switch (refusal.cause) {
    case NetFailure::HeadTooLarge:
        return VlcController::tr(
            "The stream's server sent an answer with more header lines than the player reads, so the stream "
            "was not opened.");
    case NetFailure::RedirectScheme:
    case NetFailure::InsecureRedirect:
        if (net::stream_schemes::isNetworkStream(refusal.url))
            return VlcController::tr("The stream's server sent the player on to another kind of stream (%1), "
                                     "which the player does not follow.")
                .arg(refusal.url.scheme().toLower());
        return VlcController::tr(
            "The stream's server sent the player to an address that is not a network stream.");
    case NetFailure::RedirectLocal:
        if (refusal.reach == net::local_address::Reach::LocalLink)
            return VlcController::tr(
                "The stream's server sent the player on to an address on the local network "
                "link, which the player does not follow, so the stream was not opened.");
        return VlcController::tr(
            "The stream's server sent the player on to another address on this computer, "
            "which the player does not follow, so the stream was not opened.");
    case NetFailure::TooManyRedirects:
        return VlcController::tr(
            "The stream's server redirected the player too many times, so the stream was not opened.");
    case NetFailure::Stalled:
    case NetFailure::Deadline:
        return VlcController::tr("The stream's server did not answer in time, so the stream was not opened.");
    case NetFailure::Refused:
    case NetFailure::HostNotFound:
        return VlcController::tr("The stream's server could not be reached, so the stream was not opened.");
    case NetFailure::Tls:
        return VlcController::tr(
            "The secure connection to the stream's server failed, so the stream was not opened.");
    case NetFailure::ConnectionLost:
        return VlcController::tr(
            "The connection to the stream's server closed before its answer was whole, so "
            "the stream was not opened.");
    case NetFailure::FramingTooLarge:
    case NetFailure::Malformed:
        return VlcController::tr(
            "The stream's server sent an answer the player cannot read, so the stream was not opened.");
    case NetFailure::None:
    case NetFailure::Canceled:
    case NetFailure::Other:
        break;
    }
    return VlcController::tr("The stream's server gave no usable answer, so the stream was not opened.");
}

// What a person reads when the stream named an address (in a playlist, a
// key's or a map's) that the player's reader was not given: the engine asked
// nobody for it.
QString accessRefusalSentence()
{
    return VlcController::tr(
        "The stream named another address that the player does not open for it, so the stream was stopped.");
}

} // namespace

bool VlcController::isCurrent(quint64 request) const
{
    return m_generation.load(std::memory_order_acquire) == request;
}

void VlcController::startSequence()
{
    withPlayer([this](libvlc_media_player_t *p) { m_api->libvlc_media_player_play(p); });
    applyAudioState();
}

void VlcController::applyAudioState()
{
    withPlayer([this](libvlc_media_player_t *p) {
        if (m_api->libvlc_audio_set_volume)
            m_api->libvlc_audio_set_volume(p, std::clamp(m_volume, 0, 150));
        if (m_api->libvlc_audio_set_mute)
            m_api->libvlc_audio_set_mute(p, m_muted ? 1 : 0);
    });
    applyEqualizer();
}

void VlcController::applyVideoState()
{
    const QByteArray aspect = m_aspectRatio.toUtf8();
    const QByteArray deinterlace =
        m_deinterlaceMode.isEmpty() ? QByteArrayLiteral("x") : m_deinterlaceMode.toUtf8();
    withPlayer([&](libvlc_media_player_t *p) {
        // The rate given to a new player when the stream was asked for may
        // have changed since.
        if (m_api->libvlc_media_player_set_rate)
            m_api->libvlc_media_player_set_rate(p, m_rate);
        if (m_aspectRatioSet && m_api->libvlc_video_set_aspect_ratio)
            m_api->libvlc_video_set_aspect_ratio(p, aspect.isEmpty() ? nullptr : aspect.constData());
        // Automatic deinterlacing (-1) comes with the media's options.
        if (m_deinterlaceState >= 0 && m_api->libvlc_video_set_deinterlace)
            m_api->libvlc_video_set_deinterlace(p,
                                                m_deinterlaceState == 0 ? nullptr : deinterlace.constData());
    });
}

VlcController::PlayerSettings VlcController::playerSettings() const
{
    PlayerSettings settings;
    settings.volume = std::clamp(m_volume, 0, 150);
    settings.muted = m_muted;
    settings.rate = m_rate;
    settings.casting = !m_castingDevice.isEmpty();
    return settings;
}

void VlcController::openUrl(const QString &url, const QStringList &mediaOptions)
{
    if (isTearingDown())
        return;
    m_currentUrl = url;
    m_currentOptions = mediaOptions;
    m_openedUrl.clear();
    setLogUrl(url);
    const quint64 request = beginRequest();
    // The redirect check of the request before is of no use any more: its
    // request is aborted now, so the swap thread is free for this one.
    cancelRedirectCheck();
    auto check = std::make_shared<net::redirects::Cancel>();
    m_redirectCheck = check;
    ensureSwapThread();
    const PlayerSettings settings = playerSettings();
    QMetaObject::invokeMethod(
        m_swapWorker,
        [this, url, mediaOptions, request, check, settings] {
            swapMediaWorker(url, mediaOptions, request, check, settings);
        },
        Qt::QueuedConnection);
}

quint64 VlcController::beginRequest()
{
    std::lock_guard lock(m_showMutex);
    const quint64 request = m_generation.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (m_showHook)
        m_showHook(false);
    return request;
}

void VlcController::setShowHook(ShowHook hook)
{
    std::lock_guard lock(m_showMutex);
    m_showHook = std::move(hook);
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
                                    const std::shared_ptr<net::redirects::Cancel> &check,
                                    const PlayerSettings &settings)
{
    if (isTearingDown() || !isCurrent(request))
        return;
    if (!m_api || !m_instance || !m_mediaPlayer)
        return;
    const QUrl asked(url);
    // MMS is not among the streams the player plays: its modules would read
    // a server's bytes without any bound of the player's. An MMS address
    // (of any of its forms) ends here, with no request made.
    if (net::stream_schemes::isMms(asked)) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("stream refused reason=mms url=%1").arg(logger::safeUrl(asked));
        const QString scheme = asked.scheme().toLower();
        gui_thread::post(this, [scheme](VlcController *c) {
            emit c->errorMessage(
                tr("The stream is an MMS stream (%1), which the player does not play.").arg(scheme));
        });
        return;
    }
    // libVLC follows a server's redirect to any address it can open, a local
    // file included, and answers to more scheme names than the network ones
    // (its http access also to "icyx", "itpc" and "unsv"): only a network
    // stream (or a local file the program names itself) is opened. An http or
    // https stream is read by the player's relay, which follows its redirects
    // itself; of the other schemes libVLC would follow redirects from (mms),
    // the redirects are followed first, every hop on the network, and libVLC
    // gets the address they end at, or nothing.
    if (!asked.isLocalFile() && !net::stream_schemes::isNetworkStream(asked)) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("stream refused reason=scheme scheme=%1 url=%2")
                   .arg(util::logValue(asked.scheme().left(32), util::LogQuotes::WhenNeeded),
                        logger::safeUrl(asked));
        const QString scheme = asked.scheme().left(32).toLower();
        gui_thread::post(this, [scheme](VlcController *c) {
            emit c->errorMessage(
                scheme.isEmpty()
                    ? tr("The stream's address is not a network stream the player opens.")
                    : tr("The stream's address is not a network stream the player opens (%1).").arg(scheme));
        });
        return;
    }
    // An http or https stream is read by the player's own relay: libVLC is
    // given the relay's address, which only the player's reader answers, in
    // the process, and reads only what the relay passed on.
    std::shared_ptr<net::relay::Registration> relayed;
    if (net::relay::isRelayed(asked)) {
        relayed = net::relay::registerStream(
            asked,
            [listener = m_relayListener, request, asked](const net::relay::Refusal &refusal) {
                std::lock_guard lock(listener->mutex);
                if (listener->controller)
                    listener->controller->relayRefused(request, asked, refusal);
            },
            quintptr(this));
        if (!relayed) {
            qCWarning(lcPlayer).noquote()
                << QStringLiteral("stream refused reason=relay url=%1").arg(logger::safeUrl(asked));
            gui_thread::post(this, [](VlcController *c) {
                emit c->errorMessage(tr("The player could not start its reader for network streams."));
            });
            return;
        }
    }
    const net::redirects::Resolution resolved =
        relayed ? net::redirects::Resolution{relayed->localUrl(), false, {}, 0, false}
                : net::redirects::resolve(asked, requestHeaders(options), kRedirectCheckDeadlines, check);
    if (resolved.cancelled || isTearingDown() || !isCurrent(request))
        return;
    if (resolved.refused) {
        QString line = QStringLiteral("stream redirect refused reason=%1 hops=%2 scheme=%3 url=%4")
                           .arg(net::relay::reasonWord(resolved.refusal))
                           .arg(resolved.hops)
                           .arg(util::logValue(resolved.url.scheme().left(32), util::LogQuotes::WhenNeeded),
                                logger::safeUrl(asked));
        if (!resolved.refusal.error.isEmpty())
            line += QStringLiteral(" error=") + resolved.refusal.error;
        qCWarning(lcPlayer).noquote() << line;
        const QString sentence = refusalSentence(resolved.refusal);
        gui_thread::post(this, [sentence](VlcController *c) { emit c->errorMessage(sentence); });
        return;
    }
    const QString target = resolved.url == asked ? url : resolved.url.toString(QUrl::FullyEncoded);
    // libVLC names the address it was given in its own lines; a password in
    // the redirect target is masked there like the one in the stream's URL.
    if (relayed)
        addLogAlias(target, url);
    else if (target != url)
        addLogUrl(target);
    const VlcMediaRef media =
        adoptVlcMedia(*m_api, m_api->libvlc_media_new_location(m_instance, target.toUtf8().constData()));
    if (!media) {
        gui_thread::post(this, [](VlcController *c) {
            emit c->errorMessage(QStringLiteral("libvlc_media_new_location failed"));
        });
        return;
    }
    for (const QString &option : options)
        m_api->libvlc_media_add_option(media.get(), option.toUtf8().constData());
    // A stream the relay serves is read only with the demuxer of the
    // container the player's own check finds in the bytes the demuxer reads
    // (the player's demux module): libVLC probes none of its demuxers on a
    // provider's bytes. Named last, so that no option of the stream's own
    // names another.
    if (relayed && m_namesDemuxer)
        m_api->libvlc_media_add_option(media.get(), demux_module::mediaOption().toUtf8().constData());
    // No player holds the media yet: it goes here.
    if (!isCurrent(request) || isTearingDown())
        return;
    // A player that has played a stream would first stop it here, waiting
    // for its video output: the new stream starts on a player of its own
    // instead, and the old one stops in the background. A cast keeps its
    // player, whose renderer is set.
    const bool replaced = m_playerHasMedia.load(std::memory_order_acquire) && !settings.casting &&
                          startOnNewPlayer(media, request, settings);
    if (!replaced) {
        // Hands over the stream (stopping the one before, if any). Its events
        // carry this request from now on: every event of the stream before
        // has fired by the time set_media returns.
        VlcMediaRef before;
        {
            std::lock_guard give(m_mediaGiveMutex);
            m_api->libvlc_media_player_set_media(m_mediaPlayer, media.get());
            std::lock_guard lock(m_playerMutex);
            before = std::exchange(m_activeMedia, media);
        }
        // The player let go of the media before inside set_media.
        before.reset();
        m_playerHasMedia.store(true, std::memory_order_release);
        m_mediaGeneration.store(request, std::memory_order_release);
        // Started here, not after a round trip through the GUI thread, which
        // may be busy drawing; a newer request replaces it the same way.
        if (isCurrent(request) && !isTearingDown())
            m_api->libvlc_media_player_play(m_mediaPlayer);
    }

    // Posted to the application, not to the controller, so that the relay
    // registration and this copy of the media go even when the controller is
    // destroyed before the call runs.
    QPointer<VlcController> guard(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, media, request, target, relayed] {
            if (guard)
                guard->finishSwap(media, request, target, relayed);
        },
        Qt::QueuedConnection);
    retireReplacedPlayer();
}

void VlcController::retireReplacedPlayer()
{
    if (!m_retiring)
        return;
    // May wait here while several old players still stop.
    QElapsedTimer waited;
    waited.start();
    if (vlc_retire::retire(*m_api, std::exchange(m_retiring, nullptr), std::move(m_retiringHolds),
                           m_retireGate))
        qCDebug(lcPlayer).noquote()
            << QStringLiteral("old player waited for a stop slot ms=%1").arg(waited.elapsed());
    m_retiringHolds.reset();
}

bool VlcController::startOnNewPlayer(const VlcMediaRef &media, quint64 request,
                                     const PlayerSettings &settings)
{
    libvlc_media_player_t *fresh = newPlayerWith(settings);
    if (!fresh)
        return false;
    m_api->libvlc_media_player_set_media(fresh, media.get());
    replaceActivePlayer(fresh, media);
    m_mediaGeneration.store(request, std::memory_order_release);
    if (isCurrent(request) && !isTearingDown())
        m_api->libvlc_media_player_play(fresh);
    return true;
}

libvlc_media_player_t *VlcController::newPlayerWith(const PlayerSettings &settings)
{
    libvlc_media_player_t *fresh = m_api->libvlc_media_player_new(m_instance);
    if (!fresh)
        return nullptr;
    // The sound a person chose holds from the new stream's first sample; the
    // GUI thread applies everything again (equalizer, picture options, any
    // change made meanwhile) once the swap is done.
    if (m_api->libvlc_audio_set_volume)
        m_api->libvlc_audio_set_volume(fresh, settings.volume);
    if (m_api->libvlc_audio_set_mute)
        m_api->libvlc_audio_set_mute(fresh, settings.muted ? 1 : 0);
    if (settings.rate != 1.0f && m_api->libvlc_media_player_set_rate)
        m_api->libvlc_media_player_set_rate(fresh, settings.rate);
    // Listened to only now: the settings just given are not news to the GUI
    // thread, which may have changed them since.
    attachEvents(fresh);
    return fresh;
}

void VlcController::replaceActivePlayer(libvlc_media_player_t *fresh, VlcMediaRef freshMedia)
{
    libvlc_media_player_t *old = m_mediaPlayer;
    // The old stream is heard of no more (its "muted" below included), and
    // heard no more.
    detachEvents(old);
    if (m_api->libvlc_audio_set_mute)
        m_api->libvlc_audio_set_mute(old, 1);
    auto oldHolds = std::make_shared<std::vector<std::shared_ptr<void>>>();
    {
        std::lock_guard lock(m_playerMutex);
        // From here on the video output shows the new player's pictures only.
        *oldHolds = std::move(m_videoHolds);
        m_videoHolds.clear();
        // The old player's media is let go only after that player is
        // released: until then the old player changes its count itself, on
        // the thread that stops it.
        if (m_activeMedia)
            oldHolds->push_back(std::move(m_activeMedia));
        m_activeMedia = std::move(freshMedia);
        if (m_videoInstaller)
            m_videoHolds.push_back(m_videoInstaller(*m_api, fresh));
        m_mediaPlayer = fresh;
    }
    // Handed to the background once the GUI thread has been told.
    m_retiring = old;
    m_retiringHolds = std::move(oldHolds);
}

void VlcController::stopOnNewPlayer(quint64 request, const PlayerSettings &settings)
{
    // A stream asked for after the stop replaces the player itself.
    if (isTearingDown() || !isCurrent(request) || !m_api || !m_instance || !m_mediaPlayer)
        return;
    libvlc_media_player_t *fresh = newPlayerWith(settings);
    if (!fresh) {
        m_api->libvlc_media_player_stop(m_mediaPlayer);
        return;
    }
    replaceActivePlayer(fresh, nullptr);
    m_playerHasMedia.store(false, std::memory_order_release);
    m_mediaGeneration.store(request, std::memory_order_release);
    retireReplacedPlayer();
}

void VlcController::relayRefused(quint64 request, const QUrl &asked, const net::relay::Refusal &refusal)
{
    m_relayRefusedRequest.store(request, std::memory_order_release);
    QString line =
        QStringLiteral("stream %1 refused reason=%2 hops=%3 scheme=%4 url=%5")
            .arg(net::relay::isAboutTheRoad(refusal) ? QStringLiteral("redirect") : QStringLiteral("relay"),
                 net::relay::reasonWord(refusal))
            .arg(refusal.hops)
            .arg(util::logValue(refusal.url.scheme().left(32), util::LogQuotes::WhenNeeded),
                 logger::safeUrl(asked));
    if (!refusal.error.isEmpty())
        line += QStringLiteral(" error=") + refusal.error;
    qCWarning(lcPlayer).noquote() << line;
    const QString sentence = refusalSentence(refusal);
    gui_thread::post(this, [sentence, request](VlcController *c) {
        if (c->isCurrent(request))
            emit c->errorMessage(sentence);
    });
}

void VlcController::finishSwap(VlcMediaRef media, quint64 request, const QString &openedUrl,
                               std::shared_ptr<net::relay::Registration> relayed)
{
    if (!media || !m_api || isTearingDown() || !isCurrent(request))
        return;
    // The media before stays held by the player that plays or stops it; only
    // this copy goes.
    m_currentMedia = std::move(media);
    m_currentMediaGeneration = request;
    m_openedUrl = openedUrl;
    m_relayed = std::move(relayed);
    m_stalePlayingLogged = false;
    m_buffering = false;
    logLoadMedia(m_currentUrl, m_currentOptions);
    // The swap thread has started it already, perhaps on a new player.
    applyAudioState();
    applyVideoState();
}

void VlcController::loadMedia(const QString &url, const QStringList &options)
{
    if (!m_api || !m_instance || !mediaPlayer() || isTearingDown())
        return;
    const VlcMediaRef media =
        adoptVlcMedia(*m_api, m_api->libvlc_media_new_location(m_instance, url.toUtf8().constData()));
    if (!media) {
        emit errorMessage(QStringLiteral("libvlc_media_new_location failed"));
        return;
    }
    for (const QString &option : options)
        m_api->libvlc_media_add_option(media.get(), option.toUtf8().constData());
    VlcMediaRef before;
    {
        std::lock_guard give(m_mediaGiveMutex);
        withPlayer([this, &media, &before](libvlc_media_player_t *p) {
            m_api->libvlc_media_player_set_media(p, media.get());
            before = std::exchange(m_activeMedia, media);
        });
    }
    // The player let go of the media before inside set_media.
    before.reset();
    m_playerHasMedia.store(true, std::memory_order_release);
    m_currentMedia = media;
    m_buffering = false;
    // The stream's own address, not the relay's that stands for it.
    logLoadMedia(url == m_openedUrl ? m_currentUrl : url, options);
}

void VlcController::logLoadMedia(const QString &url, const QStringList &options) const
{
    qCInfo(lcPlayer).noquote() << QStringLiteral("load media url=%1 mediaOpts=%2")
                                      .arg(logger::safeUrl(QUrl(url)), options.join(QLatin1Char(' ')));
}

void VlcController::play()
{
    if (!m_api || !mediaPlayer() || isTearingDown())
        return;
    // After a stop the active player is a new one: it gets the current
    // stream again (it has none to stop, so this doesn't wait). The stopped
    // player may still hold the current media in the background, and a media
    // two players hold has its count changed on both players' threads: the
    // new player gets a media of its own for the same address.
    if (!m_playerHasMedia.load(std::memory_order_acquire) && m_currentMedia && !m_openedUrl.isEmpty())
        loadMedia(m_openedUrl, m_currentOptions);
    startSequence();
}

void VlcController::togglePause()
{
    if (!m_api || isTearingDown())
        return;
    withPlayer([this](libvlc_media_player_t *p) {
        if (m_api->libvlc_media_player_pause)
            m_api->libvlc_media_player_pause(p);
        else if (m_api->libvlc_media_player_set_pause)
            m_api->libvlc_media_player_set_pause(p, m_paused ? 0 : 1);
    });
}

void VlcController::stop()
{
    if (!m_api || isTearingDown())
        return;
    // Stopping a stream waits for libVLC's video output, asleep until its
    // next picture is due: a stream that played stops on a player of its own
    // in the background, and a new player stands ready for the next one. A
    // cast keeps its player, whose renderer is set.
    if (!m_castingDevice.isEmpty() || !m_playerHasMedia.load(std::memory_order_acquire) || !m_instance) {
        stopHere();
        return;
    }
    // A change of stream still pending is dropped, and no picture of the
    // stopped one is shown any more.
    const quint64 request = beginRequest();
    cancelRedirectCheck();
    const PlayerSettings settings = playerSettings();
    onSwapThread([this, request, settings] { stopOnNewPlayer(request, settings); });
}

void VlcController::stopHere()
{
    if (!m_api || isTearingDown())
        return;
    withPlayer([this](libvlc_media_player_t *p) { m_api->libvlc_media_player_stop(p); });
}

bool VlcController::isPlaying() const
{
    if (!m_api || !m_api->libvlc_media_player_is_playing)
        return false;
    bool playing = false;
    withPlayer([this, &playing](libvlc_media_player_t *p) {
        playing = m_api->libvlc_media_player_is_playing(p) != 0;
    });
    return playing;
}

void VlcController::setVolume(int percent)
{
    if (!m_api || isTearingDown())
        return;
    const bool applied = withPlayer([this, percent](libvlc_media_player_t *p) {
        if (m_api->libvlc_audio_set_volume)
            m_api->libvlc_audio_set_volume(p, std::clamp(percent, 0, 150));
    });
    if (applied)
        m_volume = percent;
}

void VlcController::setMuted(bool muted)
{
    if (isTearingDown() || muted == m_muted)
        return;
    m_muted = muted;
    if (m_api && m_api->libvlc_audio_set_mute)
        withPlayer(
            [this, muted](libvlc_media_player_t *p) { m_api->libvlc_audio_set_mute(p, muted ? 1 : 0); });
    emit mutedChanged(muted);
}

void VlcController::toggleMute()
{
    setMuted(!m_muted);
}

void VlcController::setPosition(double seconds)
{
    if (!m_api || isTearingDown())
        return;
    if (!std::isfinite(seconds) || seconds < 0)
        return;
    if (m_api->libvlc_media_player_set_time)
        withPlayer([this, seconds](libvlc_media_player_t *p) {
            m_api->libvlc_media_player_set_time(p, libvlc_time_t(seconds * 1000.0));
        });
}

void VlcController::setRate(float rate)
{
    if (!m_api || isTearingDown())
        return;
    const bool applied = withPlayer([this, rate](libvlc_media_player_t *p) {
        if (m_api->libvlc_media_player_set_rate)
            m_api->libvlc_media_player_set_rate(p, rate);
    });
    if (applied)
        m_rate = rate;
}

void VlcController::attachEvents(libvlc_media_player_t *player)
{
    if (!m_api || !player || !m_api->libvlc_media_player_event_manager || !m_api->libvlc_event_attach)
        return;
    libvlc_event_manager_t *manager = m_api->libvlc_media_player_event_manager(player);
    if (!manager)
        return;
    for (libvlc_event_e type : kPlayerEvents)
        m_api->libvlc_event_attach(manager, type, &VlcController::onEvent, this);
}

void VlcController::detachEvents(libvlc_media_player_t *player)
{
    if (!m_api || !player || !m_api->libvlc_media_player_event_manager || !m_api->libvlc_event_detach)
        return;
    libvlc_event_manager_t *manager = m_api->libvlc_media_player_event_manager(player);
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
    case libvlc_MediaPlayerPlaying: {
        {
            std::lock_guard lock(self->m_showMutex);
            if (self->m_showHook && self->isCurrent(stream))
                self->m_showHook(true);
        }
        gui_thread::post(self, [stream](VlcController *c) {
            if (c->isCurrent(stream)) {
                c->handlePlaying();
            } else if (!c->m_stalePlayingLogged) {
                c->m_stalePlayingLogged = true;
                qCDebug(lcPlayer).noquote() << QStringLiteral("playing of a replaced stream ignored");
            }
        });
        break;
    }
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
        post([stream](VlcController *c) {
            c->m_statsTimer->stop();
            // A stream that ended after the player's access module refused
            // an address it named (a playlist's map or key) ended for that.
            if (c->m_accessRefusedStream.load(std::memory_order_acquire) == stream) {
                qCWarning(lcPlayer).noquote() << QStringLiteral("stream refused reason=address by=access");
                emit c->errorMessage(accessRefusalSentence());
                return;
            }
            emit c->streamEndReached();
        });
        break;
    case libvlc_MediaPlayerEncounteredError:
        post([stream](VlcController *c) {
            c->m_statsTimer->stop();
            // The relay said why already.
            if (c->m_relayRefusedRequest.load(std::memory_order_acquire) == stream)
                return;
            // The player's demux module found nothing the player plays.
            if (c->m_demuxRefusedStream.load(std::memory_order_acquire) == stream) {
                qCWarning(lcPlayer).noquote() << QStringLiteral("stream refused reason=content by=demux");
                emit c->errorMessage(
                    refusalSentence({net::relay::RefusalReason::Content, {}, {}, {}, 0, {}}));
                return;
            }
            // The container the player found, but its demuxers could not
            // read the stream.
            if (c->m_demuxUnreadableStream.load(std::memory_order_acquire) == stream) {
                qCWarning(lcPlayer).noquote() << QStringLiteral("stream refused reason=unreadable by=demux");
                emit c->errorMessage(
                    tr("The player could not read the stream's format, so the stream was stopped."));
                return;
            }
            // The player's access module was asked for an address the
            // player's reader was not given, and asked nobody for it.
            if (c->m_accessRefusedStream.load(std::memory_order_acquire) == stream) {
                qCWarning(lcPlayer).noquote() << QStringLiteral("stream refused reason=address by=access");
                emit c->errorMessage(accessRefusalSentence());
                return;
            }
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
