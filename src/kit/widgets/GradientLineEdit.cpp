/*
 * Lets QLineEdit paint itself and then draws the bottom line over the result, choosing its colour
 * from the focus state at paint time. The optional search icon is a pixmap in a leading action and
 * is rendered again when the appearance changes.
 */
#include "kit/widgets/GradientLineEdit.h"

#include "kit/KitTheme.h"

#include <QAction>
#include <QLinearGradient>
#include <QPainter>

namespace xui {

GradientLineEdit::GradientLineEdit(QWidget *parent)
    : QLineEdit(parent)
{}

// May be called again to change the size: the action is created once and the appearance hook is
// installed once, so callbacks do not pile up.
void GradientLineEdit::setLeadingSearchIcon(int size)
{
    m_iconSize = size;
    if (!m_searchAction)
        m_searchAction = addAction(QIcon(), QLineEdit::LeadingPosition);
    refreshIcon();
    if (!m_appearanceHooked) {
        m_appearanceHooked = true;
        theme::connectAppearance(this, [this] { refreshIcon(); });
    }
}

void GradientLineEdit::refreshIcon()
{
    if (!m_searchAction)
        return;
    ++m_iconRenders;
    m_searchAction->setIcon(
        QIcon(svg::tinted(QStringLiteral(":/icons/search.svg"), kit::color(theme::roles()->textTertiary),
                          QSize(m_iconSize, m_iconSize))));
}

QColor GradientLineEdit::lineColor() const
{
    return hasFocus() ? kit::color(kit::accent()) : kit::color(theme::roles()->borderDefault);
}

void GradientLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The line's colour depends on focus, so the whole field is repainted.
    update();
}

void GradientLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

void GradientLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const QColor c = lineColor();
    // Same colour at zero alpha, so the ends fade in opacity without shifting in hue. At width 200
    // the line is solid from x 30 to x 170.
    QColor clear = c;
    clear.setAlpha(0);
    const double y = height() - 0.5;
    QLinearGradient gradient(QPointF(0, y), QPointF(width(), y));
    gradient.setColorAt(0.0, clear);
    gradient.setColorAt(0.15, c);
    gradient.setColorAt(0.85, c);
    gradient.setColorAt(1.0, clear);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), gradient);
}

} // namespace xui
