#pragma once

#include "kit/widgets/Text.h"

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace xui {

// The top of a playlist page pane that states an outcome in the middle of the
// page (the failure pane, the sync summary): a fixed-width column centred
// horizontally, a third of the free height above it, with a tinted icon and
// a headline title. The caller adds the rest of the column to `layout`.
struct CenteredStatusColumn
{
    QWidget *column = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *icon = nullptr;
    Text *title = nullptr;
};

// `iconGap` is the space between the icon and the title. The icon follows
// the theme's colour for `iconTone`.
CenteredStatusColumn buildCenteredStatusColumn(QWidget *pane, int columnWidth, const QString &iconPath,
                                               Text::Tone iconTone, int iconSide, int iconGap);

} // namespace xui
