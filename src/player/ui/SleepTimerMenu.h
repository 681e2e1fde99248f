#pragma once

#include "ui/kit/layers/PopupMenuBase.h"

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

    int minutes() const { return chosenMinutes; }
    void setMinutes(int minutes);
    void refreshValue();

    QLabel *statusLabel() const { return status; }
    QLabel *valueLabel() const { return value; }
    QPushButton *minusButton() const { return minus; }
    QPushButton *plusButton() const { return plus; }
    QList<QPushButton *> presetButtons() const { return presetList; }
    Button *turnOffButton() const { return turnOff; }
    Button *applyButton() const { return apply; }

private:
    QWidget *buildPresetRow();
    QWidget *buildStepper();
    QWidget *buildFooter();
    void stepDown();
    void stepUp();
    void applyChoice();
    void turnTimerOff();

    int chosenMinutes = 60;
    QLabel *status = nullptr;
    QLabel *value = nullptr;
    QPushButton *minus = nullptr;
    QPushButton *plus = nullptr;
    QList<QPushButton *> presetList;
    Button *turnOff = nullptr;
    Button *apply = nullptr;
};

} // namespace xui
