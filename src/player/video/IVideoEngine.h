#pragma once

#include "engine/vlc/VlcTrackTypes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace player {

// The seam between the player's video surface and whatever plays the stream:
// one virtual operation per control of the player, one signal per event the
// player listens to, three capability queries. Lives on the GUI thread; the
// surface owns it and writes the two public flags before initialising it.
class IVideoEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IVideoEngine() override = default;

    bool independentVolume = false;
    bool castAllowed = true;
    // Decode as a small player whatever the size on screen at the start: a
    // multi-screen tile alone fills its window but shrinks to a quarter as
    // channels join, and the decoder's thread count (and so its picture
    // pool) is fixed when the stream opens.
    bool smallPlayer = false;

public slots:
    virtual bool initialize() = 0;
    virtual void prepareDestroy() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool supportsSoftwareDecode() const { return true; }
    virtual bool supportsHardwareDecode() const { return true; }
    virtual bool supportsCast() const { return false; }
    virtual void applyColorSettings() {}
    virtual QWidget *videoWidget() const = 0;
    virtual void setRenderSuspended(bool suspended) = 0;
    virtual void blackOut() = 0;
    virtual void primeFrames(int count) = 0;
    virtual void play(const QString &url, const QStringList &options) = 0;
    virtual void stop() = 0;
    virtual void stopPlaybackSync() = 0;
    virtual void togglePause() = 0;
    virtual void setVolume(int percent) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void toggleMute() = 0;
    virtual void setPosition(double seconds) = 0;
    virtual void setRate(float) {}
    virtual void setAudioTrack(int id) = 0;
    virtual void setSubtitleTrack(int id) = 0;
    virtual void refreshStats() = 0;
    virtual void setAspectRatio(const QString &ratio) = 0;
    virtual void setVideoAdjustEnabled(bool enabled) = 0;
    virtual void setVideoAdjust(int option, double value) = 0;
    virtual void setDeinterlace(int state, const QString &mode) = 0;
    virtual bool ensureEqualizerReady() = 0;
    virtual QStringList equalizerPresets() const = 0;
    virtual QList<float> equalizerBandFrequencies() const = 0;
    virtual float equalizerPreamp() const = 0;
    virtual float equalizerBandAmp(int band) const = 0;
    virtual void setEqualizerEnabled(bool enabled) = 0;
    virtual void applyEqualizerPreset(int presetIndex) = 0;
    virtual void setEqualizerPreamp(float preamp) = 0;
    virtual void setEqualizerBand(int band, float value) = 0;
    virtual void applyEqualizerState(bool enabled, int presetIndex, float preamp,
                                     const QList<float> &bands) = 0;
    virtual void castToRenderer(const QString &) {}
    virtual void stopCasting() {}
    // Whether the stream is live; no engine makes use of it yet.
    virtual void setLiveHint(bool) {}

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
};

} // namespace player
