/*
 * Paints a channel row of the live list and keeps the indicator of the active channel moving. The
 * owner names the active stream and its state; those decide the row's look and, through
 * updateSpinnerTimer, whether the tick runs. Each tick or arriving picture repaints only the
 * indicator's rectangle, and paint derives the animation phase from the elapsed time, so a late or
 * skipped repaint does not slow the motion. indicatorRect and paint repeat the same geometry and
 * must change together. The view pointer has to be set for any repaint to be requested.
 */
#include "ui/pages/live/LiveChannelDelegate.h"

#include "kit/draw/LayoutBound.h"
#include "kit/draw/RenderHintsGuard.h"
#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/widgets/NowPlayingIndicator.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LiveTokens.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTime>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace xui {

namespace tok = live_tokens;
using namespace LiveChannelRole;

namespace {

// One dot at the top right of a row.
struct ChannelBadge
{
    QRectF rect;
    QColor color;
    QString toolTip;
};

// Shared by paint and helpEvent, so the tooltip area matches the painted dot. Painting passes
// false and spares the translation.
QList<ChannelBadge> channelBadges(const QModelIndex &index, const QRect &rect, bool withToolTips)
{
    QList<ChannelBadge> badges;
    if (index.data(DirectSourceRole).toBool()) {
        badges.append({QRectF(), tok::infoSolid(),
                       withToolTips ? QCoreApplication::translate("xui::LiveChannelDelegate",
                                                                  "Direct source (external link)")
                                    : QString()});
    }
    // Positions depend on the final count, so they are set last. Dots sit 12 px apart and the last
    // one starts 15 px left of the row's right edge.
    const int n = int(badges.size());
    for (int i = 0; i < n; ++i)
        badges[i].rect = QRectF(rect.right() - 12 * n - 3 + 12 * i, rect.top() + 8, 8, 8);
    return badges;
}

bool animates(LiveChannelDelegate::PlaybackState state)
{
    return state == LiveChannelDelegate::Connecting || state == LiveChannelDelegate::Playing ||
           state == LiveChannelDelegate::Buffering;
}

// Replaces the alpha, it does not multiply: whatever transparency a theme colour has is dropped.
QColor alphaReplaced(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

void fillRounded(QPainter *painter, const QRectF &rect, const QColor &color)
{
    QPainterPath path;
    path.addRoundedRect(rect, 8, 8);
    painter->fillPath(path, color);
}

} // namespace

LiveChannelDelegate::LiveChannelDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // Costs are counted in KiB in paint, so this is 16 MiB of scaled logos.
    m_logoCache.setMaxCost(16384);
}

LiveChannelDelegate::~LiveChannelDelegate() = default;

void LiveChannelDelegate::setPressedRow(int row)
{
    if (row == m_pressedRow)
        return;
    m_pressedRow = row;
    repaintView();
}

void LiveChannelDelegate::setActiveChannel(int streamId, PlaybackState state)
{
    // The same channel keeps its cached index; only the state can differ. The timer is brought in
    // line before any repaint is asked for.
    if (streamId == m_activeStreamId) {
        const bool changed = state != m_activeState;
        m_activeState = state;
        updateSpinnerTimer();
        if (changed)
            repaintView();
        return;
    }
    m_activeStreamId = streamId;
    m_activeState = state;
    // The index belongs to the previous channel; repaintActiveRow looks the new one up when it
    // first needs it.
    m_activeIndex = QPersistentModelIndex();
    updateSpinnerTimer();
    repaintView();
}

void LiveChannelDelegate::clearActiveChannel()
{
    // -1 stands for no active channel. A state set along with it is still reset to None.
    if (m_activeStreamId == -1) {
        const bool changed = m_activeState != None;
        m_activeState = None;
        updateSpinnerTimer();
        if (changed)
            repaintView();
        return;
    }
    m_activeStreamId = -1;
    m_activeState = None;
    m_activeIndex = QPersistentModelIndex();
    updateSpinnerTimer();
    repaintView();
}

bool LiveChannelDelegate::isAnimating() const
{
    // Ids of 0 and below never count as active; paint applies the same test.
    return m_activeStreamId > 0 && animates(m_activeState);
}

bool LiveChannelDelegate::isTickRunning() const
{
    return m_spinnerTimer && m_spinnerTimer->isActive();
}

