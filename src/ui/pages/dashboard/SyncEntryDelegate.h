#pragma once

#include <QStyledItemDelegate>

namespace xui {

// Paints one title of the sync changes dialog: the kind's icon in the
// secondary text colour, the title, and under it, for M3U channels, the
// group. Titles and groups wrap to the row's width and are drawn as plain
// text. The lists hold up to 2000 titles, so rows are painted, not widgets.
class SyncEntryDelegate : public QStyledItemDelegate
{
public:
    // The group under the title (QString; empty: none).
    static constexpr int GroupRole = Qt::UserRole + 1;
    static constexpr int kIconBox = 22;
    static constexpr int kGap = 8;

    SyncEntryDelegate(const QString &iconPath, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Drops the tinted icon so that the next paint takes the theme's colour.
    void retint();

private:
    int textLeft() const;
    QRect nameRect(int width, const QString &name) const;
    QRect groupRect(int width, const QString &group) const;

    QString m_iconPath;
    mutable QPixmap m_icon;
};

} // namespace xui
