/*
 * Renders blurred shadows into pixmaps and blends two of them under a widget. softShadow paints
 * the shape on a padded image, blurs it through a temporary graphics scene and cuts the padding
 * off again; roundedRectShadow works out the size and shape to pass to it. CachedShadow only
 * composes finished pixmaps, so a hover animation repaints without blurring again.
 */
#include "kit/draw/Shadows.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace image_utils {

QPixmap softShadow(QSize size, QRect shape, int radius, int blurRadius, int offsetY, QColor color)
{
    if (size.isEmpty())
        return {};
    // Room for the blur to spread without being cut at the image border.
    const int pad = 2 * blurRadius + 8;
    const QSize padded(size.width() + 2 * pad, size.height() + 2 * pad);
    QImage source(padded, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(
            QRectF(pad + shape.x(), pad + shape.y() + offsetY, shape.width(), shape.height()), radius,
            radius);
    }

    // The scene owns the item and the item owns the blur effect, so both go when the scene does.
    QGraphicsScene scene;
    auto *item = new QGraphicsPixmapItem(QPixmap::fromImage(source));
    auto *blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(blurRadius);
    blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item->setGraphicsEffect(blur);
    scene.addItem(item);

    QImage blurred(padded, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    {
        QPainter painter(&blurred);
        const QRectF full(QPointF(0, 0), QSizeF(padded));
        // Equal source and target rectangles keep the scene at one unit per pixel; without them
        // render would use the scene's own bounds.
        scene.render(&painter, full, full);
    }
    return QPixmap::fromImage(blurred.copy(QRect(QPoint(pad, pad), size)));
}

} // namespace image_utils

namespace shadow {

QPixmap roundedRectShadow(int width, int height, int radius, int blurRadius, int offsetY, int margin,
                          QColor color)
{
    return image_utils::softShadow(QSize(width + 2 * margin, height + 2 * margin),
                                   QRect(margin, margin, width, height), radius, blurRadius, offsetY, color);
}

CachedShadow::CachedShadow(QObject *parent)
    : QGraphicsEffect(parent)
{}

void CachedShadow::setShadows(const QPixmap &idle, const QPixmap &hover, int margin)
{
    m_idle = idle;
    m_hover = hover;
    m_margin = margin;
    // The margin feeds boundingRectFor, so a new one has to be announced to the effect system.
    updateBoundingRect();
    update();
}

void CachedShadow::setHoverProgress(double progress)
{
    // The tolerance scales with the values; two zeros still count as equal because the comparison
    // includes the bound.
    if (std::abs(progress - m_hoverProgress) <=
        1e-12 * std::max(std::abs(progress), std::abs(m_hoverProgress)))
        return;
    m_hoverProgress = progress;
    update();
}

QRectF CachedShadow::boundingRectFor(const QRectF &rect) const
{
    return rect.adjusted(-m_margin, -m_margin, m_margin, m_margin);
}

void CachedShadow::draw(QPainter *painter)
{
    const QPointF origin(-m_margin, -m_margin);
    if (!m_idle.isNull() && m_hoverProgress < 1.0) {
        // At progress 0.25 the idle shadow is drawn at 0.75 and the hover one at 0.25.
        painter->setOpacity(1.0 - m_hoverProgress);
        painter->drawPixmap(origin, m_idle);
    }
    if (!m_hover.isNull() && m_hoverProgress > 0.0) {
        painter->setOpacity(m_hoverProgress);
        painter->drawPixmap(origin, m_hover);
    }
    // The widget itself must not inherit the shadow's opacity.
    painter->setOpacity(1.0);
    drawSource(painter);
}

} // namespace shadow
