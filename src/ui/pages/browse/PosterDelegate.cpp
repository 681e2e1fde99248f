/*
 * Paints poster cards in a grid: image, foot gradient, name, rating, heart and frame. Costly parts
 * are rendered once into pixmaps and reused, so a cell at rest is mostly a few pixmap copies. A
 * missing poster is cooked during the paint while the pass has time left, otherwise put off to a
 * queued repaint; if the image service has no image yet, the placeholder is drawn and the URL
 * requested. Service signals only update the pending and failure records, and the next paint picks
 * the image up. The cached pixmaps depend on card size and theme, so changes to either must clear
 * them.
 */
#include "ui/pages/browse/PosterDelegate.h"
#include "ui/pages/browse/TitleElide.h"

#include "imagecache/Service.h"
#include "kit/KitTheme.h"
#include "kit/widgets/Badge.h"
#include "ui/pages/browse/ContentModel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

// The poster placeholder is packed with this library (static libraries need
// the explicit start-up call).
static void initBrowseImages()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function sits at file scope.
    Q_INIT_RESOURCE(page_images);
}

namespace xui {

namespace {

constexpr int kOuterRadius = 12;
// Outer radius less ring width, 12 - 3, which keeps the ring equally thick around the corners.
constexpr int kInnerRadius = 9;
constexpr int kRingWidth = 3;
// Shared by the gradient and the name's band, so the name stays on the darkened part.
constexpr int kFootHeight = 78;
constexpr int kHeartDisc = 22;
constexpr int kHeartSize = 16;
constexpr int kHeartDiscAlpha = 112;
// Laid-out names kept: several screens of a grid.
constexpr int kNameLayoutCacheSize = 4000;

QPainterPath outerShape(int w, int h)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, w, h), kOuterRadius, kOuterRadius);
    return path;
}

QPainterPath innerShape(int w, int h)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(kRingWidth, kRingWidth, w - 2 * kRingWidth, h - 2 * kRingWidth), kInnerRadius,
                        kInnerRadius);
    return path;
}

QPainterPath ringShape(int w, int h)
{
    return outerShape(w, h).subtracted(innerShape(w, h));
}

// Draws one part of a card-sized overlay at its place. The overlays are
// transparent but for a band or a ring; blending only the parts that hold
// anything paints the same pixels at a fraction of the cost.
void drawOverlayPart(QPainter *painter, const QPixmap &overlay, const QRectF &part)
{
    // drawPixmap() takes the target in logical units but the source in the pixmap's own pixels. At
    // ratio 2 a part at y 147 is read from y 294.
    const qreal ratio = overlay.devicePixelRatio();
    painter->drawPixmap(
        part, overlay,
        QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio));
}

// The idle frame, edge by edge: the rounded corners lie in the top and
// bottom strips, the straight sides in the left and right ones.
void drawFrameEdges(QPainter *painter, const QPixmap &frame, int w, int h)
{
    // One pixel more than the radius and the ring leaves room for smoothed edges. The halves cap
    // the strips on tiny cards, because overlapping strips would blend a translucent frame twice.
    // A 150 by 225 card gets 13 px bands and 4 px sides, 199 px high.
    const int band = std::min(h / 2, kOuterRadius + 1);
    const int side = std::min(w / 2, kRingWidth + 1);
    drawOverlayPart(painter, frame, QRectF(0, 0, w, band));
    drawOverlayPart(painter, frame, QRectF(0, h - band, w, band));
    if (h - 2 * band > 0) {
        drawOverlayPart(painter, frame, QRectF(0, band, side, h - 2 * band));
        drawOverlayPart(painter, frame, QRectF(w - side, band, side, h - 2 * band));
    }
}

