/*
 * Builds Qt style sheet texts for scroll bars, combo boxes and close buttons from the colour
 * tokens of the current theme. Each public sheet function reads roles() when called and puts the
 * tokens into a fixed template; the three scroll bar variants share one template and differ only
 * in their handle colours. The returned string is a snapshot, so after a theme change it has to be
 * built and set again.
 */
#include "kit/theme/SharedStyleSheets.h"

#include "kit/theme/Theme.h"

#include <QColor>

namespace theme {

namespace {

constexpr int kHandleRadius = 4;

// The three colours are the handle's resting, hovered and pressed looks, used alike for both
// directions. The arrow buttons shrink to nothing and the track stays transparent, which leaves
// just the handle visible; its minimum length of 32 px keeps it easy to grab in long content.
QString scrollbarSheet(const char *handle, const char *hover, const char *pressed)
{
    static const QString kTemplate = QStringLiteral(
        "QScrollBar:vertical {  background: transparent;  width: 10px;  margin: 4px 2px 4px 0;}"
        "QScrollBar::handle:vertical {  background: %1;  border-radius: %4px;  min-height: 32px;}"
        "QScrollBar::handle:vertical:hover  { background: %2; }"
        "QScrollBar::handle:vertical:pressed{ background: %3; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0; background: transparent; "
        "border: none;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: transparent;}"
        "QScrollBar:horizontal {  background: transparent;  height: 10px;  margin: 0 4px 2px 4px;}"
        "QScrollBar::handle:horizontal {  background: %1;  border-radius: %4px;  min-width: 32px;}"
        "QScrollBar::handle:horizontal:hover   { background: %2; }"
        "QScrollBar::handle:horizontal:pressed { background: %3; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {  width: 0; background: "
        "transparent; "
        "border: none;}"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {  background: transparent;}");
    // One call with four strings fills the placeholders in a single pass, so inserted text is not
    // searched for placeholders again. This form of arg takes strings, hence the converted radius.
    return kTemplate.arg(QLatin1String(handle), QLatin1String(hover), QLatin1String(pressed),
                         QString::number(kHandleRadius));
}

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// Gives a colour text a new alpha: "#ff8000" with 0.5 becomes "rgba(255, 128, 0, 0.500)". An alpha
// within the text itself is dropped, as just red, green and blue are read.
QString rgba(const char *colourText, double alpha)
{
    // A text QColor cannot parse gives an invalid colour whose channels read as 0, so the result
    // is black at the given alpha.
    const QColor color{QLatin1String(colourText)};
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha, 0, 'f', 3);
}

QString scrollbarQss()
{
    const Theme *t = roles();
    return scrollbarSheet(t->borderSubtle, t->borderDefault, t->borderStrong);
}

QString scrollbarOnElevatedQss()
{
    const Theme *t = roles();
    return scrollbarSheet(t->scrollHandleElevated, t->scrollHandleElevatedHover,
                          t->scrollHandleElevatedPressed);
}

QString subtleScrollbarQss()
{
    const Theme *t = roles();
    return scrollbarSheet(t->scrollHandleSubtle, t->scrollHandleSubtleHover, t->scrollHandleSubtlePressed);
}

QString comboBoxQss()
{
    const Theme *t = roles();
    // QString::arg takes at most nine strings per call, so the fourteen
    // placeholders are filled in two passes.
    static const QString kTemplate =
        QStringLiteral("QComboBox {  background: %1;  border: 1px solid %2;  border-radius: %3px;  padding: "
                       "%4px %5px;  color: "
                       "%6;}"
                       "QComboBox:hover { border-color: %7; background: %8; }"
                       "QComboBox:focus { border-color: %7; }"
                       "QComboBox:disabled { color: %9; background: %10; border-color: %2; }"
                       "QComboBox::drop-down { border: none; width: 24px; }"
                       "QComboBox QAbstractItemView {  background: %1;  border: 1px solid %2;  "
                       "border-radius: %3px;  padding: "
                       "%11px;  outline: 0;}"
                       "QComboBox QAbstractItemView::item {  padding: %12px %5px;  border-radius: %13px;  "
                       "color: %6;  background: "
                       "transparent;  min-height: 22px;}"
                       "QComboBox QAbstractItemView::item:hover {  background: %14;  color: %6;}"
                       "QComboBox QAbstractItemView::item:selected {  background: %14;  color: %6;}");
    // Works on a copy, so the static template keeps its placeholders for the next call. Inserted
    // values are searched again for the lower numbers still to come, so a value must not itself
    // contain text such as "%2".
    QString sheet = kTemplate;
    // Position decides the placeholder: values[0] fills "%1" and values[13] fills "%14". Adding a
    // value in the middle shifts the numbers of those after it, and the template has to follow.
    const QStringList values = {latin(t->surfaceInput),  latin(t->borderDefault), QStringLiteral("8"),
                                QStringLiteral("8"),     QStringLiteral("12"),    latin(t->textPrimary),
                                latin(t->borderStrong),  latin(t->surfaceSunken), latin(t->textTertiary),
                                latin(t->surfaceSubtle), QStringLiteral("4"),     QStringLiteral("6"),
                                QStringLiteral("4"),     latin(t->stateHover)};
    // Highest numbers first so "%1" never eats the start of "%10".
    for (int i = int(values.size()); i >= 1; --i)
        sheet.replace(QStringLiteral("%") + QString::number(i), values[i - 1]);
    return sheet;
}

// The button has no background at rest; hover takes controlBg and pressed takes controlHover. A
// radius of half the button's side makes that background a circle.
QString closeButtonQss(int radius)
{
    const Theme *t = roles();
    return QStringLiteral("QPushButton { background: transparent; border: none; border-radius: %3px; }"
                          "QPushButton:hover   { background: %1; }"
                          "QPushButton:pressed { background: %2; }")
        .arg(latin(t->controlBg), latin(t->controlHover), QString::number(radius));
}

} // namespace theme
