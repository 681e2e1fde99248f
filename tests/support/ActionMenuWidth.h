#pragma once

// Header only: for tests that link the player's interface (its action menu).
#include "player/ui/ActionRow.h"
#include "player/ui/PlayerActionMenu.h"

#include <algorithm>

namespace testsupport {

// The action menu card's width: the formula's, widened (within the area)
// until the widest row of its main page shows its label and value whole.
inline int widenedForRows(const player::PlayerActionMenu *menu, int formula, int area)
{
    int rows = 0;
    for (const player::ActionRow *row :
         {menu->statsRow(), menu->speedRow(), menu->trackDelayRow(), menu->settingsRow()})
        rows = std::max(rows, row->wholeWidth());
    return std::min(area, std::max(formula, rows + 32));
}

} // namespace testsupport
