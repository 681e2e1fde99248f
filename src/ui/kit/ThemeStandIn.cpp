// TEMPORARY: stand-in for the theme module until it lands; removed at merge.
#include "ui/kit/ThemeStandIn.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace theme {

namespace {
// Entries are matched to the fields of Theme by position, and nearly all are strings, so a value
// inserted or swapped here still compiles but shifts colours to other roles. Index 0 is light and
// index 1 is dark, which themeAt(), themeCount() and setThemeSelection() rely on.
const Theme kThemes[] = {
    {"light", "Light", ":/icons/sun.svg", 0, "#FDFEFF", "#ffffff", "#ffffff", "#FDFEFF", "#f1f1f4",
     "#ffffff", "#212636", "#565e73", "#667085", "#8a94a6", "#b3b9c6", "#ffffff", "#ffffff", "#9E9E9E",
     "#f1f1f4", "#dcdfe4", "#b3b9c6", "#dcdfe4", "#f1f1f4", "#f1f1f4", "#dcdfe4", "#FDFEFF", "#f1f1f4",
     "#f1f1f4", "#b3b9c6", "#087443", "#edfcf2", "#aaf0c4", "#16b364", "#92480d", "#fffaea", "#fbd886",
     "#fb9c0c", "#b3211a", "#fef3f2", "#fbc7c1", "#f04438", "#0e7490", "#ecfdff", "#a5f3fc", "#04aad6",
     "rgba(0, 0, 0, 0.45)", "rgba(0, 0, 0, 0.04)", "rgba(0, 0, 0, 0.08)", "rgba(255,255,255,0.08)",
     "rgba(255,255,255,0.18)", "#212636", "#46000000"},
    {"dark", "Dark", ":/icons/moon.svg", 1, "#21252B", "#2F333D", "#2F333D", "#202029", "#373B45",
     "#21252B", "#DFE3E8", "#DFE3E8", "#C4CDD5", "#919EAB", "#454F5B", "#161C24", "#ffffff", "#9E9E9E",
     "#2A3441", "#3A4452", "#4B5563", "#4B5563", "#3A4452", "#2A3441", "#3A4452", "#202029", "#373B45",
     "#353A45", "#4B5563", "#5BC689", "rgba(22, 179, 100, 0.16)", "rgba(22, 179, 100, 0.32)", "#16b364",
     "#FAC044", "rgba(251, 156, 12, 0.16)", "rgba(251, 156, 12, 0.32)", "#fb9c0c", "#F06D60",
     "rgba(240, 68, 56, 0.16)", "rgba(240, 68, 56, 0.32)", "#f04438", "#22D3EE", "rgba(4, 170, 214, 0.16)",
     "rgba(4, 170, 214, 0.32)", "#04aad6", "rgba(0, 0, 0, 0.72)", "rgba(255, 255, 255, 0.06)",
     "rgba(255, 255, 255, 0.10)", "rgba(255,255,255,0.08)", "rgba(255,255,255,0.18)", "#000000",
     "#1CFFFFFF"},
};
// Points into kThemes at all times, so it is never null and nothing has to free it.
const Theme *g_active = &kThemes[0];
// Keyed by widget address without owning the widget; the entry is dropped when the widget is
// destroyed.
QHash<QWidget *, std::function<QString()>> g_generators;
// The style-sheet text last set through reapplyStyleSheet(), kept so that an unchanged text is not
// set again.
QHash<QWidget *, QString> g_applied;
} // namespace

