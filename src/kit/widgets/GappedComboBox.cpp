/*
 * Combo box that redirects the platform's popup into a plain list and then places, masks and
 * unframes that list itself. Items store their icon path under a role, and that path is the source
 * for both the popup icons and the icon on the closed field. Popup icons are baked pixmaps, so a
 * theme signal has to rebuild them, while the closed field builds its icon on each paint. Painting
 * either goes through the style or, once a themed surface was set, uses the stored colours
 * directly.
 */
#include "kit/widgets/GappedComboBox.h"

#include "kit/KitTheme.h"
#include "kit/platform/Compositing.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace xui {

namespace {

// Makes every combo box popup a plain list under the field, never the
// platform's menu-style popup over the current item.
class ComboListPopupStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // The first hint asks for a menu over the current item, the second for a native popup.
        // Answering 0 declines both, and other hints keep the base style's answer.
        if (hint == QStyle::SH_ComboBox_Popup || hint == QStyle::SH_ComboBox_UseNativePopup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QColor secondaryText()
{
    return kit::color(theme::roles()->textSecondary);
}

} // namespace

GappedComboBox::GappedComboBox(QWidget *parent)
    : QComboBox(parent)
{
    auto *style = new ComboListPopupStyle;
    // setStyle() does not take ownership, so the parent is what deletes the style with the combo
    // box.
    style->setParent(this);
    setStyle(style);
    // Replaces the combo box's built-in delegate, so popup rows are drawn as ordinary styled list
    // items.
    setItemDelegate(new QStyledItemDelegate(this));
    auto refresh = [this] {
        rebuildPopupIcons();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, refresh);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, refresh);
}

QIcon GappedComboBox::tintedIcon(const QString &path, const QColor &color, const QSize &size)
{
    // An empty path gives a null icon, so the row simply has no picture.
    if (path.isEmpty())
        return QIcon();
    const QPixmap pixmap = svg::tinted(path, color, size);
    QIcon icon;
    // Registering the same pixmap for Selected stops Qt from deriving its own highlighted variant,
    // which would change the tint. Disabled is left out, so Qt derives that look from this pixmap.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        icon.addPixmap(pixmap, mode, QIcon::Off);
        icon.addPixmap(pixmap, mode, QIcon::On);
    }
    return icon;
}

void GappedComboBox::addIconItem(const QString &iconPath, const QString &text, const QVariant &data)
{
    addItem(tintedIcon(iconPath, secondaryText(), iconSize()), text, data);
    // addItem() appends, so the new row is the last one. Its path is kept because the tinted
    // pixmap alone could not be recoloured after a theme change.
    setItemData(count() - 1, iconPath, kTintedIconRole);
}

void GappedComboBox::addPlainIconItem(const QString &iconPath, const QString &text, const QVariant &data)
{
    addItem(QIcon(iconPath), text, data);
    setItemData(count() - 1, iconPath, kPlainIconRole);
}

// Rows are told apart by the role that holds a path: a plain path wins over a tinted one, and rows
// with neither keep the icon they have. Tinted rows are rendered in the secondary text colour at
// the current iconSize(), so a later size change shows only after another call.
void GappedComboBox::rebuildPopupIcons()
{
    for (int i = 0; i < count(); ++i) {
        const QString plain = itemData(i, kPlainIconRole).toString();
        if (!plain.isEmpty()) {
            setItemIcon(i, QIcon(plain));
            continue;
        }
        const QString tinted = itemData(i, kTintedIconRole).toString();
        if (!tinted.isEmpty())
            setItemIcon(i, tintedIcon(tinted, secondaryText(), iconSize()));
    }
}

void GappedComboBox::setThemedArrow(const QString &fileName, const QColor &color)
{
    m_arrowIcon = fileName;
    m_arrowColor = color;
    update();
}

void GappedComboBox::setThemedSurface(const QColor &background, const QColor &hoverBackground,
                                      const QColor &border, const QColor &openBorder, const QColor &text,
                                      int radius)
{
    m_background = background;
    m_hoverBackground = hoverBackground;
    m_border = border;
    m_openBorder = openBorder;
    m_text = text;
    m_radius = radius;
    m_themedSurface = true;
    // Hover tracking makes Qt repaint on enter and leave; without it the hover background could
    // appear late or stick.
    setAttribute(Qt::WA_Hover);
    update();
}

