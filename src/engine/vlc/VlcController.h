#pragma once

#include "engine/vlc/VlcApi.h"
#include "engine/vlc/VlcMediaRef.h"
#include "engine/vlc/VlcTrackTypes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QThread;
class QTimer;

namespace net::redirects {
class Cancel;
}

namespace net::relay {
class Registration;
struct Refusal;
} // namespace net::relay

namespace player::track_query {
struct Answer;
}

namespace player::vlc_retire {
class Gate;
}

namespace player {

struct EngineLogState;

// Owns one libVLC instance and one media player for one video engine, and is
// the only code that calls libVLC (through its function table, loaded at run
// time from the engine folder). Lives on the GUI thread: every slot, handler
// and signal runs there. Media are created on a thread of its own
// ("vlc-media-swap") so a slow network open never blocks the interface; an
// atomic request counter makes every open request stale as soon as a newer
// one arrives, so a burst of channel changes opens only the last channel.
// Everything that waits on libVLC's input lock while a stream stops or starts
// (handing over the media, starting it, reading the track lists, setting the
// track, the delays) runs on that thread too, in the order asked; the GUI
// thread only posts the work and takes the answers.
// libVLC's events and log lines arrive on libVLC's threads and come back to
// the GUI thread as queued calls guarded against the controller's destruction.
// Each event is tagged with the open request whose media libVLC was playing
// when it fired; an event or answer of a stream that a newer request replaced
// is dropped, so the old stream's "playing" never starts the new one's
// pictures and its track lists never reach the new one.
// Stopping a stream waits for libVLC's video output, which may sleep until
// its next picture is due (most of the caching delay after the first one):
// a change of stream therefore starts the new one on a media player of its
// own, with the controller's settings and the video output installed, and
// the old player, muted and without listeners, stops and is released on a
// background thread (vlc_retire). The active player is swapped on the swap
// thread under a mutex; every other thread uses it while holding that mutex.
// The engine owns the controller; `prepareDestroy` ends all background work
// while the widgets still exist, the destructor releases the libVLC objects.
class VlcController : public QObject
{
    Q_OBJECT

public:
    explicit VlcController(QObject *parent = nullptr);
    ~VlcController() override;

    // Loads the engine if needed and creates the instance and media player;
    // true when ready. Failures are reported through initializationFailed.
    bool initialize();

    bool isPlaying() const;

    // Equalizer presets and bands, available before anything plays once
    // ensureEqualizerReady has loaded the function table.
    bool ensureEqualizerReady();
    QStringList equalizerPresets() const;
    QList<int> equalizerBandFrequencies() const;
    float equalizerPreamp() const;
    float equalizerBandAmp(int band) const;

    // Emit the current track lists and stream details. libVLC is asked anew
    // on the media swap thread; the signals follow later on the GUI thread,
    // unless a newer open request replaced the stream meanwhile.
    void refreshAudioTracks();
    void refreshSubtitleTracks();
    void refreshTracks();

    // Flags the engine copies in before initialize; only castAllowed is used here.
    void setIndependentVolume(bool independent) { m_independentVolume = independent; }
    bool independentVolume() const { return m_independentVolume; }
    void setCastAllowed(bool allowed) { m_castAllowed = allowed; }
    bool castAllowed() const { return m_castAllowed; }

    // For the video widget, which installs libVLC's video callbacks on the
    // media player. Null before a successful load or initialize.
    const VlcApi *api() const { return m_api.get(); }
    // The media player that plays now; a change of stream may replace it.
    libvlc_media_player_t *mediaPlayer() const;

    // Installs the video output on a media player before its media is
    // handed over, and returns what must stay alive until that player is
    // released (the callbacks' target). Called at once for the current
    // player and then for every player a change of stream creates, on the
    // media swap thread. An empty installer detaches: later players get no
    // video output. GUI thread.
    using VideoInstaller =
        std::function<std::shared_ptr<void>(const VlcApi &api, libvlc_media_player_t *player)>;
    void setVideoInstaller(VideoInstaller installer);

