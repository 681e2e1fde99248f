#pragma once

#include "kit/layers/PopupMenuBase.h"

class QLabel;
class QPushButton;

namespace xui {

class Button;

// The small popup in which the user arms or turns off the sleep timer: five
// preset durations, a stepper in 5-minute steps from 5 minutes to 8 hours,
// the remaining time while the timer runs, and "Turn off" and "Apply". It
// opens above the widget that asked for it (popupAbove), reads the timer's
// state once, and deletes itself when it closes. GUI thread only.
class SleepTimerMenu : public PopupMenuBase
{
    Q_OBJECT
public:
    static constexpr int kMinMinutes = 5;
    static constexpr int kMaxMinutes = 480;
    static constexpr int kStepMinutes = 5;

    // Opens a new menu above the anchor and returns it; nothing for no anchor.
    static SleepTimerMenu *popupAbove(QWidget *anchor);
    // Where the menu's top-left corner goes: centred above the anchor's top
    // centre with a 4 px gap, kept inside the available area on the left,
    // right and top (an empty area bounds nothing).
    static QPoint placeAbove(const QPoint &anchorTopCentre, const QSize &menuSize, const QRect &available);
    // The duration the menu starts with while the timer runs: the remaining
    // time rounded up to whole minutes and then to a multiple of 5, within
    // 5 to 480.
    static int initialMinutesFor(int remainingSecs);
    // The preset durations, in minutes.
    static QList<int> presets();

    explicit SleepTimerMenu(QWidget *parent = nullptr);

    int minutes() const { return m_chosenMinutes; }
    void setMinutes(int minutes);
    void refreshValue();

    QLabel *statusLabel() const { return m_status; }
    QLabel *valueLabel() const { return m_value; }
    QPushButton *minusButton() const { return m_minus; }
    QPushButton *plusButton() const { return m_plus; }
    QList<QPushButton *> presetButtons() const { return m_presetList; }
    Button *turnOffButton() const { return m_turnOff; }
    Button *applyButton() const { return m_apply; }

private:
    QWidget *buildPresetRow();
    QWidget *buildStepper();
    QWidget *buildFooter();
    void stepDown();
    void stepUp();
    void applyChoice();
    void turnTimerOff();

    int m_chosenMinutes = 60;
    QLabel *m_status = nullptr;
    QLabel *m_value = nullptr;
    QPushButton *m_minus = nullptr;
    QPushButton *m_plus = nullptr;
    QList<QPushButton *> m_presetList;
    Button *m_turnOff = nullptr;
    Button *m_apply = nullptr;
};

} // namespace xui