qint64 LiveChannelDelegate::animationElapsedMs() const
{
    return m_spinnerClock.isValid() ? m_spinnerClock.elapsed() : 0;
}

// Brings the timer in line with the state, so it has to run after each change of id or state. The
// timer is made on first use, and the clock keeps running from then on, so going from buffering to
// playing does not restart it.
void LiveChannelDelegate::updateSpinnerTimer()
{
    if (isAnimating()) {
        if (!m_spinnerTimer) {
            m_spinnerTimer = new QTimer(this);
            connect(m_spinnerTimer, &QTimer::timeout, this, [this] {
                // Pictures stopped coming (or never came): the timer ticks.
                if (m_spinnerTimer->interval() != kTickMs)
                    m_spinnerTimer->setInterval(kTickMs);
                repaintActiveRow();
            });
        }
        if (!m_spinnerClock.isValid())
            m_spinnerClock.start();
        // A running timer is left alone, since advanceWithPicture may have given it the longer
        // wait for pictures.
        if (!m_spinnerTimer->isActive())
            m_spinnerTimer->start(kTickMs);
    } else if (m_spinnerTimer && m_spinnerTimer->isActive()) {
        m_spinnerTimer->stop();
    }
}

// Moves the indicator along with the video's own pictures. Each call restarts the timer with
// kPictureGapMs, so it fires only when no picture came for that long, and its handler then falls
// back to the regular tick.
void LiveChannelDelegate::advanceWithPicture()
{
    if (!isAnimating() || !m_spinnerTimer)
        return;
    // Pictures faster than the tick (50 or 60 a second) move the indicator
    // with every other one or so.
    if (!m_sincePictureRepaint.isValid() || m_sincePictureRepaint.elapsed() >= kTickMs * 3 / 4) {
        m_sincePictureRepaint.start();
        repaintActiveRow();
    }
    m_spinnerTimer->start(kPictureGapMs);
}

void LiveChannelDelegate::repaintView()
{
    if (view && view->viewport())
        view->viewport()->update();
}

// The tick repaints only the playing row: a full viewport of 62 px rows at
// 30 frames a second is wasted work when one indicator moves.
void LiveChannelDelegate::repaintActiveRow()
{
    if (!view || !view->viewport() || !view->model())
        return;
    QAbstractItemModel *model = view->model();
    // The cached index can go stale in three ways: its row was removed, the view got another
    // model, or the row now holds another stream.
    if (!m_activeIndex.isValid() || m_activeIndex.model() != model ||
        m_activeIndex.data(StreamIdRole).toInt() != m_activeStreamId) {
        // Searches from row 0 and stops at the first hit. If the channel is not in this list,
        // nothing is cached and the next tick searches again.
        m_activeIndex = QPersistentModelIndex();
        const QModelIndexList found =
            model->match(model->index(0, 0), StreamIdRole, m_activeStreamId, 1, Qt::MatchExactly);
        if (found.isEmpty())
            return;
        m_activeIndex = found.first();
    }
    // Only the indicator moves: the rest of the row (and every widget the
    // list's translucent rows show through to) is left as it is.
    const QRect rect =
        indicatorRect(view->visualRect(m_activeIndex), view->layoutDirection() == Qt::RightToLeft);
    // A row scrolled out of sight has a rectangle outside the viewport and needs no update.
    if (rect.isValid() && rect.intersects(view->viewport()->rect()))
        view->viewport()->update(rect);
}

// Area that must be repainted when the indicator moves. For a row from x 0 to 299 and 62 px high,
// the square spans x 269 to 286 and y 22 to 39; right to left it spans x 13 to 30.
QRect LiveChannelDelegate::indicatorRect(const QRect &row, bool rtl)
{
    if (!row.isValid())
        return {};
    const int iconTop = row.top() + (row.bottom() - row.top() - 17) / 2;
    QRect square(row.right() - 30, iconTop, 18, 18);
    if (rtl)
        square.moveLeft(row.left() + row.right() + 1 - square.right() - 1);
    // A pixel around it for the antialiased edges.
    return square.adjusted(-1, -1, 1, 1);
}

QSize LiveChannelDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(0, kRowHeight);
}

void LiveChannelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    ui::RenderHintsGuard hints(painter);
    painter->save();
    ui::enableSmoothHints(*painter);
    painter->setPen(Qt::NoPen);

    const QRect &r = option.rect;
    const int L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
    const int W = r.width(), H = r.height();
    // Right to left, the row is drawn mirrored: logo at the right edge, the
    // state indicator at the left. Texts keep their own reading direction.
    const bool rtl = option.direction == Qt::RightToLeft;
    // Mirrors a rectangle inside the row. QRectF's right edge lies one past the last pixel, hence
    // the + 1: in a row from 0 to 299, x 269 with width 18 becomes 300 - 287 = 13. Geometry that
    // should follow the reading direction has to pass through here.
    const auto vis = [&](const QRectF &rect) {
        return rtl ? QRectF(L + R + 1 - rect.right(), rect.top(), rect.width(), rect.height()) : rect;
    };
    const QColor accent = tok::accent();
    const bool active = m_activeStreamId > 0 && index.data(StreamIdRole).toInt() == m_activeStreamId;

    // 1. Background.
    const QRectF bg(L, T + 1, W, H - 2);
    // The active look wins over selection, press and hover, which are not considered for that row.
    if (active) {
        if (onVideo) {
            const QColor base = tok::overlayActiveFill();
            if (base.isValid())
                fillRounded(painter, bg, base);
            fillRounded(painter, bg, alphaReplaced(accent, 48));
        } else if (theme::appearance() == 1) {
            fillRounded(painter, bg, tok::surfaceMuted());
            fillRounded(painter, bg, alphaReplaced(accent, 48));
        } else {
            fillRounded(painter, bg, alphaReplaced(tok::companion(), 34));
        }
    } else {
        // -1 means no fill. Selection comes before press, and press before hover, so a selected
        // row looks the same under the pointer.
        int alpha = -1;
        if (option.state.testFlag(QStyle::State_Selected))
            alpha = 28;
        else if (index.row() == m_pressedRow)
            alpha = 36;
        else if (option.state.testFlag(QStyle::State_MouseOver))
            alpha = 14;
        if (alpha >= 0) {
            QColor fill = onVideo ? tok::overlayHover() : tok::hoverOverlay();
            if (!fill.isValid())
                fill = onVideo ? tok::overlayPressed() : tok::pressedOverlay();
            fillRounded(painter, bg, alphaReplaced(fill, alpha));
        }
    }

    // 2. Accent bar of the playing row.
    if (active) {
        // 0.175 above, 0.65 for the bar and 0.175 below add up to the background's height. In a 62
        // px row the bar is 39 px high and starts 11.5 px down.
        const QRectF bar = vis(QRectF(L + 1, T + 1 + 0.175 * (H - 2), 2, 0.65 * (H - 2)));
        QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
        gradient.setColorAt(0, alphaReplaced(accent, 0));
        gradient.setColorAt(0.5, alphaReplaced(accent, 110));
        gradient.setColorAt(1, alphaReplaced(accent, 0));
        painter->fillRect(bar, gradient);
    }

    // 3. Logo or placeholder.
    const int logoTop = T + (B - T - 35) / 2;
    const QImage logo = index.data(LogoRole).value<QImage>();
    if (logo.isNull()) {
        const QPixmap tv = svg::tinted(QStringLiteral(":/icons/tv.svg"),
                                       onVideo ? tok::playerHighlight() : tok::textTertiary(), QSize(18, 18));
        painter->drawPixmap(vis(QRectF(L + 21, logoTop + 9, 18, 18)).toRect(), tv);
    } else {
        const QString url = index.data(IconUrlRole).toString();
        QPixmap scaled;
        // The pixmap is copied out at once, as the cache owns its entries and may drop them on a
        // later insert. Without a url there is no key, so such a logo is scaled on each paint.
        if (QPixmap *cached = url.isEmpty() ? nullptr : m_logoCache.object(url)) {
            scaled = *cached;
        } else {
            scaled = QPixmap::fromImage(logo.scaled(26, 26, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            if (!url.isEmpty()) {
                // Size in KiB, at least 1 so that small logos count too. 26 x 26 at 32 bits is
                // 2704 bytes, which makes 2.
                const int cost =
                    std::max(1, scaled.width() * scaled.height() * std::max(1, scaled.depth() / 8) / 1024);
                m_logoCache.insert(url, new QPixmap(scaled), cost);
            }
        }
        // The clip must end with the logo; otherwise the heart, badges and texts below would be
        // cut to the circle.
        painter->save();
        QPainterPath clip;
        clip.addEllipse(vis(QRectF(L + 12, logoTop, 36, 36)));
        painter->setClipPath(clip);
        // Centres the logo in the circle: 26 px wide, it covers L + 17 to L + 42 inside L + 12 to
        // L + 47. The circle's radius of 18 trims just the corners of a square logo, whose half
        // diagonal is about 18.4.
        const QRectF logoRect(L + 29 - (scaled.width() - 1) / 2, logoTop + 17 - (scaled.height() - 1) / 2,
                              scaled.width(), scaled.height());
        painter->drawPixmap(vis(logoRect).topLeft(), scaled);
        painter->restore();
    }

    // 4. Favourite heart.
    if (index.data(FavoriteRole).toBool())
        painter->drawPixmap(vis(QRectF(L + 7, logoTop - 2, 11, 11)), svg::favoriteHeartFilled(QSize(11, 11)),
                            QRectF());

    // 5. Badges.
    for (const ChannelBadge &badge : channelBadges(index, r, false)) {
        QColor c = badge.color;
        c.setAlphaF(0.85f);
        painter->setBrush(c);
        painter->drawEllipse(badge.rect);
    }
    // Without this the ring below would be filled with the colour of the last badge.
    painter->setBrush(Qt::NoBrush);

    // 6. State indicator.
    const bool indicator = active && m_activeState != None;
    if (indicator) {
        const int iconTop = T + (B - T - 17) / 2;
        const QRectF square = vis(QRectF(R - 30, iconTop, 18, 18));
        const qint64 e = animationElapsedMs();
        switch (m_activeState) {
        case Connecting:
        case Buffering: {
            // The 2 px pen reaches 1 px beyond the ring, so the inset keeps it within the square
            // that a tick repaints.
            const QRectF ring = square.adjusted(1.5, 1.5, -1.5, -1.5);
            QPen pen(alphaReplaced(accent, 60), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
            painter->setPen(pen);
            painter->drawEllipse(ring);
            pen.setColor(accent);
            painter->setPen(pen);
            // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. 1440
            // is the top, and the falling angle turns the arc clockwise once in 1100 ms: at 275 ms
            // the start has reached 0. The span of -1440 is a quarter circle.
            const int start = 1440 + int(-16.0 * 360.0 * double(e % 1100) / 1100.0);
            painter->drawArc(ring, start, -1440);
            painter->setPen(Qt::NoPen);
            break;
        }
        case Playing:
            // The phase runs from 0 to 2 pi in 1200 ms, so 300 ms is a quarter turn. The bars lie
            // inside the indicator's square, which the tick repaints.
            NowPlayingIndicator::paintBars(painter, vis(QRectF(R - 28, iconTop + 4, 14, 10)),
                                           double(e % 1200) * 2.0 * M_PI / 1200.0, accent);
            break;
        case Paused:
            painter->drawPixmap(square.toRect(), svg::tinted(QStringLiteral(":/icons/vidstack/pause.svg"),
                                                             accent, QSize(18, 18)));
            break;
        case Stopped:
            painter->drawPixmap(square.toRect(), svg::tinted(QStringLiteral(":/icons/vidstack/stop.svg"),
                                                             accent, QSize(18, 18)));
            break;
        case Error:
            painter->drawPixmap(square.toRect(), svg::tinted(QStringLiteral(":/icons/circle-alert.svg"),
                                                             tok::errorText(), QSize(18, 18)));
            break;
        default:
            break;
        }
    }

    // 7. Texts.
    const int reserve = indicator ? 30 : 0;
    // In a row from x 0 to 299 the text is 222 px wide (65 to 286), or 192 px (65 to 256) beside
    // an indicator, which starts at 269. A very narrow row gives 0, not a negative width.
    const int wt = std::max(0, R - L - 77 - reserve);
    const QFont nameFont = ui::type::labelLarge();
    const QString name = text_utils::elidedLine(QFontMetrics(nameFont),
                                                index.data(Qt::DisplayRole).toString(), Qt::ElideRight, wt);
    painter->setFont(nameFont);
    painter->setPen(onVideo ? tok::overlayText() : tok::textPrimary());
    // The side is already chosen from the row's direction; AlignAbsolute stops Qt from swapping it
    // again for right to left text.
    const int flags =
        (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine;
    // Each text takes its reading direction from its own characters, not from the window's layout.
    painter->setLayoutDirection(Qt::LayoutDirectionAuto);
    const auto textRect = [&](const QPoint &topLeft, const QPoint &bottomRight) {
        return vis(QRectF(QRect(topLeft, bottomRight))).toRect();
    };
    if (index.data(HasProgrammeRole).toBool()) {
        painter->drawText(textRect(QPoint(L + 65, T + 8), QPoint(L + 64 + wt, T + 29)), flags, name);
        const QString title = index.data(ProgrammeTitleRole).toString();
        const qint64 start = index.data(ProgrammeStartRole).toLongLong();
        const qint64 stop = index.data(ProgrammeStopRole).toLongLong();
        // A programme without title or start leaves the name in the upper half with nothing below
        // it.
        if (!title.isEmpty() && start > 0) {
            const QFont captionFont = ui::type::caption();
            painter->setFont(captionFont);
            painter->setPen(onVideo ? tok::overlayTextSecondary() : tok::textSecondary());
            painter->drawText(textRect(QPoint(L + 65, T + 30), QPoint(L + 64 + wt, T + 43)), flags,
                              text_utils::elidedLine(QFontMetrics(captionFont), title, Qt::ElideRight, wt));
            // A missing stop reads as 0 here, so it gets a title but no progress bar.
            if (stop > start) {
                painter->setPen(Qt::NoPen);
                // The width leaves out the indicator's reserve: the track lies below the indicator
                // and can run under it.
                const QRectF track = vis(QRectF(L + 65, T + 49, R - L - 77, 3));
                QPainterPath trackPath;
                trackPath.addRoundedRect(track, 1.5, 1.5);
                painter->fillPath(trackPath, onVideo ? tok::overlayTrack() : tok::progressTrack());
                // Read while painting. The tick's rectangle does not reach down to this bar, so it
                // moves on when the row is next repainted in full.
                const qint64 now = QDateTime::currentSecsSinceEpoch();
                // Held between 0 and 1 for a programme that has not begun or is over. Start 1000,
                // stop 4600 and now 1900 give 900 / 3600 = 0.25, or 55.5 px of a 222 px track.
                const double fraction =
                    double(std::max<qint64>(0, std::min(now - start, stop - start))) / double(stop - start);
                if (fraction > 0) {
                    QRectF fill = track;
                    fill.setWidth(track.width() * fraction);
                    // Shrinking the width keeps the left edge; right to left, the fill has to grow
                    // from the right one.
                    if (rtl)
                        fill.moveRight(track.right());
                    QPainterPath fillPath;
                    fillPath.addRoundedRect(fill, 1.5, 1.5);
                    painter->fillPath(fillPath, alphaReplaced(accent, 200));
                }
            }
        }
    } else {
        painter->drawText(textRect(QPoint(L + 65, T), QPoint(L + 64 + wt, B)), flags, name);
    }

    // 8. Divider between logo and text.
    painter->setPen(Qt::NoPen);
    const QRectF divider = vis(QRectF(L + 52.5, T + (B - T - 23) / 2.0, 1, 24));
    const QColor dividerColor = onVideo ? tok::overlayDivider() : tok::borderStrong();
    QLinearGradient fade(divider.topLeft(), divider.bottomLeft());
    fade.setColorAt(0, alphaReplaced(dividerColor, 0));
    fade.setColorAt(0.5, alphaReplaced(dividerColor, 120));
    fade.setColorAt(1, alphaReplaced(dividerColor, 0));
    painter->fillRect(divider, fade);

    painter->restore();
}

// Shows a badge's own tooltip when the pointer is on its dot. Elsewhere the empty text hides a tip
// still open from a badge, and the base class then handles the event as usual.
bool LiveChannelDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *itemView,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip) {
        for (const ChannelBadge &badge : channelBadges(index, option.rect, true)) {
            if (badge.rect.contains(event->pos())) {
                QToolTip::showText(event->globalPos(), badge.toolTip, itemView);
                return true;
            }
        }
        QToolTip::showText(event->globalPos(), QString(), itemView);
    }
    return QStyledItemDelegate::helpEvent(event, itemView, option, index);
}

} // namespace xui
