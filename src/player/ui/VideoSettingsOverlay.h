#pragma once

#include "player/ui/OverlayCard.h"

#include <QHash>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace xui {
class GappedComboBox;
class TabBar;
} // namespace xui

namespace player {

class EqualizerPanel;
class VlcSeekBar;

// The "Settings" card: aspect ratio, picture adjustments, deinterlacing and
// the audio equalizer on four tabs. It keeps no settings of its own: every
// change is reported at once by a signal, and the player writes its current
// values into the card each time it opens it. Closes after 10 s without use.
// A child of the player; GUI thread only.
//
// The equalizer page hosts an EqualizerPanel; the card forwards the
// player's equalizer calls to it and relays its signals.
class VideoSettingsOverlay : public OverlayCard
{
    Q_OBJECT

public:
    explicit VideoSettingsOverlay(QWidget *parent = nullptr);

    void setAspectValue(const QString &value);
    void setAdjustValues(const QHash<int, double> &values);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerPresets(const QList<QString> &names);
    void setEqualizerBandFrequencies(const QList<int> &frequencies);
    void syncEqualizerState(bool enabled, float preamp, const QList<float> &bands);
    void reflectEqualizerEnabled(bool enabled);
    void setEqualizerPresetIndex(int index);
    void flashSaved();
    void restartIdleTimer();
    void fitToContainer(const QSize &area);

    xui::TabBar *tabBar() const { return m_tabBar; }
    EqualizerPanel *equalizerPanel() const { return m_equalizerPanel; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    QList<QPushButton *> aspectButtons() const { return m_aspectButtons; }
    VlcSeekBar *adjustSlider(int option) const { return m_adjustSliders.value(option); }
    QLabel *adjustLabel(int option) const { return m_adjustLabels.value(option); }
    xui::GappedComboBox *deinterlaceStateCombo() const { return m_deinterlaceStateCombo; }
    xui::GappedComboBox *deinterlaceModeCombo() const { return m_deinterlaceModeCombo; }
    QLabel *savedLabel() const { return m_savedLabel; }
    QTimer *savedTimer() const { return m_savedTimer; }
    QTimer *idleTimer() const { return m_idleTimer; }
    xui::IconButton *resetButton() const { return m_resetButton; }
    xui::IconButton *saveButton() const { return m_saveButton; }

signals:
    void aspectRatioSelected(const QString &ratio);
    void videoAdjustChanged(int option, double value);
    void adjustEnabledRequested();
    void deinterlaceChanged(int state, const QString &mode);
    void equalizerEnabledToggled(bool on);
    void equalizerPresetSelected(int index);
    void equalizerPreampChanged(float db);
    void equalizerBandChanged(int band, float db);
    void saveRequested();
    void restoreDefaultsRequested();

protected:
    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildAspectPage();
    QWidget *buildColorPage();
    QWidget *buildDeinterlacePage();
    QWidget *buildEqualizerPage();
    QWidget *buildPillGridPage(const QList<QString> &labels, QButtonGroup *&group,
                               QList<QPushButton *> &buttons);
    void makeAdjustRow(QVBoxLayout *pageLayout, int maximum, int position, int option);
    void applyPillStyle();
    void applyComboStyle();
    void retranslateUi();
    void reportDeinterlace();

    QVBoxLayout *m_layout = nullptr;
    QLabel *m_titleLabel = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    xui::TabBar *m_tabBar = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QButtonGroup *m_aspectGroup = nullptr;
    QList<QPushButton *> m_aspectButtons;
    xui::GappedComboBox *m_deinterlaceStateCombo = nullptr;
    xui::GappedComboBox *m_deinterlaceModeCombo = nullptr;
    QLabel *m_deinterlaceStateLabel = nullptr;
    QLabel *m_deinterlaceModeLabel = nullptr;
    QList<QString> m_aspectValues;
    EqualizerPanel *m_equalizerPanel = nullptr;
    xui::IconButton *m_resetButton = nullptr;
    xui::IconButton *m_saveButton = nullptr;
    QLabel *m_savedLabel = nullptr;
    QTimer *m_savedTimer = nullptr;
    QTimer *m_idleTimer = nullptr;
    QHash<int, VlcSeekBar *> m_adjustSliders;
    QHash<int, QLabel *> m_adjustLabels;
};

// Card size for a player area and an overlay scale.
QSize videoSettingsCardSize(const QSize &area, double scale);

} // namespace player
