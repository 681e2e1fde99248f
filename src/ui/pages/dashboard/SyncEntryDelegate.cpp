/*
 * Measures and paints rows of an optional icon, a wrapped name and an optional wrapped group line.
 * sizeHint and paint both get their text heights from nameRect and groupRect, and so must keep
 * using the same fonts, flags and margins, or text would be cut off or overlap. The tinted icon is
 * made on the first paint, shared by all rows and dropped by retint.
 */
#include "ui/pages/dashboard/SyncEntryDelegate.h"

#include "kit/KitTheme.h"
#include "kit/widgets/Text.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace xui {

namespace {

constexpr int kVerticalMargin = 2;
constexpr int kLineGap = 2;
// Used for measuring as well as drawing, so that lines break at the same places in both.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont nameFont()
{
    return Text::fontFor(Text::Variant::LabelMedium);
}

QFont groupFont()
{
    return Text::fontFor(Text::Variant::BodySmall);
}

} // namespace

SyncEntryDelegate::SyncEntryDelegate(const QString &iconPath, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_iconPath(iconPath)
{}

// A null pixmap marks the icon as not yet tinted. This does not repaint by itself; the caller has
// to update the view.
void SyncEntryDelegate::retint()
{
    m_icon = QPixmap();
}

int SyncEntryDelegate::textLeft() const
{
    return m_iconPath.isEmpty() ? 0 : kIconBox + kGap;
}

// Takes the full row width and subtracts the icon column itself: 240 with an icon leaves 240 - 30
// = 210 for text. The minimum of 1 keeps the width positive in very narrow rows, and the height of
// 100000 leaves room for wrapped lines.
QRect SyncEntryDelegate::nameRect(int width, const QString &name) const
{
    const int textWidth = std::max(1, width - textLeft());
    return QFontMetrics(nameFont()).boundingRect(QRect(0, 0, textWidth, 100000), kTextFlags, name);
}

// An empty group gives a null rectangle, which sizeHint detects with isValid to leave out the gap
// and the second line.
QRect SyncEntryDelegate::groupRect(int width, const QString &group) const
{
    if (group.isEmpty())
        return {};
    const int textWidth = std::max(1, width - textLeft());
    return QFontMetrics(groupFont()).boundingRect(QRect(0, 0, textWidth, 100000), kTextFlags, group);
}

QSize SyncEntryDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Wrapping follows the list's width.
    int width = option.rect.width();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        width = view->viewport()->width();
    // Stands in while there is no usable width to wrap to.
    if (width <= 0)
        width = 240;
    // A name 16 high alone gives max(22, 16 + 4) + 8 = 30. With a group 14 high it is 16 + 2 + 14
    // + 4 + 8 = 44.
    int height = nameRect(width, index.data(Qt::DisplayRole).toString()).height();
    const QRect group = groupRect(width, index.data(GroupRole).toString());
    if (group.isValid())
        height += kLineGap + group.height();
    // Each row ends with the gap to the next one.
    return QSize(width, std::max(kIconBox, height + 2 * kVerticalMargin) + kGap);
}

void SyncEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const QRect r = option.rect;
    const theme::Theme *t = theme::roles();
    painter->save();
    kit::setKitRenderHints(*painter);
    if (!m_iconPath.isEmpty()) {
        if (m_icon.isNull())
            m_icon = svg::tinted(m_iconPath, kit::color(t->textSecondary), QSize(16, 16));
        const QRect box(r.left(), r.top() + kVerticalMargin, kIconBox, kIconBox);
        // The size in logical pixels keeps the centring right on high-density screens; an icon 16
        // wide sits 3 in from the left of the 22 box.
        const QSize logical = m_icon.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(QPoint(box.left() + (kIconBox - logical.width()) / 2,
                                         box.top() + (kIconBox - logical.height()) / 2),
                                  logical),
                            m_icon);
    }
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString group = index.data(GroupRole).toString();
    const int left = r.left() + textLeft();
    const int width = r.width() - textLeft();
    // The full row width is passed, not the reduced one, because nameRect subtracts the icon
    // column itself.
    const QRect nameArea = nameRect(r.width(), name);
    painter->setFont(nameFont());
    painter->setPen(theme::toColor(Text::colorTextFor(Text::Tone::Primary).toUtf8().constData()));
    painter->drawText(QRect(left, r.top() + kVerticalMargin, width, nameArea.height()), kTextFlags, name);
    if (!group.isEmpty()) {
        const QRect groupArea = groupRect(r.width(), group);
        painter->setFont(groupFont());
        painter->setPen(theme::toColor(Text::colorTextFor(Text::Tone::Secondary).toUtf8().constData()));
        painter->drawText(
            QRect(left, r.top() + kVerticalMargin + nameArea.height() + kLineGap, width, groupArea.height()),
            kTextFlags, group);
    }
    painter->restore();
}

} // namespace xui