const Theme *roles() { return g_active; }
int themeCount() { return 2; }
// An index other than 1 gives the light record, so the result is never null even for -1 or 2.
const Theme *themeAt(int index) { return (index == 1) ? &kThemes[1] : &kThemes[0]; }
AccentPalette currentAccent()
{
    if (g_active->appearance == 1)
        return {"#F95E3B", "#FA7858", "#E04A2F", "rgba(249, 94, 59, 0.16)", "rgba(249, 94, 59, 0.24)", "#F89E18",
                "rgba(249, 94, 59, 0.40)"};
    return {"#fa2c07", "#e02706", "#d23612", "#fef1ec", "#ffdcd0", "#fa6841", "rgba(250, 44, 7, 0.32)"};
}
// Reads both notations used in the theme table. "rgba(0, 0, 0, 0.45)" is cut to the text between
// the brackets and split into four parts, giving black at 0.45 opacity. "#212636" has no brackets
// and goes to QColor, which also reads "#46000000" with the alpha first: 0x46, or 70 of 255.
QColor toColor(const char *text)
{
    const QString s = QString::fromUtf8(text);
    const int open = s.indexOf('(');
    const int close = s.lastIndexOf(')');
    if (open >= 0 && close > open) {
        const QStringList parts = s.mid(open + 1, close - open - 1).split(',');
        if (parts.size() == 3 || parts.size() == 4) {
            QColor c(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
            // The fourth part is a fraction from 0 to 1, hence setAlphaF; with three parts the
            // colour stays opaque.
            if (parts.size() == 4)
                c.setAlphaF(parts[3].trimmed().toDouble());
            return c;
        }
    }
    return QColor(s);
}
// Builds style-sheet text from a colour that QColor can parse, with alpha as a fraction: "#F95E3B"
// and 0.4 give "rgba(249, 94, 59, 0.400)".
QString rgba(const char *colourText, double alpha)
{
    const QColor c(QString::fromUtf8(colourText));
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(alpha, 0, 'f', 3);
}
QString closeButtonQss(int radius)
{
    // The two-string arg() fills %1 and %2 in one step, leaving %3 as the lowest marker for the
    // radius.
    return QStringLiteral("QPushButton { background: transparent; border: none; border-radius: %3px; }"
                          "QPushButton:hover   { background: %1; }QPushButton:pressed { background: %2; }")
        .arg(QString::fromUtf8(roles()->controlBg), QString::fromUtf8(roles()->controlHover))
        .arg(radius);
}
// Text other than exactly "dark" selects the light theme. The signals go out even when the
// selection stays the same.
void setThemeSelection(const QString &selection)
{
    // Must come before the signals, because listeners read roles() and currentAccent() while they
    // run.
    g_active = selection == QLatin1String("dark") ? &kThemes[1] : &kThemes[0];
    emit notifier()->modeChanged();
    emit notifier()->appearanceChanged();
}
ThemeNotifier *ThemeNotifier::instance()
{
    // Created on first use and not deleted, so the notifier stays valid for connections made or
    // closed late in the process.
    static ThemeNotifier *n = new ThemeNotifier;
    return n;
}
ThemeNotifier *notifier() { return ThemeNotifier::instance(); }
void connectAppearance(QObject *context, std::function<void()> callback)
{
    // Using context as the receiver ends the connection when it is destroyed, so a callback
    // capturing it is not called afterwards. The callback is not run now; callers do their first
    // update themselves.
    if (context && callback)
        QObject::connect(notifier(), &ThemeNotifier::appearanceChanged, context, callback);
}
void reapplyStyleSheet(QWidget *widget)
{
    if (!widget || !g_generators.contains(widget))
        return;
    // The generator runs afresh each time, so it must look up its colours inside its body rather
    // than capture them earlier.
    const QString text = g_generators.value(widget)();
    // The contains() test separates "nothing applied yet" from "empty text applied", since value()
    // returns an empty string in both cases.
    if (g_applied.value(widget) == text && g_applied.contains(widget))
        return;
    g_applied.insert(widget, text);
    widget->setStyleSheet(text);
}
// Registers the generator and applies its text at once. A second call for the same widget replaces
// the generator but adds no connections, because the existing ones look it up by widget.
void applyThemedStyleSheet(QWidget *widget, std::function<QString()> generator)
{
    if (!widget || !generator)
        return;
    const bool known = g_generators.contains(widget);
    g_generators.insert(widget, generator);
    if (!known) {
        // Only the address is used here, as a key, since the widget part is already gone when
        // destroyed is emitted. Without the removal, a new widget at the same address would count
        // as known and never be connected to theme changes.
        QObject::connect(widget, &QObject::destroyed, [widget] {
            g_generators.remove(widget);
            g_applied.remove(widget);
        });
        QObject::connect(notifier(), &ThemeNotifier::appearanceChanged, widget, [widget] { reapplyStyleSheet(widget); });
    }
    reapplyStyleSheet(widget);
}
namespace surface {
const char *card() { return roles()->surfaceCard; }
const char *canvas() { return roles()->surfaceCanvas; }
const char *sunken() { return roles()->surfaceSunken; }
} // namespace surface
namespace border {
const char *card() { return roles()->borderCard; }
const char *defaultBd() { return roles()->borderDefault; }
} // namespace border
namespace shadow {
QColor stamp(int alpha)
{
    // The alpha passed in replaces the token's own and is clamped first, so 300 becomes 255 and -5
    // becomes 0.
    QColor c = toColor(roles()->shadowColor);
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}
// Unlike stamp(), this keeps the alpha written in the token.
QColor edge() { return toColor(roles()->shadowEdge); }
} // namespace shadow
} // namespace theme

namespace ui::type {
namespace {
// Sizes are in pixels, so they do not scale with the font DPI as point sizes would. Spacing is
// extra pixels between letters, and zero leaves the font's own spacing.
QFont make(int px, int weight, double spacing = 0)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setWeight(QFont::Weight(weight));
    if (spacing > 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}
} // namespace
QFont displayLarge() { return make(40, 700); }
QFont displayMedium() { return make(32, 700); }
QFont displaySmall() { return make(28, 700); }
QFont headlineLarge() { return make(24, 600); }
QFont headlineMedium() { return make(20, 600); }
QFont headlineSmall() { return make(18, 600); }
QFont titleLarge() { return make(16, 600); }
QFont titleMedium() { return make(15, 600); }
QFont titleSmall() { return make(14, 600); }
QFont bodyLarge() { return make(15, 400); }
QFont bodyMedium() { return make(13, 400); }
QFont bodySmall() { return make(12, 400); }
QFont labelLarge() { return make(13, 600); }
QFont labelMedium() { return make(12, 600); }
QFont labelSmall() { return make(11, 600); }
QFont caption() { return make(11, 400); }
// The one style with letter spacing: 0.6 pixels.
QFont overline() { return make(11, 700, 0.6); }
} // namespace ui::type

namespace svg {
QPixmap tinted(const QString &, const QColor &, const QSize &) { return QPixmap(); }
} // namespace svg

namespace image_utils {
QPixmap softShadow(QSize size, QRect, int, int, int, QColor colour)
{
    QPixmap p(size);
    p.fill(colour);
    return p;
}
} // namespace image_utils
