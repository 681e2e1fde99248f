/*
 * Paints the card, handles its dragging and keys, and carries its result from done() to the
 * waiting caller. exec() and show() both lead to the host's present(), which makes the host the
 * parent; that parent link is how the code tells a presented layer from an idle one. done() stores
 * the result and goes through the host's dismiss() to finalizeClosed(), which emits the signals
 * and ends the loop. The host paints the ring around the card, so moves, resizes and opacity
 * changes also ask the host to repaint.
 */
#include "kit/layers/LayerWidget.h"

#include "kit/KitTheme.h"
#include "kit/layers/LayerGeometry.h"
#include "kit/layers/LayerHost.h"

#include <QEventLoop>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace xui {

namespace {

constexpr int kCardRadius = 12;
// The host paints a 2 px ring around the card; repaints cover it.
constexpr int kRingWidth = 2;

QRect ringArea(const QRect &geometry)
{
    return geometry.adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth);
}

// The first visible, enabled default button among the descendants, in child
// order.
QPushButton *findDefaultButton(QWidget *root)
{
    for (QObject *child : root->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        if (auto *button = qobject_cast<QPushButton *>(widget);
            button && button->isDefault() && button->isVisible() && button->isEnabled())
            return button;
        // Depth first: a button nested in an earlier child is found before a later sibling.
        if (QPushButton *found = findDefaultButton(widget))
            return found;
    }
    return nullptr;
}

} // namespace

LayerWidget::LayerWidget(QWidget *anchor)
    : QWidget(nullptr)
    , m_anchor(anchor)
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    theme::connectAppearance(this, [this] {
        repaintHost();
        update();
    });
}

LayerWidget::~LayerWidget()
{
    if (m_loop)
        m_loop->exit(m_result);
}

LayerHost *LayerWidget::lookUpHost() const
{
    // The anchor only serves to find the window. Without one, and before the layer has a parent,
    // no host is found.
    return LayerHost::forWidget(m_anchor ? m_anchor.data() : parentWidget());
}

bool LayerWidget::resolveHost()
{
    // The found host is kept; the guarded pointer turns null if the host is destroyed, and the
    // next call looks again.
    if (m_host)
        return true;
    m_host = lookUpHost();
    return m_host != nullptr;
}

int LayerWidget::exec()
{
    if (!resolveHost())
        return 0;
    m_result = 0;
    m_closing = false;
    // A layer that is already showing is not presented twice; exec() then just waits for it to
    // close.
    if (parentWidget() != m_host)
        m_host->present(this);

    QEventLoop loop;
    m_loop = &loop;
    const int code = loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    return code;
}

void LayerWidget::setVisible(bool visible)
{
    // Makes a plain show() go through the host. present() shows the layer with
    // QWidget::setVisible() directly, so this does not recurse. Without a host the layer appears
    // as an ordinary widget.
    if (visible && (!m_host || parentWidget() != m_host)) {
        if (!m_host)
            m_host = lookUpHost();
        if (m_host && parentWidget() != m_host) {
            m_host->present(this);
            return;
        }
    }
    QWidget::setVisible(visible);
}

bool LayerWidget::closesOnBackdropClick() const
{
    return false;
}

void LayerWidget::done(int result)
{
    // Ignores a second call while the first is still closing the layer, so the signals are not
    // emitted twice for one closing.
    if (m_closing)
        return;
    m_result = result;
    m_closing = true;
    if (m_host && parentWidget() == m_host) {
        m_host->dismiss(this);
        return;
    }
    QWidget::setVisible(false);
    finalizeClosed();
}

void LayerWidget::accept()
{
    done(1);
}

void LayerWidget::reject()
{
    done(0);
}

void LayerWidget::finalizeClosed()
{
    // A slot may start the layer again and reset m_result; the copy keeps the signals and the
    // loop's exit code consistent.
    const int code = m_result;
    emit finished(code);
    // For done(2), finished(2) is followed by rejected(), and exec() returns 2.
    if (code == 1)
        emit accepted();
    else
        emit rejected();
    if (m_loop)
        m_loop->exit(code);
    // Cleared after the signals, so a done() called directly from one of those slots has no
    // effect.
    m_closing = false;
}

