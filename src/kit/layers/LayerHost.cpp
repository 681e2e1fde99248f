/*
 * Keeps a stack of layers and brings geometry, focus and scrim in line whenever it changes.
 * present() adopts a layer as a child, hides the one below and shows the new one; dismiss() undoes
 * this in reverse and ends with the layer's finalizeClosed(). The scrim level follows the top
 * layer's backdrop setting, and the host hides once the stack is empty and the level is back at 0.
 * Escape and scrim clicks do not close directly but queue a done(0) on the top layer.
 */
#include "kit/layers/LayerHost.h"

#include "kit/KitTheme.h"
#include "kit/layers/LayerGeometry.h"
#include "kit/layers/LayerWidget.h"
#include "kit/platform/WindowChrome.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

namespace xui {

namespace {

constexpr int kRingWidth = 2;
// The card's corner radius of 12 plus the ring width, so that both curves share a centre.
constexpr int kRingRadius = 14;

// Top-level window to its host, so any widget of the window finds it.
QHash<QWidget *, LayerHost *> &hostsByWindow()
{
    static QHash<QWidget *, LayerHost *> map;
    return map;
}

} // namespace

LayerHost::LayerHost(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LayerHost"));
    // Qt does not fill the background, so the window content stays visible wherever paintEvent()
    // draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    hide();
    if (parent) {
        // The host is not in a layout; it follows its parent's size by watching the parent's
        // resize events.
        parent->installEventFilter(this);
        syncGeometry();
        m_window = parent->window();
        if (m_window)
            hostsByWindow().insert(m_window, this);
    }
    theme::connectAppearance(this, [this] { update(); });
}

LayerHost::~LayerHost()
{
    for (LayerWidget *layer : std::as_const(m_stack)) {
        // The layer outlives the host here, so its later destruction must not call back into it.
        disconnect(layer, &QObject::destroyed, this, nullptr);
        // A stacked layer must not be deleted with its temporary parent: its
        // creator owns it.
        layer->removeEventFilter(this);
        layer->setParent(nullptr);
    }
    m_stack.clear();
    auto &map = hostsByWindow();
    // Searched by value, because m_window can already be null while the window is being torn down.
    for (auto it = map.begin(); it != map.end();) {
        if (it.value() == this)
            it = map.erase(it);
        else
            ++it;
    }
}

LayerHost *LayerHost::forWidget(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *window = widget->window();
    if (!window)
        return nullptr;
    return hostsByWindow().value(window, nullptr);
}

void LayerHost::present(LayerWidget *layer)
{
    if (!layer)
        return;
    if (!m_stack.isEmpty() && m_stack.contains(layer)) {
        layer->raise();
        return;
    }
    // Saved for the first layer only; with a second one the focus may lie inside the first layer,
    // and the widget to return to would be lost.
    if (m_stack.isEmpty())
        m_savedFocus = QApplication::focusWidget();

    // Reparenting forgets the focus child a dialog chose before it was shown
    // (a prompt's field); keep it to hand the focus there.
    const QPointer<QWidget> chosenFocus = layer->focusWidget();
    layer->setParent(this);
    layer->installEventFilter(this);
    connect(layer, &QObject::destroyed, this, &LayerHost::forgetDestroyed, Qt::UniqueConnection);

    if (!m_stack.isEmpty())
        m_stack.last()->QWidget::setVisible(false);
    m_stack.append(layer);
    // A layer that was dragged in an earlier showing starts centred again.
    layer->setUserMoved(false);

    if (parentWidget())
        syncGeometry();
    layoutLayer(layer);

    raise();
    show();
    layer->QWidget::setVisible(true);
    layer->raise();

    recomputeScrim();
    layer->fadeIn();
    if (chosenFocus && chosenFocus != layer && layer->isAncestorOf(chosenFocus))
        chosenFocus->setFocus(Qt::OtherFocusReason);
    else
        focusLayer(layer);
}

// Prefers the child that last had the focus inside the layer, so a layer uncovered by a dismissal
// resumes where the user left it.
void LayerHost::focusLayer(LayerWidget *layer)
{
    QWidget *target = layer->focusWidget() ? layer->focusWidget() : layer;
    target->setFocus(Qt::OtherFocusReason);
}

void LayerHost::dismiss(LayerWidget *layer)
{
    if (!layer)
        return;
    // A layer that is not on the stack has nothing to take down, but its signals and its waiting
    // loop still need to be served.
    if (!m_stack.contains(layer)) {
        layer->finalizeClosed();
        return;
    }
    QWidget *focus = QApplication::focusWidget();
    // Hiding a widget that has the focus makes Qt pass it along the focus chain; parking it on the
    // host first prevents that.
    if (focus && (focus == layer || layer->isAncestorOf(focus)))
        setFocus(Qt::OtherFocusReason);

    // fadeOut() runs this completion before it returns, so the layer is off the stack by the time
    // dismiss() ends.
    layer->fadeOut([this, layer] {
        m_stack.removeAll(layer);
        disconnect(layer, &QObject::destroyed, this, &LayerHost::forgetDestroyed);
        layer->QWidget::setVisible(false);
        layer->removeEventFilter(this);
        // Gives up the temporary parent, so the host's destruction cannot take the layer with it.
        layer->setParent(nullptr);

        if (!m_stack.isEmpty()) {
            LayerWidget *top = m_stack.last();
            top->QWidget::setVisible(true);
            top->raise();
            focusLayer(top);
        } else if (m_savedFocus) {
            m_savedFocus->setFocus(Qt::OtherFocusReason);
        }
        recomputeScrim();
        hideWhenIdle();
        // Last, because its signals run the caller's slots, which should find stack, focus and
        // scrim already settled.
        layer->finalizeClosed();
    });
}

void LayerHost::forgetDestroyed(QObject *object)
{
    // Only the pointer value is used: the layer is already being destroyed.
    auto *layer = static_cast<LayerWidget *>(object);
    // No match means the layer had already left the stack, and there is nothing to update.
    if (!m_stack.removeAll(layer))
        return;
    recomputeScrim();
    hideWhenIdle();
}

// Covers the case where no scrim was up, for example after a layer without a backdrop:
// recomputeScrim() then starts no animation whose end could hide the host.
void LayerHost::hideWhenIdle()
{
    if (m_stack.isEmpty() && m_scrimLevel <= 0.0)
        hide();
}

void LayerHost::recenterLayer(LayerWidget *layer)
{
    if (layer && m_stack.contains(layer))
        layoutLayer(layer);
}

// Resizes and then places the layer; the position depends on the new size, so the order matters.
void LayerHost::layoutLayer(LayerWidget *layer)
{
    if (!layer)
        return;
    layer->resize(
        layer_geometry::layerSize(layer->sizeHint(), layer->minimumSize(), layer->maximumWidth(), size()));
    centerOnly(layer);
}

void LayerHost::centerOnly(LayerWidget *layer)
{
    if (!layer)
        return;
    // A layer the user has dragged keeps its place and is only pulled back inside the host; others
    // are centred again.
    if (layer->userMoved())
        layer->move(layer_geometry::clampedPosition(layer->pos(), size(), layer->size()));
    else
        layer->move(layer_geometry::centeredPosition(size(), layer->size()));
}

void LayerHost::recomputeScrim()
{
    const double target = (!m_stack.isEmpty() && m_stack.last()->backdropEnabled()) ? 1.0 : 0.0;
    // Switched on once and kept while layers remain, even if the top one has no backdrop; the
    // finished handler below switches it off when the stack is empty.
    if (target == 1.0 && !m_dimmed) {
        m_dimmed = true;
        win_chrome::setOverlayDimmed(m_window, true);
    }
    if (!m_scrimAnimation) {
        m_scrimAnimation = new QVariantAnimation(this);
        connect(m_scrimAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_scrimLevel = value.toDouble();
            update();
        });
        connect(m_scrimAnimation, &QVariantAnimation::finished, this, [this] {
            if (m_stack.isEmpty() && m_scrimLevel <= 0.0) {
                if (m_dimmed) {
                    m_dimmed = false;
                    win_chrome::setOverlayDimmed(m_window, false);
                }
                hide();
            }
        });
    }
    // qFuzzyCompare() is unreliable against 0, so both values are shifted by 1: targets 0 and 1
    // are compared as 1 and 2. An unchanged target needs no new run.
    if (qFuzzyCompare(target + 1.0, m_scrimTarget + 1.0) &&
        m_scrimAnimation->state() != QAbstractAnimation::Running)
        return;
    m_scrimTarget = target;
    m_scrimAnimation->stop();
    // Starts from the present level rather than from 0 or 1, so a change of direction does not
    // jump.
    m_scrimAnimation->setStartValue(m_scrimLevel);
    m_scrimAnimation->setEndValue(target);
    m_scrimAnimation->setDuration(0);
    m_scrimAnimation->setEasingCurve(target > 0.0 ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    m_scrimAnimation->start();
}

void LayerHost::syncGeometry()
{
    if (parentWidget())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
}

void LayerHost::queueTopClose()
{
    if (m_stack.isEmpty())
        return;
    QPointer<LayerWidget> top = m_stack.last();
    // Closing hides and reparents the layer and runs the caller's slots, so it waits until the
    // current event has been handled. With the layer as context object, the call is dropped if the
    // layer is destroyed first.
    QTimer::singleShot(0, top, [top] {
        if (top)
            top->done(0);
    });
}

bool LayerHost::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == parentWidget()) {
            // Resizing the host leads to resizeEvent(), which then lays out the stack.
            syncGeometry();
        } else if (auto *layer = qobject_cast<LayerWidget *>(watched); layer && m_stack.contains(layer)) {
            // Only the position is corrected here; calling layoutLayer() would override the size
            // the layer has just been given.
            centerOnly(layer);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LayerHost::mousePressEvent(QMouseEvent *event)
{
    if (!m_stack.isEmpty() && m_stack.last()->closesOnBackdropClick())
        queueTopClose();
    // The scrim swallows every press: nothing behind it is reached.
    event->accept();
}

void LayerHost::keyPressEvent(QKeyEvent *event)
{
    // Serves the case where the host itself has the focus; a focused layer handles Escape in its
    // own keyPressEvent().
    if (event->key() == Qt::Key_Escape && !m_stack.isEmpty()) {
        queueTopClose();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LayerHost::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const theme::Theme *tokens = theme::roles();
    if (m_scrimLevel > 0.0) {
        QColor scrim = kit::color(tokens->scrim);
        // The level scales the theme's own alpha: 0.4 at level 0.5 gives 0.2.
        scrim.setAlphaF(scrim.alphaF() * m_scrimLevel);
        painter.fillRect(event->rect(), scrim);
    }
    const QColor ring = kit::color(tokens->borderDefault);
    for (LayerWidget *layer : std::as_const(m_stack)) {
        // Layers below the top one stay on the stack but are hidden, so they get no ring.
        if (layer->isHidden())
            continue;
        painter.setOpacity(layer->layerOpacity());
        QPainterPath path;
        // Filled as a whole shape behind the card; the card covers the middle and only the 2 px
        // rim remains visible.
        path.addRoundedRect(
            QRectF(layer->geometry().adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth)), kRingRadius,
            kRingRadius);
        painter.fillPath(path, ring);
    }
    painter.setOpacity(1.0);
}

void LayerHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Hidden layers are laid out too, so they fit the host when they come back to the top.
    for (LayerWidget *layer : std::as_const(m_stack))
        layoutLayer(layer);
}

} // namespace xui
