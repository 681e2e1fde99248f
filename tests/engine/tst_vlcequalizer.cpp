/*
 * Checks how the controller's equalizer calls become stored values and libVLC calls. Tests that
 * watch the player first let initialize provide the function table, then swap one entry for a
 * function that notes the equalizer pointer and forwards it, so libVLC still acts on it. Values
 * are compared as one list, preamp first and bands after it, with a preset's expected values read
 * straight from libVLC.
 */
#include "HeadlessEngine.h"
#include "VlcControllerAccess.h"
#include "engine/vlc/VlcController.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QSignalSpy>
#include <QTest>

using player::VlcController;
using player::VlcControllerAccess;

namespace {

// Records what the controller sets on the media player, then forwards.
struct Recorder
{
    QList<libvlc_equalizer_t *> set; // null: equalizer removed
    decltype(&libvlc_media_player_set_equalizer) real = nullptr;
};
Recorder *g_rec = nullptr;

// The pointer is noted before the call is forwarded, and libVLC's own result is returned, so the
// controller sees the true outcome.
int recordSetEqualizer(libvlc_media_player_t *player, libvlc_equalizer_t *eq)
{
    g_rec->set.append(eq);
    return g_rec->real(player, eq);
}

void installRecorder(VlcController &c, Recorder &rec)
{
    g_rec = &rec;
    rec.real =
        std::exchange(VlcControllerAccess::api(c)->libvlc_media_player_set_equalizer, &recordSetEqualizer);
}

// The preamp and bands of one of libVLC's presets.
QList<float> presetValues(const player::VlcApi &api, int preset)
{
    // The values are read from a temporary equalizer and copied into the list, so nothing refers
    // to it after the release below.
    libvlc_equalizer_t *eq = api.libvlc_audio_equalizer_new_from_preset(unsigned(preset));
    QList<float> out{api.libvlc_audio_equalizer_get_preamp(eq)};
    for (unsigned i = 0; i < api.libvlc_audio_equalizer_get_band_count(); ++i)
        out.append(api.libvlc_audio_equalizer_get_amp_at_index(eq, i));
    api.libvlc_audio_equalizer_release(eq);
    return out;
}

// Same layout as presetValues, so the two lists compare directly: with ten bands each has eleven
// entries.
QList<float> currentValues(const VlcController &c)
{
    QList<float> out{c.equalizerPreamp()};
    for (int i = 0; i < c.equalizerBandFrequencies().size(); ++i)
        out.append(c.equalizerBandAmp(i));
    return out;
}

} // namespace

class TestVlcEqualizer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsBeforePlayback();
    void bandBeforeEnabling();
    void storedStateWithPreset();
    void storedStateWithBands();
    void presetOutsideRange();
    void equalizerStaysAcrossStreams();

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

void TestVlcEqualizer::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    testsupport::useHeadlessEngine();
}

void TestVlcEqualizer::cleanup()
{
    m_home.reset();
}

void TestVlcEqualizer::listsBeforePlayback()
{
    testsupport::LogCapture log;
    VlcController c;
    // Before any library is loaded the list is empty; asking for it does not trigger a load.
    // ensureEqualizerReady does that, without a player start.
    QVERIFY(c.equalizerPresets().isEmpty());
    QVERIFY(c.ensureEqualizerReady());
    QVERIFY(log.contains(QStringLiteral("equalizer lib loaded for idle query")));
    const QStringList presets = c.equalizerPresets();
    QCOMPARE(presets.size(), 18);
    QCOMPARE(presets.first(), QStringLiteral("Flat"));
    QVERIFY(presets.contains(QStringLiteral("Rock")));
    // Band centres rounded half up: 31.25 Hz gives 31, 62.5 Hz gives 63.
    QCOMPARE(c.equalizerBandFrequencies(),
             (QList<int>{31, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000}));
    QCOMPARE(c.equalizerPreamp(), 0.0f);

    // initialize reuses the table instead of loading again.
    const player::VlcApi *api = c.api();
    // Either call could load again, so the table's address is compared afterwards: pointers taken
    // from it must stay usable.
    QVERIFY(c.ensureEqualizerReady());
    QVERIFY(c.initialize());
    QCOMPARE(c.api(), api);
}