void LayerWidget::fadeIn()
{
    setGraphicsEffect(nullptr);
    // Takes effect at once; the host reads this value as the opacity of the ring.
    m_layerOpacity = 1.0;
    repaintHost();
}

void LayerWidget::fadeOut(const std::function<void()> &completion)
{
    setGraphicsEffect(nullptr);
    m_layerOpacity = 0.0;
    repaintHost();
    // Called synchronously: the host takes the layer off its stack in here, before done() returns.
    if (completion)
        completion();
}

void LayerWidget::setLayerOpacity(double opacity)
{
    m_layerOpacity = opacity;
    repaintHost();
}

void LayerWidget::setSurface(SurfaceFunction surface)
{
    m_surface = surface;
    update();
}

void LayerWidget::setBackdropEnabled(bool enabled)
{
    if (m_backdropEnabled == enabled)
        return;
    m_backdropEnabled = enabled;
    repaintHost();
}

void LayerWidget::repaintHost(const QRect &area)
{
    if (!m_host)
        return;
    // A null rectangle, the default argument, stands for the whole host.
    if (area.isNull())
        m_host->update();
    else
        m_host->update(area);
}

void LayerWidget::mousePressEvent(QMouseEvent *event)
{
    // The handle may sit several levels deep, so its area is mapped into the card's coordinates
    // before the test.
    const bool onHandle = dragHandle && isAncestorOf(dragHandle) &&
                          QRect(dragHandle->mapTo(this, QPoint(0, 0)), dragHandle->size())
                              .contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton && onHandle) {
        m_dragging = true;
        m_pressGlobal = event->globalPosition().toPoint();
        m_pressPos = pos();
        repaintHost(ringArea(geometry()));
    }
    // Every press is taken here, so nothing reaches the host behind the card.
    event->accept();
}

void LayerWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        // Keeps the offset from the press: card at (100, 80), pressed at (500, 300), pointer now
        // at (530, 310) gives (130, 90).
        const QPoint wanted = event->globalPosition().toPoint() + (m_pressPos - m_pressGlobal);
        const QSize parentSize = parentWidget() ? parentWidget()->size() : QSize();
        move(layer_geometry::clampedPosition(wanted, parentSize, size()));
        // From now on the host's centerOnly() clamps this position instead of centring the card.
        m_userMoved = true;
    }
    QWidget::mouseMoveEvent(event);
}

void LayerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging) {
        m_dragging = false;
        repaintHost(ringArea(geometry()));
    }
    QWidget::mouseReleaseEvent(event);
}

void LayerWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return works as a click on the default button, also when the focus is on another child
        // that let the key through.
        if (QPushButton *button = findDefaultButton(this)) {
            button->click();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        done(0);
        event->accept();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Keeps Tab inside the card. The focus chain runs through the whole window, so widgets outside the
// layer are skipped until a usable descendant turns up or the walk is back at its start.
bool LayerWidget::focusNextPrevChild(bool next)
{
    QWidget *start = focusWidget() ? focusWidget() : this;
    QWidget *candidate = start;
    for (;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == start)
            break;
        if (candidate != this && isAncestorOf(candidate) && candidate->isVisible() &&
            candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // Reporting success even without a candidate stops Qt from looking for a target outside the
    // layer.
    return true;
}

void LayerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    // Asked at each paint, so an update() after a theme change is enough to show the new colour.
    const QString surface = m_surface ? m_surface() : QString::fromUtf8(theme::roles()->bgApp);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCardRadius, kCardRadius);
    painter.fillPath(card, theme::toColor(surface.toUtf8().constData()));
}

void LayerWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_host) {
        const QRect now = geometry();
        const QRect before(event->oldPos(), now.size());
        // Covers the ring at the old and the new place; otherwise the old one would stay behind on
        // the host.
        repaintHost(ringArea(before).united(ringArea(now)));
    }
}

void LayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    repaintHost();
}

} // namespace xui
