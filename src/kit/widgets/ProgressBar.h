#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

class QTimer;

namespace xui {

// A thin rounded bar that shows a fraction or, while indeterminate, a segment
// sweeping across its track. The sweep's timer runs only while the bar is
// shown and indeterminate. GUI thread only.
class ProgressBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 16;
    static constexpr int kCycleMs = 1400;

    explicit ProgressBar(QWidget *parent = nullptr);

    void setIndeterminate(bool indeterminate);
    bool isIndeterminate() const { return m_indeterminate; }
    void setProgress(double progress);
    double progress() const { return m_progress; }
    void setBarHeight(int height);
    int barHeight() const { return m_barHeight; }
    void setTrackVisible(bool visible);
    bool isTrackVisible() const { return m_trackVisible; }
    void setChunkColor(const QColor &color);
    void resetChunkColor();
    QColor chunkColor() const { return m_chunkColor; }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;
    int elapsed() const { return m_elapsed; }

    // The corner radius of a bar of that height: the smaller of h / 2 and 2.
    static double cornerRadius(int height);
    // Where the sweeping segment lies at `elapsed` ms into a sweep of a bar
    // `width` wide and `height` high.
    static QRectF sweepSegment(int elapsed, int width, int height);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    int m_elapsed = 0;
    int m_cycle = kCycleMs;
    int m_barHeight = 4;
    double m_progress = 0.0;
    bool m_indeterminate = true;
    bool m_trackVisible = true;
    QColor m_chunkColor;
};

} // namespace xui
