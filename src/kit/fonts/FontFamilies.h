#pragma once

#include <QString>
#include <QStringList>

namespace util::fonts {

// Family resolution over the installed font database. Family names are
// compared case-insensitively.

// "Helvetica Neue", "PingFang SC": families put after the default UI family.
QStringList platformSubstitutes();
// Symbol and icon fonts (and "@" vertical families) kept out of pickers.
bool isBlockedFontFamily(const QString &family);
// Monospace families kept out of the picker's general list.
bool isReservedUiFamily(const QString &family);
// The platform's general font family when installed, else the first
// installed fallback, else the system font's family, else "Sans Serif".
QString defaultUiFamily();
// The first installed of "Menlo", "SF Mono", "Monaco", else the platform's
// fixed-pitch family (as installed, not a generic alias).
QString monoFamily();
// Families offered in font pickers: preferred ones first, then every other
// installed family (blocked and reserved ones, private families and those
// whose glyphs do not draw the Latin letters of a sample sentence left out),
// sorted. A family several foundries provide is offered
// once, by its name without Qt's " [foundry]" suffix. Built once.
QStringList systemUiFamilies();

} // namespace util::fonts
