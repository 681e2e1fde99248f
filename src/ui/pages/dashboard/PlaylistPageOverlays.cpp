// Detail overlays of the playlist page: movie and series detail pages that
// float over the page, expanded over a dimming backdrop or minimised into a
// pill at its bottom right, and the rule that only one of them plays.

#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "player/ui/Player.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/dashboard/DetailOverlayGeometry.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"

#include <QGraphicsOpacityEffect>

#include <utility>

#include "ui/pages/detail/DetailPage.h"

namespace xui {

namespace {

// Does nothing for a null backdrop, or for one whose graphics effect is missing or of another
// type, because the cast then gives null.
void setBackdropOpacity(QWidget *backdrop, double opacity)
{
    if (!backdrop)
        return;
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(backdrop->graphicsEffect()))
        effect->setOpacity(opacity);
}

// Maps a detail page to the browser tab whose playing mark it drives. Every kind other than Series
// counts as Vod.
CategoryBrowserView::Type tabOf(const DetailPage *page)
{
    return page->kind() == DetailPage::Series ? CategoryBrowserView::Series : CategoryBrowserView::Vod;
}

} // namespace

// The parent of all overlay widgets and the area they are laid out in: overlayHost if one is set,
// otherwise this page. The cast is needed because a const method hands out a mutable parent.
QWidget *PlaylistDetailPage::host() const
{
    return overlayHost ? overlayHost : const_cast<PlaylistDetailPage *>(this);
}

// Looks for an overlay in order of cost: a closed one is reused, then the pre-warmed one is
// finished, and only then is a new one built. wireOverlay() keeps the address of each record, so
// m_overlays must be a container whose elements stay in place when it grows.
PlaylistDetailPage::DetailOverlay &PlaylistDetailPage::acquireOverlay()
{
    for (DetailOverlay &overlay : m_overlays) {
        if (overlay.mode == DetailMode::Closed)
            return overlay;
    }
    if (m_overlayInParts.page) {
        // The pre-warm began this one: what is left is built now.
        m_overlayInParts.page->completeBuild();
        // The exchange leaves an empty record behind, whose null page says that no partial build
        // is pending. Wiring has to follow the move, as the handlers must point at the record
        // inside m_overlays.
        m_overlays.push_back(std::exchange(m_overlayInParts, {}));
        wireOverlay(m_overlays.back());
        return m_overlays.back();
    }
    m_overlays.emplace_back();
    DetailOverlay &overlay = m_overlays.back();
    createOverlayWidgets(overlay, false);
    wireOverlay(overlay);
    return overlay;
}

// Does one step of the pre-warm per call and returns true while another call is wanted. The first
// call creates the widgets and each later one builds a part. If buildNextPart() returns true twice
// and then false, the four calls return true, true, true, false, and the last one files and wires
// the overlay.
bool PlaylistDetailPage::buildDetailPagePart()
{
    // Nothing is pre-warmed once an overlay exists. The browser must be there first, because
    // wireOverlay() connects favoritesChanged only when m_browser is set and is not run again
    // later.
    if (!m_overlays.empty() || !m_browser)
        return false;
    if (!m_overlayInParts.page) {
        createOverlayWidgets(m_overlayInParts, true);
        return true;
    }
    if (m_overlayInParts.page->buildNextPart())
        return true;
    m_overlays.push_back(std::exchange(m_overlayInParts, {}));
    wireOverlay(m_overlays.back());
    return false;
}

void PlaylistDetailPage::createOverlayWidgets(DetailOverlay &overlay, bool inParts)
{
    QWidget *parent = host();
    overlay.backdrop = new QWidget(parent);
    overlay.backdrop->setObjectName(QStringLiteral("DetailBackdrop"));
    overlay.backdrop->setAttribute(Qt::WA_StyledBackground, true);
    theme::applyThemedStyleSheet(overlay.backdrop, [] {
        return QStringLiteral("QWidget#DetailBackdrop { background: %1; }")
            .arg(kit::qss(theme::roles()->scrim));
    });
    // The backdrop takes ownership of the effect. It starts fully transparent, and
    // setBackdropOpacity() later finds it through graphicsEffect().
    auto *effect = new QGraphicsOpacityEffect(overlay.backdrop);
    effect->setOpacity(0.0);
    overlay.backdrop->setGraphicsEffect(effect);
    overlay.backdrop->hide();

    overlay.page = inParts ? DetailPage::createInParts(parent) : new DetailPage(parent);
    overlay.page->hide();
}

