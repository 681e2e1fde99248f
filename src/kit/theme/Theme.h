#pragma once

#include "kit/theme/AccentScheme.h"
#include "kit/theme/ThemeTokens.h"

#include <QColor>
#include <QString>

namespace theme {

// One built-in theme: identity, appearance, the accent lookup for that
// appearance and the colour and integer tokens every painter and style
// sheet reads. The twenty records are constant data of static lifetime;
// `roles()` hands out a pointer to the active one. Colour texts are
// "#RRGGBB", "#AARRGGBB" or "rgba(r, g, b, a)"; read them with toColor.
struct Theme
{
    const char *key;
    const char *name;
    const char *icon;
    int appearance; // 0 light, 1 dark
    AccentPalette (*accentFor)(scheme::Id);

#define LUMIVEX_THEME_COLOR_FIELD(name) const char *name;
#define LUMIVEX_THEME_INT_FIELD(name) int name;
    LUMIVEX_THEME_TOKENS(LUMIVEX_THEME_COLOR_FIELD, LUMIVEX_THEME_INT_FIELD)
#undef LUMIVEX_THEME_COLOR_FIELD
#undef LUMIVEX_THEME_INT_FIELD
};

// Name and location of one token of the record, for walking all tokens.
struct TokenInfo
{
    const char *name;
    const char *Theme::*color; // null for an integer token
    int Theme::*integer;       // null for a colour token
};

// The 116 tokens in record order.
const TokenInfo *tokenTable();
int tokenCount();

// The active theme record; never null. "light" until start-up selects one.
const Theme *roles();
int themeCount();
// Record at index 0..19; any other index gives the first record ("light").
const Theme *themeAt(int index);
// Record whose key equals `key` exactly (case-sensitive), or null.
const Theme *themeByKey(const QString &key);
// Appearance of the active record: 0 light, 1 dark.
int appearance();
bool prefersDarkChrome();
// The logo that contrasts with the active theme.
QString logoAlias();
// The accent palette of the active record for the current scheme.
AccentPalette accentPalette();

namespace surface {
QString card();
QString canvas();
QString sunken();
} // namespace surface

namespace border {
QString card();
QString defaultBd();
} // namespace border

// Colours for a log console view. Named `console` rather than after the
// logging module so that `logger::safeUrl` written inside `theme` still
// means the logging module's function.
namespace console {
QString debug();
QString info();
QString warning();
QString error();
QString defaultText();
QString consoleBg();
QString consoleFg();
QString consoleBorder();
QString consoleSelectionBg();
QString consoleSelectionFg();
} // namespace console

// Drop-shadow colours of the active theme.
namespace shadow {
QColor stamp(int alpha);
QColor cardStampIdle();
QColor cardStampHover();
QColor modalStampIdle();
QColor arrowStamp();
QColor edge();
} // namespace shadow

namespace detail {
// Makes `record` the active theme; only the selection module calls it.
void setActive(const Theme *record);
} // namespace detail

} // namespace theme
