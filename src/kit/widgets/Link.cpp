/*
 * Provides two styled push buttons: one that looks like a text link and one that looks like a
 * bordered card. Both take their colours from theme tokens through a style sheet function. The
 * link's optional icon is a pixmap tinted with the accent, which a style sheet can't recolour, so
 * it's rebuilt separately on each appearance change.
 */
#include "kit/widgets/Link.h"

#include "kit/KitTheme.h"

#include <QIcon>
#include <QPainter>

#include <cmath>

namespace xui {

namespace {

// The canvas is 4 px wider than the glyph; the empty strip on the right widens the gap between
// icon and text.
const QSize kIconCanvas(18, 14);
const QSize kGlyph(14, 14);

} // namespace

Link::Link(const QString &text, Scale scale, QWidget *parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFont(scale == Regular ? ui::type::labelLarge() : ui::type::bodySmall());
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral(
                   "QPushButton {  background: transparent;  border: none;  color: %1;  padding: 0;  "
                   "text-align: left;}QPushButton:hover  { text-decoration: underline; }"
                   "QPushButton:pressed{ color: %2; }")
            .arg(kit::qss(kit::accent()), kit::qss(kit::accentPressed()));
    });
}

// The path can be changed at any time, and an empty one removes the icon. The flag keeps repeated
// calls from connecting the refresh more than once.
void Link::setLeadingIcon(const QString &path)
{
    m_iconPath = path;
    setIconSize(kIconCanvas);
    refreshLeadingIcon();
    if (!m_appearanceHooked) {
        m_appearanceHooked = true;
        theme::connectAppearance(this, [this] { refreshLeadingIcon(); });
    }
}

void Link::refreshLeadingIcon()
{
    if (m_iconPath.isEmpty()) {
        setIcon(QIcon());
        return;
    }
    const QPixmap glyph = svg::tinted(m_iconPath, kit::color(kit::accent()), kGlyph);
    const double dpr = glyph.isNull() ? 1.0 : glyph.devicePixelRatio();
    // The canvas is sized in device pixels, so at a ratio of 1.5 it is 27 x 21; setting the ratio
    // lets the painter below keep using logical coordinates.
    QPixmap canvas(int(std::lround(kIconCanvas.width() * dpr)), int(std::lround(kIconCanvas.height() * dpr)));
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::transparent);
    {
        // The painter's scope ends before the canvas goes into the icon, so that painting is
        // finished by then.
        QPainter painter(&canvas);
        kit::setKitRenderHints(painter);
        if (!glyph.isNull())
            painter.drawPixmap(QPoint(0, 0), glyph);
    }
    setIcon(QIcon(canvas));
}

OAuthButton::OAuthButton(const QString &text, const QString &iconPath, QWidget *parent)
    : QPushButton(text, parent)
{
    // Used as it is, without a tint, so it needs no refresh when the appearance changes.
    setIcon(QIcon(iconPath));
    setIconSize(QSize(18, 18));
    setMinimumHeight(36);
    setCursor(Qt::PointingHandCursor);
    setFont(ui::type::labelMedium());
    theme::applyThemedStyleSheet(this, [] {
        const theme::Theme *t = theme::roles();
        using kit::qss;
        // Each arg() call fills the lowest marker still left, so the order of the calls must
        // follow the numbering; %1 is filled in two places at once.
        return QStringLiteral(
                   "QPushButton {  background: %1;  border: %2px solid %3;  border-radius: %4px;  "
                   "padding: 0 %5px;  color: %6;  text-align: center;}"
                   "QPushButton:hover    { background: %7; }QPushButton:pressed  { background: %8; }"
                   "QPushButton:disabled { color: %9; background: %1; }")
            .arg(qss(t->surfaceCanvas))
            .arg(1)
            .arg(qss(t->borderDefault))
            .arg(0)
            .arg(18)
            .arg(qss(t->textPrimary), qss(t->surfaceSunken), qss(t->surfaceSubtle), qss(t->textDisabled));
    });
}

} // namespace xui
