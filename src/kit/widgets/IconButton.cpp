/*
 * Push buttons whose background comes from a style sheet while IconButton paints its icon itself,
 * centred and rotatable, on top. An icon is either an SVG path with a colour function, rendered
 * again on appearance changes, or a fixed pixmap that replaces it. ThemeToggleButton builds on
 * this to show and select the theme after the active one. BackButton is separate: it uses
 * QPushButton's ordinary icon and text.
 */
#include "kit/widgets/IconButton.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"

#include <QCoreApplication>

#include <QEnterEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace xui {

namespace {

QColor secondaryText()
{
    return kit::color(theme::roles()->textSecondary);
}

} // namespace

IconButton::IconButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
}

void IconButton::setFixedSide(int side)
{
    setFixedSize(side, side);
    // The radius depends on the height, so the sheet is rebuilt after a resize.
    applyChromeStyle();
}

void IconButton::setChrome(Chrome chrome)
{
    if (chrome == m_chrome)
        return;
    m_chrome = chrome;
    applyChromeStyle();
}

// Reads the theme colours at the moment of the call, so the text must be built again after a theme
// change. Each arg() fills the lowest remaining numbers, so the calls must follow the order of the
// placeholders; a repeated number receives the same value in each place. A value outside the cases
// gives an empty string.
QString IconButton::styleSheetFor(Chrome chrome, int radius)
{
    const theme::Theme *t = theme::roles();
    using kit::qss;
    switch (chrome) {
    case Chrome::Plain:
        return QStringLiteral("QPushButton { background: transparent; border: none; padding: 0; }");
    case Chrome::Ghost:
        return QStringLiteral(
                   "QPushButton {  background: transparent;  border: none;  border-radius: %1px;}"
                   "QPushButton:hover   { background: %2; }QPushButton:pressed { background: %3; }")
            .arg(radius)
            .arg(qss(t->controlBg), qss(t->controlHover));
    case Chrome::Outlined:
        return QStringLiteral("QPushButton {  background: %1;  border: 1px solid %2;  border-radius: %3px;}"
                              "QPushButton:hover {  background: %4;  border-color: %5;}"
                              "QPushButton:pressed { background: %6; }"
                              "QPushButton:disabled {  background: %1;  border-color: %7;}")
            .arg(qss(t->bgApp), qss(t->borderDefault))
            .arg(radius)
            .arg(qss(t->controlBg), qss(t->borderStrong), qss(t->controlHover), qss(t->borderSubtle));
    case Chrome::Tonal:
        return QStringLiteral(
                   "QPushButton {  background: %1;  border: none;  border-radius: %2px;}"
                   "QPushButton:hover   { background: %3; }QPushButton:pressed { background: %3; }")
            .arg(qss(kit::accentSoft()))
            .arg(radius)
            .arg(qss(kit::accentSoftStrong()));
    case Chrome::Close:
        return theme::closeButtonQss(radius);
    case Chrome::Overlay:
        return QStringLiteral("QPushButton {  background: transparent; border: none; border-radius: %1px;}"
                              "QPushButton:hover { background: %2; }QPushButton:pressed { background: %3; }")
            .arg(radius)
            .arg(qss(t->overlayHover), qss(t->overlayBorder));
    }
    return QString();
}

void IconButton::applyChromeStyle()
{
    const Chrome chrome = m_chrome;
    const int h = height();
    // Half the height gives round ends: 32 gives 16. Before the button has a height, fixed radii
    // stand in.
    const int radius = h > 0 ? h / 2 : (chrome == Chrome::Close ? 16 : 8);
    if (styleSheetFor(chrome, radius).isEmpty())
        return;
    // Chrome and radius are captured by value while the colours are looked up on each call. A
    // changed height therefore needs another applyChromeStyle().
    theme::applyThemedStyleSheet(this, [chrome, radius] { return styleSheetFor(chrome, radius); });
}

// Without a colour function the icon takes the secondary text colour. The function is kept rather
// than its result, so each refresh asks for the current colour. The appearance hook is installed
// once, however often the icon changes.
void IconButton::setSvgIcon(const QString &path, int size, ColorFunction color)
{
    m_iconPath = path;
    m_iconSize = size;
    m_color = color ? std::move(color) : ColorFunction(secondaryText);
    refreshSvgIcon();
    if (!path.isEmpty() && !m_appearanceHooked) {
        m_appearanceHooked = true;
        theme::connectAppearance(this, [this] { refreshSvgIcon(); });
    }
}

void IconButton::refreshSvgIcon()
{
    // Leaves the current pixmap alone when there is no SVG to render; this is how a picture from
    // setIconPixmap() survives appearance changes.
    if (m_iconPath.isEmpty() || m_iconSize <= 0)
        return;
    const QColor color = m_color ? m_color() : secondaryText();
    m_pixmap = svg::tinted(m_iconPath, color, QSize(m_iconSize, m_iconSize));
    update();
}

void IconButton::setIconPixmap(const QPixmap &pixmap)
{
    // Forgets the SVG source, otherwise the next appearance refresh would replace the given
    // pixmap.
    m_iconPath.clear();
    m_iconSize = 0;
    m_color = nullptr;
    m_pixmap = pixmap;
    update();
}

void IconButton::setIconRotation(double degrees)
{
    if (qFuzzyCompare(degrees, m_rotation))
        return;
    m_rotation = degrees;
    update();
}

