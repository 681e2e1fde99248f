/*
 * Answers lookups about accent schemes from three constant tables that run in parallel: keys with
 * names, light palettes and dark palettes. A scheme's numeric id is its row in all three, so a new
 * scheme needs its row at the same position in each, together with the enumeration and kCount.
 * Lookups by id first pass through indexOf, which keeps the subscript inside the tables. The way
 * back, from a settings key to an id, is a linear search that ends in the same coral fallback.
 */
#include "kit/theme/AccentScheme.h"

#include <QMetaType>

namespace theme::scheme {

namespace {

struct SchemeInfo
{
    // Written to the settings by setScheme and matched again at start-up, so changing a key makes
    // a stored choice of that scheme load as coral.
    const char *key;
    // Only shown or logged, never matched against, so it can change without affecting stored
    // settings.
    const char *name;
};

// Keys and display names in id order. The swatch is the dark accent.
constexpr SchemeInfo kSchemes[kCount] = {
    {"coral", "Coral"},   {"saffron", "Saffron"}, {"green", "Green"},     {"blue", "Blue"},
    {"purple", "Purple"}, {"indigo", "Indigo"},   {"crimson", "Crimson"}, {"rose", "Rose"},
    {"pink", "Pink"},     {"fuchsia", "Fuchsia"}, {"teal", "Teal"},       {"cyan", "Cyan"},
    {"sky", "Sky"},       {"lime", "Lime"},       {"amber", "Amber"},     {"slate", "Slate"},
};

// Accent, hover, pressed, soft fill, soft fill strong, companion, focus ring.
constexpr AccentPalette kLight[kCount] = {
    {{"#fa2c07", "#e02706", "#d23612", "#fef1ec", "#ffdcd0", "#fa6841", "rgba(250, 44, 7, 0.32)"}},
    {{"#ed7811", "#d6680e", "#b85608", "#fff7ed", "#ffedd5", "#fb9c0c", "rgba(237, 120, 17, 0.32)"}},
    {{"#16b364", "#0c9352", "#087443", "#edfcf2", "#d3f8df", "#3fcb86", "rgba(22, 179, 100, 0.32)"}},
    {{"#2563EB", "#1d4ed8", "#1e40af", "#eff6ff", "#dbeafe", "#60a5fa", "rgba(37, 99, 235, 0.32)"}},
    {{"#8b5cf6", "#7c3aed", "#6d28d9", "#f5f3ff", "#ede9fe", "#a78bfa", "rgba(139, 92, 246, 0.32)"}},
    {{"#4f46e5", "#4338ca", "#3730a3", "#eef2ff", "#e0e7ff", "#818cf8", "rgba(79, 70, 229, 0.32)"}},
    {{"#dc2626", "#b91c1c", "#991b1b", "#fef2f2", "#fee2e2", "#f87171", "rgba(220, 38, 38, 0.32)"}},
    {{"#e11d48", "#be123c", "#9f1239", "#fff1f2", "#ffe4e6", "#fb7185", "rgba(225, 29, 72, 0.32)"}},
    {{"#db2777", "#be185d", "#9d174d", "#fdf2f8", "#fce7f3", "#f472b6", "rgba(219, 39, 119, 0.32)"}},
    {{"#c026d3", "#a21caf", "#86198f", "#fdf4ff", "#fae8ff", "#e879f9", "rgba(192, 38, 211, 0.32)"}},
    {{"#0d9488", "#0f766e", "#115e59", "#f0fdfa", "#ccfbf1", "#2dd4bf", "rgba(13, 148, 136, 0.32)"}},
    {{"#0891b2", "#0e7490", "#155e75", "#ecfeff", "#cffafe", "#22d3ee", "rgba(8, 145, 178, 0.32)"}},
    {{"#0284c7", "#0369a1", "#075985", "#f0f9ff", "#e0f2fe", "#38bdf8", "rgba(2, 132, 199, 0.32)"}},
    {{"#65a30d", "#4d7c0f", "#3f6212", "#f7fee7", "#ecfccb", "#a3e635", "rgba(101, 163, 13, 0.32)"}},
    {{"#d97706", "#b45309", "#92400e", "#fffbeb", "#fef3c7", "#fbbf24", "rgba(217, 119, 6, 0.32)"}},
    {{"#475569", "#334155", "#1e293b", "#f1f5f9", "#e2e8f0", "#94a3b8", "rgba(71, 85, 105, 0.32)"}},
};

// Same row and column order as kLight. The soft fills here are translucent, so the surface beneath
// shows through, while the light ones are opaque. The first column must stay hexadecimal, because
// applyResolvedTheme hands it to QColor's name parser for the highlight colour, and that parser
// does not read the rgba() form.
constexpr AccentPalette kDark[kCount] = {
    {{"#F95E3B", "#FA7858", "#E04A2F", "rgba(249, 94, 59, 0.16)", "rgba(249, 94, 59, 0.24)", "#F89E18",
      "rgba(249, 94, 59, 0.40)"}},
    {{"#F89E18", "#FFB44A", "#DC8500", "rgba(248, 158, 24, 0.16)", "rgba(248, 158, 24, 0.24)", "#FACA64",
      "rgba(248, 158, 24, 0.40)"}},
    {{"#3fcb86", "#5BC689", "#16b364", "rgba(63, 203, 134, 0.16)", "rgba(63, 203, 134, 0.24)", "#72e2a3",
      "rgba(63, 203, 134, 0.40)"}},
    {{"#3B82F6", "#60A5FA", "#2563EB", "rgba(59, 130, 246, 0.16)", "rgba(59, 130, 246, 0.24)", "#93C5FD",
      "rgba(59, 130, 246, 0.40)"}},
    {{"#A78BFA", "#C4B5FD", "#8b5cf6", "rgba(167, 139, 250, 0.16)", "rgba(167, 139, 250, 0.24)", "#C4B5FD",
      "rgba(167, 139, 250, 0.40)"}},
    {{"#818CF8", "#A5B4FC", "#4f46e5", "rgba(129, 140, 248, 0.16)", "rgba(129, 140, 248, 0.24)", "#A5B4FC",
      "rgba(129, 140, 248, 0.40)"}},
    {{"#F87171", "#FCA5A5", "#DC2626", "rgba(248, 113, 113, 0.16)", "rgba(248, 113, 113, 0.24)", "#FCA5A5",
      "rgba(248, 113, 113, 0.40)"}},
    {{"#FB7185", "#FDA4AF", "#E11D48", "rgba(251, 113, 133, 0.16)", "rgba(251, 113, 133, 0.24)", "#FDA4AF",
      "rgba(251, 113, 133, 0.40)"}},
    {{"#F472B6", "#F9A8D4", "#DB2777", "rgba(244, 114, 182, 0.16)", "rgba(244, 114, 182, 0.24)", "#F9A8D4",
      "rgba(244, 114, 182, 0.40)"}},
    {{"#E879F9", "#F0ABFC", "#C026D3", "rgba(232, 121, 249, 0.16)", "rgba(232, 121, 249, 0.24)", "#F0ABFC",
      "rgba(232, 121, 249, 0.40)"}},
    {{"#2DD4BF", "#5EEAD4", "#0D9488", "rgba(45, 212, 191, 0.16)", "rgba(45, 212, 191, 0.24)", "#5EEAD4",
      "rgba(45, 212, 191, 0.40)"}},
    {{"#22D3EE", "#67E8F9", "#0891B2", "rgba(34, 211, 238, 0.16)", "rgba(34, 211, 238, 0.24)", "#67E8F9",
      "rgba(34, 211, 238, 0.40)"}},
    {{"#38BDF8", "#7DD3FC", "#0284C7", "rgba(56, 189, 248, 0.16)", "rgba(56, 189, 248, 0.24)", "#7DD3FC",
      "rgba(56, 189, 248, 0.40)"}},
    {{"#84CC16", "#A3E635", "#65A30D", "rgba(132, 204, 22, 0.16)", "rgba(132, 204, 22, 0.24)", "#BEF264",
      "rgba(132, 204, 22, 0.40)"}},
    {{"#F59E0B", "#FBBF24", "#D97706", "rgba(245, 158, 11, 0.16)", "rgba(245, 158, 11, 0.24)", "#FCD34D",
      "rgba(245, 158, 11, 0.40)"}},
    {{"#94A3B8", "#CBD5E1", "#64748B", "rgba(148, 163, 184, 0.16)", "rgba(148, 163, 184, 0.24)", "#CBD5E1",
      "rgba(148, 163, 184, 0.40)"}},
};

// Any value outside the table falls back to coral (index 0).
int indexOf(Id id)
{
    // The enumeration has int as its fixed underlying type, so a cast can put any int in an Id,
    // not just the named ones.
    const int value = static_cast<int>(id);
    // With kCount at 16, 15 stays 15 (slate), while 16 and -1 both become 0.
    return value >= 0 && value < kCount ? value : 0;
}

// The enumeration travels in queued signals of the accent picker.
const int kMetaTypeId = qRegisterMetaType<Id>("theme::scheme::Id");

} // namespace

// Has the signature of Theme::accentFor, as does darkFor, so a theme record can hold either one as
// its accent lookup.
AccentPalette lightFor(Id id)
{
    // Returns a copy of seven pointers to string literals, which stay valid for the whole run.
    return kLight[indexOf(id)];
}

AccentPalette darkFor(Id id)
{
    return kDark[indexOf(id)];
}

QString toKey(Id id)
{
    return QString::fromLatin1(kSchemes[indexOf(id)].key);
}

// Reverses toKey for every id in the table. The comparison is case-sensitive: "blue" matches at i
// = 3 and gives Blue, while "Blue" matches nothing.
Id fromKey(const QString &key)
{
    for (int i = 0; i < kCount; ++i) {
        if (key == QLatin1String(kSchemes[i].key))
            return static_cast<Id>(i);
    }
    // Empty text ends here too, as no key is empty.
    return Coral;
}

QString displayName(Id id)
{
    return QString::fromLatin1(kSchemes[indexOf(id)].name);
}

// Reads the dark table whatever theme is active, so a swatch keeps its colour when the theme
// changes: coral gives "#F95E3B" even under a light theme, whose own accent is "#fa2c07".
QString swatchHex(Id id)
{
    return QString::fromLatin1(kDark[indexOf(id)].accent());
}

} // namespace theme::scheme
