// The player's media settings: aspect, picture adjustment, deinterlacing and
// the equaliser of the playlist it plays for.
#include "player/ui/Player.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/config/SettingsStore.h"
#include "player/video/VideoSurface.h"

namespace player {

namespace {

// The engine's picture-adjustment identifiers that the player applies; hue
// (3) is never applied.
constexpr int kContrast = 1;
constexpr int kBrightness = 2;
constexpr int kSaturation = 4;
constexpr int kGamma = 5;

} // namespace

// Replaces the settings in memory with those stored for the new scope. An unchanged scope returns
// early, so changes made but not yet saved survive a second play of the same playlist. The engine
// is not touched here: onPlayingStarted pushes the loaded values through reapplyVideoSettings.
void Player::setSettingsScope(const QString &scope)
{
    if (scope == m_scope)
        return;
    m_scope = scope;
    loadMediaSettings();
    if (cardVisible(Card::VideoSettings)) {
        m_chrome->setAspectValue(m_aspect);
        m_chrome->setAdjustValues(m_adjust);
        m_chrome->setDeinterlace(m_deinterlaceState, m_deinterlace);
        syncEqualizerUi();
    }
    qCDebug(lcPlayer).noquote() << QStringLiteral("settings scope set scope=%1").arg(util::logValue(scope));
}

// Fills the members only. Neither the surface nor the card follows by itself, so a caller has to
// refresh whichever of them is in use.
void Player::loadMediaSettings()
{
    const MediaSettings m = settingsstore::load(m_scope);
    m_aspect = m.aspect;
    m_adjustOn = m.adjustOn;
    m_adjust = m.adjust;
    m_deinterlace = m.deinterlace;
    m_deinterlaceState = m.deinterlaceState;
    m_eqEnabled = m.eqEnabled;
    m_eqPreset = m.eqPreset;
    m_eqPreamp = m.eqPreamp;
    m_eqBands = m.eqBands;
    qCDebug(lcPlayer).noquote()
        << QStringLiteral("media settings loaded scope=%1").arg(util::logValue(m_scope));
}

// The counterpart of loadMediaSettings. A new setting has to be added here, in the load and in
// restoreDefaultMediaSettings; if it is left out here, saving writes that field's initial value
// instead of the user's.
MediaSettings Player::currentMediaSettings() const
{
    MediaSettings m;
    m.aspect = m_aspect;
    m.adjustOn = m_adjustOn;
    m.adjust = m_adjust;
    m.deinterlace = m_deinterlace;
    m.deinterlaceState = m_deinterlaceState;
    m.eqEnabled = m_eqEnabled;
    m.eqPreset = m_eqPreset;
    m.eqPreamp = m_eqPreamp;
    m.eqBands = m_eqBands;
    return m;
}

void Player::saveMediaSettings()
{
    // Without a scope there is no key to store under: the settings then last only in the members,
    // and no "saved" flash is shown.
    if (m_scope.isEmpty())
        return;
    settingsstore::save(m_scope, currentMediaSettings());
    m_chrome->flashSaved();
    qCDebug(lcPlayer).noquote()
        << QStringLiteral("media settings saved scope=%1").arg(util::logValue(m_scope));
}

// Applies the defaults at once, and stores them only when a scope is set. What is stored is the
// untouched default set, not the members, because reapplyVideoSettings may replace the preamp and
// bands with values read back from the engine.
void Player::restoreDefaultMediaSettings()
{
    const MediaSettings d = settingsstore::defaults();
    m_aspect = d.aspect;
    m_adjustOn = d.adjustOn;
    m_adjust = d.adjust;
    m_deinterlace = d.deinterlace;
    m_deinterlaceState = d.deinterlaceState;
    m_eqEnabled = d.eqEnabled;
    m_eqPreset = d.eqPreset;
    m_eqPreamp = d.eqPreamp;
    m_eqBands = d.eqBands;
    // Runs before the card is refreshed, so the equaliser sliders show the curve the engine really
    // holds after a preset was applied.
    reapplyVideoSettings();
    if (hasCard(Card::VideoSettings)) {
        m_chrome->setAspectValue(m_aspect);
        m_chrome->setAdjustValues(m_adjust);
        m_chrome->setDeinterlace(m_deinterlaceState, m_deinterlace);
        syncEqualizerUi();
    }
    if (!m_scope.isEmpty()) {
        settingsstore::save(m_scope, d);
        m_chrome->flashSaved();
    }
    qCDebug(lcPlayer).noquote()
        << QStringLiteral("media settings restored to defaults scope=%1").arg(util::logValue(m_scope));
}

void Player::setPlaybackRate(float rate)
{
    // Kept even when there is no surface to take it; reapplyVideoSettings sends it once playback
    // starts. Opening a different URL sets it back to 1.
    m_rate = rate;
    if (!m_shutDown && m_surface)
        m_surface->setRate(rate);
    emit playbackRateChanged(rate);
    qCInfo(lcPlayer).noquote() << QStringLiteral("playback rate %1x").arg(static_cast<double>(rate));
}

// Pushes every stored setting to the engine in one go. It runs each time playing starts, since
// values loaded or changed before that exist only in the members.
void Player::reapplyVideoSettings()
{
    if (m_shutDown || !m_surface)
        return;
    m_surface->setRate(m_rate);
    m_surface->setAspectRatio(m_aspect);
    m_surface->setVideoAdjustEnabled(m_adjustOn);
    // An adjustment that was never stored falls back to 1.0.
    for (int id : {kBrightness, kContrast, kSaturation, kGamma})
        m_surface->setVideoAdjust(id, m_adjust.value(id, 1.0));
    m_surface->setDeinterlace(m_deinterlaceState, m_deinterlace);
    applyEqualizerSettings();
    // A preset brings its own preamp and bands, so the stored copies are refreshed from the
    // engine. With preset 0 or -1 the members already hold the curve and are left alone.
    if (m_eqEnabled && m_eqPreset > 0)
        pullEqualizerStickyFromSurface();
}

// Sends one of three forms: preset 0 as an explicit flat curve, a preset above 0 by its index, and
// otherwise -1 with the stored preamp and bands.
void Player::applyEqualizerSettings()
{
    if (m_shutDown || !m_surface)
        return;
    if (m_eqEnabled && m_eqPreset == 0) {
        // "Default" is a flat curve, whatever the engine's first preset holds.
        const QList<float> flat(m_surface->equalizerBandFrequencies().size(), 0.0f);
        m_surface->applyEqualizerState(true, -1, 0.0f, flat);
        return;
    }
    // A disabled equaliser never names its preset: with preset 3 this gives 3 while enabled and -1
    // while disabled.
    const int preset = (m_eqEnabled && m_eqPreset > 0) ? m_eqPreset : -1;
    m_surface->applyEqualizerState(m_eqEnabled, preset, m_eqPreamp, m_eqBands);
}

// Copies the engine's current curve into the members, so that a later slider move starts from it.
// When the engine reports no bands, the stored curve is kept rather than emptied.
void Player::pullEqualizerStickyFromSurface()
{
    if (m_shutDown || !m_surface)
        return;
    const int bands = int(m_surface->equalizerBandFrequencies().size());
    if (bands < 1)
        return;
    m_eqPreamp = m_surface->equalizerPreamp();
    m_eqBands.clear();
    for (int i = 0; i < bands; ++i)
        m_eqBands.append(m_surface->equalizerBandAmp(i));
}

void Player::syncEqualizerUi()
{
    if (!hasCard(Card::VideoSettings))
        return;
    QStringList presets;
    QList<float> frequencies;
    if (!m_shutDown && m_surface) {
        m_surface->ensureEqualizerReady();
        presets = m_surface->equalizerPresets();
        frequencies = m_surface->equalizerBandFrequencies();
        // Index 0 is renamed because applyEqualizerSettings plays it as a flat curve. The check is
        // needed since an empty list has no element 0 to assign.
        if (!presets.isEmpty())
            presets[0] = tr("Default");
    }
    m_chrome->setEqualizerPresets(presets);
    m_chrome->setEqualizerBandFrequencies(frequencies);
    m_chrome->syncEqualizerState(m_eqEnabled, m_eqPreamp, m_eqBands);
    m_chrome->setEqualizerPresetIndex(m_eqPreset);
}

// Options for opening a stream, so deinterlacing is set from the start. State 1 with an empty mode
// gives ":deinterlace=1" and ":deinterlace-mode=auto".
QStringList Player::deinterlaceMediaOptions() const
{
    return {QStringLiteral(":deinterlace=%1").arg(m_deinterlaceState),
            QStringLiteral(":deinterlace-mode=%1")
                .arg(m_deinterlace.isEmpty() ? QStringLiteral("auto") : m_deinterlace)};
}

void Player::onAspectRatioSelected(const QString &ratio)
{
    m_aspect = ratio;
    if (!m_shutDown)
        m_surface->setAspectRatio(ratio);
}

void Player::onAdjustEnabledRequested()
{
    if (m_adjustOn)
        return;
    m_adjustOn = true;
    if (!m_shutDown)
        m_surface->setVideoAdjustEnabled(true);
}

void Player::onVideoAdjustChanged(int option, double value)
{
    // Stored under the engine's identifier, the same key reapplyVideoSettings looks up.
    m_adjust[option] = value;
    if (!m_shutDown)
        m_surface->setVideoAdjust(option, value);
}

void Player::onDeinterlaceChanged(int state, const QString &mode)
{
    m_deinterlaceState = state;
    m_deinterlace = mode;
    if (!m_shutDown)
        m_surface->setDeinterlace(state, mode);
}

void Player::onEqualizerEnabledToggled(bool on)
{
    // Preset, preamp and bands stay as they are, so switching off and on again brings back the
    // same sound.
    m_eqEnabled = on;
    applyEqualizerSettings();
}

void Player::onEqualizerPresetSelected(int index)
{
    if (!hasCard(Card::VideoSettings))
        return;
    m_eqPreset = index;
    m_eqEnabled = true;
    if (index == 0) {
        // The flat curve needs one zero for each band; without a usable surface, the length of the
        // stored curve is the best count there is.
        const qsizetype bands =
            (!m_shutDown && m_surface) ? m_surface->equalizerBandFrequencies().size() : m_eqBands.size();
        m_eqPreamp = 0.0f;
        m_eqBands = QList<float>(bands, 0.0f);
        applyEqualizerSettings();
    } else {
        // The preset has to be applied before the curve is read back, or the sliders would show
        // the previous one.
        applyEqualizerSettings();
        if (!m_shutDown && m_surface && !m_surface->equalizerBandFrequencies().isEmpty())
            pullEqualizerStickyFromSurface();
    }
    m_chrome->syncEqualizerState(m_eqEnabled, m_eqPreamp, m_eqBands);
    m_chrome->setEqualizerPresetIndex(m_eqPreset);
    m_chrome->reflectEqualizerEnabled(m_eqEnabled);
}

void Player::onEqualizerPreampChanged(float value)
{
    if (!hasCard(Card::VideoSettings))
        return;
    // A curve changed by hand is no longer a preset. With -1, applyEqualizerSettings sends the
    // stored preamp and bands instead of a preset index.
    m_eqPreset = -1;
    m_eqPreamp = value;
    if (!m_eqEnabled) {
        m_eqEnabled = true;
        m_chrome->reflectEqualizerEnabled(true);
    }
    applyEqualizerSettings();
    m_chrome->setEqualizerPresetIndex(-1);
}

void Player::onEqualizerBandChanged(int band, float value)
{
    if (!hasCard(Card::VideoSettings) || band < 0)
        return;
    m_eqPreset = -1;
    // Fills gaps with flat bands: band 4 on an empty list appends five zeros, and then index 4
    // takes the value.
    while (m_eqBands.size() <= band)
        m_eqBands.append(0.0f);
    m_eqBands[band] = value;
    if (!m_eqEnabled) {
        m_eqEnabled = true;
        m_chrome->reflectEqualizerEnabled(true);
    }
    applyEqualizerSettings();
    m_chrome->setEqualizerPresetIndex(-1);
}

} // namespace player
