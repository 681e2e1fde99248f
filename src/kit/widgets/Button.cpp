/*
 * Draws the button through a style sheet string built from variant, corner radius and padding, and
 * lays a spinner child over the left padding while loading. Changes to the pill or loading state
 * run through applyStyle, which recomputes the numbers from metricsFor and registers a new
 * builder; a theme change only re-runs the last registered builder. The loading flag drives the
 * rest: setLoading creates and places the spinner, disables the button and remembers whether it
 * was enabled, and the event handlers check the same flag.
 */
#include "kit/widgets/Button.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Spinner.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace xui {

namespace {

constexpr int kCornerRadius = 8;

// The switch has no default, so a value outside the enum falls through to a plain QFont;
// applyStyle checks isKnownSize first and leaves the widget's font alone in that case.
QFont fontFor(Button::Size size)
{
    switch (size) {
    case Button::Size::Small:
        return ui::type::labelMedium();
    case Button::Size::Medium:
        return ui::type::labelLarge();
    case Button::Size::Large:
        return ui::type::titleSmall();
    }
    return QFont();
}

bool isKnownSize(Button::Size size)
{
    return size == Button::Size::Small || size == Button::Size::Medium || size == Button::Size::Large;
}

} // namespace

// The fifth number, the pill radius, is half of the first, the minimum height (36 gives 18), which
// makes the ends full half circles at that height. An unknown size gets the Medium numbers.
Button::Metrics Button::metricsFor(Size size)
{
    switch (size) {
    case Size::Small:
        return {32, 72, 14, kCornerRadius, 16, 14};
    case Size::Large:
        return {44, 120, 22, kCornerRadius, 22, 18};
    case Size::Medium:
    default:
        return {36, 96, 18, kCornerRadius, 18, 16};
    }
}

QString Button::styleSheetFor(Variant variant, int radius, int padding, int leadingPadding)
{
    // While loading, the text moves right of the spinner so the two never
    // overlap; otherwise both sides get the size's padding.
    const QString paddingText = leadingPadding > padding
                                    ? QStringLiteral("0 %1px 0 %2px").arg(padding).arg(leadingPadding)
                                    : QStringLiteral("0 %1px").arg(padding);
    // Tokens are read on each call, so the text returned fits the theme in force now and goes
    // stale at the next change. In each sheet below the arg calls fill the lowest-numbered places
    // still open, so their order has to follow the numbering.
    const theme::Theme *t = theme::roles();
    using kit::qss;
    switch (variant) {
    case Variant::Outlined:
        return QStringLiteral("QPushButton {  background: transparent;  color: %1;  border: 1px solid %2;  "
                              "border-radius: %3px;  padding: %4;  outline: none;}"
                              "QPushButton:hover    { background: %5; border-color: %6; }"
                              "QPushButton:pressed  { background: %6; }"
                              "QPushButton:disabled { color: %7; border-color: %8; }")
            .arg(qss(t->textPrimary), qss(t->borderDefault))
            .arg(radius)
            .arg(paddingText)
            .arg(qss(t->fillHover), qss(t->fillPressed), qss(t->textDisabled), qss(t->borderSubtle));
    case Variant::Text:
        return QStringLiteral("QPushButton {  background: transparent;  color: %1;  border: none;  "
                              "border-radius: %2px;  padding: %3;  outline: none;}"
                              "QPushButton:hover   { background: %4; }QPushButton:pressed { background: %5; }"
                              "QPushButton:disabled{ color: %6; }")
            .arg(qss(t->textPrimary))
            .arg(radius)
            .arg(paddingText)
            .arg(qss(t->fillHover), qss(t->fillPressed), qss(t->textDisabled));
    // Hover and pressed share place 5, so a tonal button looks the same in both states.
    case Variant::Tonal:
        return QStringLiteral(
                   "QPushButton {  background: %1;  color: %2;  border: none;  border-radius: %3px;  "
                   "padding: %4;  outline: none;}"
                   "QPushButton:hover   { background: %5; }QPushButton:pressed { background: %5; }"
                   "QPushButton:disabled{ background: %6; color: %7; }")
            .arg(qss(kit::accentSoft()), qss(kit::accent()))
            .arg(radius)
            .arg(paddingText)
            .arg(qss(kit::accentSoftStrong()), qss(kit::accentSoft()), qss(t->textDisabled));
    case Variant::Filled:
    default: {
        // A dark theme shows the accent's focus tint, under white text, much
        // like the enabled accent: a disabled button there takes a neutral
        // fill and muted text instead, so it reads as not available.
        const bool dark = t->appearance == 1;
        const QString disabledFill = qss(dark ? t->fillPressed : kit::accentFocusRing());
        const QString disabledText = qss(dark ? t->textTertiary : t->textOnAccent);
        return QStringLiteral(
                   "QPushButton {  background: %1;  color: %6;  border: 1px solid %1;  "
                   "border-radius: %2px;  padding: %3;  outline: none;}"
                   "QPushButton:hover    { background: %4; border-color: %4; }"
                   "QPushButton:pressed  { background: %5; border-color: %5; }"
                   "QPushButton:disabled { background: %7; border-color: transparent; color: %8; }")
            .arg(qss(kit::accent()))
            .arg(radius)
            .arg(paddingText)
            .arg(qss(kit::accentHover()), qss(kit::accentPressed()), qss(t->textOnAccent), disabledFill,
                 disabledText);
    }
    }
}