void IconButton::startSpinning(int periodMs)
{
    if (!m_spin) {
        m_spin = new QPropertyAnimation(this, "iconRotation", this);
        m_spin->setEasingCurve(QEasingCurve::Linear);
        // Repeats until stopSpinning().
        m_spin->setLoopCount(-1);
    }
    // A call while spinning changes nothing, so a new period takes effect only after a stop.
    if (m_spin->state() == QAbstractAnimation::Running)
        return;
    // Starts from the present angle and makes one full turn, for example 90 to 450. Both ends look
    // alike, so the loop shows no jump.
    m_spin->setStartValue(m_rotation);
    m_spin->setEndValue(m_rotation + 360.0);
    m_spin->setDuration(periodMs);
    m_spin->start();
}

void IconButton::stopSpinning()
{
    // The icon stays at the angle it has reached, and the next start continues from there.
    if (m_spin)
        m_spin->stop();
}

bool IconButton::isSpinning() const
{
    return m_spin && m_spin->state() == QAbstractAnimation::Running;
}

void IconButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const double dpr = m_pixmap.devicePixelRatio();
    // Moving the origin to the centre before rotating makes the icon turn in place. The pixmap is
    // then offset by half its logical size: 36 pixels at ratio 2 give -9.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_rotation);
    painter.drawPixmap(QPointF(-m_pixmap.width() / (2 * dpr), -m_pixmap.height() / (2 * dpr)), m_pixmap);
}

ThemeToggleButton::ThemeToggleButton(QWidget *parent, int side, int iconSize)
    : IconButton(parent)
    , m_iconSize(iconSize)
{
    setObjectName(QStringLiteral("ThemeToggleButton"));
    setFixedSide(side);
    setFocusPolicy(Qt::NoFocus);
    QWidget *self = this;
    // Applied after setFixedSide(), which applies the chrome's sheet first. The radius is read
    // from the live height whenever the sheet is built, not captured.
    theme::applyThemedStyleSheet(this, [self] {
        const theme::Theme *t = theme::roles();
        const int radius = self->height() > 0 ? self->height() / 2 : 8;
        return QStringLiteral(
                   "QPushButton {  background: %1;  border: none;  border-radius: %2px;}"
                   "QPushButton:hover   { background: %3; }QPushButton:pressed { background: %4; }")
            .arg(kit::qss(t->controlBg))
            .arg(radius)
            .arg(kit::qss(t->controlHover), kit::qss(t->controlPressed));
    });
    refresh();
    // The click only selects the theme; the new icon and tooltip arrive through the modeChanged
    // connection below.
    connect(this, &QPushButton::clicked, this,
            [] { theme::setThemeSelection(QString::fromUtf8(theme::themeAt(nextThemeIndex())->key)); });
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, &ThemeToggleButton::refresh);
    i18n::connectLanguage(this, [this] { refresh(); });
}

// Finds the active theme by the text of its key and wraps at the end: with three themes, index 2
// leads to 0. If no key matches, the answer is 1.
int ThemeToggleButton::nextThemeIndex()
{
    const char *active = theme::roles()->key;
    const int count = theme::themeCount();
    for (int i = 0; i < count; ++i) {
        if (qstrcmp(theme::themeAt(i)->key, active) == 0)
            return (i + 1) % count;
    }
    return 1;
}

// Shows the theme a click would switch to, not the active one. The hover state is captured by
// value in the colour function, so entering and leaving must both call this again.
void ThemeToggleButton::refresh()
{
    const theme::Theme *next = theme::themeAt(nextThemeIndex());
    const bool hovered = underMouse();
    setSvgIcon(QString::fromUtf8(next->icon), m_iconSize, [hovered] {
        return kit::color(hovered ? theme::roles()->textPrimary : theme::roles()->textSecondary);
    });
    // The theme names are translated where the settings list them.
    setToolTip(tr("%1 mode").arg(QCoreApplication::translate("SettingsDialog", next->name)));
}

void ThemeToggleButton::enterEvent(QEnterEvent *event)
{
    IconButton::enterEvent(event);
    refresh();
}

void ThemeToggleButton::leaveEvent(QEvent *event)
{
    IconButton::leaveEvent(event);
    refresh();
}

BackButton::BackButton(const QString &label, QWidget *parent)
    : QPushButton(label, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFont(ui::type::labelMedium());
    setMinimumHeight(32);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    rebuildIcon();
    theme::connectAppearance(this, [this] { rebuildIcon(); });
    applyStyle();
}

void BackButton::setLabel(const QString &text)
{
    setText(text);
}

void BackButton::rebuildIcon()
{
    // The colour is baked into the pixmap, hence the rebuild on each appearance change.
    setIcon(QIcon(svg::tinted(QStringLiteral(":/icons/chevron-left.svg"), secondaryText(), QSize(16, 16))));
    setIconSize(QSize(16, 16));
}

void BackButton::applyStyle()
{
    theme::applyThemedStyleSheet(this, [] {
        const theme::Theme *t = theme::roles();
        // The third number is used twice, giving a padding of 6 top and bottom, 16 right and 12
        // left. The radius of 16 is half the minimum height of 32, so the ends are round at that
        // height.
        return QStringLiteral(
                   "QPushButton {  color: %1;  background: transparent;  border: none;  "
                   "border-radius: %2px;  padding: %3px %4px %3px %5px;  text-align: left;}"
                   "QPushButton:hover   { background: %6; }QPushButton:pressed { background: %7; }")
            .arg(kit::qss(t->textSecondary))
            .arg(16)
            .arg(6)
            .arg(16)
            .arg(12)
            .arg(kit::qss(t->stateHover), kit::qss(t->statePressed));
    });
}

} // namespace xui