// Must run exactly once per record. A reused overlay keeps its connections, so a second call would
// make each request run its handler twice.
void PlaylistDetailPage::wireOverlay(DetailOverlay &overlay)
{
    overlay.page->setSession(m_session);
    DetailOverlay *record = &overlay;
    DetailPage *page = overlay.page;
    connect(page, &DetailPage::backRequested, this, [this, record] { closeDetail(*record); });
    connect(page, &DetailPage::minimizeRequested, this, [this, record] { minimizeDetail(*record); });
    connect(page, &DetailPage::restoreRequested, this, [this, record] { restoreDetail(*record); });
    // Remembers where the user dropped the pill. From then on layoutDetailOverlays() keeps it
    // there instead of assigning a slot, and the next minimise returns to the same spot.
    connect(page, &DetailPage::pillMoved, this, [record] {
        record->pillMoved = true;
        record->pillPos = record->page->pos();
    });
    connect(page, &DetailPage::playbackStarting, this,
            [this, record] { onOverlayPlaybackStarting(*record); });
    if (player::Player *player = page->player()) {
        connect(player, &player::Player::playbackStateChanged, this,
                [this, page](player::Player::PlaybackState state) {
                    // Relies on the order of the PlaybackState values: everything from Connecting
                    // up to and including Buffering marks the tab as playing, and any state
                    // outside that range clears the mark.
                    if (m_browser)
                        m_browser->setSectionPlaying(tabOf(page), state >= player::Player::Connecting &&
                                                                      state <= player::Player::Buffering);
                });
    }
    connect(page, &DetailPage::fullscreenToggleRequested, this,
            &PlaylistDetailPage::inlineFullscreenToggleRequested);
    connect(page, &DetailPage::pipRequested, this, &PlaylistDetailPage::pipRequested);
    if (m_browser)
        connect(page, &DetailPage::favoritesChanged, m_browser, &CategoryBrowserView::refreshFavoriteState);
}

void PlaylistDetailPage::openDetailFor(const storage::ContentRow &row)
{
    DetailOverlay &overlay = acquireOverlay();
    if (!overlay.page)
        return;
    // Any kind other than "series" opens as a movie, so callers must filter out live rows first,
    // as handleContentSelected() does.
    if (row.kind == QLatin1String("series"))
        overlay.page->openSeries(row);
    else
        overlay.page->openMovie(row);
    showDetailExpanded(overlay);
}

void PlaylistDetailPage::warmupOverlayPlayer()
{
    // Warms the engine of the first overlay that has a player and stops there. Without such an
    // overlay the call has no effect.
    for (DetailOverlay &overlay : m_overlays) {
        if (overlay.page && overlay.page->player()) {
            overlay.page->player()->warmupEngine();
            return;
        }
    }
}

QRect PlaylistDetailPage::detailExpandedRect() const
{
    return detail_overlay_geometry::expandedRect(host()->size());
}

// Pills sit relative to this page's area, not the whole host, so the page's origin is translated
// into host coordinates. mapTo() requires the host to be an ancestor of this page.
QRect PlaylistDetailPage::detailMinimizedRect(int slot) const
{
    QWidget *h = host();
    const QPoint topLeft = h == this ? QPoint(0, 0) : mapTo(h, QPoint(0, 0));
    return detail_overlay_geometry::minimizedRect(topLeft, size(), slot);
}

// Counts the minimised overlays that come before this one in the list. With the modes Minimized,
// Expanded, Minimized, the third overlay gets slot 1. The overlay itself is not counted, so the
// result is the same before and after its own mode changes.
int PlaylistDetailPage::minimizedSlotOf(const DetailOverlay &overlay) const
{
    int slot = 0;
    for (const DetailOverlay &other : m_overlays) {
        if (&other == &overlay)
            break;
        if (other.mode == DetailMode::Minimized)
            ++slot;
    }
    return slot;
}

void PlaylistDetailPage::animateDetailTo(DetailOverlay &overlay, const QRect &rect, DetailMode mode)
{
    overlay.mode = mode;
    if (overlay.page)
        overlay.page->setGeometry(rect);
}

// Refits every open overlay to the current sizes and can be called repeatedly. Closed overlays are
// skipped, since showDetailExpanded() sets their geometry again when they are reused.
void PlaylistDetailPage::layoutDetailOverlays()
{
    const QRect hostRect(QPoint(0, 0), host()->size());
    for (DetailOverlay &overlay : m_overlays) {
        if (!overlay.page)
            continue;
        switch (overlay.mode) {
        case DetailMode::Expanded:
            if (overlay.backdrop)
                overlay.backdrop->setGeometry(hostRect);
            overlay.page->setGeometry(detailExpandedRect());
            break;
        case DetailMode::Minimized:
            // A dragged pill is only clamped against the host's size. The others are placed by
            // slot, so they move up when an earlier pill is restored or closed.
            if (overlay.pillMoved)
                overlay.page->move(detail_overlay_geometry::clampedPillPos(
                    overlay.page->pos(), overlay.page->size(), hostRect.size()));
            else
                overlay.page->setGeometry(detailMinimizedRect(minimizedSlotOf(overlay)));
            break;
        case DetailMode::Closed:
            break;
        }
    }
}