// A transparent pixmap of a logical size at the ratio, device size rounded.
QPixmap transparentCanvas(int w, int h, qreal ratio)
{
    // A pixmap with a zero side would be null and could not be painted on, hence the minimum of 1.
    // A width of 150 at ratio 1.25 is 187.5 and becomes 188.
    QPixmap pixmap(std::max(1, int(std::lround(w * ratio))), std::max(1, int(std::lround(h * ratio))));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Makes everything outside the card's inner shape transparent, so a poster
// at rest is drawn without a clip path: clipping to a rounded path costs a
// mask per cell, and a jump through the grid repaints every cell at once.
void bakeInnerShape(QPixmap &pixmap, int w, int h)
{
    if (pixmap.isNull())
        return;
    // DestinationIn keeps the pixmap where the source is opaque: the source
    // must cover the whole pixmap, transparent outside the shape.
    QImage mask(pixmap.size(), QImage::Format_ARGB32_Premultiplied);
    // With the pixmap's own ratio, the shape can be given in logical units and still line up with
    // the poster's pixels.
    mask.setDevicePixelRatio(pixmap.devicePixelRatio());
    mask.fill(Qt::transparent);
    {
        QPainter shape(&mask);
        ui::enableSmoothHints(shape);
        shape.fillPath(innerShape(w, h), Qt::black);
    }
    QPainter painter(&pixmap);
    // This mode needs an alpha channel in the pixmap to leave the corners transparent;
    // cookPixmap() provides one through its transparent fill.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(QPointF(0, 0), mask);
}

// Below this card size the overlays may not fit inside the card and are
// clipped to it.
constexpr int kUnclippedMinWidth = 64;
constexpr int kUnclippedMinHeight = 96;

// The poster placeholder, loaded once per process.
const QImage &previewImage()
{
    // A failed load is kept as a null image and not tried again; placeholderFor() then returns a
    // null pixmap and the card shows only its overlays.
    static const QImage image = [] {
        initBrowseImages();
        return QImage(QStringLiteral(":/images/preview.png"));
    }();
    return image;
}

} // namespace

PosterDelegate::PosterDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // Poster costs are in kilobytes, while names go in at the default cost of 1, so the second
    // limit is a number of entries.
    m_posterCache.setMaxCost(kPosterCacheBudgetKb);
    m_nameCache.setMaxCost(kNameLayoutCacheSize);
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this,
            &PosterDelegate::invalidateAllPixmapCaches);
    // Placeholders, gradients, frames, names and request records survive a scheme change. The
    // hover ring needs no clearing, since paint() reads the accent each time.
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] {
        m_posterCache.clear();
        m_pillCache.clear();
        m_heart = QPixmap();
    });
    auto *images = imagecache::Service::instance();
    connect(images, &imagecache::Service::imageReady, this,
            [this](const QString &url, const QImage &, imagecache::Kind kind) {
                // The service reports other kinds through the same signals; without this test they
                // would alter the poster records.
                if (kind == imagecache::Kind::Poster)
                    onImageReady(url);
            });
    connect(images, &imagecache::Service::imageFailed, this,
            [this](const QString &url, imagecache::Kind kind) {
                if (kind == imagecache::Kind::Poster)
                    onImageFailed(url);
            });
}

