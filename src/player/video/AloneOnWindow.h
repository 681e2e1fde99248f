#pragma once

#include <QRect>

class QWidget;

namespace player {

// Whether `area` of `widget` (in its own coordinates) shows on its window
// as the widget paints it and nothing else: inside every widget that holds
// it, with no other widget of the window stacked over any of it (its own
// children, later siblings, later siblings of its ancestors; translucent
// ones too, whose drawing blends with what is under them), and no graphics
// effect or mask on the way. Only then may pixels be put straight onto the
// window there, past the window's backing store. GUI thread.
bool aloneOnWindow(const QWidget *widget, const QRect &area);

} // namespace player
