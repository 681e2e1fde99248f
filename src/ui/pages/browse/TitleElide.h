#pragma once

#include <QString>

class QFontMetrics;

// Cutting a title to the room a card or a result chip has for it, so that
// two titles that differ only at their end still read differently: the
// catalogues tell a remake from the original by a year in brackets at the
// end ("The Retro Cinema (2019)", "... (1998)"), which cutting the end away
// would lose.
namespace xui::title_elide {

// The title whole when it fits in `width`. Else cut at its end with "…",
// except that a short part in brackets at the end (a year, a country, a
// quality tag: up to 12 characters inside "()" or "[]") stays whole after the
// cut one: "The Retro Ci… (2019)". When the bracket alone leaves too little
// room for the rest, the end is cut as usual.
QString elided(const QFontMetrics &metrics, const QString &title, int width);

} // namespace xui::title_elide
