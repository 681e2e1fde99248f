// Renderer discovery and switching the player's output between the local
// picture and a network renderer.
#include "engine/vlc/VlcController.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/vlc/GuiThreadPost.h"

namespace player {
namespace {

// libVLC's flag for a renderer that can show video.
constexpr int kCanVideoFlag = 0x0002;

} // namespace

// Takes the first renderer service that yields a discoverer, listens to it, then starts it. Each
// failure path leaves m_discoverer null, so a later call can try again from the beginning, and a
// call while a discoverer exists changes nothing. The instance must already exist, which is why
// initialize calls this near its end.
void VlcController::startRendererDiscovery()
{
    if (!m_api || !m_instance || !m_api->libvlc_renderer_discoverer_new ||
        !m_api->libvlc_renderer_discoverer_start || !m_api->libvlc_renderer_discoverer_event_manager ||
        !m_api->libvlc_event_attach) {
        qCInfo(lcPlayer).noquote() << QStringLiteral("renderer discovery unavailable missing symbols");
        return;
    }
    if (m_discoverer)
        return;

    QString backend;
    if (m_api->libvlc_renderer_discoverer_list_get && m_api->libvlc_renderer_discoverer_list_release) {
        libvlc_rd_description_t **services = nullptr;
        const size_t count = m_api->libvlc_renderer_discoverer_list_get(m_instance, &services);
        // The loop ends at the first service that gives a discoverer. With three services where
        // the first yields null and the second succeeds, the third is not tried. The name is
        // copied into backend because the list that holds it is released below.
        for (size_t i = 0; services && i < count && !m_discoverer; ++i) {
            if (!services[i] || !services[i]->psz_name)
                continue;
            m_discoverer = m_api->libvlc_renderer_discoverer_new(m_instance, services[i]->psz_name);
            if (m_discoverer)
                backend = QString::fromUtf8(services[i]->psz_name);
        }
        if (services)
            m_api->libvlc_renderer_discoverer_list_release(services, count);
    }
    // Reached when the list functions are absent, the list is empty, or no listed service gave a
    // discoverer.
    if (!m_discoverer) {
        m_discoverer = m_api->libvlc_renderer_discoverer_new(m_instance, "microdns");
        backend = QStringLiteral("microdns");
        if (!m_discoverer) {
            qCWarning(lcPlayer).noquote()
                << QStringLiteral("renderer discovery create failed (no discoverer module)");
            return;
        }
    }

    // The listeners go on before the start, so that a device found right away is still reported.
    if (libvlc_event_manager_t *manager = m_api->libvlc_renderer_discoverer_event_manager(m_discoverer)) {
        m_api->libvlc_event_attach(manager, libvlc_RendererDiscovererItemAdded, &VlcController::onEvent,
                                   this);
        m_api->libvlc_event_attach(manager, libvlc_RendererDiscovererItemDeleted, &VlcController::onEvent,
                                   this);
    }
    const int rc = m_api->libvlc_renderer_discoverer_start(m_discoverer);
    if (rc != 0) {
        qCWarning(lcPlayer).noquote() << QStringLiteral("renderer discovery start failed rc=%1").arg(rc);
        // Releasing and clearing here leaves stopRendererDiscovery nothing to stop and lets a
        // later start pass the check on m_discoverer.
        if (m_api->libvlc_renderer_discoverer_release)
            m_api->libvlc_renderer_discoverer_release(m_discoverer);
        m_discoverer = nullptr;
        return;
    }
    qCInfo(lcPlayer).noquote() << QStringLiteral("renderer discovery started backend=%1").arg(backend);
}

// prepareDestroy calls this before releaseAllRenderers, while the instance is still alive. The
// items in m_renderers stay valid after the discoverer is released, because each has a hold of its
// own.
void VlcController::stopRendererDiscovery()
{
    if (!m_api || !m_discoverer)
        return;
    if (m_api->libvlc_renderer_discoverer_stop)
        m_api->libvlc_renderer_discoverer_stop(m_discoverer);
    if (m_api->libvlc_renderer_discoverer_release)
        m_api->libvlc_renderer_discoverer_release(m_discoverer);
    m_discoverer = nullptr;
    qCInfo(lcPlayer).noquote() << QStringLiteral("renderer discovery stopped");
}

// Gives back the one reference per entry that onRendererAdded took. The map is cleared afterwards
// because its pointers may be dangling from then on, and this has to happen before the destructor
// drops m_api.
void VlcController::releaseAllRenderers()
{
    if (m_api && m_api->libvlc_renderer_item_release) {
        for (libvlc_renderer_item_t *item : std::as_const(m_renderers))
            m_api->libvlc_renderer_item_release(item);
    }
    m_renderers.clear();
}

// Reads name and flags while libVLC's callback still guarantees the item, then passes a held
// reference to addRenderer on the GUI thread. Without the hold function the item could not outlive
// the callback, so it is ignored.
void VlcController::onRendererAdded(libvlc_renderer_item_t *item)
{
    if (!item || !m_api->libvlc_renderer_item_hold)
        return;
    const char *rawName = m_api->libvlc_renderer_item_name ? m_api->libvlc_renderer_item_name(item) : nullptr;
    const QString name = QString::fromUtf8(rawName ? rawName : "");
    const int flags = m_api->libvlc_renderer_item_flags ? m_api->libvlc_renderer_item_flags(item) : 0;
    // Tests one bit: flags of 3 give 3 & 2 = 2 and the device is kept, flags of 1 give 0 and it is
    // dropped after being logged.
    const bool canVideo = (flags & kCanVideoFlag) != 0;
    qCInfo(lcPlayer).noquote() << QStringLiteral("renderer discovered name=%1 flags=%2 canVideo=%3")
                                      .arg(util::logValue(name), QString::number(flags),
                                           QLatin1String(canVideo ? "true" : "false"));
    if (!canVideo)
        return;
    libvlc_renderer_item_t *held = m_api->libvlc_renderer_item_hold(item);
    // A held item posted to a controller destroyed before the call runs is
    // given back here; the release entry outlives the controller.
    QPointer<VlcController> guard(this);
    auto release = m_api->libvlc_renderer_item_release;
    // Posted to the application object, not to the controller: Qt discards queued calls whose
    // receiver is destroyed, and the held reference would then leak.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, held, name, flags, release] {
            if (guard)
                guard->addRenderer(held, name, flags);
            else if (release)
                release(held);
        },
        Qt::QueuedConnection);
}

