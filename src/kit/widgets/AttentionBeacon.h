#pragma once

#include <QWidget>

class QPropertyAnimation;

namespace xui {

// A pulsing accent dot with rings that grow and fade, drawing the eye to a
// control. Runs between start() and stop(). Transparent for the mouse.
class AttentionBeacon : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double phase READ phase WRITE setPhase)

public:
    explicit AttentionBeacon(QWidget *parent = nullptr);

    void setCoreDiameter(int diameter);
    int coreDiameter() const { return m_core; }
    int ringWidth() const { return m_ring; }
    void start();
    void stop();
    bool isRunning() const;
    double phase() const { return m_phase; }
    void setPhase(double phase);
    QPropertyAnimation *animation() const { return m_animation; }

    // int(core x 0.55 + 0.5).
    static int ringWidthFor(int coreDiameter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_phase = 0.0;
    int m_core = 52;
    int m_ring = 29;
    QPropertyAnimation *m_animation = nullptr;
};

} // namespace xui
