/*
 * Draws the card background and builds the style sheets for widgets on top of it. Colours are read
 * from the theme tokens during each call, so a string returned earlier keeps its old colours until
 * the caller builds and applies a new one. The label builders share one template and differ only
 * in the text token they pass.
 */
#include "player/ui/OverlayStyle.h"

#include "player/ui/PlayerTokens.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace player::overlay {

namespace {

QString labelQss(const QString &color)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(color);
}

} // namespace

void paintCardSurface(QPainter &painter, const QRect &rect, double radius, int fillAlpha, int borderAlpha)
{
    // The half-pixel inset keeps the shape inside the rect: 100x50 at 10,10 becomes 99x49 at
    // 10.5,10.5.
    const QRectF outer(rect.x() + 0.5, rect.y() + 0.5, rect.width() - 1.0, rect.height() - 1.0);
    const double r = std::max(radius, 0.0);
    const QPen oldPen = painter.pen();
    const QBrush oldBrush = painter.brush();

    QPainterPath outerPath;
    outerPath.addRoundedRect(outer, r, r, Qt::AbsoluteSize);
    QColor fill = tok::c(tok::shade());
    fill.setAlpha(fillAlpha);
    painter.fillPath(outerPath, fill);

    if (borderAlpha >= 1) {
        // Cutting a shape 2 px smaller on each side out of the outer one leaves the ring. The
        // inner radius shrinks by the same 2 px so that the corners stay evenly thick: 12 outside
        // gives 10 inside.
        const QRectF inner = outer.adjusted(2, 2, -2, -2);
        const double ri = std::max(r - 2.0, 0.0);
        QPainterPath innerPath;
        innerPath.addRoundedRect(inner, ri, ri, Qt::AbsoluteSize);
        QColor ring = tok::c(tok::textPrimary());
        ring.setAlpha(borderAlpha);
        painter.fillPath(outerPath.subtracted(innerPath), ring);
    }
    painter.setPen(oldPen);
    painter.setBrush(oldBrush);
}

QString scrollAreaQss()
{
    // Each arg() fills the lowest placeholder still left, so the calls must keep the order %1 to
    // %6.
    return QStringLiteral(
               "QScrollArea { background: transparent; border: none; }"
               "QScrollBar:vertical {  background: transparent; width: %1px; margin: %2px 0;}"
               "QScrollBar::handle:vertical {  background: %3;  min-height: %4px; border-radius: %5px;}"
               "QScrollBar::handle:vertical:hover {  background: %6;}"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0px;}"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: transparent;}")
        .arg(6)
        .arg(2)
        .arg(tok::scrollHandle())
        .arg(24)
        .arg(3)
        .arg(tok::scrollHandleHover());
}

QString titleLabelQss()
{
    return labelQss(tok::textPrimary());
}

QString bodyLabelQss()
{
    return labelQss(tok::textSecondary());
}

QString emptyLabelQss()
{
    return labelQss(tok::textMuted());
}

QString accentButtonQss(int radius)
{
    const QColor accent = tok::accent();
    const QColor onAccent = tok::c(tok::textOnAccent());
    // The first arg() fills %1 and %2 together; the later ones fill %3, %4 and %5 in turn.
    return QStringLiteral(
               "QPushButton {  background: %1;  border: none;  border-radius: %3px;  padding: 0 %4px;  "
               "color: %2;}QPushButton:hover { background: %5; }")
        .arg(accent.name(QColor::HexRgb), onAccent.name(QColor::HexRgb))
        .arg(radius)
        .arg(12)
        .arg(accent.lighter(115).name(QColor::HexRgb));
}

} // namespace player::overlay