// Takes over the caller's reference: it ends up in m_renderers, or is released here during
// teardown.
void VlcController::addRenderer(libvlc_renderer_item_t *item, const QString &name, int flags)
{
    if (!item)
        return;
    // releaseAllRenderers may already have run, so an item inserted now would not be released by
    // it.
    if (isTearingDown()) {
        if (m_api && m_api->libvlc_renderer_item_release)
            m_api->libvlc_renderer_item_release(item);
        return;
    }
    QString displayName = name;
    // Names are the map's keys, and inserting a duplicate would overwrite the first item and lose
    // its reference. With "TV" present, a second one becomes "TV (2)" and a third "TV (3)".
    for (int n = 2; m_renderers.contains(displayName); ++n)
        displayName = QStringLiteral("%1 (%2)").arg(name, QString::number(n));
    m_renderers.insert(displayName, item);
    qCInfo(lcPlayer).noquote() << QStringLiteral("cast device available name=%1 flags=%2")
                                      .arg(util::logValue(displayName), QString::number(flags));
    emit renderersChanged(m_renderers.keys());
}

// Searches by pointer because the key may carry a suffix that the item's own name lacks.
void VlcController::removeRenderer(libvlc_renderer_item_t *item)
{
    QString displayName;
    for (auto it = m_renderers.cbegin(); it != m_renderers.cend(); ++it) {
        if (it.value() == item) {
            displayName = it.key();
            break;
        }
    }
    // A device left out for lacking video has no entry and no held reference to give back.
    if (displayName.isEmpty())
        return;
    m_renderers.remove(displayName);
    if (m_api && m_api->libvlc_renderer_item_release)
        m_api->libvlc_renderer_item_release(item);
    qCInfo(lcPlayer).noquote() << QStringLiteral("cast device gone name=%1").arg(util::logValue(displayName));
    // The output goes back to local before listeners receive the shortened list.
    if (m_castingDevice == displayName)
        stopCasting();
    emit renderersChanged(m_renderers.keys());
}

