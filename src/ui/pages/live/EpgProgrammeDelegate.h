#pragma once

#include <QStyledItemDelegate>

namespace xui {

// Paints a programme of the guide drawer as a rounded card (90 px per row):
// start and stop time on the left, title and a wrapped description beside
// them, the programme on air highlighted, and a round play button on
// catch-up-able programmes. playButtonRect is also the drawer's hit test.
class EpgProgrammeDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kRowHeight = 90;

    explicit EpgProgrammeDelegate(QObject *parent = nullptr);
    ~EpgProgrammeDelegate() override;

    // Row whose play button is under the pointer; written by the drawer.
    int hoverRow = -1;

    static QRect playButtonRect(const QRect &rowRect);
    // The description's lines for a column of `width` px and `budget` lines:
    // greedy lines broken at spaces (hard inside a word too long for a line),
    // the last allowed line elided.
    static QStringList wrapDescription(const QString &text, const QFont &font, int width, int budget);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace xui
