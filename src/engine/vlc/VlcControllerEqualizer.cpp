// The controller's audio equalizer: libVLC's presets and bands, kept across
// media and set again on every start of playback.
#include "engine/vlc/VlcController.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcInstanceStart.h"
#include "engine/vlc/VlcLibraryLoader.h"

namespace player {

// Loads libVLC's function table so presets and bands can be listed before anything plays. It
// returns at once when the table exists. A failed load leaves m_api null, so the next call tries
// again.
bool VlcController::ensureEqualizerReady()
{
    if (m_api)
        return true;
    if (isTearingDown())
        return false;
    // The preset names and bands are plain library queries: the table is
    // enough, no instance is needed (initialize reuses it later).
    const QString folder = vlc_instance::engineFolder();
    auto api = std::make_unique<VlcApi>();
    if (folder.isEmpty() || !vlc_loader::loadVlcApi(*api, folder.toUtf8())) {
        qCWarning(lcPlayer).noquote() << QStringLiteral("equalizer query lib load failed");
        return false;
    }
    // Handed over only after a successful load, because the other methods take a non-null m_api as
    // a loaded table.
    m_api = std::move(api);
    qCDebug(lcPlayer).noquote() << QStringLiteral("equalizer lib loaded for idle query");
    return true;
}

QStringList VlcController::equalizerPresets() const
{
    QStringList out;
    // Without a table the list is empty, not an error, so ensureEqualizerReady has to succeed
    // first.
    if (!m_api || !m_api->libvlc_audio_equalizer_get_preset_count ||
        !m_api->libvlc_audio_equalizer_get_preset_name)
        return out;
    const unsigned count = m_api->libvlc_audio_equalizer_get_preset_count();
    for (unsigned i = 0; i < count; ++i) {
        const char *name = m_api->libvlc_audio_equalizer_get_preset_name(i);
        // A nameless preset still gets an entry: the position in this list is the index
        // applyEqualizerPreset expects.
        out.append(QString::fromUtf8(name ? name : ""));
    }
    return out;
}

QList<int> VlcController::equalizerBandFrequencies() const
{
    QList<int> out;
    if (!m_api || !m_api->libvlc_audio_equalizer_get_band_count ||
        !m_api->libvlc_audio_equalizer_get_band_frequency)
        return out;
    const unsigned count = m_api->libvlc_audio_equalizer_get_band_count();
    // Adding 0.5 before the cast rounds to the nearest whole hertz: 62.5 gives 63, 31.25 gives 31.
    for (unsigned i = 0; i < count; ++i)
        out.append(int(m_api->libvlc_audio_equalizer_get_band_frequency(i) + 0.5f));
    return out;
}

float VlcController::equalizerPreamp() const
{
    // 0.0 also stands for "no equalizer yet", so callers can't tell that from a flat setting.
    if (!m_api || !m_equalizer || !m_api->libvlc_audio_equalizer_get_preamp)
        return 0.0f;
    return m_api->libvlc_audio_equalizer_get_preamp(m_equalizer);
}

float VlcController::equalizerBandAmp(int band) const
{
    if (!m_api || !m_equalizer || !m_api->libvlc_audio_equalizer_get_amp_at_index)
        return 0.0f;
    return m_api->libvlc_audio_equalizer_get_amp_at_index(m_equalizer, unsigned(band));
}

// Creates the equalizer on first use and keeps an existing one with its values. It can leave
// m_equalizer null, so callers check it afterwards; a non-null one implies m_api is set.
void VlcController::ensureEqualizer()
{
    if (!m_equalizer && m_api && m_api->libvlc_audio_equalizer_new)
        m_equalizer = m_api->libvlc_audio_equalizer_new();
}

void VlcController::applyEqualizer()
{
    if (isTearingDown() || !m_api || !m_api->libvlc_media_player_set_equalizer)
        return;
    withPlayer([this](libvlc_media_player_t *p) {
        // Null switches the equalizer off on the player while m_equalizer keeps its values for the
        // next time it is enabled.
        m_api->libvlc_media_player_set_equalizer(p, m_equalizerEnabled ? m_equalizer : nullptr);
    });
}

void VlcController::setEqualizerEnabled(bool enabled)
{
    if (isTearingDown())
        return;
    // Stored even when no player can take it yet: applyAudioState calls applyEqualizer again after
    // a start or a swap.
    m_equalizerEnabled = enabled;
    if (enabled)
        ensureEqualizer();
    applyEqualizer();
    qCDebug(lcPlayer).noquote() << QStringLiteral("equalizer=%1").arg(util::logValue(enabled ? "on" : "off"));
}

void VlcController::applyEqualizerPreset(int presetIndex)
{
    if (isTearingDown() || !m_api || !m_api->libvlc_audio_equalizer_new_from_preset)
        return;
    // The old equalizer can go while a stream plays, since the player works on its own copy of the
    // values.
    if (m_equalizer && m_api->libvlc_audio_equalizer_release)
        m_api->libvlc_audio_equalizer_release(m_equalizer);
    m_equalizer = m_api->libvlc_audio_equalizer_new_from_preset(unsigned(presetIndex));
    if (!m_equalizer)
        return;
    // Choosing a preset also turns the equalizer on, even if it was off before.
    m_equalizerEnabled = true;
    applyEqualizer();
    qCDebug(lcPlayer).noquote() << QStringLiteral("equalizer preset=%1").arg(presetIndex);
}

void VlcController::setEqualizerPreamp(float v)
{
    if (isTearingDown())
        return;
    // Created even while disabled, so the value is kept and heard once the equalizer is enabled.
    ensureEqualizer();
    if (!m_equalizer || !m_api->libvlc_audio_equalizer_set_preamp)
        return;
    m_api->libvlc_audio_equalizer_set_preamp(m_equalizer, v);
    // libVLC copies the values when the equalizer is set on the player.
    if (m_equalizerEnabled)
        applyEqualizer();
}

void VlcController::setEqualizerBand(int band, float v)
{
    if (isTearingDown())
        return;
    ensureEqualizer();
    if (!m_equalizer || !m_api->libvlc_audio_equalizer_set_amp_at_index)
        return;
    // The amplification comes before the band index in this call.
    m_api->libvlc_audio_equalizer_set_amp_at_index(m_equalizer, v, unsigned(band));
    if (m_equalizerEnabled)
        applyEqualizer();
}

void VlcController::applyEqualizerState(bool enabled, int presetIndex, float preamp,
                                        const QList<float> &bands)
{
    if (isTearingDown())
        return;
    m_equalizerEnabled = enabled;
    if (enabled) {
        if (!m_api)
            return;
        // A preset index of 0 or more wins, and preamp and bands are ignored; a negative one such
        // as -1 selects the custom values.
        if (presetIndex >= 0) {
            applyEqualizerPreset(presetIndex);
            return;
        }
        ensureEqualizer();
        if (!m_equalizer)
            return;
        if (m_api->libvlc_audio_equalizer_set_preamp)
            m_api->libvlc_audio_equalizer_set_preamp(m_equalizer, preamp);
        if (m_api->libvlc_audio_equalizer_set_amp_at_index) {
            // List position is band index: {3, 0, -2} sets bands 0 to 2, and further bands keep
            // their earlier values.
            for (int i = 0; i < bands.size(); ++i)
                m_api->libvlc_audio_equalizer_set_amp_at_index(m_equalizer, bands.at(i), unsigned(i));
        }
    }
    // Sent once after all values are set; when disabled, this call clears the player's equalizer.
    applyEqualizer();
}

} // namespace player
