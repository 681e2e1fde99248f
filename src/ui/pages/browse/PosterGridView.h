#pragma once

#include <QHash>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>

#include "ui/pages/browse/PosterDelegate.h"

class QTimer;
class QVariantAnimation;

namespace xui {

// The scrolling grid of poster cards of one grid pane: a list view in icon
// mode that fits as many columns of 2:3 cards as its width allows, animates a
// hover state per card, activates a card on a left press and release on the
// same card, scrolls with the wheel, and shortly after every scroll or model
// change has its delegate prepare the posters around the visible rows and asks
// the model for more rows near the end. Built and owned by its pane; the model
// and delegate belong to the pane. GUI thread only.
class PosterGridView : public QListView
{
    Q_OBJECT

public:
    static constexpr int kPreloadDelayMs = 40;
    static constexpr int kPreloadMarginPx = 900;
    static constexpr int kHoverDurationMs = 360;
    // Time one preload run may spend cooking posters before it hands the rest
    // to the next pass of the event loop.
    static constexpr qint64 kWarmupBudgetNs = 6'000'000;

    // Columns and sizes for an available width (viewport plus its margins).
    struct CardLayout
    {
        bool valid = false;
        int columns = 1;
        QSize card;
        QSize cell;
        int leftMargin = 0;
    };
    static CardLayout cardLayoutFor(int availableWidth);

    // Rows [first, end) the preload warms for a scroll position.
    struct RowRange
    {
        int first = 0;
        int end = 0;
    };
    static RowRange warmupRange(int rowCount, int viewportWidth, int viewportHeight, int scrollValue,
                                QSize cell);

    explicit PosterGridView(QWidget *parent = nullptr);

    void setPosterDelegate(PosterDelegate *delegate);
    PosterDelegate *posterDelegate() const { return m_delegate; }
    void setModel(QAbstractItemModel *model) override;

    void setCardSize(QSize card, QSize inset);
    QSize cardSize() const { return m_cardSize; }
    QSize cardInset() const { return m_cardInset; }
    void recomputeCardSize();
    // The viewport margins the layout set (left margin, 8 px right gutter).
    QMargins gridMargins() const { return viewportMargins(); }

    void setHoverIndex(const QModelIndex &index);
    void clearHover();
    QPersistentModelIndex hoverIndex() const { return m_hoverIndex; }
    void animateCellTo(const QPersistentModelIndex &index, double target);
    // The hover progress of a cell as the animation left it; 0 when none.
    double hoverProgress(const QModelIndex &index) const;
    bool hasCellAnimation(const QModelIndex &index) const;

    void schedulePreload();
    void warmupVisibleRange();
    QTimer *preloadTimer() const { return m_preloadTimer; }

signals:
    void itemActivated(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct CellAnimation
    {
        double progress = 0.0;
        QVariantAnimation *animation = nullptr;
    };

    QPointer<PosterDelegate> m_delegate;
    QSize m_cardSize{168, 252};
    QSize m_cardInset{12, 16};
    QPersistentModelIndex m_hoverIndex;
    QPersistentModelIndex m_pressedIndex;
    QHash<QPersistentModelIndex, CellAnimation> m_cellAnimations;
    QTimer *m_preloadTimer = nullptr;
    // Picks up a preload run that ran out of budget on the next pass.
    QTimer *m_resumeTimer = nullptr;
};

} // namespace xui