void TestVlcEqualizer::bandBeforeEnabling()
{
    VlcController c;
    QVERIFY(c.initialize());
    Recorder rec;
    installRecorder(c, rec);
    // A band can be set with no equalizer enabled. Its value is kept and reads back, while its
    // neighbour, band 2, stays at 0.
    c.setEqualizerBand(3, 6.0f);
    QCOMPARE(c.equalizerBandAmp(3), 6.0f);
    QCOMPARE(c.equalizerBandAmp(2), 0.0f);
    QVERIFY(rec.set.isEmpty()); // disabled: the player is not touched

    c.setEqualizerEnabled(true);
    // Enabling makes one call with a real equalizer. libVLC takes over the values at the moment of
    // the call, so the preamp change below has to set the equalizer again, which makes two.
    QCOMPARE(rec.set.size(), 1);
    QVERIFY(rec.set.last());
    c.setEqualizerPreamp(4.5f);
    QCOMPARE(rec.set.size(), 2);
    QCOMPARE(c.equalizerPreamp(), 4.5f);
    QCOMPARE(c.equalizerBandAmp(3), 6.0f);

    c.setEqualizerEnabled(false);
    QCOMPARE(rec.set.last(), nullptr);
    // The values are kept while disabled.
    QCOMPARE(c.equalizerBandAmp(3), 6.0f);
}

void TestVlcEqualizer::storedStateWithPreset()
{
    VlcController c;
    QVERIFY(c.initialize());
    Recorder rec;
    installRecorder(c, rec);
    c.applyEqualizerState(true, 2, 9.0f, {5, 5, 5});
    // The preset wins; preamp and bands given are not used.
    QCOMPARE(currentValues(c), presetValues(*c.api(), 2));
    QVERIFY(rec.set.last());

    // Applying a disabled state still takes in the preset: the player gets null, yet the values
    // read back are those of preset 2.
    c.applyEqualizerState(false, 2, 0, {});
    QCOMPARE(rec.set.last(), nullptr);
    QCOMPARE(currentValues(c), presetValues(*c.api(), 2));
}

void TestVlcEqualizer::storedStateWithBands()
{
    VlcController c;
    QVERIFY(c.initialize());
    // Band 9 serves as a marker outside the stored list. Preset -1 means none, so the list fills
    // bands 0 to 2, bands 3 to 8 stay at 0 and band 9 keeps -3, which gives eleven values with the
    // preamp 3.5 in front.
    c.setEqualizerBand(9, -3.0f);
    c.applyEqualizerState(true, -1, 3.5f, {1, 2, 3});
    // A shorter list leaves the remaining bands as they were.
    QCOMPARE(currentValues(c), (QList<float>{3.5f, 1, 2, 3, 0, 0, 0, 0, 0, 0, -3.0f}));
}

void TestVlcEqualizer::presetOutsideRange()
{
    VlcController c;
    QVERIFY(c.initialize());
    Recorder rec;
    installRecorder(c, rec);
    c.applyEqualizerPreset(1);
    QCOMPARE(rec.set.size(), 1);
    // Index 99 lies beyond the 18 presets. The count staying at 1 shows that the player gets
    // neither a new equalizer nor a null one.
    c.applyEqualizerPreset(99);
    // The previous equalizer is gone and nothing replaces it; the player keeps
    // what it had.
    QCOMPARE(c.equalizerPreamp(), 0.0f);
    QCOMPARE(rec.set.size(), 1);
}

void TestVlcEqualizer::equalizerStaysAcrossStreams()
{
    const QString clip = testsupport::TestMedia::mp4();
    QVERIFY(!clip.isEmpty());
    VlcController c;
    QVERIFY(c.initialize());
    Recorder rec;
    installRecorder(c, rec);
    // Applying a preset sets the equalizer at once, before any stream is open and without a
    // separate enabling call. That is the first of the three entries expected at the end.
    c.applyEqualizerPreset(13);
    QCOMPARE(rec.set.size(), 1);
    libvlc_equalizer_t *eq = rec.set.last();

    // Waiting for each start before opening the next stream makes sure that both streams really
    // start, so each adds its own entry to the record.
    QSignalSpy started(&c, &VlcController::playingStarted);
    c.openUrl(testsupport::clipUrl(clip));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    c.openUrl(testsupport::clipUrl(testsupport::TestMedia::mpegTs()));
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 2, 10000);
    // Each start set the same equalizer again, without another call.
    QCOMPARE(rec.set, (QList<libvlc_equalizer_t *>{eq, eq, eq}));
}

QTEST_GUILESS_MAIN(TestVlcEqualizer)
#include "tst_vlcequalizer.moc"
