/*
 * Paints the programme on air with a progress bar and, below it, the next one. setProgrammes() and
 * clear() replace the two slots and with them visibility and size hint; paintEvent() draws from
 * the slots and reads the clock itself, so the bar advances only when the strip is repainted.
 */
#include "ui/pages/live/EpgNowNextStrip.h"

#include "core/i18n/Language.h"
#include "kit/draw/LayoutBound.h"
#include "kit/draw/RenderHintsGuard.h"
#include "kit/fonts/TypeScale.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "session/guide/EpgTime.h"
#include "ui/pages/live/LiveTokens.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace xui {

namespace tok = live_tokens;

EpgNowNextStrip::EpgNowNextStrip(QWidget *parent)
    : QWidget(parent)
{
    // Clicks pass through to whatever lies beneath the strip.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    theme::connectAppearance(this, [this] { update(); });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

EpgNowNextStrip::~EpgNowNextStrip() = default;

void EpgNowNextStrip::retranslateUi()
{
    m_nextLabel = tr("Next");
    update();
}

// The current slot alone decides visibility, so a valid next programme without a current one stays
// hidden. The size hint depends on both slots, so the layout must be told.
void EpgNowNextStrip::setProgrammes(const Slot &current, const Slot &next)
{
    m_current = current;
    m_next = next;
    setVisible(m_current.valid);
    updateGeometry();
    update();
}

void EpgNowNextStrip::clear()
{
    m_current = Slot();
    m_next = Slot();
    hide();
    updateGeometry();
    update();
}

QSize EpgNowNextStrip::sizeHint() const
{
    if (!m_current.valid)
        return QSize(0, 0);
    // The heights follow from paintEvent(): the bar ends at 27 + 3 = 30 and the next line at 38 +
    // 16 = 54. Change them together.
    return QSize(0, m_next.valid ? 54 : 30);
}

void EpgNowNextStrip::setEpgShiftHours(int hours)
{
    if (hours == m_shiftHours)
        return;
    m_shiftHours = hours;
    update();
}

QString EpgNowNextStrip::nextLineText(const Slot &next, int shiftHours)
{
    const QString time =
        guide::epg_time::formatHhMm(next.startUtc, shiftHours, guide::epg_time::globalTzOffsetMinutes());
    return time + QStringLiteral("  ") + next.title;
}

// The bar runs 50 pixels past the title but stays within the strip: a 120-pixel title gives 170,
// or 150 in a strip 150 wide. A negative width gives 0.
int EpgNowNextStrip::barWidth(const QString &title, int width)
{
    const int advance = QFontMetrics(ui::type::bodyMedium()).horizontalAdvance(title);
    return std::max(0, std::min(advance + 50, width));
}

void EpgNowNextStrip::paintEvent(QPaintEvent *)
{
    if (!m_current.valid)
        return;
    QPainter painter(this);
    ui::RenderHintsGuard hints(&painter);
    ui::enableSmoothHints(painter);
    const int w = width();
    const QColor accent = tok::accent();
    // Laid out from the leading edge: mirrored in a right-to-left interface.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    painter.setLayoutDirection(layoutDirection());
    // Flips a rectangle across the strip: at width 300, one at x 0 and 100 wide moves to x 200.
    // The painter's layout direction then makes AlignLeft mean the right edge.
    const auto lead = [mirrored, w](const QRectF &r) {
        return mirrored ? QRectF(w - r.x() - r.width(), r.y(), r.width(), r.height()) : r;
    };

    const QFont titleFont = ui::type::bodyMedium();
    painter.setFont(titleFont);
    painter.setPen(tok::textPrimary());
    painter.drawText(lead(QRect(0, 0, w, 20)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text_utils::elidedLine(QFontMetrics(titleFont), m_current.title, Qt::ElideRight, w));

    const int bar = barWidth(m_current.title, w);
    painter.setPen(Qt::NoPen);
    QPainterPath track;
    track.addRoundedRect(lead(QRectF(0, 27, bar, 3)), 1.5, 1.5);
    painter.fillPath(track, tok::progressTrack());
    // Requiring start before stop keeps the division below from a zero or negative length.
    if (m_current.startUtc < m_current.stopUtc && bar > 0) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // From 1000 to 4600, a clock at 2800 fills half. Past the stop the share is held at 1;
        // before the start it is negative and nothing is filled.
        const double f =
            std::min(1.0, double(now - m_current.startUtc) / double(m_current.stopUtc - m_current.startUtc));
        if (f > 0) {
            QPainterPath progress;
            progress.addRoundedRect(lead(QRectF(0, 27, f * bar, 3)), 1.5, 1.5);
            painter.fillPath(progress, accent);
        }
    }

    if (m_next.valid) {
        const QFont nextFont = ui::type::bodySmall();
        const QFontMetrics metrics(nextFont);
        painter.setFont(nextFont);
        const int labelWidth = metrics.horizontalAdvance(m_nextLabel);
        painter.setPen(accent);
        painter.drawText(lead(QRect(0, 38, labelWidth, 16)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_nextLabel);
        // The line starts two spaces after the label; in a narrow strip the remaining width stops
        // at 0.
        const int x = labelWidth + metrics.horizontalAdvance(QStringLiteral("  "));
        const int remaining = std::max(w - x, 0);
        painter.setPen(tok::textSecondary());
        painter.drawText(lead(QRect(x, 38, remaining, 16)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         text_utils::elidedLine(metrics, nextLine(), Qt::ElideRight, remaining));
    }
}

} // namespace xui
