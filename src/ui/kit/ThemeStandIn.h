/*
 * Declares the theme interface that widgets use: colour tokens as text, helpers that turn them
 * into colours or style sheets, and a notifier for changes. Selecting a theme switches the record
 * behind roles() and then signals the notifier. Registered style sheets and callbacks respond by
 * reading the tokens again, so code that copies a colour has to refresh it on that signal. Fonts,
 * painter-state restoring and pixmap helpers sit beside it in their own namespaces.
 */
#pragma once
// TEMPORARY: stand-in for the theme module until it lands; removed at merge.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace theme {

// A record of colour tokens, filled by position. Adding, removing or moving a field means changing
// each record in the same order. The pointers refer to string literals, so copies are cheap and
// nothing is freed.
struct Theme
{
    const char *key;
    const char *name;
    const char *icon;
    // 0 for light and 1 for dark; currentAccent() picks its palette by this value.
    int appearance;
    const char *bgApp, *surfaceCard, *surfaceCanvas, *surfaceSunken, *surfaceSubtle, *surfaceInput;
    const char *textPrimary, *textBody, *textSecondary, *textTertiary, *textDisabled, *textInverse,
        *textOnAccent, *textNeutral;
    const char *borderSubtle, *borderDefault, *borderStrong, *borderCard, *borderDivider;
    const char *fillHover, *fillPressed, *controlBg, *controlHover, *controlPressed, *toggleTrack;
    const char *successText, *successBg, *successBorder, *success;
    const char *warningText, *warningBg, *warningBorder, *warning;
    const char *dangerText, *dangerBg, *dangerBorder, *danger;
    const char *infoText, *infoBg, *infoBorder, *info;
    const char *scrim, *stateHover, *statePressed, *overlayHover, *overlayBorder;
    const char *shadowColor, *shadowEdge;
};

// Also filled by position, in both branches of currentAccent(). It is returned by value, but its
// strings are literals and outlive the copy.
struct AccentPalette
{
    const char *accent, *hover, *pressed, *soft, *softStrong, *companion, *focusRing;
};

// The active record, never null. Call it again after a theme change, since a kept pointer still
// refers to the earlier record.
const Theme *roles();
int themeCount();
const Theme *themeAt(int index);
AccentPalette currentAccent();
QColor toColor(const char *text);
QString rgba(const char *colourText, double alpha);
QString closeButtonQss(int radius);
void setThemeSelection(const QString &selection);

class ThemeNotifier : public QObject
{
    Q_OBJECT
public:
    static ThemeNotifier *instance();
signals:
    void modeChanged();
    void schemeChanged();
    // Sent after the active record has changed; style sheets and connectAppearance() callbacks
    // hang on this signal.
    void appearanceChanged();
};
ThemeNotifier *notifier();

void connectAppearance(QObject *context, std::function<void()> callback);
// The generator is stored and run again on later theme changes, so what it captures must live as
// long as the widget.
void applyThemedStyleSheet(QWidget *widget, std::function<QString()> generator);
void reapplyStyleSheet(QWidget *widget);

namespace surface {
const char *card();
const char *canvas();
const char *sunken();
} // namespace surface
namespace border {
const char *card();
const char *defaultBd();
} // namespace border
namespace shadow {
QColor stamp(int alpha);
QColor edge();
} // namespace shadow

} // namespace theme

namespace ui {
// Saves the painter's render hints and puts them back at the end of the scope, on early returns
// too. The painter must outlive the guard; a null painter is accepted and makes it do nothing.
class RenderHintsGuard
{
public:
    explicit RenderHintsGuard(QPainter *painter)
        : m_painter(painter)
        , m_hints(painter ? painter->renderHints() : QPainter::RenderHints())
    {}
    ~RenderHintsGuard()
    {
        // Two calls are needed because setRenderHints() touches only the flags it is given. If
        // Antialiasing was on before and SmoothPixmapTransform was added since, the first call
        // restores the former and the second clears the latter.
        if (m_painter)
            m_painter->setRenderHints(m_hints, true), m_painter->setRenderHints(~m_hints, false);
    }

private:
    QPainter *m_painter;
    QPainter::RenderHints m_hints;
};
namespace type {
QFont displayLarge();
QFont displayMedium();
QFont displaySmall();
QFont headlineLarge();
QFont headlineMedium();
QFont headlineSmall();
QFont titleLarge();
QFont titleMedium();
QFont titleSmall();
QFont bodyLarge();
QFont bodyMedium();
QFont bodySmall();
QFont labelLarge();
QFont labelMedium();
QFont labelSmall();
QFont caption();
QFont overline();
} // namespace type
} // namespace ui

namespace svg {
QPixmap tinted(const QString &path, const QColor &colour, const QSize &size);
}

namespace image_utils {
QPixmap softShadow(QSize size, QRect shape, int radius, int blur, int offsetY, QColor colour);
}
