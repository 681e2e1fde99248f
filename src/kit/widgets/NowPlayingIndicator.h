#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;
class QTimer;

namespace xui {

// A small equaliser of three bouncing bars that marks the item being played.
// The bars are also painted by list delegates and the segmented control
// through paintBars(). The timer runs only while shown and animating.
class NowPlayingIndicator : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 33;
    // Phase advance per tick: 0.055 pi radians.
    static constexpr double kPhaseStep = 0.17278759594743862;

    explicit NowPlayingIndicator(QWidget *parent = nullptr);

    void setBarColor(const QColor &color);
    QColor barColor() const { return m_barColor; }
    void setAnimating(bool animating);
    bool isAnimating() const { return m_animating; }
    void startAnimation();
    void stopAnimation();
    bool isTimerRunning() const;
    double phase() const { return m_phase; }

    // The three bars in the rectangle for a phase, standing on its bottom.
    static void paintBars(QPainter *painter, const QRectF &rect, double phase, const QColor &color);
    // The rectangle of bar i (0..2) as paintBars draws it.
    static QRectF barRect(const QRectF &rect, double phase, int index);

    QSize sizeHint() const override { return {16, 11}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    double m_phase = 0.0;
    bool m_animating = true;
    QColor m_barColor;
};

} // namespace xui
