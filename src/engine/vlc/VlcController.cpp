#include "engine/vlc/VlcController.h"

#include "core/log/LogCategories.h"
#include "core/system/FreedMemory.h"
#include "core/util/LogValue.h"
#include "engine/access_module/RelayAccessModule.h"
#include "engine/config/PlayerSettingsKeys.h"
#include "engine/config/TrackDelayStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/demux_module/NamedDemuxModule.h"
#include "engine/relay/RedirectCheck.h"
#include "engine/relay/StreamRelay.h"
#include "engine/vlc/EngineLogFolder.h"
#include "engine/vlc/VlcInstanceStart.h"
#include "engine/vlc/VlcLibraryLoader.h"
#include "engine/vlc/VlcPlayerRetirement.h"

#include <QFileInfo>
#include <QMetaType>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <mutex>
#include <utility>
#include <vector>

namespace player {
namespace {

// Old players that may stop at the same time; a further change of stream
// waits (on the swap thread) until one of them is done.
constexpr int kMaxRetiringPlayers = 4;

} // namespace

VlcController::VlcController(QObject *parent)
    : QObject(parent)
    , m_retireGate(std::make_shared<vlc_retire::Gate>(kMaxRetiringPlayers))

    , m_log(std::make_unique<EngineLogState>())
{
    qRegisterMetaType<AudioTrack>("player::AudioTrack");
    qRegisterMetaType<QList<AudioTrack>>("QList<player::AudioTrack>");
    qRegisterMetaType<StatsSnapshot>("player::StatsSnapshot");
    qRegisterMetaType<TrackInfo>("player::TrackInfo");
    qRegisterMetaType<StreamTracks>("player::StreamTracks");

    m_relayListener = std::make_shared<RelayListener>();
    m_relayListener->controller = this;

    m_statsTimer = new QTimer(this);
    m_statsTimer->setInterval(1000);
    connect(m_statsTimer, &QTimer::timeout, this, &VlcController::refreshStats);

    m_delayTimer = new QTimer(this);
    m_delayTimer->setSingleShot(true);
    m_delayTimer->setInterval(1000);
    connect(m_delayTimer, &QTimer::timeout, this, [this] {
        applyAudioDelayFromSettings();
        applySubtitleDelayFromSettings();
    });

    // Counted engine lines are summed up now and then, not only when a new
    // stream starts.
    m_logFoldTimer = new QTimer(this);
    m_logFoldTimer->setInterval(kEngineLogTickMs);
    connect(m_logFoldTimer, &QTimer::timeout, this, &VlcController::tickEngineLog);
    m_logFoldTimer->start();

    m_tracksTimer = new QTimer(this);
    m_tracksTimer->setSingleShot(true);
    m_tracksTimer->setInterval(250);
    connect(m_tracksTimer, &QTimer::timeout, this, [this] {
        if (isTearingDown())
            return;
        refreshAudioTracks();
        refreshSubtitleTracks();
        refreshTracks();
    });

    connect(&TrackDelayStore::instance(), &TrackDelayStore::changed, this, [this](const QString &key) {
        if (key == m_currentUrl)
            m_delayTimer->start();
    });
}

VlcController::~VlcController()
{
    prepareDestroy();
    if (m_api) {
        if (m_equalizer && m_api->libvlc_audio_equalizer_release)
            m_api->libvlc_audio_equalizer_release(m_equalizer);
        m_equalizer = nullptr;
        m_currentMedia.reset();
        libvlc_media_player_t *player = nullptr;
        VlcMediaRef playerMedia;
        {
            std::lock_guard lock(m_playerMutex);
            player = std::exchange(m_mediaPlayer, nullptr);
            playerMedia = std::move(m_activeMedia);
        }
        if (player)
            m_api->libvlc_media_player_release(player);
        // Only now that no player holds it.
        playerMedia.reset();
        // The released player calls its video output no more.
        m_videoHolds.clear();
        if (m_instance) {
            if (m_api->libvlc_log_unset)
                m_api->libvlc_log_unset(m_instance);
            m_api->libvlc_release(m_instance);
            // The engine's threads are gone; the pages of its picture pools
            // are free but still resident until the allocator gives them back.
            util::returnFreedMemorySoon();
        }
        m_instance = nullptr;
    }
    m_api.reset();
}

bool VlcController::initialize()
{
    if (m_instance)
        return true;

    // The engine chosen (empty: the system's), and the folder it is loaded
    // from, made able to open network streams only.
    const QString sourceDir = VlcEngineConfig::currentEngineDir();
    const QString sourceName = sourceDir.isEmpty() ? QLatin1String(vlc_loader::vlcLibraryName()) : sourceDir;
    QString folderError;
    const QString engineDir = vlc_instance::engineFolder(&folderError);
    if (engineDir.isEmpty()) {
        qCCritical(lcSystem).noquote()
            << QStringLiteral("network engine folder failed engineDir=%1 reason=%2")
                   .arg(util::logValue(sourceDir), util::logValue(folderError));
        emit initializationFailed(tr("Could not load libvlc from %1").arg(sourceName));
        return false;
    }

    if (!m_api) {
        auto api = std::make_unique<VlcApi>();
        if (!vlc_loader::loadVlcApi(*api, engineDir.toUtf8())) {
            qCCritical(lcSystem).noquote() << QStringLiteral("libvlc load failed engineDir=%1 folder=%2")
                                                  .arg(util::logValue(sourceDir), util::logValue(engineDir));
            emit initializationFailed(tr("Could not load libvlc from %1").arg(sourceName));
            return false;
        }
        m_api = std::move(api);
    }
    // Only an engine that loaded decides the plug-in folder: a folder that
    // failed must not leave its path behind for the engine that works.
    vlc_instance::setPluginPathOnce(vlc_instance::pluginPath(engineDir));

    const QStringList args = vlc_instance::arguments();
    qCDebug(lcPlayer).noquote()
        << QStringLiteral("instance args=%1").arg(util::logValue(args.join(QLatin1Char(' '))));

    m_instance = vlc_instance::create(*m_api, args);
    if (!m_instance) {
        qCWarning(lcPlayer).noquote() << QStringLiteral(
            "libvlc_new failed with full args (engine may reject newer options), retrying minimal");
        m_instance = vlc_instance::create(*m_api, vlc_instance::minimalArguments());
        if (!m_instance) {
            emit initializationFailed(tr("libvlc_new returned null"));
            m_api.reset();
            return false;
        }
    }

    // The player's own demux module is in the engine's plug-ins when the
    // engine folder wrote it there (a libVLC 3.0 engine).
    m_namesDemuxer =
        QFileInfo::exists(vlc_instance::pluginPath(engineDir) + QLatin1Char('/') + demux_module::category() +
                          QLatin1Char('/') + demux_module::fileName());

    // The player's own access module reads the engine's web addresses through
    // the player's reader, which it is handed now that the engine's core is
    // loaded (an engine without the module has libVLC's own http modules).
    if (QFileInfo::exists(vlc_instance::pluginPath(engineDir) + QLatin1Char('/') + access_module::category() +
                          QLatin1Char('/') + access_module::fileName()) &&
        !access_module::attachReader(vlc_instance::pluginPath(engineDir)))
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("engine access module not attached: web streams will not open");

    libvlc_media_player_t *player = m_api->libvlc_media_player_new(m_instance);
    if (!player) {
        emit initializationFailed(tr("libvlc_media_player_new returned null"));
        m_api->libvlc_release(m_instance);
        m_instance = nullptr;
        m_api.reset();
        return false;
    }
    {
        std::lock_guard lock(m_playerMutex);
        m_mediaPlayer = player;
    }

    if (m_api->libvlc_log_set)
        m_api->libvlc_log_set(m_instance, &VlcController::onVlcLog, this);

    attachEvents(player);

    if (m_castAllowed &&
        QSettings().value(QLatin1String(player::settings_keys::kCastEnabled), false).toBool())
        startRendererDiscovery();

    const char *version = m_api->libvlc_get_version ? m_api->libvlc_get_version() : nullptr;
    // The engine that plays: a folder of ours, or the system's libVLC when
    // the chosen version has no folder.
    qCInfo(lcPlayer).noquote() << QStringLiteral("initialized libvlc=%1 engine=%2")
                                      .arg(QString::fromUtf8(version ? version : ""),
                                           VlcEngineConfig::currentEngineDir().isEmpty()
                                               ? QStringLiteral("system")
                                               : QStringLiteral("vlc-") + VlcEngineConfig::selectedVersion());
    return true;
}

void VlcController::prepareDestroy()
{
    if (m_tearingDown.exchange(true, std::memory_order_acq_rel))
        return;
    // A redirect check waiting on a slow server ends now: the swap thread is
    // joined below, and the GUI thread must not wait for any server.
    cancelRedirectCheck();
    // The relay reaches the controller no more, and serves its stream no more.
    {
        std::lock_guard lock(m_relayListener->mutex);
        m_relayListener->controller = nullptr;
    }
    m_relayed.reset();
    // Nor for old players still stopping.
    m_retireGate->removeLimit();
    if (m_swapThread) {
        m_swapThread->quit();
        m_swapThread->wait();
        delete m_swapWorker;
        delete m_swapThread;
        m_swapWorker = nullptr;
        m_swapThread = nullptr;
    }
    m_statsTimer->stop();
    // No swap runs any more: the active player stays the last one.
    if (m_api && m_mediaPlayer) {
        detachEvents(m_mediaPlayer);
        m_api->libvlc_media_player_stop(m_mediaPlayer);
    }
    flushEngineLog();
    stopRendererDiscovery();
    releaseAllRenderers();
}

libvlc_media_player_t *VlcController::mediaPlayer() const
{
    std::lock_guard lock(m_playerMutex);
    return m_mediaPlayer;
}

void VlcController::setVideoInstaller(VideoInstaller installer)
{
    std::lock_guard lock(m_playerMutex);
    m_videoInstaller = std::move(installer);
    if (!m_api || !m_mediaPlayer)
        return;
    if (m_videoInstaller) {
        m_videoHolds.push_back(m_videoInstaller(*m_api, m_mediaPlayer));
        return;
    }
    // The targets installed before stay alive with the player: its output
    // may still be running and call them.
    if (m_api->libvlc_video_set_callbacks)
        m_api->libvlc_video_set_callbacks(m_mediaPlayer, nullptr, nullptr, nullptr, nullptr);
    if (m_api->libvlc_video_set_format_callbacks)
        m_api->libvlc_video_set_format_callbacks(m_mediaPlayer, nullptr, nullptr);
}

} // namespace player
