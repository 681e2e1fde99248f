/*
 * Draws log rows straight from the logger::Entry that the model hands out under EntryRole, at
 * fixed pixel offsets from the row's left edge. The message column takes the width that
 * messageWidth leaves over, while time, level and category keep theirs. The delegate holds no
 * state, so paint, sizeHint and helpEvent each fetch the font and work out their measures anew.
 */
#include "ui/shell/logs/LogDelegate.h"
#include "kit/draw/LayoutBound.h"
#include "kit/widgets/PlainToolTip.h"

#include "kit/fonts/TypeScale.h"
#include "ui/shell/logs/LogModel.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace xui {

namespace {

const QColor kTimeColor(0x6B, 0x70, 0x79);
const QColor kCategoryColor(0x7E, 0x86, 0x93);
const QColor kMessageColor(0xC9, 0xCB, 0xD1);

// Both offsets are inclusive pixels counted from the row's left edge, hence the + 1: 16 to 111 is
// a column 96 px wide.
void drawColumn(QPainter *painter, const QRect &row, int from, int to, const QString &text)
{
    const QRect column(row.left() + from, row.top(), to - from + 1, row.height());
    painter->drawText(column, Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

LogDelegate::LogDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

// A row of 1000 px leaves 701 for the message. Drawn from offset 282 it ends at 982, which keeps
// 17 px free on the right; 282 + 17 makes up the 299. Moving a column in paint means changing the
// constant too.
int LogDelegate::messageWidth(int rowWidth)
{
    return std::max(0, rowWidth - kFixedColumnsWidth);
}

QString LogDelegate::levelTag(logger::Severity severity)
{
    switch (severity) {
    case logger::Severity::Debug:
        return QStringLiteral("DEBUG");
    case logger::Severity::Info:
        return QStringLiteral("INFO");
    case logger::Severity::Warning:
        return QStringLiteral("WARN");
    case logger::Severity::Error:
        return QStringLiteral("ERROR");
    }
    return {};
}

QColor LogDelegate::levelColor(logger::Severity severity)
{
    switch (severity) {
    case logger::Severity::Debug:
        return QColor(0x8A, 0x93, 0xA0);
    case logger::Severity::Info:
        return QColor(0x4D, 0xA3, 0xFF);
    case logger::Severity::Warning:
        return QColor(0xF2, 0xB0, 0x3D);
    case logger::Severity::Error:
        return QColor(0xFF, 0x6B, 0x6B);
    }
    return kMessageColor;
}

void LogDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view uses one painter for many rows, so the hints, font and pen set here are undone by
    // restore at the end.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    const auto entry = index.data(LogModel::EntryRole).value<logger::Entry>();
    const QRect row = option.rect;
    // Selection is tested first, so a selected row under the mouse keeps the stronger tint.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(row, QColor(255, 255, 255, 24));
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(row, QColor(255, 255, 255, 12));

    const QFont code = ui::type::codeSmall();
    painter->setFont(code);
    painter->setPen(kTimeColor);
    drawColumn(painter, row, 16, 111, entry.time.toString(QStringLiteral("HH:mm:ss.zzz")));

    QFont bold = code;
    bold.setWeight(QFont::Bold);
    painter->setFont(bold);
    painter->setPen(levelColor(entry.severity));
    drawColumn(painter, row, 126, 177, levelTag(entry.severity));

    painter->setFont(code);
    painter->setPen(kCategoryColor);
    drawColumn(painter, row, 190, 265, logger::categoryLabel(entry.category));

    const int width = messageWidth(row.width());
    painter->setPen(kMessageColor);
    const QString message = text_utils::elidedLine(QFontMetrics(code), entry.message, Qt::ElideRight, width);
    drawColumn(painter, row, 282, 281 + width, message);
    painter->restore();
}

// The width is left at 0 and the height depends on the font alone, so every row is equally high.
// The list relies on this, as it is set to uniform item sizes.
QSize LogDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(0, QFontMetrics(ui::type::codeSmall()).height() + 10);
}

bool LogDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                            const QModelIndex &index)
{
    if (!event || event->type() != QEvent::ToolTip || !index.isValid() || !index.model())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const auto entry = index.data(LogModel::EntryRole).value<logger::Entry>();
    const int full = QFontMetrics(ui::type::codeSmall()).horizontalAdvance(entry.message);
    if (full > option.rect.width() - (kFixedColumnsWidth - 1))
        QToolTip::showText(event->globalPos(), plainToolTip(entry.message), view);
    else
        QToolTip::hideText();
    // Reports the event as handled, so the base class does not add a tooltip of its own.
    return true;
}

} // namespace xui
