/*
 * Puts a thin widget between the player and its video engine. Controls go down through live(),
 * which yields null once the surface is shut down, and the engine's signals come back up through
 * signal-to-signal connections made in the constructor. play() and warmup() initialise the engine
 * on first use and once rebuild the render widget's place in the window; the other controls
 * forward without initialising. forceShutdown() is final: it drops the engine, and nothing here
 * creates another.
 */
#include "player/video/VideoSurface.h"

#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"
#include "player/video/VideoBackground.h"
#include "player/video/Vlc3xEngineBase.h"

#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace player {

VideoSurface::VideoSurface(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoSurface"));
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, videoBackgroundColor());
    setPalette(pal);

    // The engine exists from here on, so flags such as independentVolume can be stored in it
    // before ensureInitialized() makes it read them.
    m_engine = createVideoEngine(this);
    IVideoEngine *e = m_engine;
    // The surface is the receiver of all these connections, which lets the destructor cut them
    // with a single disconnect(this).
    connect(e, &IVideoEngine::framePresented, this, &VideoSurface::framePresented);
    connect(e, &IVideoEngine::errorMessage, this, &VideoSurface::errorMessage);
    connect(e, &IVideoEngine::pausedChanged, this, &VideoSurface::pausedChanged);
    connect(e, &IVideoEngine::volumeChanged, this, &VideoSurface::volumeChanged);
    connect(e, &IVideoEngine::mutedChanged, this, &VideoSurface::mutedChanged);
    connect(e, &IVideoEngine::bufferingChanged, this, &VideoSurface::bufferingChanged);
    connect(e, &IVideoEngine::positionChanged, this, &VideoSurface::positionChanged);
    connect(e, &IVideoEngine::durationChanged, this, &VideoSurface::durationChanged);
    connect(e, &IVideoEngine::streamEndReached, this, &VideoSurface::streamEndReached);
    connect(e, &IVideoEngine::streamStopped, this, &VideoSurface::streamStopped);
    connect(e, &IVideoEngine::audioTracksChanged, this, &VideoSurface::audioTracksChanged);
    connect(e, &IVideoEngine::subtitleTracksChanged, this, &VideoSurface::subtitleTracksChanged);
    connect(e, &IVideoEngine::statsChanged, this, &VideoSurface::statsChanged);
    connect(e, &IVideoEngine::bufferingPercentChanged, this, &VideoSurface::bufferingPercentChanged);
    connect(e, &IVideoEngine::trackDetailsChanged, this, &VideoSurface::trackDetailsChanged);
    connect(e, &IVideoEngine::playingStarted, this, &VideoSurface::playingStarted);
    connect(e, &IVideoEngine::seekableChanged, this, &VideoSurface::seekableChanged);
    connect(e, &IVideoEngine::renderersChanged, this, &VideoSurface::renderersChanged);
    connect(e, &IVideoEngine::castingChanged, this, &VideoSurface::castingChanged);

    // Gives the render widget its first size; from then on resizeEvent() and reattachRender() keep
    // it equal to the surface.
    if (QWidget *w = e->videoWidget())
        w->setGeometry(rect());
    qCDebug(lcPlayer) << "surface created";
}

VideoSurface::~VideoSurface()
{
    qCDebug(lcPlayer) << "surface destroyed";
    // The engine's last signals must not reach a surface half torn down.
    if (m_engine)
        m_engine->disconnect(this);
    // Does nothing when the player has already shut the surface down.
    forceShutdown();
}

void VideoSurface::ensureInitialized()
{
    if (m_initialized || m_shutDown)
        return;
    // Set first: a failed start is not retried.
    m_initialized = true;
    // A failure is only logged. The engine stays in place, and later controls are still forwarded
    // to it.
    if (m_engine && !m_engine->initialize())
        qCCritical(lcPlayer) << "surface engine init failed";
}

void VideoSurface::warmup()
{
    ensureInitialized();
    // While the surface is hidden the engine is initialised but the flag stays false, so a later
    // warm-up or the first play still reattaches the render widget.
    if (!m_renderRealized && isVisible() && renderWidget()) {
        m_renderRealized = true;
        reattachRender();
    }
}