QPoint GappedComboBox::popupPosition(const QPoint &boxTopLeftGlobal, int boxHeight, int gap, int popupHeight,
                                     const QRect &available, bool haveScreen)
{
    // With the box at y 700, 32 high, a gap of 4 and a popup of 200, below starts at 736 and would
    // end at 936. If the available bottom is 767 the popup goes above instead, at 700 - 4 - 200 =
    // 496. Without a screen the answer is always below.
    const QPoint below(boxTopLeftGlobal.x(), boxTopLeftGlobal.y() + boxHeight + gap);
    if (haveScreen && available.bottom() < below.y() + popupHeight)
        return {boxTopLeftGlobal.x(), boxTopLeftGlobal.y() - gap - popupHeight};
    return below;
}

void GappedComboBox::showPopup()
{
    // The base call comes first because it creates, fills and sizes the container; the position it
    // picked is overridden by the move at the end.
    QComboBox::showPopup();
    QAbstractItemView *list = view();
    QWidget *container = list ? list->parentWidget() : nullptr;
    if (!list || !container)
        return;
    // Only a compositor shows a translucent window's clear pixels as what lies
    // below; without one they are black, so the list stays opaque and the
    // mask alone rounds its corners.
    if (win_compositing::translucentWindowsComposed()) {
        container->setAttribute(Qt::WA_TranslucentBackground);
    } else {
        container->setAttribute(Qt::WA_TranslucentBackground, false);
        // Qt switches this attribute on together with WA_TranslucentBackground but does not switch
        // it off again, so it is cleared separately. The container is reused between openings and
        // may still carry it.
        container->setAttribute(Qt::WA_NoSystemBackground, false);
    }
    if (auto *frame = qobject_cast<QFrame *>(container))
        frame->setFrameShape(QFrame::NoFrame);
    list->setFrameShape(QFrame::NoFrame);
    QPainterPath path;
    // The list's geometry is in container coordinates, which is what setMask() expects.
    path.addRoundedRect(QRectF(list->geometry()), kPopupRadius, kPopupRadius);
    container->setMask(QRegion(path.toFillPolygon().toPolygon()));
    // Despite its name, this is the screen the combo box is on, and it may be null.
    QScreen *box = screen();
    const QPoint position = popupPosition(mapToGlobal(QPoint(0, 0)), height(), gap, container->height(),
                                          box ? box->availableGeometry() : QRect(), box != nullptr);
    container->move(position);
}

void GappedComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    ui::RenderHintsGuard guard(&painter);
    kit::setKitRenderHints(painter);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The closed field tints its icon in the accent, unlike the secondary colour used in the
    // popup. Only the option's copy is changed, so the item's own icon stays as it is. The themed
    // branch below draws text alone and does not use this icon.
    if (currentIndex() >= 0) {
        const QString plain = itemData(currentIndex(), kPlainIconRole).toString();
        const QString tinted = itemData(currentIndex(), kTintedIconRole).toString();
        if (!plain.isEmpty())
            option.currentIcon = QIcon(plain);
        else if (!tinted.isEmpty())
            option.currentIcon = tintedIcon(tinted, kit::color(kit::accent()), iconSize());
    }
    if (!m_themedSurface) {
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    } else {
        // State_On means the popup is showing. An open field takes the open border and ignores
        // hover.
        const bool open = option.state & QStyle::State_On;
        const bool hovered = (option.state & QStyle::State_MouseOver) && !open;
        // The half-pixel inset centres the 1-pixel pen on the outer pixel row: at width 100 the
        // outline runs from 0.5 to 99.5 and is not cut off.
        const QRectF field(0.5, 0.5, width() - 1, height() - 1);
        painter.setBrush(hovered ? m_hoverBackground : m_background);
        painter.setPen(QPen(open ? m_openBorder : m_border, 1));
        painter.drawRoundedRect(field, m_radius, m_radius);
        painter.setPen(m_text);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, currentText());
    }
    // Drawn over both kinds of field. The style still supplies the arrow's place, and subtracting
    // 8 centres the 16-pixel picture there.
    if (!m_arrowIcon.isEmpty()) {
        const QRect arrow =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        const QPixmap pixmap =
            svg::tinted(QStringLiteral(":/icons/") + m_arrowIcon, m_arrowColor, QSize(16, 16));
        painter.drawPixmap(arrow.center() - QPoint(8, 8), pixmap);
    }
}

} // namespace xui
