#pragma once

#include "core/log/Logger.h"

#include <QColor>
#include <QStyledItemDelegate>

namespace xui {

// Paints one log entry as a monospaced row: time, level tag, category label
// and the message cut to the row, with fixed colours on the viewer's dark
// ground; a cut message shows whole as a tooltip.
class LogDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Pixels of a row that are not the message column (its left part and margins).
    static constexpr int kFixedColumnsWidth = 299;

    explicit LogDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The width left for the message in a row of that width, never negative.
    static int messageWidth(int rowWidth);
    // The tag and colour of a level ("WARN", #F2B03D …); no tag outside the four.
    static QString levelTag(logger::Severity severity);
    static QColor levelColor(logger::Severity severity);
};

} // namespace xui