void VideoSurface::play(const QString &url, const QString &title, const QStringList &mediaOptions)
{
    // An empty address leaves the current playback running and does not initialise the engine.
    if (m_shutDown || url.isEmpty())
        return;
    ensureInitialized();
    qCInfo(lcPlayer).noquote() << QStringLiteral("surface play title=%1 url=%2")
                                      .arg(util::logValue(title), logger::safeUrl(QUrl(url)));
    if (IVideoEngine *e = live())
        e->play(url, mediaOptions);
    // Unlike warmup(), this does not ask for a visible surface. The flag is set before the timer
    // fires, so a second play in the meantime queues no second reattachment.
    if (!m_renderRealized && renderWidget()) {
        m_renderRealized = true;
        QPointer<VideoSurface> self(this);
        // Runs in a later turn of the event loop, after play() has returned. If the surface is
        // shut down before that, reattachRender() finds no render widget and returns.
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->reattachRender();
        });
    }
}

// Leaves m_renderRealized alone, so it does not use up the one automatic reattachment of warmup()
// or play().
void VideoSurface::realizeRenderWidget()
{
    reattachRender();
}

void VideoSurface::reattachRender()
{
    QWidget *w = renderWidget();
    if (m_shutDown || !w)
        return;
    // Leaving every parent and coming back makes the render widget build its
    // GPU resources for the window it now lives in.
    w->hide();
    // Without a parent the widget counts as a window of its own; it was hidden first so that it
    // does not appear as one on the desktop.
    w->setParent(nullptr);
    w->setParent(this);
    w->setGeometry(rect());
    // A newly added child is stacked on top of its siblings; lowering it keeps any other child of
    // the surface above the picture.
    w->lower();
    // Qt hides a widget whenever its parent changes, so it has to be shown again explicitly.
    w->show();
    qCDebug(lcPlayer) << "surface render reattached";
}

void VideoSurface::forceShutdown()
{
    if (m_shutDown)
        return;
    // Set before the engine is touched: if preparing its end leads back into a control of this
    // surface, live() already returns null and the control does nothing.
    m_shutDown = true;
    qCDebug(lcPlayer) << "surface force shutdown begin";
    if (m_engine) {
        m_engine->prepareDestroy();
        // Deletion waits for the event loop, so a shutdown requested from a handler of one of the
        // engine's own signals does not destroy the sender during its emission.
        m_engine->deleteLater();
        m_engine = nullptr;
    }
    qCDebug(lcPlayer) << "surface force shutdown complete";
}

void VideoSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_shutDown)
        return;
    if (QWidget *w = renderWidget())
        w->setGeometry(0, 0, width(), height());
}

// Only stores the flag. Vlc3xEngineBase passes it to the controller in initialize(), so it must be
// set before the first play or warm-up to count.
void VideoSurface::setIndependentVolume(bool independent)
{
    if (IVideoEngine *e = live())
        e->independentVolume = independent;
}

void VideoSurface::setSmallPlayer(bool small)
{
    if (IVideoEngine *e = live())
        e->smallPlayer = small;
}

// Read in the engine's initialize() like the independent volume flag, so it too belongs before the
// first play or warm-up.
void VideoSurface::setCastAllowed(bool allowed)
{
    if (IVideoEngine *e = live())
        e->castAllowed = allowed;
}

void VideoSurface::setLiveHint(bool live)
{
    // The parameter hides the method live(), hence the explicit this->.
    if (IVideoEngine *e = this->live())
        e->setLiveHint(live);
}

// Null after a shutdown, even while the widget itself still waits for its deletion; callers must
// check it.
QWidget *VideoSurface::renderWidget() const
{
    IVideoEngine *e = live();
    return e ? e->videoWidget() : nullptr;
}

bool VideoSurface::isPlaying() const
{
    IVideoEngine *e = live();
    return e && e->isPlaying();
}

// Without an engine both decode queries answer true, while engineSupportsCast() answers false.
bool VideoSurface::engineSupportsSoftwareDecode() const
{
    IVideoEngine *e = live();
    return e ? e->supportsSoftwareDecode() : true;
}

bool VideoSurface::engineSupportsHardwareDecode() const
{
    IVideoEngine *e = live();
    return e ? e->supportsHardwareDecode() : true;
}

bool VideoSurface::engineSupportsCast() const
{
    IVideoEngine *e = live();
    return e ? e->supportsCast() : false;
}

void VideoSurface::applyColorSettings()
{
    if (IVideoEngine *e = live())
        e->applyColorSettings();
}

QStringList VideoSurface::equalizerPresets() const
{
    IVideoEngine *e = live();
    return e ? e->equalizerPresets() : QStringList();
}

QList<float> VideoSurface::equalizerBandFrequencies() const
{
    IVideoEngine *e = live();
    return e ? e->equalizerBandFrequencies() : QList<float>();
}

float VideoSurface::equalizerPreamp() const
{
    IVideoEngine *e = live();
    return e ? e->equalizerPreamp() : 0.0f;
}

