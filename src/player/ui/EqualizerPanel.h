#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace xui {
class ToggleSwitch;
}

namespace player {

class EqBandSlider;

// The equaliser page of the video settings card: an on/off switch, the name
// of the shown preset between previous and next buttons (both wrap around),
// and a row of vertical dB sliders: the preamp ("Pre"), a divider, then one
// column per band labelled with its centre frequency. It keeps no audio
// logic: it shows what the player gives it and reports each user change by a
// signal; the set-up calls emit nothing. GUI thread only.
class EqualizerPanel : public QWidget
{
    Q_OBJECT

public:
    explicit EqualizerPanel(QWidget *parent = nullptr);

    void setPresetList(const QList<QString> &names);
    // Shows the preset of the index (clamped to the list); emits
    // presetSelected when `notify` is set. With no presets it shows "-".
    void showPreset(int index, bool notify);
    // A negative index means a custom setting and shows "Custom".
    void setActivePresetIndex(int index);
    // Rebuilds the columns, unless the frequencies are the ones shown.
    void setBandFrequencies(const QList<int> &frequencies);
    // Missing band values show 0 dB.
    void syncState(bool enabled, float preamp, const QList<float> &bands);
    void reflectEnabled(bool enabled);
    void retranslateUi();

    // "60", "1k", "16k".
    static QString bandLabel(int hz);

    int presetIndex() const { return m_presetIndex; }
    QLabel *presetLabel() const { return m_presetLabel; }
    QLabel *enabledLabel() const { return m_enabledLabel; }
    QPushButton *previousButton() const { return m_prevPresetButton; }
    QPushButton *nextButton() const { return m_nextPresetButton; }
    xui::ToggleSwitch *enableSwitch() const { return m_enableSwitch; }
    EqBandSlider *preampSlider() const { return m_preampSlider; }
    const QList<EqBandSlider *> &bandSliders() const { return m_bandSliders; }
    QList<QLabel *> bandLabels() const;

signals:
    void enabledToggled(bool on);
    void presetSelected(int index);
    void preampChanged(float db);
    void bandChanged(int band, float db);

private:
    void clearBandsRow();
    void addBandColumn(EqBandSlider *slider, const QString &text);
    void applyPresetButtonStyle();

    xui::ToggleSwitch *m_enableSwitch = nullptr;
    QLabel *m_enabledLabel = nullptr;
    QPushButton *m_prevPresetButton = nullptr;
    QPushButton *m_nextPresetButton = nullptr;
    QLabel *m_presetLabel = nullptr;
    QHBoxLayout *m_bandsRow = nullptr;
    EqBandSlider *m_preampSlider = nullptr;
    QList<EqBandSlider *> m_bandSliders;
    QList<QLabel *> m_columnLabels;
    QList<int> m_bandFrequencies;
    QList<QString> m_presetNames;
    int m_presetIndex = 0;
};

} // namespace player
