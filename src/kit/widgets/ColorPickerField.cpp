/*
 * Shows a colour setting as a round swatch and edits it in a top-level pop-up that is built anew
 * for each left press. The press loads the field's value into the pop-up's editor; from then on
 * the editor's colorChanged runs straight into applyPickerColor, which stores, repaints and emits
 * changed(), so there is no accept or cancel step. Colours are reduced to opaque RGB before the
 * field stores them. The pop-up is sized first and then placed, because its position depends on
 * its size.
 */
#include "kit/widgets/ColorPickerField.h"

#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/platform/Compositing.h"
#include "kit/widgets/ColorEditor.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace xui {

namespace {

constexpr int kSide = 36;
constexpr int kGap = 6;
constexpr int kScreenMargin = 8;
// Space around the panel inside the pop-up window, and the panel's corners.
constexpr int kPanelMargin = 10;
constexpr int kPanelRadius = 12;

QColor opaqueOrWhite(const QColor &color)
{
    // Building from the RGB value drops alpha: red at alpha 128 comes back as fully opaque red.
    return color.isValid() ? QColor(color.rgb()) : QColor(Qt::white);
}

} // namespace

ColorPickerField::SwatchButton::SwatchButton(ColorPickerField *field)
    : QWidget(field)
    , m_field(field)
{
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
}

void ColorPickerField::SwatchButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_field->isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The pop-up is a window without a parent, so no other object deletes it; WA_DeleteOnClose
    // makes closing it free it.
    auto *popup = new ColorPickerPopup(m_field);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->openAt(this, m_field->value());
    event->accept();
}

void ColorPickerField::SwatchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    // The 36 px swatch gives a 33 px circle from 1.5 to 34.5. The 1 px outline is centred on that
    // edge and reaches 1 to 35, so it is not clipped.
    const QRectF circle(1.5, 1.5, width() - 3, height() - 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_field->value());
    painter.drawEllipse(circle);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kit::color(theme::roles()->borderDefault), 1));
    painter.drawEllipse(circle);
}

ColorPickerField::ColorPickerField(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_swatch = new SwatchButton(this);
    layout->addWidget(m_swatch, 0, Qt::AlignVCenter);
    setFixedSize(kSide, kSide);
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    theme::connectAppearance(this, [this] { m_swatch->update(); });
}

void ColorPickerField::retranslateUi()
{
    m_swatch->setToolTip(tr("Pick a color"));
}

void ColorPickerField::setValue(const QColor &color)
{
    m_value = opaqueOrWhite(color);
    m_swatch->update();
}

void ColorPickerField::applyPickerColor(const QColor &color)
{
    const QColor next = opaqueOrWhite(color);
    // An edit that lands on the same RGB ends here, with no repaint and no changed(). Turning the
    // hue of a pure grey is such a case.
    if (next.rgb() == m_value.rgb())
        return;
    m_value = next;
    m_swatch->update();
    emit changed();
}

ColorPickerPopup::ColorPickerPopup(ColorPickerField *field)
    : QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_field(field)
{
    // Decided before the window is first shown, since Qt needs the translucency attribute by then;
    // resizeEvent relies on the same flag.
    m_translucent = win_compositing::translucentWindowsComposed();
    if (m_translucent)
        setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
    layout->setSpacing(0);
    m_panel = new QFrame(this);
    // The style sheet below selects by this name, so both must change together. Selecting by name
    // also keeps the border and background from cascading to frames inside the panel.
    m_panel->setObjectName(QStringLiteral("ColorPickerPopupPanel"));
    theme::applyThemedStyleSheet(m_panel, [] {
        const theme::Theme *t = theme::roles();
        return QStringLiteral("QFrame#ColorPickerPopupPanel {  background: %1;  border: 1px solid %2;  "
                              "border-radius: %3px;}")
            .arg(kit::qss(t->surfaceCard), kit::qss(t->borderSubtle))
            .arg(kPanelRadius);
    });
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    m_editor = new ColorEditor(m_panel);
    panelLayout->addWidget(m_editor);
    layout->addWidget(m_panel);
    // The field is the receiver, so Qt ends the connection when either the field or the editor is
    // destroyed.
    connect(m_editor, &ColorEditor::colorChanged, field, &ColorPickerField::applyPickerColor);
}

void ColorPickerPopup::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_translucent)
        return;
    // Opaque (no compositor): the window is cut to the panel's rounded shape,
    // so the margin around it shows what lies below instead of black.
    QPainterPath shape;
    // Uses the layout's own margin and the panel's radius, so the cut follows the panel: a 400 x
    // 300 window keeps 380 x 280 starting at (10, 10).
    shape.addRoundedRect(QRectF(rect().adjusted(kPanelMargin, kPanelMargin, -kPanelMargin, -kPanelMargin)),
                         kPanelRadius, kPanelRadius);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

// Starts below the anchor with left edges aligned and moves only on overflow. For an available
// area of 1920 x 1040 at the origin, right() is 1919, so a 383 px wide pop-up anchored at x 1800
// moves to 1919 - 383 - 8 = 1528.
QPoint ColorPickerPopup::placement(const QRect &anchorGlobal, const QSize &size, const QRect &available)
{
    int x = anchorGlobal.left();
    int y = anchorGlobal.top() + anchorGlobal.height() + kGap;
    if (x + size.width() > available.right() - kScreenMargin)
        x = available.right() - size.width() - kScreenMargin;
    // In the same area bottom() is 1039. A 36 px anchor at y 900 gives y 942, and a 312 px high
    // pop-up would pass 1031, so it goes above, to 900 - 312 - 6 = 582.
    if (y + size.height() > available.bottom() - kScreenMargin)
        y = anchorGlobal.top() - size.height() - kGap;
    // Checked after the right edge, so the left edge wins when the pop-up is too wide for both
    // margins.
    if (x < available.left() + kScreenMargin)
        x = available.left() + kScreenMargin;
    return {x, y};
}

void ColorPickerPopup::openAt(QWidget *anchor, const QColor &color)
{
    // setColor is silent, so opening the pop-up does not count as an edit of the field.
    m_editor->setColor(color);
    adjustSize();
    if (anchor) {
        const QPoint below = anchor->mapToGlobal(QPoint(0, anchor->height() + kGap));
        const QRect anchorGlobal(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        QPoint position = below;
        // The screen is looked up at the point under the anchor. If that point lies on no screen,
        // the plain position below the anchor stands.
        if (QScreen *screen = QGuiApplication::screenAt(below))
            position = placement(anchorGlobal, size(), screen->availableGeometry());
        move(position);
    }
    show();
    raise();
    activateWindow();
}

} // namespace xui
