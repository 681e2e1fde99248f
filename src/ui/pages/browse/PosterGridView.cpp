/*
 * Keeps three things in step with the viewport: the card geometry, the posters prepared ahead of
 * scrolling, and a fade per hovered cell. A resize recomputes the card size, which goes to the
 * delegate and the list grid together. Scroll, model and size changes restart one short timer,
 * whose run warms the rows around the viewport within a time budget and continues on a zero-delay
 * timer when the budget is spent. Mouse events set the hover index, whose animations feed progress
 * values to the delegate. The delegate should be set before the first layout, because card sizes
 * are passed on only when they change.
 */
#include "ui/pages/browse/PosterGridView.h"

#include "kit/KitTheme.h"
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/PosterDelegate.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>

namespace xui {

namespace {

constexpr int kRightGutter = 8;
constexpr int kColumnPitch = 180;
constexpr QSize kInset{12, 16};
// Pixels scrolled per unit of wheel angle: a common notch of 120 moves the grid by 78 pixels.
constexpr double kWheelFactor = 0.65;

} // namespace

// Splits the width left of the gutter evenly among the columns and puts what remains into the left
// margin. Width 1000 gives usable 992, 1004 / 180 = 5 columns, cells of 198, cards of 186 x 279
// and a left margin of 1. A width below 1 returns a layout with valid false.
PosterGridView::CardLayout PosterGridView::cardLayoutFor(int availableWidth)
{
    CardLayout layout;
    if (availableWidth < 1)
        return layout;
    // At least 9, so that usable stays at 1 or more after the 8 pixel gutter is taken off.
    const int w = std::max(availableWidth, 9);
    const int usable = w - kRightGutter;
    const int columns = std::max(1, (w + 4) / kColumnPitch);
    int cellWidth = usable / columns;
    // An exact fit gives up one pixel per column so that some width is left over. At width 908,
    // usable 900 over 5 columns becomes 179 instead of 180.
    if (cellWidth > 1 && usable % columns == 0)
        cellWidth -= 1;
    const int cardWidth = std::max(cellWidth, 13) - kInset.width();
    // 2:3 like the default 168 x 252 card, in integers: w x 252 / 168.
    const int cardHeight = ((cardWidth * 252) / 8) / 21;
    layout.valid = true;
    layout.columns = columns;
    layout.card = QSize(cardWidth, cardHeight);
    layout.cell = layout.card + kInset;
    const int spare = usable - columns * cellWidth;
    // Leaves the viewport one pixel wider than its columns, so the last column does not wrap. At
    // width 908 the spare is 5 and the margin 4, which leaves a viewport of 896 for 5 x 179 = 895.
    layout.leftMargin = spare < 2 ? 0 : spare - 1;
    return layout;
}

PosterGridView::RowRange PosterGridView::warmupRange(int rowCount, int viewportWidth, int viewportHeight,
                                                     int scrollValue, QSize cell)
{
    RowRange range;
    if (rowCount < 1 || viewportWidth < 1 || viewportHeight < 1 || cell.width() < 1 || cell.height() < 1)
        return range;
    const int columns = std::max(1, viewportWidth / cell.width());
    const int top = std::max(scrollValue - kPreloadMarginPx, 0);
    range.first = top < cell.height() ? 0 : (top / cell.height()) * columns;
    // Computed in 64 bits so that a large scroll value cannot overflow before the result is cut to
    // the row count.
    const qint64 end =
        qint64(columns) * ((qint64(scrollValue) + viewportHeight + kPreloadMarginPx) / cell.height() + 1);
    range.end = int(std::min<qint64>(rowCount, end));
    // A scroll position past the last row would put first beyond end; this makes the range empty
    // instead.
    range.first = std::min(range.first, range.end);
    return range;
}

PosterGridView::PosterGridView(QWidget *parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went with the content would change the viewport width, and with it the
    // column layout.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bar's value is then a pixel offset, which the row arithmetic in warmupRange relies on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::ArrowCursor);
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral("QListView { background: transparent; border: none; outline: none; }") +
               theme::scrollbarOnElevatedQss();
    });

    m_preloadTimer = new QTimer(this);
    m_preloadTimer->setSingleShot(true);
    m_preloadTimer->setInterval(kPreloadDelayMs);
    connect(m_preloadTimer, &QTimer::timeout, this, &PosterGridView::warmupVisibleRange);
    m_resumeTimer = new QTimer(this);
    m_resumeTimer->setSingleShot(true);
    // Zero delay fires once the event loop has handled what is waiting, so input and painting get
    // their turn between two warm-up runs.
    m_resumeTimer->setInterval(0);
    connect(m_resumeTimer, &QTimer::timeout, this, &PosterGridView::warmupVisibleRange);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PosterGridView::schedulePreload);
}

