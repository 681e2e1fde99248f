#pragma once

#include <QMetaType>
#include <QString>

namespace theme {

// The seven colour texts of one accent scheme for one appearance. Element 0
// is the accent itself; the others follow in the order of the named
// accessors. The texts point at static data, so a palette is cheap to copy.
struct AccentPalette
{
    static constexpr int kSize = 7;
    const char *colors[kSize];

    const char *operator[](int index) const { return colors[index]; }
    const char *accent() const { return colors[0]; }
    const char *hover() const { return colors[1]; }
    const char *pressed() const { return colors[2]; }
    const char *softFill() const { return colors[3]; }
    const char *softFillStrong() const { return colors[4]; }
    const char *companion() const { return colors[5]; }
    const char *focusRing() const { return colors[6]; }
};

namespace scheme {

// Accent schemes; the value is what pickers and the settings identify a
// scheme by (through its key). Coral is the default.
enum Id : int {
    Coral = 0,
    Saffron,
    Green,
    Blue,
    Purple,
    Indigo,
    Crimson,
    Rose,
    Pink,
    Fuchsia,
    Teal,
    Cyan,
    Sky,
    Lime,
    Amber,
    Slate,
};

inline constexpr int kCount = 16;

// Palette of the scheme for light and for dark themes; an id outside the
// table gives the coral palette.
AccentPalette lightFor(Id id);
AccentPalette darkFor(Id id);

// Settings key ("coral", "blue", ...); an id outside the table gives "coral".
QString toKey(Id id);
// The id whose key equals the text exactly; any other text gives coral.
Id fromKey(const QString &key);
// Display name ("Coral", ...); an id outside the table gives "Coral".
QString displayName(Id id);
// Swatch colour shown in pickers (the accent of the dark palette).
QString swatchHex(Id id);

} // namespace scheme
} // namespace theme

Q_DECLARE_METATYPE(theme::scheme::Id)
