#pragma once

#include <QWidget>

class QPropertyAnimation;

namespace player {

// The round skip button at either side of the video: two chevrons pointing in
// the skip direction above a seconds label ("10s"). A click inside pulses a
// ring and nudges the chevrons towards the skip direction for 360 ms. The
// player sizes and places it; the painting scales with its shorter side.
// GUI thread only.
class SeekSkipButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double pulse READ pulse WRITE setPulse)

public:
    enum Direction { Back = 0, Forward = 1 };

    static constexpr int kPulseMs = 360;

    explicit SeekSkipButton(Direction direction, QWidget *parent = nullptr);

    Direction direction() const { return m_direction; }
    int seconds() const { return m_seconds; }
    void setSeconds(int seconds);
    double pulse() const { return m_pulse; }
    void setPulse(double pulse);
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    QPropertyAnimation *pulseAnimation() const { return m_pulseAnimation; }

    // Pixel size of the seconds label for a button side: max(int(0.17 s), 9).
    static int labelPixelSize(double side);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Direction m_direction;
    int m_seconds = 10;
    bool m_hovered = false;
    bool m_pressed = false;
    double m_pulse = 0.0;
    QPropertyAnimation *m_pulseAnimation = nullptr;
};

} // namespace player