void PosterGridView::setPosterDelegate(PosterDelegate *delegate)
{
    m_delegate = delegate;
    setItemDelegate(delegate);
}

void PosterGridView::setModel(QAbstractItemModel *newModel)
{
    if (QAbstractItemModel *previous = model())
        disconnect(previous, nullptr, this, nullptr);
    QListView::setModel(newModel);
    if (newModel) {
        connect(newModel, &QAbstractItemModel::modelReset, this, &PosterGridView::schedulePreload);
        connect(newModel, &QAbstractItemModel::rowsInserted, this, &PosterGridView::schedulePreload);
        connect(newModel, &QAbstractItemModel::layoutChanged, this, &PosterGridView::schedulePreload);
    }
    // A model that already holds its rows emits none of the signals above, so the first preload is
    // started here.
    m_preloadTimer->start();
}

void PosterGridView::setCardSize(QSize card, QSize inset)
{
    if (card == m_cardSize && inset == m_cardInset)
        return;
    m_cardSize = card;
    m_cardInset = inset;
    const QSize cell = card + inset;
    if (m_delegate) {
        m_delegate->setCellSize(cell);
        m_delegate->setCardInset(inset);
    }
    setGridSize(cell);
    setSpacing(0);
    m_preloadTimer->start();
}

// Adds the margins back to the viewport width, so the input does not depend on the margins this
// method sets. The resize that setViewportMargins causes therefore computes the same layout again,
// finds nothing to change and ends there.
void PosterGridView::recomputeCardSize()
{
    const QMargins margins = viewportMargins();
    const CardLayout layout = cardLayoutFor(viewport()->width() + margins.left() + margins.right());
    if (!layout.valid)
        return;
    setCardSize(layout.card, kInset);
    if (margins.left() != layout.leftMargin || margins.right() != kRightGutter)
        setViewportMargins(layout.leftMargin, 0, kRightGutter, 0);
}

// Restarting the running single-shot timer pushes it back, so a continuous scroll triggers one
// warm-up after it has paused for kPreloadDelayMs.
void PosterGridView::schedulePreload()
{
    m_preloadTimer->start();
}

void PosterGridView::warmupVisibleRange()
{
    // This run starts from the current scroll position and so replaces a continuation still
    // waiting.
    m_resumeTimer->stop();
    QAbstractItemModel *m = model();
    if (!m_delegate || !m)
        return;
    QScrollBar *bar = verticalScrollBar();
    // Asks for more rows from 90 % of the scroll range on, for example at 4500 of 5000. The check
    // for a maximum of at least 1 also keeps the division from having a zero divisor.
    if (m->canFetchMore(QModelIndex()) && bar && bar->maximum() >= 1 &&
        double(bar->value()) / double(bar->maximum()) >= 0.9)
        m->fetchMore(QModelIndex());

    const QSize cell = m_cardSize + m_cardInset;
    const int value = bar ? bar->value() : 0;
    const RowRange range = warmupRange(m->rowCount(), viewport()->width(), viewport()->height(), value, cell);
    // An empty range also covers a cell or viewport without size, so the divisions by the cell's
    // sides below cannot hit zero.
    if (range.end <= range.first)
        return;
    // The rows on screen first, then the margins above and below them, so a
    // run that runs out of budget has prepared what shows next.
    const int columns = std::max(1, viewport()->width() / cell.width());
    const int visibleFirst = std::clamp((value / cell.height()) * columns, range.first, range.end);
    const int visibleEnd =
        std::clamp(columns * ((value + viewport()->height()) / cell.height() + 1), visibleFirst, range.end);
    QList<int> order;
    order.reserve(range.end - range.first);
    for (int row = visibleFirst; row < visibleEnd; ++row)
        order << row;
    for (int row = visibleEnd; row < range.end; ++row)
        order << row;
    // Walks upwards from the visible rows, so the nearest ones come first. In the example of
    // scroll 3000 the order is 50 to 64, 65 to 79, then 49 down to 35.
    for (int row = visibleFirst - 1; row >= range.first; --row)
        order << row;

    QElapsedTimer clock;
    clock.start();
    // Reading the URL of each row in the range is worth it only while requests wait. They are
    // dropped before the loop below adds new ones.
    if (m_delegate->pendingCount() > 0) {
        QSet<QString> keep;
        keep.reserve(order.size());
        for (int row : std::as_const(order))
            keep.insert(m->index(row, 0).data(ContentModel::IconRole).toString());
        m_delegate->releaseRequestsExcept(keep);
    }
    for (int row : order) {
        m_delegate->warmupFor(m->index(row, 0));
        // Checked after a cell is handled, so each run prepares at least one and the chain of runs
        // moves forward.
        if (clock.nsecsElapsed() >= kWarmupBudgetNs) {
            m_resumeTimer->start();
            return;
        }
    }
}

