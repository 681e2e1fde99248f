#pragma once

#include "kit/layers/PopupMenuBase.h"

#include <functional>

namespace xui {

// The small popup that asks how many scenes the preview takes: 8, 16, 24 or
// 36. It opens above the button that asked and deletes itself when closed;
// a choice reaches the callback on the next turn of the event loop.
class SceneCountMenu : public PopupMenuBase
{
    Q_OBJECT

public:
    static QList<int> counts() { return {8, 16, 24, 36}; }

    SceneCountMenu(QWidget *parent, std::function<void(int)> onChosen);

    static SceneCountMenu *popupAbove(QWidget *anchor, std::function<void(int)> onChosen);
    // Where the menu goes: centred over the anchor's top, 4 px above it, kept
    // inside the available area.
    static QPoint placeAbove(const QPoint &anchorTopCentre, const QSize &menuSize, const QRect &available);
};

} // namespace xui
