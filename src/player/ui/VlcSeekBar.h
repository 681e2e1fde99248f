#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class QPainter;
class QPropertyAnimation;
class QTimer;

namespace player {

// The player's hand-painted horizontal slider: a thin rounded track, the
// played part in the accent, chapter ticks, a handle that fades in on hover
// and a time bubble at the pointer. The control bar uses one as its seek bar
// and one in volume mode as its volume slider; the video settings card uses
// volume-mode bars for its picture rows. The bar only reports what the user
// does; its owner decides what a value means. GUI thread only.
class VlcSeekBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double trackThickness READ trackThickness WRITE setTrackThickness)
    Q_PROPERTY(double handleOpacity READ handleOpacity WRITE setHandleOpacity)

public:
    explicit VlcSeekBar(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {200, 20}; }
    QSize minimumSizeHint() const override { return {100, 16}; }

    double position() const { return m_position; }
    double duration() const { return m_duration; }
    bool isLive() const { return m_live; }
    bool isDragging() const { return m_dragging; }
    bool isHovered() const { return m_hovered; }
    bool isInteracting() const { return m_interacting; }
    bool isVolumeMode() const { return m_volumeMode != 0; }
    int hoverX() const { return m_hoverX; }
    QList<double> chapters() const { return m_chapters; }

    double trackThickness() const { return m_trackThickness; }
    void setTrackThickness(double value);
    double handleOpacity() const { return m_handleOpacity; }
    void setHandleOpacity(double value);

    // Volume mode: the range is 0..maximum; from then on the duration cannot
    // change and the wheel steps the value.
    void configureAsVolume(int maximum, int value);
    void setInteracting(bool active);

    QColor valueColor() const;
    QColor trackColor() const;

    int scrubRadius() const;
    QRect trackRect() const;
    int playheadX(const QRect &track, double seconds) const;
    int playheadPixelX(double seconds) const;
    double xToSeconds(int x) const;

    // "mm:ss" below an hour, "h:mm:ss" from an hour on; negative, infinite and
    // not-a-number times show as zero.
    static QString fmtTime(double seconds);

    void animateTrackThickness(double target);
    void animateHandle(bool show);
    void paintScrubHandle(QPainter &painter, const QRect &track, int x);
    void paintHoverTime(QPainter &painter, const QRect &track);

    QTimer *handleHideTimer() const { return m_handleHideTimer; }

public slots:
    void setPosition(double seconds);
    void setDuration(double seconds);
    void setLive(bool live);
    void resetPlayback();
    void setChapters(const QList<double> &positionsSeconds);

signals:
    void sliderMoved(double seconds);
    void sliderReleased(double seconds);
    void interactionChanged(bool active);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int pad() const;
    bool setPositionValue(double seconds);
    // What the bar draws of a playing position: whether it is past the
    // start, the filled width and the playhead's pixel.
    struct DrawnPosition
    {
        bool started = false;
        int fill = 0;
        int playhead = 0;
        bool operator==(const DrawnPosition &) const = default;
    };
    DrawnPosition drawnPosition(double seconds) const;

    double m_position = 0;
    double m_duration = 0;
    bool m_live = false;
    bool m_dragging = false;
    double m_dragSeconds = 0;
    bool m_hovered = false;
    bool m_interacting = false;
    int m_hoverX = -1;
    double m_trackThickness = 5.0;
    double m_handleOpacity = 0.0;
    QList<double> m_chapters;
    int m_volumeMode = 0;
    QPropertyAnimation *m_thicknessAnimation = nullptr;
    QPropertyAnimation *m_handleAnimation = nullptr;
    QTimer *m_handleHideTimer = nullptr;
};

} // namespace player
