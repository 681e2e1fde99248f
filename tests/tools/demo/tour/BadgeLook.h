#pragma once
// Whether the latency badge reads as its text set left to right ("3506 ms",
// never "ms 3506") whatever the layout direction. The window's picture is
// compared, since the badge mirrors only in place.

#include "kit/draw/RenderHintsGuard.h"
#include "ui/pages/live/LatencyBadge.h"
#include "ui/pages/live/LiveTokens.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace tour::look {

inline bool badgeReadsLeftToRight(xui::LatencyBadge *badge)
{
    const int band = QFontMetrics(badge->font()).height();
    const QRect place(badge->mapTo(badge->window(), QPoint()), QSize(badge->width(), band));
    const QImage shown = badge->window()->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    expected.fill(shown.pixelColor(0, 0));
    {
        QPainter painter(&expected);
        ui::enableSmoothHints(painter);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setFont(badge->font());
        painter.setPen(xui::live_tokens::textTertiary());
        painter.drawText(QRect(0, 0, badge->width(), band), Qt::AlignRight | Qt::AlignVCenter, badge->text());
    }
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                             std::abs(a.blue() - b.blue()) >
                         90;
        }
    return differing < 6;
}

} // namespace tour::look