    // Tells the video output whether the pictures it receives may be shown:
    // false as soon as a new stream is asked for, true once libVLC reports
    // that stream playing. Called on libVLC's event thread (and the GUI
    // thread), not after a round trip through the GUI thread, which may be
    // busy drawing while the stream's first picture arrives. An empty hook
    // detaches; once this returns the hook before is not called any more.
    using ShowHook = std::function<void(bool show)>;
    void setShowHook(ShowHook hook);

    // The picture as libVLC knows it now: its visible size (libVLC's padding
    // excluded) and the sample aspect of the current video track. libVLC
    // learns both for some containers (MPEG-TS) only once pictures flow, so
    // the video widget asks again after the first picture. Empty size and
    // sampleAspect 0 while unknown. GUI thread.
    struct PictureGeometry
    {
        QSize size;
        double sampleAspect = 0.0;
    };
    PictureGeometry pictureGeometry() const;

    // The video widget refused a video format libVLC offered (a hardware
    // chroma): the three error lines libVLC writes about the output it could
    // not open are expected and stay out of the log.
    void noteRefusedVideoFormat();

    QString currentUrl() const { return m_currentUrl; }
    QString castingDevice() const { return m_castingDevice; }
    bool isTearingDown() const { return m_tearingDown.load(std::memory_order_acquire); }
    // Stops the stream on the calling thread, waiting for libVLC's video
    // output (the engine's synchronous stop, before it is destroyed).
    void stopHere();

public slots:
    void openUrl(const QString &url, const QStringList &mediaOptions = QStringList());
    void play();
    void togglePause();
    void stop();
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();
    void setAudioTrack(int id);
    void setSubtitleTrack(int id);
    void setAspectRatio(const QString &ratio);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerEnabled(bool enabled);
    void applyEqualizerPreset(int presetIndex);
    void setEqualizerPreamp(float v);
    void setEqualizerBand(int band, float v);
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands);
    void applySubtitleDelayFromSettings();
    void applyAudioDelayFromSettings();
    void setPosition(double seconds);
    void setRate(float rate);
    void refreshStats();
    void prepareDestroy();
    void castToRenderer(const QString &deviceName);
    void stopCasting();

signals:
    void initializationFailed(const QString &reason);
    void durationChanged(double seconds);
    void positionChanged(double seconds);
    void pausedChanged(bool paused);
    void volumeChanged(int percent);
    void mutedChanged(bool muted);
    void bufferingChanged(bool buffering);
    void streamEndReached();
    void streamStopped();
    void errorMessage(const QString &message);
    void audioTracksChanged(const QList<player::AudioTrack> &tracks);
    void subtitleTracksChanged(const QList<player::SubtitleTrack> &tracks);
    void statsChanged(const player::StatsSnapshot &stats);
    void bufferingPercentChanged(float percent);
    void trackDetailsChanged(const player::StreamTracks &tracks);
    void playingStarted();
    void seekableChanged(bool seekable);
    void renderersChanged(const QStringList &deviceNames);
    void castingChanged(const QString &deviceName);

private:
    friend struct VlcControllerAccess; // tests: install a prepared function table

    static void onVlcLog(void *data, int level, const libvlc_log_t *ctx, const char *fmt, va_list args);
    // libVLC's threads: one engine line, masked, folded and written.
    void logEngineLine(int level, const char *module, const QString &message);
    // The URLs engine lines are masked with; set when a stream is opened.
    void setLogUrl(const QString &url);
    // Adds an address the stream's redirects led to (swap thread).
    void addLogUrl(const QString &url);
    // Engine lines name `provider` where they name the relay's `local` address.
    void addLogAlias(const QString &local, const QString &provider);
    void rememberLogUrl(const QString &url); // m_log->mutex held
    // Writes the counts of folded lines (tick: the window stays; flush: it empties).
    void tickEngineLog();
    void flushEngineLog();
    static void onEvent(const libvlc_event_t *event, void *data);