void VlcController::reloadAfterOutputChange()
{
    // The address the stream's check settled on, never the one asked for:
    // libVLC would follow that one's redirects itself.
    if (m_openedUrl.isEmpty())
        return;
    // Reuses the options of the current stream; the media has to be loaded before startSequence
    // sets it going.
    loadMedia(m_openedUrl, m_currentOptions);
    if (m_api && !isTearingDown())
        startSequence();
}

// deviceName must be a key as sent by renderersChanged, suffix included. An unknown name returns
// before the player is touched, so the running stream goes on.
void VlcController::castToRenderer(const QString &deviceName)
{
    if (!m_api || !mediaPlayer() || !m_api->libvlc_media_player_set_renderer) {
        qCWarning(lcPlayer).noquote() << QStringLiteral("cast set_renderer unavailable");
        return;
    }
    libvlc_renderer_item_t *item = m_renderers.value(deviceName, nullptr);
    if (!item) {
        qCWarning(lcPlayer).noquote()
            << QStringLiteral("cast device not found name=%1").arg(util::logValue(deviceName));
        return;
    }
    // Stays -1 if withPlayer finds no player, which then counts as a failure.
    int rc = -1;
    // libVLC applies a renderer when playback starts, hence the stop first and the reload after.
    // Both calls share one withPlayer, so a change of stream cannot swap the player between them.
    withPlayer([this, item, &rc](libvlc_media_player_t *p) {
        m_api->libvlc_media_player_stop(p);
        rc = m_api->libvlc_media_player_set_renderer(p, item);
    });
    qCInfo(lcPlayer).noquote() << QStringLiteral("cast set_renderer name=%1 rc=%2")
                                      .arg(util::logValue(deviceName), QString::number(rc));
    if (rc == 0) {
        m_castingDevice = deviceName;
        reloadAfterOutputChange();
        emit castingChanged(deviceName);
        return;
    }
    qCWarning(lcPlayer).noquote()
        << QStringLiteral("cast set_renderer failed name=%1").arg(util::logValue(deviceName));
    // The player was stopped above, so even a refused device needs the reload to bring the picture
    // back, now on the local output.
    withPlayer([this](libvlc_media_player_t *p) { m_api->libvlc_media_player_set_renderer(p, nullptr); });
    reloadAfterOutputChange();
    // Output is local again: a cast to another device that was running has
    // ended, and listeners must not go on showing it.
    if (!m_castingDevice.isEmpty()) {
        m_castingDevice.clear();
        emit castingChanged(QString());
    }
}

void VlcController::stopCasting()
{
    if (!m_api || !mediaPlayer() || m_castingDevice.isEmpty())
        return;
    // Cleared before the signal, so a listener that reads castingDevice sees the new state and a
    // nested stopCasting returns at once.
    m_castingDevice.clear();
    emit castingChanged(QString());
    if (m_api->libvlc_media_player_set_renderer) {
        withPlayer([this](libvlc_media_player_t *p) {
            m_api->libvlc_media_player_stop(p);
            m_api->libvlc_media_player_set_renderer(p, nullptr);
        });
        reloadAfterOutputChange();
    }
    qCInfo(lcPlayer).noquote() << QStringLiteral("cast stopped reverted to local");
}

} // namespace player
