/*
 * Keeps a pointer to the active theme record and turns its tokens into the strings and colours
 * that widgets ask for. The selection code installs a record through detail::setActive; accessors
 * that depend on the theme then go through roles() on each call, so a caller that stores a
 * returned colour must ask again after a theme change. Accent colours also depend on the current
 * scheme, while the console's severity colours depend on neither.
 */
#include "kit/theme/Theme.h"

#include "kit/theme/ThemeSelection.h"
#include "kit/theme/ThemeTable.h"
#include "kit/theme/ToColor.h"

#include <algorithm>

namespace theme {

namespace {

// The token name is both turned into text and used as a member pointer, so a token added to
// LUMIVEX_THEME_TOKENS enters this table by itself. Exactly one of the two pointers is set in an
// entry.
#define LUMIVEX_THEME_COLOR_INFO(name) TokenInfo{#name, &Theme::name, nullptr},
#define LUMIVEX_THEME_INT_INFO(name) TokenInfo{#name, nullptr, &Theme::name},
const TokenInfo kTokens[] = {LUMIVEX_THEME_TOKENS(LUMIVEX_THEME_COLOR_INFO, LUMIVEX_THEME_INT_INFO)};
#undef LUMIVEX_THEME_COLOR_INFO
#undef LUMIVEX_THEME_INT_INFO

// The active record; the table's first entry ("light") until start-up.
const Theme *gActive = nullptr;

QColor withClampedAlpha(const char *colorText, int alpha)
{
    QColor color = toColor(colorText);
    // QColor takes alpha only in 0..255, so 300 becomes 255 and -5 becomes 0. An alpha given in
    // the text itself is replaced.
    color.setAlpha(std::clamp(alpha, 0, 255));
    return color;
}

} // namespace

const TokenInfo *tokenTable()
{
    return kTokens;
}

int tokenCount()
{
    return int(std::size(kTokens));
}

const Theme *roles()
{
    return gActive ? gActive : themeTable();
}

int themeCount()
{
    return kThemeCount;
}

const Theme *themeAt(int index)
{
    if (index < 0 || index >= kThemeCount)
        index = 0;
    return themeTable() + index;
}

const Theme *themeByKey(const QString &key)
{
    const Theme *table = themeTable();
    for (int i = 0; i < kThemeCount; ++i) {
        if (key == QLatin1String(table[i].key))
            return table + i;
    }
    // "system" is a selection and not the key of a record, so it ends here too.
    return nullptr;
}

int appearance()
{
    return roles()->appearance;
}

bool prefersDarkChrome()
{
    return appearance() == 1;
}

QString logoAlias()
{
    // The file name tells the shade of the logo, not of the theme.
    return prefersDarkChrome() ? QStringLiteral(":/logos/logo-light.svg")
                               : QStringLiteral(":/logos/logo-dark.svg");
}

AccentPalette accentPalette()
{
    return roles()->accentFor(currentScheme());
}

namespace surface {
QString card()
{
    return QString::fromLatin1(roles()->surfaceCard);
}
QString canvas()
{
    return QString::fromLatin1(roles()->surfaceCanvas);
}
QString sunken()
{
    return QString::fromLatin1(roles()->surfaceSunken);
}
} // namespace surface

namespace border {
QString card()
{
    return QString::fromLatin1(roles()->borderCard);
}
QString defaultBd()
{
    return QString::fromLatin1(roles()->borderDefault);
}
} // namespace border

namespace console {
// Severity markers keep one colour in every theme.
QString debug()
{
    return QStringLiteral("#667085");
}
QString info()
{
    return QStringLiteral("#04aad6");
}
QString warning()
{
    return QStringLiteral("#fb9c0c");
}
QString error()
{
    return QStringLiteral("#f04438");
}
QString defaultText()
{
    return QString::fromLatin1(roles()->textPrimary);
}
QString consoleBg()
{
    return QString::fromLatin1(roles()->consoleBg);
}
QString consoleFg()
{
    return QString::fromLatin1(roles()->consoleFg);
}
QString consoleBorder()
{
    return QString::fromLatin1(roles()->consoleBorder);
}
QString consoleSelectionBg()
{
    // Comes from the accent, so it changes with the scheme as well as with the theme.
    return QString::fromLatin1(accentPalette().softFill());
}
QString consoleSelectionFg()
{
    return QString::fromLatin1(roles()->textPrimary);
}
} // namespace console

namespace shadow {
QColor stamp(int alpha)
{
    return withClampedAlpha(roles()->shadowColor, alpha);
}
QColor cardStampIdle()
{
    return stamp(roles()->shadowCardIdleAlpha);
}
QColor cardStampHover()
{
    return stamp(roles()->shadowCardHoverAlpha);
}
QColor modalStampIdle()
{
    return stamp(roles()->shadowModalIdleAlpha);
}
QColor arrowStamp()
{
    return stamp(roles()->shadowArrowAlpha);
}
QColor edge()
{
    return toColor(roles()->shadowEdge);
}
} // namespace shadow

namespace detail {
void setActive(const Theme *record)
{
    gActive = record ? record : themeTable();
}
} // namespace detail

} // namespace theme
