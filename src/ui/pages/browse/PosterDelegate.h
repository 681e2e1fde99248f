#pragma once

#include <QCache>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace xui {

// Paints one cell of a poster grid: the poster (or a placeholder) in a rounded
// card, a darkening gradient at its foot with the name on it, the rating pill,
// the favourite heart, a thin frame and an accent ring that fades in while
// hovered. Every pixmap it paints is cooked once per URL or card size and kept,
// so scrolling only blits. Posters it lacks are asked of the shared image
// cache; the content model repaints the cells when they arrive. Owned by its
// grid pane; GUI thread only.
//
// Cooking a poster costs a smooth rescale (about a millisecond). Paints share
// a budget per pass of the event loop: once a pass has spent it, further
// posters show their placeholder for that pass and the view is repainted on
// the next one, so a burst of arriving posters never stalls a frame.
class PosterDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kPosterCacheBudgetKb = 65536;
    static constexpr int kMaxFailures = 3;
    // Time a pass of the event loop may spend cooking posters while painting.
    static constexpr qint64 kPaintCookBudgetNs = 6'000'000;

    explicit PosterDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void setCellSize(QSize size);
    QSize cellSize() const { return m_cellSize; }
    void setCardInset(QSize inset);
    QSize cardInset() const { return m_cardInset; }
    void invalidateAllPixmapCaches();
    void setCellProgress(const QPersistentModelIndex &index, double progress);
    double cellProgress(const QModelIndex &index) const;

    // Prepares the poster of one cell before it is painted: cooks it now when
    // the image cache holds it in memory, else asks for it. True when a
    // poster was cooked (the costly case).
    bool warmupFor(const QModelIndex &index) const;

    // Gives up the waiting requests of posters whose URL is not in `keep`
    // (their cells scrolled far away), so what shows next does not queue
    // behind everything scrolled past. Downloads already running go on.
    void releaseRequestsExcept(const QSet<QString> &keep);

    // The card size a cell gives: the cell without its inset, at least 1 x 1.
    QSize cardSize() const;

    // An image scaled to cover w x h logical pixels at the ratio and cropped
    // at its centre, as a pixmap of that ratio.
    static QPixmap cookPixmap(const QImage &image, int w, int h, qreal ratio);
    static qreal deviceRatio();

    // What the caches hold, for checks and diagnostics.
    bool hasCookedPoster(const QString &url) const { return m_posterCache.contains(url); }
    int cookedPosterCount() const { return m_posterCache.count(); }
    int placeholderCount() const { return int(m_placeholderCache.size()); }
    int gradientCount() const { return int(m_gradientCache.size()); }
    int idleFrameCount() const { return int(m_idleFrameCache.size()); }
    int nameLayoutCount() const { return m_nameCache.count(); }
    int ratingPillCount() const { return int(m_pillCache.size()); }
    bool isPending(const QString &url) const { return m_pendingUrls.contains(url); }
    int pendingCount() const { return int(m_pendingUrls.size()); }
    int failureCount(const QString &url) const { return m_failureCounts.value(url, 0); }

private:
    QPixmap getOrCookPoster(const QString &url) const;
    void requestImage(const QString &url) const;
    QPixmap placeholderFor(int w, int h) const;
    QPixmap getOrCookGradient(int w, int h) const;
    QPixmap getOrCookIdleFrame(int w, int h) const;
    // The name elided to the card and laid out once, for as long as the
    // name, the width and the font stay the same.
    const QStaticText &nameLayout(const QString &name, int width, const QFont &font) const;
    // The rating pill of one rating, painted once per theme.
    QPixmap ratingPill(double rating) const;
    QPixmap favoriteHeart() const;
    // Whether a paint may cook one more poster in this pass of the event loop.
    bool paintBudgetLeft() const;
    void spendPaintBudget(qint64 ns) const;
    void repaintLater(QWidget *view) const;

    void onImageReady(const QString &url);
    void onImageFailed(const QString &url);

    QSize m_cellSize{168, 252};
    QSize m_cardInset{0, 0};
    QHash<QPersistentModelIndex, double> m_cellProgress;
    mutable QCache<QString, QPixmap> m_posterCache;
    mutable QHash<int, QPixmap> m_placeholderCache;
    mutable QHash<QPair<int, int>, QPixmap> m_gradientCache;
    mutable QHash<QPair<int, int>, QPixmap> m_idleFrameCache;
    mutable QCache<QString, QStaticText> m_nameCache;
    mutable QFont m_nameFont;
    mutable QHash<QString, QPixmap> m_pillCache;
    mutable QPixmap m_heart;
    mutable QSet<QString> m_pendingUrls;
    QHash<QString, int> m_failureCounts;

    mutable qint64 m_passSpentNs = 0;
    mutable bool m_passOpen = false;
    mutable QSet<QWidget *> m_repaintQueued;
};

} // namespace xui
