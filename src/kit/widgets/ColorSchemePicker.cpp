/*
 * Shows one swatch per accent scheme and keeps a single value that decides which of them wears the
 * ring. A press travels from the swatch to its picker, which stores the id, moves the ring and
 * emits valueChanged. Scheme changes in the theme come in the other way and move the ring without
 * emitting. Swatches read their colours from the theme while painting, so a theme change needs
 * only a repaint.
 */
#include "kit/widgets/ColorSchemePicker.h"

#include "kit/KitTheme.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

namespace xui {

const QList<theme::scheme::Id> &ColorSchemePicker::gridOrder()
{
    using namespace theme::scheme;
    static const QList<Id> order = {Coral, Crimson, Rose, Pink,  Fuchsia, Purple, Indigo,  Blue,
                                    Sky,   Cyan,    Teal, Green, Lime,    Amber,  Saffron, Slate};
    return order;
}

ColorSchemePicker::Swatch::Swatch(theme::scheme::Id id, QWidget *parent)
    : QWidget(parent)
    , m_id(id)
{
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setToolTip(theme::scheme::displayName(id));
}

void ColorSchemePicker::Swatch::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void ColorSchemePicker::Swatch::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (!m_hovered) {
        m_hovered = true;
        update();
    }
}

void ColorSchemePicker::Swatch::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hovered) {
        m_hovered = false;
        update();
    }
}

void ColorSchemePicker::Swatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The picker is found through the parent, so a swatch must stay its direct child; under
    // another parent the press is accepted but has no effect.
    if (auto *picker = qobject_cast<ColorSchemePicker *>(parentWidget()))
        picker->swatchClicked(m_id);
}

void ColorSchemePicker::Swatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    const theme::Theme *t = theme::roles();
    const int w = width();
    const int h = height();
    painter.setPen(Qt::NoPen);
    // Hover changes the fill only while unselected; a selected swatch keeps the plain fill inside
    // its ring.
    painter.setBrush(kit::color(m_hovered && !m_selected ? t->fillPressed : t->surfaceSubtle));
    painter.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 10, 10);
    if (m_selected) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kit::color(kit::accent()), 1.5));
        // The 1.5 px pen is centred on this edge and covers 0.75 to 2.25, which keeps the ring
        // inside the widget.
        painter.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 10, 10);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(theme::scheme::swatchHex(m_id)));
    painter.drawEllipse(QRectF((w - kDot) / 2.0, (h - kDot) / 2.0, kDot, kDot));
}

ColorSchemePicker::ColorSchemePicker(QWidget *parent)
    : QWidget(parent)
    , m_value(theme::currentScheme())
{
    // The grid keeps its swatches together (440 x 104) instead of spreading
    // them over a wider pane.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(8);
    buildSwatches();
    // The ring moves only if the scheme differs from the stored value, but every swatch repaints,
    // because the ring is drawn in the accent colour. valueChanged stays silent here, as it
    // reports clicks only.
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] {
        const theme::scheme::Id current = theme::currentScheme();
        if (current != m_value) {
            m_value = current;
            refreshSelection();
        }
        for (Swatch *swatch : std::as_const(m_swatches))
            swatch->update();
    });
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, [this] {
        for (Swatch *swatch : std::as_const(m_swatches))
            swatch->update();
    });
    m_value = theme::currentScheme();
    // New swatches start unselected, so the first ring has to be set here.
    refreshSelection();
}

void ColorSchemePicker::buildSwatches()
{
    const QList<theme::scheme::Id> &order = gridOrder();
    for (int i = 0; i < order.size(); ++i) {
        auto *swatch = new Swatch(order.at(i), this);
        m_swatches.append(swatch);
        // The list index fixes the cell: Lime, at index 12, lands in row 1, column 4.
        m_grid->addWidget(swatch, i / 8, i % 8);
    }
}

// Moves the ring without a signal, so an owner can load a value without being called back. An id
// that has no swatch clears the ring.
void ColorSchemePicker::setValue(theme::scheme::Id id)
{
    if (id == m_value)
        return;
    m_value = id;
    refreshSelection();
}

void ColorSchemePicker::refreshSelection()
{
    // Swatches whose state stays the same return early, so a change of value repaints at most two
    // of them.
    for (Swatch *swatch : std::as_const(m_swatches))
        swatch->setSelected(swatch->id() == m_value);
}

void ColorSchemePicker::swatchClicked(theme::scheme::Id id)
{
    // The value is stored before the signal, so a slot that reads value() gets the new scheme. If
    // the slot applies it at once, the schemeChanged handler finds the ring already in place.
    if (id != m_value) {
        m_value = id;
        refreshSelection();
    }
    emit valueChanged(id);
}

} // namespace xui
