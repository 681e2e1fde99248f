/*
 * Shows either a buffering percentage or an open latency above the player, driven by three calls
 * from outside: state, percentage and measured latency. m_showingPercent picks which of the two
 * numbers text() and the bar stand for, and a latency of -1 means none has been measured for this
 * opening. The calls that change the mode go through present(), which sizes, places and raises the
 * badge, while the event filter keeps it at the player's corner when the player moves or resizes.
 */
#include "ui/pages/live/LatencyBadge.h"

#include "kit/draw/RenderHintsGuard.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "ui/pages/live/LiveTokens.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace xui {

namespace tok = live_tokens;

namespace {
// Player states as the player numbers them.
constexpr int kConnecting = 1, kPlaying = 2, kPaused = 3, kBuffering = 4;
} // namespace

LatencyBadge::LatencyBadge(QWidget *parent, QWidget *watchedPlayer)
    : QWidget(parent)
    , m_player(watchedPlayer)
{
    setObjectName(QStringLiteral("LiveLatencyBadge"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(ui::type::labelSmall());
    if (m_player)
        m_player->installEventFilter(this);
    theme::connectAppearance(this, [this] { update(); });
    hide();
}

LatencyBadge::~LatencyBadge() = default;

QString LatencyBadge::text() const
{
    // The percentage is cut, not rounded: 99.9 reads "99%".
    return m_showingPercent ? QStringLiteral("%1%").arg(int(m_percent))
                            : QStringLiteral("%1 ms").arg(m_latencyMs);
}

// The height is one text line, a 2 px gap and the 3 px bar. The size has to be set before the
// move, which reads it. The player's position is in its parent's coordinates, so both widgets need
// the same parent. With a 13 px line and a 640 px wide player at (20, 100), the badge is 90 x 18
// at (570, 78).
void LatencyBadge::relayout()
{
    setFixedSize(kWidth, fontMetrics().height() + 5);
    if (m_player)
        move(m_player->x() + m_player->width() - width(), m_player->y() - height() - 4);
    update();
}

void LatencyBadge::present()
{
    relayout();
    show();
    raise();
}

void LatencyBadge::onStateChanged(int state)
{
    // A new opening forgets the old latency. Buffering below keeps it, so the same number comes
    // back once playback goes on.
    if (state == kConnecting) {
        m_latencyMs = -1;
        m_showingPercent = true;
        m_percent = 0;
        present();
    } else if (state == kBuffering) {
        m_showingPercent = true;
        m_percent = 0;
        present();
    } else if (state == kPlaying || state == kPaused) {
        // Playing may be reported before the latency is known; the badge then stays as it is until
        // onLatencyMeasured switches it.
        if (m_latencyMs < 0)
            return;
        m_showingPercent = false;
        m_percent = 100;
        present();
    } else {
        m_showingPercent = false;
        m_latencyMs = -1;
        m_percent = 0;
        hide();
    }
}

void LatencyBadge::onBufferingPercent(float percent)
{
    // A percentage that arrives after the latency is shown must not shrink the full bar.
    if (!m_showingPercent)
        return;
    m_percent = std::clamp(percent, 0.0f, 100.0f);
    update();
}

void LatencyBadge::onLatencyMeasured(qint64 ms)
{
    m_latencyMs = ms;
    m_showingPercent = false;
    m_percent = 100;
    present();
}

bool LatencyBadge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_player && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        m_player) {
        move(m_player->x() + m_player->width() - width(), m_player->y() - height() - 4);
        update();
    }
    // The base class lets the event through, so the player still handles its own move or resize.
    return QWidget::eventFilter(watched, event);
}

// Scales the colour's own alpha along the way. Alpha 200 gives 0 at the left, 36 at 12 %, 110 at
// 25 % and the full 200 from 40 % on, which is x = 36 in a 90 px badge.
QLinearGradient LatencyBadge::fadeInGradient(const QColor &color, double x, double w)
{
    QLinearGradient gradient(QPointF(x, 0), QPointF(x + w, 0));
    const int a = color.alpha();
    auto at = [&](double factor) {
        QColor c = color;
        c.setAlpha(int(std::lround(a * factor)));
        return c;
    };
    gradient.setColorAt(0, at(0));
    gradient.setColorAt(0.12, at(0.18));
    gradient.setColorAt(0.25, at(0.55));
    gradient.setColorAt(0.40, at(1));
    gradient.setColorAt(1.0, at(1));
    return gradient;
}

void LatencyBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::RenderHintsGuard hints(&painter);
    ui::enableSmoothHints(painter);
    painter.setFont(font());
    painter.setPen(tok::textTertiary());
    // A number and its unit read left to right in every language: a right to
    // left layout would put the unit first ("ms 3506").
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(QRect(0, 0, width(), fontMetrics().height()), Qt::AlignRight | Qt::AlignVCenter, text());
    QPainterPath track;
    track.addRoundedRect(QRectF(0, height() - 3, width(), 3), 1.5, 1.5);
    painter.fillPath(track, fadeInGradient(tok::progressTrack(), 0, width()));
    if (m_percent > 0.5f) {
        QColor fill = tok::accent();
        fill.setAlphaF(0.65f);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(0, height() - 3, width() * m_percent / 100.0, 3), 1.5, 1.5);
        // The gradient spans the whole badge, not the filled part, so the fill fades exactly as
        // the track does. At 10 % the bar is 9 px long and lies in the faint stretch.
        painter.fillPath(bar, fadeInGradient(fill, 0, width()));
    }
}

} // namespace xui
