/*
 * Gives the player's overlay cards their common behaviour: scaling, header buttons, painting and
 * dismissal. While a card is shown it filters its parent's events, so Escape or a press outside
 * closes it and activity over it is reported through a hook. showEvent and hideEvent bracket that
 * filter and then call onShown and onHidden. A scale change is applied at once on a visible card
 * and held back until the next show on a hidden one.
 */
#include "player/ui/OverlayCard.h"

#include "kit/fonts/TypeScale.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/OverlayStyle.h"
#include "player/ui/PlayerTokens.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace player {

// Halves round away from zero: 17.5 gives 18 and -2.5 gives -3.
int roundPx(double value)
{
    return static_cast<int>(std::round(value));
}

namespace {

QColor headerIconColor()
{
    return tok::c(tok::icon());
}

bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

OverlayCard::OverlayCard(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // Lets the card take keyboard focus by click or Tab, so keyPressEvent can see Escape without
    // the parent's filter.
    setFocusPolicy(Qt::StrongFocus);
}

void OverlayCard::applyMetrics(const OverlayMetrics &metrics)
{
    if (fuzzyEqual(metrics.scale, m_scale))
        return;
    // The scale is stored even while hidden, so scaledPx is already right; only the relayout
    // waits, and several changes then cost one pass.
    m_scale = metrics.scale;
    if (isVisible())
        onMetricsChanged();
    else
        m_metricsPending = true;
}

void OverlayCard::close()
{
    // The card is only hidden, not destroyed, and can be shown again; hideEvent does the tidying
    // up.
    if (isVisible())
        hide();
}

int OverlayCard::scaledPx(int px) const
{
    return std::max(0, roundPx(m_scale * px));
}

QFont OverlayCard::scaledFont(const QFont &font) const
{
    return ui::type::scaled(font, m_scale);
}

int OverlayCard::adaptiveCardMaxHeight(int availableHeight) const
{
    // Takes 72% of the height within scaled limits. At scale 1, 1000 gives 720, 1200 is held to
    // 760 and 300 is raised to 280; the lower limit wins even when less height is available.
    return std::max(scaledPx(280), std::min(scaledPx(760), static_cast<int>(0.72 * availableHeight)));
}

xui::IconButton *OverlayCard::makeHeaderIconButton(const QString &iconPath, int side, const QString &toolTip)
{
    auto *button = new xui::IconButton(this);
    button->setChrome(xui::IconButton::Chrome::Overlay);
    button->setFixedSide(scaledPx(side));
    button->setSvgIcon(iconPath, scaledPx(14), headerIconColor);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    // The unscaled sizes are recorded so that onMetricsChanged scales from them each time and
    // rounding errors do not add up.
    m_headerButtons.append({button, side, 14, iconPath});
    return button;
}

xui::IconButton *OverlayCard::makeCloseButton(int side)
{
    xui::IconButton *button = makeHeaderIconButton(QStringLiteral(":/icons/x.svg"), side, QString());
    // close() is virtual, so a card's own close runs.
    QObject::connect(button, &xui::IconButton::clicked, this, [this] { close(); });
    return button;
}

void OverlayCard::paintCard(int fillAlpha, int borderAlpha)
{
    QPainter painter(this);
    const QPainter::RenderHints hints = painter.renderHints();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    overlay::paintCardSurface(painter, QRect(0, 0, width(), height()), scaledPx(14), fillAlpha, borderAlpha);
    painter.setRenderHints(~hints, false);
    painter.setRenderHints(hints, true);
}

void OverlayCard::installFilters()
{
    if (m_filtersInstalled || !parentWidget())
        return;
    // The filter lives only while the card is shown, so a hidden card does not swallow the
    // parent's Escape. The flag keeps install and remove paired.
    parentWidget()->installEventFilter(this);
    m_filtersInstalled = true;
}

void OverlayCard::removeFilters()
{
    if (!m_filtersInstalled)
        return;
    // This can run inside eventFilter by way of close(); Qt allows a filter to be removed while it
    // is active.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    m_filtersInstalled = false;
}

// An override has to call this one, or the header buttons keep their old size.
void OverlayCard::onMetricsChanged()
{
    for (const HeaderButton &entry : std::as_const(m_headerButtons)) {
        if (!entry.button)
            continue;
        entry.button->setFixedSide(scaledPx(entry.side));
        entry.button->setSvgIcon(entry.iconPath, scaledPx(entry.iconSize), headerIconColor);
    }
    update();
}

bool OverlayCard::insideCard(const QPointF &parentPos) const
{
    const QPoint rounded(roundPx(parentPos.x()), roundPx(parentPos.y()));
    const QPoint local = mapFromParent(rounded);
    return QRect(0, 0, width(), height()).contains(local);
}

bool OverlayCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parentWidget() || !parentWidget())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            close();
            // Consumes the key, so the parent does not act on the same Escape.
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (insideCard(static_cast<QMouseEvent *>(event)->position()))
            onParentActivityInside();
        break;
    case QEvent::MouseButtonPress:
        if (insideCard(static_cast<QMouseEvent *>(event)->position()))
            onParentActivityInside();
        else
            close();
        break;
    default:
        break;
    }
    // Mouse events are only observed: a press outside closes the card and still reaches the
    // parent.
    return false;
}

void OverlayCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        // Accepting stops the key from travelling on to the parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OverlayCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    installFilters();
    if (m_metricsPending) {
        // Held-back metrics are applied before onShown, so that hook sees the card at its current
        // scale.
        m_metricsPending = false;
        onMetricsChanged();
    }
    onShown();
}

void OverlayCard::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    removeFilters();
    onHidden();
}

} // namespace player