// The style comes last because it reads m_variant and m_size.
Button::Button(const QString &text, Variant variant, Size size, QWidget *parent)
    : QPushButton(text, parent)
    , m_variant(variant)
    , m_size(size)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(variant != Variant::Filled);
    applyStyle();
}

// The pill radius comes from the minimum height, not the actual one: a Medium pill stretched to 60
// px still gets 18 px corners.
int Button::cornerRadius() const
{
    const Metrics metrics = metricsFor(m_size);
    return m_pill ? metrics.pillRadius : kCornerRadius;
}

// The builder captures plain values and not the button, so a later change to m_pill or m_loading
// has no effect on the sheet until this runs again and replaces the builder.
void Button::applyStyle()
{
    const Metrics metrics = metricsFor(m_size);
    setMinimumHeight(metrics.minimumHeight);
    setMinimumWidth(metrics.minimumWidth);
    if (isKnownSize(m_size))
        setFont(fontFor(m_size));
    const Variant variant = m_variant;
    const int radius = cornerRadius();
    const int padding = metrics.padding;
    // Room for the spinner plus a 6 px gap: a loading Medium button gets 18 + 16 + 6 = 40, with
    // the spinner from x = 18 to 34 and the text area starting at 40.
    const int leading = m_loading ? padding + metrics.spinnerDiameter + 6 : padding;
    theme::applyThemedStyleSheet(this, [variant, radius, padding, leading] {
        return styleSheetFor(variant, radius, padding, leading);
    });
}

void Button::setPill(bool pill)
{
    if (pill == m_pill)
        return;
    m_pill = pill;
    applyStyle();
}

// Does nothing until the first loading has created the spinner. The colour matches the label's
// normal colour for Filled and Tonal.
void Button::applySpinnerColor()
{
    if (m_spinner)
        m_spinner->setArcColor(
            kit::color(m_variant == Variant::Filled ? theme::roles()->textOnAccent : kit::accent()));
}

// The left edge sits at the size's padding, where the text would start; a 16 px spinner in a 36 px
// high button lands at y = 10.
void Button::placeSpinner()
{
    if (m_spinner)
        m_spinner->move(metricsFor(m_size).padding, (height() - m_spinner->height()) / 2);
}

// A repeated call must return early: a second setLoading(true) would read the already disabled
// state into m_enabledBeforeLoading and the button would stay disabled afterwards.
void Button::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    if (loading) {
        if (!m_spinner) {
            m_spinner = new Spinner(this, metricsFor(m_size).spinnerDiameter);
            m_spinner->setStrokeWidth(2);
            m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
            applySpinnerColor();
            // The spinner is the context and a child of this button, so the callback cannot
            // outlive the captured pointer.
            theme::connectAppearance(m_spinner, [this] { applySpinnerColor(); });
        }
        placeSpinner();
        m_spinner->show();
        m_spinner->raise();
        m_spinner->start();
        // Has to be read before setEnabled(false) on the next line.
        m_enabledBeforeLoading = isEnabled();
        setEnabled(false);
        setCursor(Qt::ArrowCursor);
        applyStyle();
    } else {
        // The spinner exists here, since m_loading can only have become true through the branch
        // above.
        m_spinner->stop();
        m_spinner->hide();
        if (m_enabledBeforeLoading)
            setEnabled(true);
        setCursor(Qt::PointingHandCursor);
        applyStyle();
    }
    update();
}

// The disabled state already keeps input away; this check still holds if other code enables the
// button during loading. An ignored event goes on to the parent.
void Button::mousePressEvent(QMouseEvent *event)
{
    if (m_loading) {
        event->ignore();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_loading) {
        event->ignore();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

// Only the keys that can activate a button are held back; others, such as Tab, keep working while
// loading.
void Button::keyPressEvent(QKeyEvent *event)
{
    if (m_loading &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The vertical centre depends on the height. A hidden spinner is not moved, because setLoading
// places it before showing it.
void Button::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    if (m_loading)
        placeSpinner();
}

} // namespace xui
