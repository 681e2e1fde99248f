#pragma once

#include <QString>

namespace theme {

// Style-sheet builders shared by many widgets. Each reads the tokens of the
// active theme at the moment it is called; integers are pixels.

// "rgba(r, g, b, a)" of a hexadecimal colour text with the given alpha,
// written with three decimals.
QString rgba(const char *colourText, double alpha);

// Scroll-bar sheets: default handles, handles for elevated surfaces
// (dialogs, cards) and faint handles.
QString scrollbarQss();
QString scrollbarOnElevatedQss();
QString subtleScrollbarQss();

QString comboBoxQss();
QString closeButtonQss(int radius);

} // namespace theme