void PlaylistDetailPage::showDetailExpanded(DetailOverlay &overlay)
{
    if (!overlay.page)
        return;
    overlay.page->setCompact(false);
    overlay.mode = DetailMode::Expanded;
    overlay.backdrop->setGeometry(QRect(QPoint(0, 0), host()->size()));
    overlay.backdrop->show();
    // The backdrop is raised before the page; the other way round it would cover the page and take
    // its clicks.
    overlay.backdrop->raise();
    setBackdropOpacity(overlay.backdrop, 1.0);
    overlay.page->setGeometry(detailExpandedRect());
    overlay.page->show();
    overlay.page->raise();
}

void PlaylistDetailPage::minimizeDetail(DetailOverlay &overlay)
{
    if (!overlay.page || overlay.mode != DetailMode::Expanded)
        return;
    qCDebug(lcUi) << "detail minimized";
    QRect rect = detailMinimizedRect(minimizedSlotOf(overlay));
    // A remembered position counts only if neither coordinate is negative; otherwise the pill
    // takes its slot.
    if (overlay.pillPos.x() >= 0 && overlay.pillPos.y() >= 0) {
        rect.moveTopLeft(overlay.pillPos);
        overlay.pillMoved = true;
    } else {
        overlay.pillMoved = false;
    }
    overlay.page->setCompact(true);
    setBackdropOpacity(overlay.backdrop, 0.0);
    overlay.backdrop->hide();
    overlay.mode = DetailMode::Minimized;
    overlay.page->setGeometry(rect);
    overlay.page->raise();
    // The mode must already be Minimized here, so that this pass clamps a remembered position to
    // the present host size, which may have changed since the pill was last dragged.
    layoutDetailOverlays();
}

void PlaylistDetailPage::restoreDetail(DetailOverlay &overlay)
{
    if (!overlay.page || overlay.mode != DetailMode::Minimized)
        return;
    qCDebug(lcUi) << "detail restored";
    overlay.page->setCompact(false);
    overlay.backdrop->setGeometry(QRect(QPoint(0, 0), host()->size()));
    overlay.backdrop->show();
    setBackdropOpacity(overlay.backdrop, 1.0);
    overlay.mode = DetailMode::Expanded;
    overlay.page->setGeometry(detailExpandedRect());
    overlay.backdrop->raise();
    overlay.page->raise();
    // With this overlay no longer minimised, the pills after it drop one slot.
    layoutDetailOverlays();
}

// Stops and hides the overlay but keeps its record and page, so acquireOverlay() can hand them out
// again. A second call returns at once.
void PlaylistDetailPage::closeDetail(DetailOverlay &overlay)
{
    if (overlay.mode == DetailMode::Closed)
        return;
    if (m_browser && overlay.page)
        m_browser->setSectionPlaying(tabOf(overlay.page), false);
    if (overlay.page) {
        // Emitted before playback stops, so a directly connected receiver can let go of the player
        // while it is still running.
        Q_EMIT pipDismissRequested(overlay.page->player());
        overlay.page->stopPlayback();
        overlay.page->setCompact(false);
        overlay.page->hide();
    }
    overlay.mode = DetailMode::Closed;
    if (overlay.backdrop)
        overlay.backdrop->hide();
    layoutDetailOverlays();
}

void PlaylistDetailPage::closeAllDetails()
{
    // closeDetail() changes a record's mode but removes nothing from the list, so the loop stays
    // valid.
    for (DetailOverlay &overlay : m_overlays)
        closeDetail(overlay);
}

// Other open overlays, minimised ones included, are closed rather than paused, and the browser's
// inline preview is stopped too. The overlay that is starting is left out of both the signal and
// the loop.
void PlaylistDetailPage::onOverlayPlaybackStarting(DetailOverlay &overlay)
{
    if (!overlay.page)
        return;
    Q_EMIT pipDismissExceptRequested(overlay.page->player());
    for (DetailOverlay &other : m_overlays) {
        if (&other != &overlay && other.page && other.mode != DetailMode::Closed)
            closeDetail(other);
    }
    if (m_browser)
        m_browser->stopInlinePreview();
}

} // namespace xui
