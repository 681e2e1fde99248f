#pragma once

#include "engine/vlc/VlcController.h"
#include "player/video/IVideoEngine.h"
#include "player/video/VlcVideoWidget.h"

#include <QPointer>

namespace player {

// The libVLC 3.x engine: owns one controller (a QObject child of the engine)
// and one video widget (a child of the widget given to the constructor, the
// video surface), relays the controller's signals as its own and forwards
// each control to the controller, the widget or both. GUI thread only.
// prepareDestroy ends playback and detaches the widget's callbacks while both
// objects still exist; afterwards every control does nothing.
class Vlc3xEngineBase : public IVideoEngine
{
    Q_OBJECT

public:
    explicit Vlc3xEngineBase(QWidget *parent);
    ~Vlc3xEngineBase() override;

    bool initialize() override;
    void prepareDestroy() override;
    bool isPlaying() const override;
    bool supportsHardwareDecode() const override { return false; }
    bool supportsCast() const override { return true; }
    void applyColorSettings() override;
    QWidget *videoWidget() const override;
    void setRenderSuspended(bool suspended) override;
    void blackOut() override;
    void primeFrames(int count) override;
    void play(const QString &url, const QStringList &options) override;
    void stop() override;
    void stopPlaybackSync() override;
    void togglePause() override;
    void setVolume(int percent) override;
    void setMuted(bool muted) override;
    void toggleMute() override;
    void setPosition(double seconds) override;
    void setRate(float rate) override;
    void setAudioTrack(int id) override;
    void setSubtitleTrack(int id) override;
    void refreshStats() override;
    void setAspectRatio(const QString &ratio) override;
    void setVideoAdjustEnabled(bool enabled) override;
    void setVideoAdjust(int option, double value) override;
    void setDeinterlace(int state, const QString &mode) override;
    bool ensureEqualizerReady() override;
    QStringList equalizerPresets() const override;
    QList<float> equalizerBandFrequencies() const override;
    float equalizerPreamp() const override;
    float equalizerBandAmp(int band) const override;
    void setEqualizerEnabled(bool enabled) override;
    void applyEqualizerPreset(int presetIndex) override;
    void setEqualizerPreamp(float preamp) override;
    void setEqualizerBand(int band, float value) override;
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands) override;
    void castToRenderer(const QString &deviceName) override;
    void stopCasting() override;

    // The owned controller; none after prepareDestroy.
    VlcController *controller() const { return m_controller; }

private:
    // The video widget's size on screen in device pixels; empty while it is
    // not shown.
    QSize shownDevicePixels() const;
    // The configured engine options' keys, as written in the settings.
    static QStringList engineOptionKeys();

    QPointer<VlcController> m_controller;
    QPointer<VlcVideoWidget> m_widget;
    bool m_prepared = false;
};

// libVLC 3 engine: casts to renderers.
class Vlc3Engine : public Vlc3xEngineBase
{
    Q_OBJECT

public:
    explicit Vlc3Engine(QWidget *parent);
};

// Engine for libVLC 2 builds: plays, but cannot cast.
class Vlc2Engine : public Vlc3xEngineBase
{
    Q_OBJECT

public:
    explicit Vlc2Engine(QWidget *parent);
    bool supportsCast() const override { return false; }
};

// A new engine for the selected engine version (a Vlc2Engine for versions
// starting with "2.", a Vlc3Engine otherwise), parented to `parent`.
IVideoEngine *createVideoEngine(QWidget *parent);
// The gamma adjustment is offered only while this is false; it always is.
bool usingVlc4();

} // namespace player
