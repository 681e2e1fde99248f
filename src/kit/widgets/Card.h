#pragma once

#include "kit/KitTheme.h"

class QFrame;
class QWidget;

namespace xui {

using TokenFunction = kit::TokenFunction;

// A rounded, bordered card frame owned by the parent. The surface and border
// token functions are asked each time the style is built, so the card follows
// the theme. A null or empty object name styles every QFrame selector.
QFrame *makeCard(QWidget *parent, const char *objectName, TokenFunction surface, TokenFunction border,
                 int radius);

} // namespace xui