qreal PosterDelegate::deviceRatio()
{
    // The application's ratio is the highest among its screens, so one cooked pixmap serves them
    // all and is scaled down on the others.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap PosterDelegate::cookPixmap(const QImage &image, int w, int h, qreal ratio)
{
    // Fills the card completely and crops the excess evenly. A 300 by 300 image for a 150 by 225
    // card at ratio 2 is scaled to 450 by 450, then cut to 300 by 450 from x 75. Both callers
    // check for a null image first.
    const int deviceW = std::max(1, int(ratio * w));
    const int deviceH = std::max(1, int(ratio * h));
    QImage scaled = image.scaled(deviceW, deviceH, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (scaled.width() != deviceW || scaled.height() != deviceH) {
        const int left = std::max(0, (scaled.width() - deviceW) / 2);
        const int top = std::max(0, (scaled.height() - deviceH) / 2);
        scaled = scaled.copy(left, top, deviceW, deviceH);
    }
    QPixmap pixmap(scaled.size());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    ui::enableSmoothHints(painter);
    painter.drawImage(QRectF(0, 0, w, h), scaled);
    // Ended by hand because the return value is made before local objects are destroyed, and a
    // pixmap should not be handed on with a painter still active.
    painter.end();
    return pixmap;
}

QSize PosterDelegate::cardSize() const
{
    // A 170 by 260 cell with a 20 by 35 inset gives a 150 by 225 card. paint() works from
    // option.rect instead, so the sizes agree only if the view lays cells out by sizeHint().
    return {std::max(1, m_cellSize.width() - m_cardInset.width()),
            std::max(1, m_cellSize.height() - m_cardInset.height())};
}

void PosterDelegate::setCellSize(QSize size)
{
    if (size == m_cellSize)
        return;
    m_cellSize = size;
    invalidateAllPixmapCaches();
}

void PosterDelegate::setCardInset(QSize inset)
{
    if (inset == m_cardInset)
        return;
    m_cardInset = inset;
    invalidateAllPixmapCaches();
}

void PosterDelegate::invalidateAllPixmapCaches()
{
    m_posterCache.clear();
    m_placeholderCache.clear();
    m_gradientCache.clear();
    m_idleFrameCache.clear();
    m_nameCache.clear();
    m_pillCache.clear();
    m_heart = QPixmap();
    // Forgetting requests and failures lets URLs that had reached the failure limit be fetched
    // again. Hover progress is kept.
    m_pendingUrls.clear();
    m_failureCounts.clear();
}

void PosterDelegate::setCellProgress(const QPersistentModelIndex &index, double progress)
{
    if (!index.isValid())
        return;
    progress = std::clamp(progress, 0.0, 1.0);
    // Cells at rest are removed, so the map holds just the cells in motion; paint() uses the same
    // threshold to choose its unclipped path.
    if (progress <= 0.001)
        m_cellProgress.remove(index);
    else
        m_cellProgress.insert(index, progress);
}

double PosterDelegate::cellProgress(const QModelIndex &index) const
{
    return m_cellProgress.value(QPersistentModelIndex(index), 0.0);
}

QSize PosterDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_cellSize;
}

bool PosterDelegate::paintBudgetLeft() const
{
    // With no pass open the answer is yes, so each pass can cook at least one poster, even if that
    // alone takes longer than the budget.
    return !m_passOpen || m_passSpentNs < kPaintCookBudgetNs;
}

void PosterDelegate::spendPaintBudget(qint64 ns) const
{
    // The first cook opens the pass, and later cooks add to the same total until the event loop
    // runs again, even when they belong to another view.
    if (!m_passOpen) {
        m_passOpen = true;
        m_passSpentNs = 0;
        // The pass ends when control is back in the event loop.
        QTimer::singleShot(0, this, [this] {
            m_passOpen = false;
            m_passSpentNs = 0;
            m_repaintQueued.clear();
        });
    }
    m_passSpentNs += ns;
}

void PosterDelegate::repaintLater(QWidget *view) const
{
    // Many cells of one paint may ask for this; the set reduces them to one update per view until
    // the pass ends.
    if (!view || m_repaintQueued.contains(view))
        return;
    m_repaintQueued.insert(view);
    // The view may be deleted before the timer fires, and the guarded pointer is then null.
    QPointer<QWidget> guard(view);
    QTimer::singleShot(0, this, [guard] {
        if (guard)
            guard->update();
    });
}

QPixmap PosterDelegate::getOrCookPoster(const QString &url) const
{
    // Returns a null pixmap when the image is not in the service yet, and leaves it to the caller
    // to request it.
    if (QPixmap *hit = m_posterCache.object(url))
        return *hit;
    const QImage image = imagecache::Service::instance()->tryGet(url, imagecache::Kind::Poster);
    if (image.isNull())
        return QPixmap();
    const QSize card = cardSize();
    QPixmap *cooked = new QPixmap(cookPixmap(image, card.width(), card.height(), deviceRatio()));
    bakeInnerShape(*cooked, card.width(), card.height());
    // Copied before the insert, since the cache takes ownership of the cooked pixmap and may
    // delete it at once. The copy shares the pixel data.
    const QPixmap result = *cooked;
    // Kilobytes, at least 1 so that no entry is free: 300 by 450 pixels of 4 bytes are 540000
    // bytes, a cost of 527.
    const qint64 cost = std::max<qint64>(1, qint64(cooked->width()) * cooked->height() *
                                                std::max(1, cooked->depth() / 8) / 1024);
    // QCache refuses (and deletes) an entry that costs more than the budget.
    m_posterCache.insert(url, cooked, cost);
    return result;
}

void PosterDelegate::requestImage(const QString &url) const
{
    // paint() asks again at every repaint of a missing poster; the pending set turns that into one
    // fetch, and the failure count stops retries at the limit.
    if (url.isEmpty() || m_pendingUrls.contains(url) || m_failureCounts.value(url, 0) >= kMaxFailures)
        return;
    // Recorded before the fetch, so that a signal sent during the call would still find the entry
    // to remove.
    m_pendingUrls.insert(url);
    imagecache::Service::instance()->fetch(url, imagecache::Kind::Poster);
}

void PosterDelegate::releaseRequestsExcept(const QSet<QString> &keep)
{
    auto *images = imagecache::Service::instance();
    for (auto it = m_pendingUrls.begin(); it != m_pendingUrls.end();) {
        // A URL leaves the set only when the service agrees to drop it. The others stay pending,
        // so they are not requested twice.
        if (!keep.contains(*it) && images->dropWaiting(*it, imagecache::Kind::Poster))
            it = m_pendingUrls.erase(it);
        else
            ++it;
    }
}

void PosterDelegate::onImageReady(const QString &url)
{
    m_pendingUrls.remove(url);
    // One success wipes earlier failures, so the limit counts failures in a row.
    m_failureCounts.remove(url);
}

void PosterDelegate::onImageFailed(const QString &url)
{
    // Failures of URLs not pending here, such as dropped ones or those forgotten by a cache reset,
    // do not count against the limit.
    if (!m_pendingUrls.remove(url))
        return;
    m_failureCounts.insert(url, m_failureCounts.value(url, 0) + 1);
}

QPixmap PosterDelegate::placeholderFor(int w, int h) const
{
    // Keyed by width alone, which relies on one card height per width; setCellSize() and
    // setCardInset() clear the cache when that changes.
    auto it = m_placeholderCache.constFind(w);
    if (it != m_placeholderCache.cend())
        return it.value();
    QPixmap cooked;
    if (!previewImage().isNull()) {
        cooked = cookPixmap(previewImage(), w, h, deviceRatio());
        bakeInnerShape(cooked, w, h);
    }
    m_placeholderCache.insert(w, cooked);
    return cooked;
}

QPixmap PosterDelegate::getOrCookGradient(int w, int h) const
{
    const QPair<int, int> key(w, h);
    auto it = m_gradientCache.constFind(key);
    if (it != m_gradientCache.cend())
        return it.value();
    QPixmap pixmap = transparentCanvas(w, h, deviceRatio());
    QPainter painter(&pixmap);
    ui::enableSmoothHints(painter);
    // Keeps the gradient off the ring area, which the frame paints later.
    painter.setClipPath(innerShape(w, h));
    QLinearGradient gradient(0, h - kFootHeight, 0, h);
    QColor base = theme::toColor(theme::roles()->posterGradient);
    const std::pair<double, int> stops[] = {{0.0, 0},    {0.1, 4},    {0.26, 22}, {0.44, 70},
                                            {0.62, 135}, {0.82, 200}, {1.0, 232}};
    for (const auto &stop : stops) {
        // Replaces the theme colour's own alpha; only its hue and brightness matter here. On a 225
        // px card the fade starts at y 147 and reaches alpha 70 near y 181.
        base.setAlpha(stop.second);
        gradient.setColorAt(stop.first, base);
    }
    painter.fillRect(QRectF(0, h - kFootHeight, w, kFootHeight), gradient);
    painter.end();
    m_gradientCache.insert(key, pixmap);
    return pixmap;
}

QPixmap PosterDelegate::getOrCookIdleFrame(int w, int h) const
{
    const QPair<int, int> key(w, h);
    auto it = m_idleFrameCache.constFind(key);
    if (it != m_idleFrameCache.cend())
        return it.value();
    QPixmap pixmap = transparentCanvas(w, h, deviceRatio());
    QPainter painter(&pixmap);
    ui::enableSmoothHints(painter);
    painter.fillPath(ringShape(w, h), theme::toColor(theme::roles()->posterFrame));
    painter.end();
    m_idleFrameCache.insert(key, pixmap);
    return pixmap;
}

// Prepares a poster ahead of painting. True means that this call did the cooking, so a caller can
// limit the work it does at a time; false covers invalid, cached and merely requested posters. The
// time is not charged to the paint budget.
bool PosterDelegate::warmupFor(const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return false;
    const QString url = index.data(ContentModel::IconRole).toString();
    if (url.isEmpty() || m_posterCache.contains(url))
        return false;
    if (!imagecache::Service::instance()->tryGet(url, imagecache::Kind::Poster).isNull()) {
        getOrCookPoster(url);
        return true;
    }
    requestImage(url);
    return false;
}

const QStaticText &PosterDelegate::nameLayout(const QString &name, int width, const QFont &font) const
{
    // The key does not contain the font, so the cache serves one font at a time and another one
    // empties it.
    if (font != m_nameFont) {
        m_nameCache.clear();
        m_nameFont = font;
    }
    // The width belongs in the key because it decides where the name is cut. Digits come before
    // the first bar, so a bar inside a name cannot make two keys collide.
    const QString key = QString::number(width) + QLatin1Char('|') + name;
    if (QStaticText *hit = m_nameCache.object(key))
        return *hit;
    auto *text = new QStaticText(title_elide::elided(QFontMetrics(font), name, width));
    // Otherwise a name containing markup could be laid out as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setPerformanceHint(QStaticText::AggressiveCaching);
    text->prepare(QTransform(), font);
    m_nameCache.insert(key, text);
    // The cache owns the layout, and the reference may dangle after the next insert or clear, so
    // it is meant for use at once. A cost of 1 is within the limit, so the insert does not reject
    // it.
    return *text;
}

QPixmap PosterDelegate::ratingPill(double rating) const
{
    if (!RatingBadge::shouldShow(rating))
        return QPixmap();
    const QString text = RatingBadge::format(rating);
    // Keyed by the shown text, so ratings that format alike share one pixmap.
    const auto hit = m_pillCache.constFind(text);
    if (hit != m_pillCache.constEnd())
        return *hit;
    const QSizeF size = Badge::contentSize(text, Badge::Variant::Neutral, ui::type::labelSmall(), false);
    // The extra pixel in each direction leaves room for smoothed edges.
    QPixmap pill =
        transparentCanvas(int(std::ceil(size.width())) + 1, int(std::ceil(size.height())) + 1, deviceRatio());
    {
        QPainter painter(&pill);
        RatingBadge::paintAt(&painter, QPointF(0, 0), rating);
    }
    m_pillCache.insert(text, pill);
    return pill;
}

QPixmap PosterDelegate::favoriteHeart() const
{
    // Rendered on first use and again after a theme or scheme change has reset it to null.
    if (m_heart.isNull())
        m_heart = svg::favoriteHeartFilled(QSize(kHeartSize, kHeartSize));
    return m_heart;
}

void PosterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    const double p = cellProgress(index);
    const QRect cell = option.rect;
    const int cw = cell.width() - m_cardInset.width();
    const int ch = cell.height() - m_cardInset.height();
    if (cw < 1 || ch < 1)
        return;

    painter->save();
    ui::RenderHintsGuard hints(painter);
    ui::enableSmoothHints(*painter);
    // The whole horizontal inset lies left of the card, while the vertical one is split: an inset
    // of 35 puts 17 px above and 18 below.
    painter->translate(cell.left() + m_cardInset.width(), cell.top() + m_cardInset.height() / 2);

    // Poster, or the placeholder while it is missing.
    QPixmap pixmap;
    const QString url = index.data(ContentModel::IconRole).toString();
    if (!url.isEmpty()) {
        if (QPixmap *hit = m_posterCache.object(url)) {
            pixmap = *hit;
        } else if (paintBudgetLeft()) {
            QElapsedTimer clock;
            clock.start();
            pixmap = getOrCookPoster(url);
            // Only a real cook is charged; a lookup that finds no image leaves the budget to the
            // cells that follow.
            if (!pixmap.isNull())
                spendPaintBudget(clock.nsecsElapsed());
        } else if (!imagecache::Service::instance()->tryGet(url, imagecache::Kind::Poster).isNull()) {
            repaintLater(const_cast<QWidget *>(option.widget));
        }
        if (pixmap.isNull())
            requestImage(url);
    }
    if (pixmap.isNull())
        pixmap = placeholderFor(cw, ch);

    // Posters and placeholders come with the inner shape baked in: at rest
    // they are drawn as they are; grown on hover they are clipped to it.
    const bool smallCard = cw < kUnclippedMinWidth || ch < kUnclippedMinHeight;
    if (!pixmap.isNull()) {
        if (p <= 0.001 && !smallCard) {
            painter->drawPixmap(QRectF(0, 0, cw, ch), pixmap, QRectF(pixmap.rect()));
        } else {
            painter->save();
            painter->setClipPath(innerShape(cw, ch));
            // Grows the picture by up to a fifth around its centre while the clip holds the card's
            // outline. At full progress a 150 by 225 poster is drawn 180 by 270 from (-15, -22.5).
            const double s = 1.0 + 0.2 * p;
            const QSizeF drawn(s * cw, s * ch);
            painter->drawPixmap(
                QRectF(QPointF((cw - drawn.width()) / 2.0, (ch - drawn.height()) / 2.0), drawn), pixmap,
                QRectF(pixmap.rect()));
            painter->restore();
        }
    }

    // The gradient lies in the foot band only.
    const int foot = std::min(ch, kFootHeight);
    drawOverlayPart(painter, getOrCookGradient(cw, ch), QRectF(0, ch - foot, cw, foot));

    // The name, badge and heart lie inside the inner shape on any card large
    // enough to hold them; only small cards need the clip.
    painter->save();
    if (smallCard)
        painter->setClipPath(innerShape(cw, ch));
    const QString name = index.data(ContentModel::NameRole).toString();
    if (!name.isEmpty()) {
        const QFont font = ui::type::overlineLarge();
        painter->setFont(font);
        painter->setPen(theme::toColor(theme::roles()->posterText));
        const QStaticText &text = nameLayout(name, std::max(0, cw - 24), font);
        // Bottom-left in the name's band, as a one-line drawText would put it.
        const QRect band(12, ch - kFootHeight, cw - 24, kFootHeight - 10);
        // The + 1 turns the inclusive bottom into an edge. On a 225 px card the band ends at 215,
        // so a 16 px high name starts at y 199.
        painter->drawStaticText(QPointF(band.left(), band.bottom() + 1 - text.size().height()), text);
    }
    const QPixmap pill = ratingPill(index.data(ContentModel::RatingRole).toDouble());
    if (!pill.isNull())
        painter->drawPixmap(8, 8, pill);
    if (index.data(ContentModel::FavoriteRole).toBool()) {
        QColor disc = theme::toColor(theme::roles()->posterBadgeBg);
        disc.setAlpha(kHeartDiscAlpha);
        painter->setPen(Qt::NoPen);
        painter->setBrush(disc);
        // The disc ends 8 px from the right edge, as the pill starts 8 px from the left. The 16 px
        // heart sits 3 px inside the 22 px disc, hence the offsets 27 and 11.
        painter->drawEllipse(QRectF(cw - 30, 8, kHeartDisc, kHeartDisc));
        const QPixmap heart = favoriteHeart();
        if (!heart.isNull())
            painter->drawPixmap(cw - 27, 11, heart);
    }
    painter->restore();

    drawFrameEdges(painter, getOrCookIdleFrame(cw, ch), cw, ch);

    // The accent ring fades in over the idle frame, which stays beneath it. The final restore also
    // resets the opacity for the next cell.
    if (p > 0.001) {
        painter->setOpacity(p);
        painter->fillPath(ringShape(cw, ch), theme::toColor(kit::accent()));
    }
    painter->restore();
}

} // namespace xui
