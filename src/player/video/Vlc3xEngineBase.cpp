/*
 * Joins a VlcController, which plays, and a VlcVideoWidget, which draws, into one video engine.
 * Playback, sound, track, equalizer and casting calls go to the controller, picture adjustments
 * and suspension to the widget, and the aspect ratio to both. The constructor builds both parts
 * and wires their signals to the engine's, initialize() starts the controller and then introduces
 * it to the widget, and prepareDestroy() takes them apart in a fixed order. After that both
 * pointers are null, which is why every call checks them first.
 */
#include "player/video/Vlc3xEngineBase.h"

#include "core/log/LogCategories.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcController.h"
#include "player/video/DecoderThreads.h"
#include "player/video/VlcVideoWidget.h"

namespace player {

Vlc3xEngineBase::Vlc3xEngineBase(QWidget *parent)
    : IVideoEngine(parent)
{
    // Only constructed here; starting it is left to initialize(), because the flags it needs are
    // set on the engine after construction.
    m_controller = new VlcController(this);
    VlcController *c = m_controller;
    connect(c, &VlcController::errorMessage, this, &IVideoEngine::errorMessage);
    // The player learns of a failed start the same way as of a playback error.
    connect(c, &VlcController::initializationFailed, this, &IVideoEngine::errorMessage);
    connect(c, &VlcController::pausedChanged, this, &IVideoEngine::pausedChanged);
    connect(c, &VlcController::volumeChanged, this, &IVideoEngine::volumeChanged);
    connect(c, &VlcController::mutedChanged, this, &IVideoEngine::mutedChanged);
    connect(c, &VlcController::bufferingChanged, this, &IVideoEngine::bufferingChanged);
    connect(c, &VlcController::positionChanged, this, &IVideoEngine::positionChanged);
    connect(c, &VlcController::durationChanged, this, &IVideoEngine::durationChanged);
    connect(c, &VlcController::streamEndReached, this, &IVideoEngine::streamEndReached);
    connect(c, &VlcController::streamStopped, this, &IVideoEngine::streamStopped);
    connect(c, &VlcController::audioTracksChanged, this, &IVideoEngine::audioTracksChanged);
    connect(c, &VlcController::subtitleTracksChanged, this, &IVideoEngine::subtitleTracksChanged);
    connect(c, &VlcController::statsChanged, this, &IVideoEngine::statsChanged);
    connect(c, &VlcController::bufferingPercentChanged, this, &IVideoEngine::bufferingPercentChanged);
    connect(c, &VlcController::trackDetailsChanged, this, &IVideoEngine::trackDetailsChanged);
    connect(c, &VlcController::playingStarted, this, &IVideoEngine::playingStarted);
    connect(c, &VlcController::seekableChanged, this, &IVideoEngine::seekableChanged);
    connect(c, &VlcController::renderersChanged, this, &IVideoEngine::renderersChanged);
    connect(c, &VlcController::castingChanged, this, &IVideoEngine::castingChanged);

    // Placed under the engine's parent and not under the engine, so the engine's own destruction
    // does not remove it; prepareDestroy() does.
    m_widget = new VlcVideoWidget(parent);
    connect(m_widget, &VlcVideoWidget::framePresented, this, &IVideoEngine::framePresented);
    // Pictures of a new stream are shown only once libVLC says it plays.
    VlcVideoWidget *w = m_widget;
    // Ends the discarding that play() began. The widget is the connection's context object, so the
    // connection goes away with it and the lambda cannot run on a deleted widget.
    connect(c, &VlcController::playingStarted, w, [w] { w->setDiscardFrames(false); });
}

// Covers an engine deleted without an earlier prepareDestroy(); otherwise the m_prepared guard
// makes this call return at once.
Vlc3xEngineBase::~Vlc3xEngineBase()
{
    prepareDestroy();
}

bool Vlc3xEngineBase::initialize()
{
    // True only after prepareDestroy(): an engine taken apart cannot be started again.
    if (!m_controller)
        return false;
    // Both flags are handed over before the controller starts; this class does not pass on later
    // changes to them.
    m_controller->setIndependentVolume(independentVolume);
    m_controller->setCastAllowed(castAllowed);
    if (m_controller->initialize()) {
        // The widget learns of the controller only after a successful start, so it is not tied to
        // one that failed.
        if (m_widget)
            m_widget->setController(m_controller);
        return true;
    }
    qCCritical(lcPlayer) << "engine vlc3x init failed";
    return false;
}

// Runs once, either from the surface's shutdown or from the destructor. Both parts are first told
// to let go of each other's work, and only then queued for deletion.
void Vlc3xEngineBase::prepareDestroy()
{
    if (m_prepared)
        return;
    m_prepared = true;
    if (m_controller)
        m_controller->prepareDestroy();
    // Detached while the controller still exists, since the widget was given a pointer to it in
    // initialize().
    if (m_widget)
        m_widget->detachFromPlayer();
    // The controller goes first: releasing its media player ends libVLC's
    // video output, whose last clean-up call still names the widget.
    if (m_controller) {
        // Deferred deletions are carried out in the order they were queued, so queuing the
        // controller before the widget is what keeps the required order.
        m_controller->deleteLater();
        m_controller = nullptr;
    }
    if (m_widget) {
        m_widget->deleteLater();
        m_widget = nullptr;
    }
}

bool Vlc3xEngineBase::isPlaying() const
{
    return m_controller && m_controller->isPlaying();
}

void Vlc3xEngineBase::applyColorSettings()
{
    if (m_widget)
        m_widget->applyColorSettings();
}

// Null once prepareDestroy() has run.
QWidget *Vlc3xEngineBase::videoWidget() const
{
    return m_widget;
}

void Vlc3xEngineBase::setRenderSuspended(bool suspended)
{
    if (m_widget)
        m_widget->setSuspended(suspended);
}

// The same as setRenderSuspended(true); it neither stops playback nor undoes itself, and play()
// lifts it again.
void Vlc3xEngineBase::blackOut()
{
    if (m_widget)
        m_widget->setSuspended(true);
}

// Requests one repaint whatever the count, and adds no pictures.
void Vlc3xEngineBase::primeFrames(int)
{
    if (m_widget)
        m_widget->update();
}

void Vlc3xEngineBase::play(const QString &url, const QStringList &options)
{
    if (m_widget) {
        // The old picture goes at once; nothing of the new stream is drawn
        // before libVLC reports that it plays.
        // Discarding starts before the blank, so a picture of the old stream
        // delivered in between cannot be marked again.
        m_widget->setSuspended(false);
        m_widget->setDiscardFrames(true);
        m_widget->blankUntilNextFrame();
    }
    // Opened last, when the widget is already blank and discarding, so no picture of the new
    // stream can arrive ahead of that preparation. The options are extended from the shown size
    // and the configured keys, both read afresh for each play.
    if (m_controller)
        m_controller->openUrl(url, withDecoderThreads(options, shownDevicePixels(), engineOptionKeys()));
}

// Gives the size in physical pixels: 640x360 at a device pixel ratio of 1.5 becomes 960x540.
// Adding 0.5 before the cut to int rounds to the nearest pixel, so a width of 335 at 1.25, which
// is 418.75, becomes 419.
QSize Vlc3xEngineBase::shownDevicePixels() const
{
    // A widget not laid out on screen yet says nothing of the size it will
    // have: the engine then keeps its own choice. A player flagged small
    // counts as small whatever its size now.
    if (smallPlayer)
        return QSize(1, 1);
    // The result here is a default QSize, which is invalid, and so differs from the valid 1x1 of a
    // small player.
    if (!m_widget || !m_widget->isVisible())
        return {};
    const qreal dpr = m_widget->devicePixelRatioF();
    return QSize(int(m_widget->width() * dpr + 0.5), int(m_widget->height() * dpr + 0.5));
}

QStringList Vlc3xEngineBase::engineOptionKeys()
{
    QStringList keys;
    // Keys are trimmed so that stray spaces in the configuration do not keep a key from matching
    // an option name.
    for (const VlcParam &p : VlcEngineConfig::globalParams())
        keys.append(p.key.trimmed());
    return keys;
}

// Only the controller is told; the widget is neither blanked nor suspended here.
void Vlc3xEngineBase::stop()
{
    if (m_controller)
        m_controller->stop();
}

void Vlc3xEngineBase::stopPlaybackSync()
{
    // Takes the controller's stopHere() path instead of the stop() used above.
    if (m_controller)
        m_controller->stopHere();
}

void Vlc3xEngineBase::togglePause()
{
    if (m_controller)
        m_controller->togglePause();
}

void Vlc3xEngineBase::setVolume(int percent)
{
    if (m_controller)
        m_controller->setVolume(percent);
}

void Vlc3xEngineBase::setMuted(bool muted)
{
    if (m_controller)
        m_controller->setMuted(muted);
}

void Vlc3xEngineBase::toggleMute()
{
    if (m_controller)
        m_controller->toggleMute();
}

void Vlc3xEngineBase::setPosition(double seconds)
{
    if (m_controller)
        m_controller->setPosition(seconds);
}

void Vlc3xEngineBase::setRate(float rate)
{
    if (m_controller)
        m_controller->setRate(rate);
}

void Vlc3xEngineBase::setAudioTrack(int id)
{
    if (m_controller)
        m_controller->setAudioTrack(id);
}

void Vlc3xEngineBase::setSubtitleTrack(int id)
{
    if (m_controller)
        m_controller->setSubtitleTrack(id);
}

void Vlc3xEngineBase::refreshStats()
{
    if (m_controller)
        m_controller->refreshStats();
}

void Vlc3xEngineBase::setAspectRatio(const QString &ratio)
{
    // The widget needs the ratio for its own drawing and works without a started controller; the
    // controller gets the same text as well.
    if (m_widget)
        m_widget->setAspectRatio(ratio);
    if (m_controller)
        m_controller->setAspectRatio(ratio);
}

void Vlc3xEngineBase::setVideoAdjustEnabled(bool enabled)
{
    if (m_widget)
        m_widget->setVideoAdjustEnabled(enabled);
}

void Vlc3xEngineBase::setVideoAdjust(int option, double value)
{
    if (m_widget)
        m_widget->setVideoAdjust(option, value);
}

void Vlc3xEngineBase::setDeinterlace(int state, const QString &mode)
{
    if (m_controller)
        m_controller->setDeinterlace(state, mode);
}

// False also when the controller is already gone, so callers can treat that like an equalizer that
// is not ready.
bool Vlc3xEngineBase::ensureEqualizerReady()
{
    return m_controller && m_controller->ensureEqualizerReady();
}

QStringList Vlc3xEngineBase::equalizerPresets() const
{
    return m_controller ? m_controller->equalizerPresets() : QStringList();
}

QList<float> Vlc3xEngineBase::equalizerBandFrequencies() const
{
    QList<float> out;
    if (m_controller) {
        // Converts each frequency to float and keeps the controller's order; the list is empty
        // without a controller.
        for (const auto hz : m_controller->equalizerBandFrequencies())
            out.append(float(hz));
    }
    return out;
}

float Vlc3xEngineBase::equalizerPreamp() const
{
    return m_controller ? m_controller->equalizerPreamp() : 0.0f;
}

float Vlc3xEngineBase::equalizerBandAmp(int band) const
{
    return m_controller ? m_controller->equalizerBandAmp(band) : 0.0f;
}

void Vlc3xEngineBase::setEqualizerEnabled(bool enabled)
{
    if (m_controller)
        m_controller->setEqualizerEnabled(enabled);
}

void Vlc3xEngineBase::applyEqualizerPreset(int presetIndex)
{
    if (m_controller)
        m_controller->applyEqualizerPreset(presetIndex);
}

void Vlc3xEngineBase::setEqualizerPreamp(float preamp)
{
    if (m_controller)
        m_controller->setEqualizerPreamp(preamp);
}

void Vlc3xEngineBase::setEqualizerBand(int band, float value)
{
    if (m_controller)
        m_controller->setEqualizerBand(band, value);
}

// Passes the complete state in one call, leaving the order in which its parts are applied to the
// controller.
void Vlc3xEngineBase::applyEqualizerState(bool enabled, int presetIndex, float preamp,
                                          const QList<float> &bands)
{
    if (m_controller)
        m_controller->applyEqualizerState(enabled, presetIndex, preamp, bands);
}

void Vlc3xEngineBase::castToRenderer(const QString &deviceName)
{
    if (m_controller)
        m_controller->castToRenderer(deviceName);
}

void Vlc3xEngineBase::stopCasting()
{
    if (m_controller)
        m_controller->stopCasting();
}

Vlc3Engine::Vlc3Engine(QWidget *parent)
    : Vlc3xEngineBase(parent)
{}

Vlc2Engine::Vlc2Engine(QWidget *parent)
    : Vlc3xEngineBase(parent)
{}

IVideoEngine *createVideoEngine(QWidget *parent)
{
    // The dot is part of the test: "2.2" selects Vlc2Engine, while "20.1", "3.0" or an empty text
    // selects Vlc3Engine. The version is read at creation, so an existing engine keeps its type
    // when the selection changes.
    if (VlcEngineConfig::selectedVersion().startsWith(QLatin1String("2.")))
        return new Vlc2Engine(parent);
    return new Vlc3Engine(parent);
}

// Constant, in line with createVideoEngine(), which builds just the two engine types above.
bool usingVlc4()
{
    return false;
}

} // namespace player
