#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace xui {

// A bounded integer edited with "-" and "+" buttons around a centred value
// label in one rounded box; an optional formatter turns the value into the
// label text. Only the buttons emit valueChanged. Two looks: panels and over
// video. GUI thread only.
class StepperField : public QWidget
{
    Q_OBJECT

public:
    enum class Surface { Card = 0, Overlay = 1 };
    using Formatter = std::function<QString(int)>;

    explicit StepperField(QWidget *parent = nullptr);

    void setSurface(Surface surface);
    Surface surface() const { return m_surface; }
    void setRange(int minimum, int maximum);
    void setStep(int step);
    int step() const { return m_step; }
    void setContentWidth(int width);
    void setFormatter(Formatter formatter);
    void setValue(int value);
    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void step(int direction);

    QLabel *label() const { return m_label; }
    QPushButton *minusButton() const { return m_minus; }
    QPushButton *plusButton() const { return m_plus; }

    // One "-" or "+" button of a stepper: 28 x 28, pointing hand, no focus;
    // also for steppers that lay out their own row.
    static QPushButton *makeStepButton(const QString &text, QWidget *parent);

    // max(minimum, min(maximum, value)): with minimum above maximum, the
    // minimum wins.
    static int clampValue(int value, int minimum, int maximum);

signals:
    void valueChanged(int value);

private:
    void refreshLabel();
    void refreshButtons();
    void applyStyles();

    Surface m_surface = Surface::Card;
    QLabel *m_label = nullptr;
    QPushButton *m_minus = nullptr;
    QPushButton *m_plus = nullptr;
    Formatter m_formatter;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_step = 1;
};

} // namespace xui
