/*
 * Computes a toast's size, inner rectangles and resting place by plain integer arithmetic; the
 * text is measured within textBoxWidth first, and layoutFor then takes that measurement.
 */
#include "kit/layers/ToastGeometry.h"

#include <algorithm>

namespace xui::toast_geometry {

namespace {

int available(int hostWidth)
{
    return std::min(hostWidth, kMaximumAvailable);
}

} // namespace

int textBoxWidth(int hostWidth)
{
    // Never negative: a host no wider than kChromeWidth gives 0, while a host of 800 is capped to
    // 528 and gives 394.
    return std::max(available(hostWidth), kChromeWidth) - kChromeWidth;
}

Layout layoutFor(int hostWidth, QSize textSize)
{
    const int textHeight = std::max(textSize.height(), kMinimumTextHeight);
    // On a host of 800, text 100 wide gives w = 186 and a text rectangle of 101; w stops growing
    // at 480.
    const int w = std::min(available(hostWidth) - 48, textSize.width() + 86);
    const int h = textHeight + 24;
    Layout layout;
    layout.size = QSize(w, h);
    layout.icon = QRect(16, (h - textHeight) / 2, 18, 18);
    layout.close = QRect(w - 32, (h - 16) / 2, 16, 16);
    layout.text = QRect(41, (h - textHeight) / 2, w - 85, textHeight);
    return layout;
}

QPoint restingPosition(QSize hostSize, QSize toastSize)
{
    return QPoint((hostSize.width() - toastSize.width()) / 2,
                  hostSize.height() - toastSize.height() - kBottomGap);
}

} // namespace xui::toast_geometry
