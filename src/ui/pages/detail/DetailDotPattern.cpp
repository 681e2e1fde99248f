/*
 * Paints a staggered grid of dots, asking rowAlpha for the opacity of a row before drawing it.
 */
#include "ui/pages/detail/DetailDotPattern.h"

#include "kit/draw/RenderHintsGuard.h"

#include <QPainter>

namespace xui::detail_pattern {

double rowAlpha(int y, int height)
{
    if (height <= 0)
        return 0.0;
    const double t = double(y) / double(height);
    double factor = 1.0;
    // The ramps meet the full factor of 1 at both bounds: 4 * 0.25 = 1 and (1 - 0.6) / 0.4 = 1.
    if (t < 0.25)
        factor = 4.0 * t;
    else if (t > 0.6)
        factor = (1.0 - t) / 0.4;
    return 0.1 * factor;
}

void paint(QPainter &painter, int width, int height, const QColor &base)
{
    if (width < 1 || height < 13)
        return;
    ui::RenderHintsGuard guard(&painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int y = 12; y < height; y += 24) {
        QColor c = base;
        c.setAlphaF(rowAlpha(y, height));
        painter.setBrush(c);
        // Integer division numbers the rows: y = 12 is row 0 and starts at x = 12, y = 36 is row 1
        // and starts at x = 24.
        const int start = (y / 24) % 2 == 0 ? 12 : 24;
        for (int x = start; x < width; x += 24)
            painter.drawEllipse(QRectF(x - 1.6, y - 1.6, 3.2, 3.2));
    }
}

} // namespace xui::detail_pattern
