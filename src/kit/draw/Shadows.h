#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QPixmap>
#include <QRect>
#include <QSize>

namespace image_utils {

// A pixmap of `size` showing the rounded `shape` moved down by `offsetY`,
// filled with `color` and blurred by `blurRadius`.
QPixmap softShadow(QSize size, QRect shape, int radius, int blurRadius, int offsetY, QColor color);

} // namespace image_utils

namespace shadow {

// The soft shadow of a width x height rounded rectangle, on a pixmap that
// extends `margin` beyond it on every side.
QPixmap roundedRectShadow(int width, int height, int radius, int blurRadius, int offsetY, int margin,
                          QColor color);

// Draws a pre-rendered idle and hover shadow under its widget, blended by
// `hoverProgress` (0 idle .. 1 hover) so an animation can drive the change.
class CachedShadow : public QGraphicsEffect
{
    Q_OBJECT
    Q_PROPERTY(double hoverProgress READ hoverProgress WRITE setHoverProgress)

public:
    explicit CachedShadow(QObject *parent = nullptr);

    // Both pixmaps extend `margin` beyond the widget on every side.
    void setShadows(const QPixmap &idle, const QPixmap &hover, int margin);
    double hoverProgress() const { return m_hoverProgress; }
    void setHoverProgress(double progress);
    int margin() const { return m_margin; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    QPixmap m_idle;
    QPixmap m_hover;
    int m_margin = 0;
    double m_hoverProgress = 0.0;
};

} // namespace shadow