    // The settings a new media player starts with, taken on the GUI thread
    // when the stream is asked for.
    struct PlayerSettings
    {
        int volume = 100;
        bool muted = false;
        float rate = 1.0f;
        bool casting = false;
    };
    PlayerSettings playerSettings() const;
    // Runs `call` with the active media player while no change of stream can
    // retire it; false when there is none. Any thread but the swap thread,
    // which owns the pointer and reads it as it is.
    template <typename Call> bool withPlayer(Call &&call) const
    {
        std::lock_guard lock(m_playerMutex);
        if (!m_mediaPlayer)
            return false;
        call(m_mediaPlayer);
        return true;
    }
    // Swap thread: hands `media` to a new media player that replaces the
    // active one; false when no player could be made.
    bool startOnNewPlayer(const VlcMediaRef &media, quint64 request, const PlayerSettings &settings);
    // Swap thread: a new media player with the sound settings given and this
    // controller's event listeners, or null.
    libvlc_media_player_t *newPlayerWith(const PlayerSettings &settings);
    // Swap thread: `fresh` (which was given `freshMedia`, or nothing) becomes
    // the active player and gets the video output; the one before waits in
    // m_retiring, silenced and unheard, with the media it holds.
    void replaceActivePlayer(libvlc_media_player_t *fresh, VlcMediaRef freshMedia);
    // Swap thread: hands the replaced player to the background, where it stops.
    void retireReplacedPlayer();
    // Swap thread: the stream of `request`'s time stops on its player in the
    // background, and a new player without a stream becomes the active one.
    void stopOnNewPlayer(quint64 request, const PlayerSettings &settings);
    // Applies the rate, aspect ratio and deinterlacing chosen so far (GUI thread).
    void applyVideoState();
    bool isCurrent(quint64 request) const;
    // A new request of the GUI thread (a stream or a stop): every request
    // before it is out of date, and the video output shows nothing until a
    // stream of this one plays. Its number.
    quint64 beginRequest();
    void startSequence();
    // Volume, mute and equalizer of a stream just started.
    void applyAudioState();
    // Runs `work` on the media swap thread after everything posted before it.
    void onSwapThread(std::function<void()> work);
    // Asks libVLC for the track_query parts given (swap thread), for the
    // stream of the latest request; the answer comes back to takeTrackAnswer.
    void queryTracks(unsigned parts);
    void takeTrackAnswer(const track_query::Answer &answer);
    void ensureSwapThread();
    void swapMediaWorker(const QString &url, const QStringList &options, quint64 request,
                         const std::shared_ptr<net::redirects::Cancel> &check,
                         const PlayerSettings &settings);
    // Ends the redirect check of the latest request, if one may be under way.
    void cancelRedirectCheck();
    // GUI thread: the media handed to libVLC for `request`, opened from `openedUrl`.
    void finishSwap(VlcMediaRef media, quint64 request, const QString &openedUrl,
                    std::shared_ptr<net::relay::Registration> relayed);
    // A relay thread: the stream relay refused what the provider sent for
    // `request`, whose address was `asked`.
    void relayRefused(quint64 request, const QUrl &asked, const net::relay::Refusal &refusal);
    void loadMedia(const QString &url, const QStringList &options);
    void logLoadMedia(const QString &url, const QStringList &options) const;
    void attachEvents(libvlc_media_player_t *player);
    void detachEvents(libvlc_media_player_t *player);
    void updateBuffering(float percent);
    void handlePlaying();
    void releaseInstanceObjects();

    void ensureEqualizer();
    void applyEqualizer();

    void startRendererDiscovery();
    void stopRendererDiscovery();
    void releaseAllRenderers();
    void onRendererAdded(libvlc_renderer_item_t *item); // libVLC's thread
    void addRenderer(libvlc_renderer_item_t *item, const QString &name, int flags);
    void removeRenderer(libvlc_renderer_item_t *item);
    void reloadAfterOutputChange();

