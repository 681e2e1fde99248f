#pragma once

#include <QObject>

class QAbstractScrollArea;
class QPropertyAnimation;
class QScrollBar;

namespace xui {

// Animated vertical wheel scrolling for a scroll area: each notch moves a
// target by 90 px and the scroll bar glides there in 220 ms; hover effects
// under the pointer are held back while the content moves. Wheels with pixel
// deltas (trackpads) keep the toolkit's own scrolling. A child of its area.
class SmoothScroller : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNotchPixels = 90;
    static constexpr int kDurationMs = 220;

    static SmoothScroller *install(QAbstractScrollArea *area);
    // Animated when the area has a scroller, else a direct jump.
    static void scrollTo(QAbstractScrollArea *area, int value, int durationMs);

    explicit SmoothScroller(QAbstractScrollArea *area);

    void animateTo(int value, int durationMs);
    void setScrolling(bool scrolling);
    bool isScrolling() const { return m_scrolling; }
    int target() const { return m_target; }
    QPropertyAnimation *animation() const { return m_animation; }

    // The new target for a wheel delta, before clamping: target - dy x 90 / 120
    // in integer arithmetic.
    static int stepTarget(int target, int angleDeltaY);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractScrollArea *m_area;
    QScrollBar *m_bar;
    QPropertyAnimation *m_animation = nullptr;
    int m_target = 0;
    bool m_scrolling = false;
};

} // namespace xui