// A band at 0 also reads 0.0, so the value alone does not tell a flat band from a missing engine.
float VideoSurface::equalizerBandAmp(int band) const
{
    IVideoEngine *e = live();
    return e ? e->equalizerBandAmp(band) : 0.0f;
}

// The engine's answer is dropped, so a caller does not learn here whether the equalizer could be
// prepared.
void VideoSurface::ensureEqualizerReady()
{
    if (IVideoEngine *e = live())
        e->ensureEqualizerReady();
}

void VideoSurface::setRenderSuspended(bool suspended)
{
    if (IVideoEngine *e = live())
        e->setRenderSuspended(suspended);
}

void VideoSurface::primeFrames(int count)
{
    if (IVideoEngine *e = live())
        e->primeFrames(count);
}

// Ends up as a suspended render widget; the next play() or setRenderSuspended(false) lifts it.
void VideoSurface::blackOut()
{
    if (IVideoEngine *e = live())
        e->blackOut();
}

void VideoSurface::stopPlaybackSync()
{
    if (IVideoEngine *e = live())
        e->stopPlaybackSync();
}

void VideoSurface::stop()
{
    if (IVideoEngine *e = live())
        e->stop();
}

void VideoSurface::togglePause()
{
    if (IVideoEngine *e = live())
        e->togglePause();
}

// Does not initialise the engine: before the first play or warm-up the value goes to a controller
// that has not been started.
void VideoSurface::setVolume(int percent)
{
    if (IVideoEngine *e = live())
        e->setVolume(percent);
}

void VideoSurface::setMuted(bool muted)
{
    if (IVideoEngine *e = live())
        e->setMuted(muted);
}

// The surface keeps no mute state of its own; the engine decides the new one and reports it
// through mutedChanged.
void VideoSurface::toggleMute()
{
    if (IVideoEngine *e = live())
        e->toggleMute();
}

void VideoSurface::setAudioTrack(int id)
{
    if (IVideoEngine *e = live())
        e->setAudioTrack(id);
}

void VideoSurface::setSubtitleTrack(int id)
{
    if (IVideoEngine *e = live())
        e->setSubtitleTrack(id);
}

void VideoSurface::setAspectRatio(const QString &ratio)
{
    if (IVideoEngine *e = live())
        e->setAspectRatio(ratio);
}

void VideoSurface::setVideoAdjustEnabled(bool enabled)
{
    if (IVideoEngine *e = live())
        e->setVideoAdjustEnabled(enabled);
}

// Handled by the render widget rather than the controller, so it works before the engine is
// initialised too.
void VideoSurface::setVideoAdjust(int option, double value)
{
    if (IVideoEngine *e = live())
        e->setVideoAdjust(option, value);
}

void VideoSurface::setDeinterlace(int state, const QString &mode)
{
    if (IVideoEngine *e = live())
        e->setDeinterlace(state, mode);
}

void VideoSurface::setEqualizerEnabled(bool enabled)
{
    if (IVideoEngine *e = live())
        e->setEqualizerEnabled(enabled);
}

void VideoSurface::applyEqualizerPreset(int presetIndex)
{
    if (IVideoEngine *e = live())
        e->applyEqualizerPreset(presetIndex);
}

void VideoSurface::setEqualizerPreamp(float v)
{
    if (IVideoEngine *e = live())
        e->setEqualizerPreamp(v);
}

void VideoSurface::setEqualizerBand(int band, float v)
{
    if (IVideoEngine *e = live())
        e->setEqualizerBand(band, v);
}

// Hands over the whole equalizer state in one call, so the engine gets switch, preset, preamp and
// bands together instead of through four separate setters.
void VideoSurface::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    if (IVideoEngine *e = live())
        e->applyEqualizerState(enabled, presetIndex, preamp, bands);
}

void VideoSurface::setPosition(double seconds)
{
    if (IVideoEngine *e = live())
        e->setPosition(seconds);
}

void VideoSurface::setRate(float rate)
{
    if (IVideoEngine *e = live())
        e->setRate(rate);
}

void VideoSurface::refreshStreamStats()
{
    if (IVideoEngine *e = live())
        e->refreshStats();
}

// The flag from setCastAllowed() is not consulted here; the controller received it at
// initialisation.
void VideoSurface::castToRenderer(const QString &deviceName)
{
    if (IVideoEngine *e = live())
        e->castToRenderer(deviceName);
}

void VideoSurface::stopCasting()
{
    if (IVideoEngine *e = live())
        e->stopCasting();
}

} // namespace player