    std::unique_ptr<VlcApi> m_api;
    libvlc_instance_t *m_instance = nullptr;
    // The active media player: replaced only on the swap thread (or before it
    // exists, and after it ended), under m_playerMutex.
    mutable std::mutex m_playerMutex;
    libvlc_media_player_t *m_mediaPlayer = nullptr;
    // What the video outputs installed on the active player need kept alive.
    std::vector<std::shared_ptr<void>> m_videoHolds;
    VideoInstaller m_videoInstaller; // m_playerMutex
    // Whether the active player was handed a media (swap thread and the GUI
    // thread's own loads).
    std::atomic<bool> m_playerHasMedia{false};
    // Old players still stopping in the background, at most a few.
    std::shared_ptr<vlc_retire::Gate> m_retireGate;
    // The player a swap replaced, until it is handed to the background
    // (swap thread).
    libvlc_media_player_t *m_retiring = nullptr;
    std::shared_ptr<std::vector<std::shared_ptr<void>>> m_retiringHolds;
    // The media the active player was given last, kept for as long as that
    // player holds it (m_playerMutex). A replaced player's goes to the
    // background with it and is let go after it is released.
    VlcMediaRef m_activeMedia;
    // Held around handing a media to the active player, which the swap
    // thread and the GUI thread's own loads both do, so that m_activeMedia is
    // always the media the player got last.
    std::mutex m_mediaGiveMutex;
    // The media of the latest finished open: its details and statistics
    // (GUI thread).
    VlcMediaRef m_currentMedia;
    libvlc_renderer_discoverer_t *m_discoverer = nullptr;
    QMap<QString, libvlc_renderer_item_t *> m_renderers;
    QString m_castingDevice;
    QString m_currentUrl;
    QStringList m_currentOptions;
    // The address libVLC was handed for the stream now playing: the one its
    // redirect check settled on. Empty while none was (a check under way or
    // refused); a reload of the stream opens only this.
    QString m_openedUrl;
    QThread *m_swapThread = nullptr;
    // Engine log lines arrive on libVLC's threads: folding and the URLs to
    // mask with live behind their own mutex.
    static constexpr int kEngineLogTickMs = 10000;
    std::unique_ptr<EngineLogState> m_log;
    std::atomic<int> m_refusedOutputLines{0};
    QTimer *m_logFoldTimer = nullptr;
    QObject *m_swapWorker = nullptr;
    // The cancel token of the latest request's redirect check (GUI thread).
    std::shared_ptr<net::redirects::Cancel> m_redirectCheck;
    // The stream relay's registration of the stream m_openedUrl names: the
    // relay serves it while this holds it (GUI thread).
    std::shared_ptr<net::relay::Registration> m_relayed;
    // What a relay thread reaches of the controller: nothing once it is torn
    // down.
    struct RelayListener
    {
        std::mutex mutex;
        VlcController *controller = nullptr;
    };
    std::shared_ptr<RelayListener> m_relayListener;
    // The request whose stream the relay refused: libVLC's own error that
    // follows says nothing more.
    std::atomic<quint64> m_relayRefusedRequest{0};
    // Whether the engine's plug-ins hold the player's own demux module
    // (demux_module::mediaOption), set once its instance is made; and the
    // stream whose bytes that module found to be nothing the player plays.
    bool m_namesDemuxer = false;
    std::atomic<quint64> m_demuxRefusedStream{0};
    // The stream the demuxers named for its container could not read.
    std::atomic<quint64> m_demuxUnreadableStream{0};
    // The stream for which the player's own access module refused an address
    // the player's reader was not given (one a playlist or server named).
    std::atomic<quint64> m_accessRefusedStream{0};
    std::atomic<quint64> m_generation{0};
    // A new request and the "playing" of the latest one reach the show hook
    // in the order they happen.
    std::mutex m_showMutex;
    ShowHook m_showHook; // m_showMutex
    // The request whose media libVLC was handed last (written on the swap
    // thread once the media before has stopped, read by libVLC's event threads).
    std::atomic<quint64> m_mediaGeneration{0};
    // The request m_currentMedia belongs to (GUI thread).
    quint64 m_currentMediaGeneration = 0;
    // A "playing" of a replaced stream was dropped (said once per stream).
    bool m_stalePlayingLogged = false;
    std::atomic<bool> m_tearingDown{false};
    int m_volume = 100;
    bool m_independentVolume = false;
    bool m_castAllowed = true;
    bool m_muted = false;
    float m_rate = 1.0f;
    QString m_aspectRatio;
    bool m_aspectRatioSet = false;
    int m_deinterlaceState = -1;
    QString m_deinterlaceMode;
    bool m_paused = true;
    bool m_buffering = false;
    float m_bufferPercent = 100.0f;
    QTimer *m_statsTimer = nullptr;
    QTimer *m_delayTimer = nullptr;
    QTimer *m_tracksTimer = nullptr;
    libvlc_equalizer_t *m_equalizer = nullptr;
    bool m_equalizerEnabled = false;
};

} // namespace player