void PosterGridView::setHoverIndex(const QModelIndex &index)
{
    if (QPersistentModelIndex(index) == m_hoverIndex)
        return;
    if (m_hoverIndex.isValid())
        animateCellTo(m_hoverIndex, 0.0);
    m_hoverIndex = QPersistentModelIndex(index);
    if (m_hoverIndex.isValid())
        animateCellTo(m_hoverIndex, 1.0);
}

void PosterGridView::clearHover()
{
    setHoverIndex(QModelIndex());
}

double PosterGridView::hoverProgress(const QModelIndex &index) const
{
    return m_cellAnimations.value(QPersistentModelIndex(index)).progress;
}

bool PosterGridView::hasCellAnimation(const QModelIndex &index) const
{
    return m_cellAnimations.contains(QPersistentModelIndex(index));
}

// Keeps one animation per cell and turns it round when the target changes. The entry stays at full
// hover, ready for the way back, and is removed once the cell has faded out.
void PosterGridView::animateCellTo(const QPersistentModelIndex &index, double target)
{
    if (!index.isValid())
        return;
    auto it = m_cellAnimations.find(index);
    if (it == m_cellAnimations.end()) {
        auto *animation = new QVariantAnimation(this);
        animation->setDuration(kHoverDurationMs);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        it = m_cellAnimations.insert(index, CellAnimation{0.0, animation});
        connect(animation, &QVariantAnimation::valueChanged, this, [this, index](const QVariant &value) {
            auto entry = m_cellAnimations.find(index);
            if (entry == m_cellAnimations.end())
                return;
            entry->progress = value.toDouble();
            if (m_delegate)
                m_delegate->setCellProgress(index, entry->progress);
            // The row may have been removed while its animation runs; then there is no rectangle
            // to repaint.
            if (index.isValid())
                viewport()->update(visualRect(index));
        });
        connect(animation, &QVariantAnimation::finished, this, [this, index] {
            auto entry = m_cellAnimations.find(index);
            if (entry == m_cellAnimations.end())
                return;
            if (entry->progress <= 0.001) {
                if (m_delegate)
                    m_delegate->setCellProgress(index, 0.0);
                // Deleted later because this code runs inside a signal of that very animation.
                entry->animation->deleteLater();
                m_cellAnimations.erase(entry);
            }
        });
    }
    QVariantAnimation *animation = it->animation;
    animation->stop();
    // Starting from the current progress avoids a jump: a cell left at 0.4 fades from 0.4 to 0.
    animation->setStartValue(it->progress);
    animation->setEndValue(target);
    animation->start();
}

void PosterGridView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (cell.isValid()) {
        setHoverIndex(cell);
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        clearHover();
        viewport()->setCursor(Qt::ArrowCursor);
    }
    QListView::mouseMoveEvent(event);
}

void PosterGridView::leaveEvent(QEvent *event)
{
    clearHover();
    viewport()->setCursor(Qt::ArrowCursor);
    QListView::leaveEvent(event);
}

void PosterGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QModelIndex cell = indexAt(event->position().toPoint());
        if (cell.isValid())
            m_pressedIndex = QPersistentModelIndex(cell);
    }
    QListView::mousePressEvent(event);
}

// The pressed cell is held as a persistent index, so it follows its row if the model changes
// before the release, and turns invalid if the row is removed.
void PosterGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressedIndex.isValid()) {
        const QPersistentModelIndex pressed = m_pressedIndex;
        // Cleared before the signal goes out, so a slot finds no press still pending.
        m_pressedIndex = QPersistentModelIndex();
        const QModelIndex cell = indexAt(event->position().toPoint());
        if (cell.isValid() && QPersistentModelIndex(cell) == pressed)
            emit itemActivated(cell);
    }
    QListView::mouseReleaseEvent(event);
}

void PosterGridView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    QScrollBar *bar = verticalScrollBar();
    if (delta != 0 && bar) {
        bar->setValue(bar->value() - int(delta * kWheelFactor));
        // Accepted even when the bar is already at its end, so the wheel does not go on to scroll
        // a surrounding widget.
        event->accept();
        return;
    }
    QListView::wheelEvent(event);
}

void PosterGridView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    recomputeCardSize();
    // Needed even when the card size stays the same, since a taller viewport shows more rows.
    m_preloadTimer->start();
}

void PosterGridView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    recomputeCardSize();
}

} // namespace xui
