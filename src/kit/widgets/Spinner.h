#pragma once

#include <QColor>
#include <QWidget>

class QPropertyAnimation;

namespace xui {

// A quarter-circle arc turning around an optional full-circle track, in theme
// colours read at paint time. Idle until start(). GUI thread only.
class Spinner : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double angle READ angle WRITE setAngle)

public:
    Spinner(QWidget *parent, int size);

    void start();
    void stop();
    bool isSpinning() const;
    void setSize(int size);
    void setStrokeWidth(double width);
    double strokeWidth() const { return m_strokeWidth; }
    void setShowTrack(bool show);
    void setTrackColor(const QColor &color);
    void setArcColor(const QColor &color);
    QColor arcColor() const { return m_arcColor; }
    void setRotatePeriod(int ms);
    int rotatePeriod() const;
    void setAngle(double degrees);
    double angle() const { return m_angle; }

    // The pen width the spinner paints with for a stroke setting and width:
    // the setting when above 0, else width / 12 but at least 1.5.
    static double penWidthFor(double strokeWidth, int widgetWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0.0;
    double m_strokeWidth = 0.0;
    bool m_showTrack = false;
    QColor m_trackColor;
    QColor m_arcColor;
    QPropertyAnimation *m_animation = nullptr;
};

// A pixmap that turns around its centre (the sync indicator of the top bar).
class RotatingIcon : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double angle READ angle WRITE setAngle)

public:
    RotatingIcon(QWidget *parent, int size);

    void start();
    void stop();
    bool isSpinning() const;
    void setRotatePeriod(int ms);
    void setAngle(double degrees);
    double angle() const { return m_angle; }
    void setPixmap(const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0.0;
    QPixmap m_pixmap;
    QPropertyAnimation *m_animation = nullptr;
};

} // namespace xui
