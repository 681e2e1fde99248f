#pragma once

#include "player/video/IVideoEngine.h"

#include <QPointer>
#include <QWidget>

namespace player {

// The widget in which a player shows its video. It builds its engine at
// once (cheap) but initialises it, which loads libVLC, only on the first play
// or warm-up; it keeps the engine's render widget stretched over itself and
// re-parents it when the player moves to another window. Every control of
// the player is forwarded to the engine and every engine signal re-emitted,
// so the player never talks to the engine directly.
//
// Owned by the player; GUI thread only. forceShutdown (from the player's
// engine shutdown or the destructor) ends the engine while the widgets still
// exist; afterwards the surface is an empty widget in the background colour,
// every control does nothing and every query returns its default.
class VideoSurface : public QWidget
{
    Q_OBJECT

public:
    explicit VideoSurface(QWidget *parent = nullptr);
    ~VideoSurface() override;

    void ensureInitialized();
    void realizeRenderWidget();
    void reattachRender();
    void forceShutdown();
    void setIndependentVolume(bool independent);
    void setCastAllowed(bool allowed);
    // See IVideoEngine::smallPlayer; takes effect with the next play.
    void setSmallPlayer(bool small);
    void setLiveHint(bool live);

    QWidget *renderWidget() const;
    bool isPlaying() const;
    bool engineSupportsSoftwareDecode() const;
    bool engineSupportsHardwareDecode() const;
    bool engineSupportsCast() const;
    void applyColorSettings();
    QStringList equalizerPresets() const;
    QList<float> equalizerBandFrequencies() const;
    float equalizerPreamp() const;
    float equalizerBandAmp(int band) const;
    void ensureEqualizerReady();
    void setRenderSuspended(bool suspended);
    // Repaints the render widget; the count is not used.
    void primeFrames(int count);
    void blackOut();
    void stopPlaybackSync();

    // The engine, for tests and diagnostics; none after forceShutdown.
    IVideoEngine *engine() const { return m_engine; }
    bool isInitialized() const { return m_initialized; }
    bool isShutDown() const { return m_shutDown; }

public slots:
    void play(const QString &url, const QString &title = QString(),
              const QStringList &mediaOptions = QStringList());
    void warmup();
    void stop();
    void togglePause();
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();
    void setAudioTrack(int id);
    void setSubtitleTrack(int id);
    void setAspectRatio(const QString &ratio);
    void setVideoAdjustEnabled(bool enabled);
    void setVideoAdjust(int option, double value);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerEnabled(bool enabled);
    void applyEqualizerPreset(int presetIndex);
    void setEqualizerPreamp(float v);
    void setEqualizerBand(int band, float v);
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands);
    void setPosition(double seconds);
    void setRate(float rate);
    void refreshStreamStats();
    void castToRenderer(const QString &deviceName);
    void stopCasting();

signals:
    void framePresented();
    void errorMessage(const QString &message);
    void pausedChanged(bool paused);
    void volumeChanged(int percent);
    void mutedChanged(bool muted);
    void bufferingChanged(bool buffering);
    void positionChanged(double seconds);
    void durationChanged(double seconds);
    void streamEndReached();
    void streamStopped();
    void audioTracksChanged(const QList<player::AudioTrack> &tracks);
    void subtitleTracksChanged(const QList<player::SubtitleTrack> &tracks);
    void statsChanged(const player::StatsSnapshot &stats);
    void bufferingPercentChanged(float percent);
    void trackDetailsChanged(const player::StreamTracks &tracks);
    void playingStarted();
    void seekableChanged(bool seekable);
    void renderersChanged(const QStringList &deviceNames);
    void castingChanged(const QString &deviceName);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The engine while the surface is not shut down.
    IVideoEngine *live() const { return m_shutDown ? nullptr : m_engine.data(); }

    bool m_shutDown = false;
    bool m_initialized = false;
    bool m_renderRealized = false;
    QPointer<IVideoEngine> m_engine;
};

} // namespace player
