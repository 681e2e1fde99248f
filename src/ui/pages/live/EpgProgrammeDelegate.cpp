/*
 * Draws one programme row of the guide drawer from the roles of EpgProgrammeModel and works out
 * the geometry that goes with it. paint reads the row's roles first, then lays down card, times,
 * title, description and button in that order, each over what came before. The text column is
 * narrower on a row with a play button, and wrapDescription breaks the description to that width
 * and to the number of lines paint derives from the row height. The one piece of state of its own
 * is hoverRow, which has to be set before the repaint that should show it.
 */
#include "ui/pages/live/EpgProgrammeDelegate.h"

#include "kit/draw/LayoutBound.h"
#include "kit/draw/RenderHintsGuard.h"
#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/Theme.h"
#include "session/guide/EpgTime.h"
#include "ui/pages/live/EpgProgrammeModel.h"
#include "ui/pages/live/LiveTokens.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace xui {

namespace tok = live_tokens;

EpgProgrammeDelegate::EpgProgrammeDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

EpgProgrammeDelegate::~EpgProgrammeDelegate() = default;

// Centres the button on the card, not on the row: the 10 px gap under the card is taken off first.
// A row from y 0 to 89 gives cy = 39 and a button from y 23 to 54. The corners are inclusive, so
// it is 32 px each way.
QRect EpgProgrammeDelegate::playButtonRect(const QRect &r)
{
    const int cy = (r.top() + (r.bottom() - 10)) / 2;
    return QRect(QPoint(r.right() - 54, cy - 16), QPoint(r.right() - 23, cy + 15));
}

QSize EpgProgrammeDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Width 0 asks for nothing; paint takes the real width from option.rect.
    return QSize(0, kRowHeight);
}

QStringList EpgProgrammeDelegate::wrapDescription(const QString &text, const QFont &font, int width,
                                                  int budget)
{
    QStringList lines;
    const QFontMetrics metrics(font);
    // Collapses line breaks and runs of blanks to single spaces, so a plain space is the only
    // break to look for below.
    QString rest = text.simplified();
    for (int line = 0; line < budget && !rest.isEmpty(); ++line) {
        // The last line gets the whole remaining text, so the ellipsis appears just when something
        // is left over. A budget of 0 never gets here and yields no lines.
        if (line == budget - 1) {
            lines.append(text_utils::elidedLine(metrics, rest, Qt::ElideRight, width));
            break;
        }
        // Binary search for the longest prefix that fits. mid rounds up because low = mid has to
        // make progress: with low 3 and high 4, rounding down would give 3 again and never end.
        int low = 0;
        int high = int(rest.size());
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (metrics.horizontalAdvance(rest.left(mid)) <= width)
                low = mid;
            else
                high = mid - 1;
        }
        int cut = low;
        if (cut < rest.size()) {
            // The search starts at cut itself, one past the last character that fits, so a word
            // ending exactly there stays whole: "hello world" with 5 fitting characters finds the
            // space at 5 and keeps "hello".
            const int space = rest.lastIndexOf(QLatin1Char(' '), cut);
            if (space > 0)
                cut = space;
        }
        if (cut <= 0)
            cut = std::max(1, low); // never loop on a glyph wider than the column
        lines.append(rest.left(cut).trimmed());
        rest = rest.mid(cut).trimmed();
    }
    return lines;
}

void EpgProgrammeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    painter->save();
    ui::RenderHintsGuard hints(painter);
    ui::enableSmoothHints(*painter);

    const qint64 start = index.data(EpgProgrammeModel::StartRole).toLongLong();
    // Kept as a QVariant because an invalid one means the programme has no stop; toLongLong would
    // turn that into 0.
    const QVariant stop = index.data(EpgProgrammeModel::StopRole);
    const QString title = index.data(EpgProgrammeModel::TitleRole).toString();
    const QString description = index.data(EpgProgrammeModel::DescriptionRole).toString();
    const bool airing = index.data(EpgProgrammeModel::AiringRole).toBool();
    const bool catchup = index.data(EpgProgrammeModel::CatchupRole).toBool();
    // The shift is no role, so it comes from the model itself. An index of another model type, a
    // proxy included, gets shift 0.
    const auto *model = qobject_cast<const EpgProgrammeModel *>(index.model());
    const int shift = model ? model->shiftHours() : 0;
    const int offset = guide::epg_time::globalTzOffsetMinutes();
    const QColor accent = tok::accent();

    const QRect &r = option.rect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();

    // Card.
    const QRect card(QPoint(x1 + 8, y1), QPoint(x2 - 8, y2 - 10));
    QPainterPath path;
    // The half pixel inset puts the 1 px outline on pixel centres and keeps it inside the card.
    path.addRoundedRect(QRectF(card.left() + 0.5, card.top() + 0.5, card.width() - 1, card.height() - 1), 10,
                        10);
    painter->fillPath(path, airing ? tok::accentSoft() : tok::color(theme::roles()->surfaceCard));
    if (airing && tok::airingWashAlpha() > 0)
        painter->fillPath(path, tok::withAlpha(accent, tok::airingWashAlpha()));
    QPen outline(airing ? tok::withAlpha(accent, 110) : tok::color(theme::roles()->borderDefault), 1,
                 Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);

    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // Times.
    const QFont timeFont = ui::type::titleMedium();
    const int h = QFontMetrics(timeFont).height();
    painter->setFont(timeFont);
    painter->setPen(airing ? accent : tok::textPrimary());
    // Corner points are inclusive: y1 + 12 to y1 + 11 + h is exactly h pixels high.
    painter->drawText(QRect(QPoint(x1 + 22, y1 + 12), QPoint(x1 + 77, y1 + 11 + h)), flags,
                      guide::epg_time::formatHhMm(start, shift, offset));
    if (stop.isValid()) {
        const QFont captionFont = ui::type::caption();
        const int hc = QFontMetrics(captionFont).height();
        painter->setFont(captionFont);
        painter->setPen(tok::textTertiary());
        painter->drawText(QRect(QPoint(x1 + 22, y1 + 12 + h + 2), QPoint(x1 + 77, y1 + 12 + h + 2 + hc - 1)),
                          flags, guide::epg_time::formatHhMm(stop.toLongLong(), shift, offset));
    }

    // Title and description.
    const int q = catchup ? x2 - 54 : x2 - 8;
    // Equals the width of the rectangles drawn below, from x1 + 92 to q - 15 inclusive. For a row
    // from x 0 to 399, a catch-up programme has q = 345 and s = 239 (92 to 330); without the
    // button s is 285. Change both together, or text is elided for the wrong width.
    const int s = q - x1 - 106;
    const QFont titleFont = airing ? ui::type::titleSmall() : ui::type::labelLarge();
    const int ht = QFontMetrics(titleFont).height();
    painter->setFont(titleFont);
    painter->setPen(tok::textPrimary());
    painter->drawText(QRect(QPoint(x1 + 92, y1 + 12), QPoint(q - 15, y1 + 11 + ht)), flags,
                      text_utils::elidedLine(QFontMetrics(titleFont), title, Qt::ElideRight, s));
    if (!description.isEmpty()) {
        // Height left between 4 px under the title and 12 px above the card's bottom edge. In a 90
        // px row with a 20 px title this is 89 - 20 - 38 = 31.
        const int available = (y2 - y1) - ht - 38;
        if (available > 0) {
            const QFont bodyFont = ui::type::bodyMedium();
            const int hl = QFontMetrics(bodyFont).height();
            // 31 px hold two lines of 15 px but one of 16. At least one line is drawn even when
            // less than a line's height is left.
            const int budget = std::max(1, hl > 0 ? available / hl : 0);
            painter->setFont(bodyFont);
            painter->setPen(tok::textSecondary());
            int top = y1 + ht + 16;
            for (const QString &line : wrapDescription(description, bodyFont, s, budget)) {
                painter->drawText(QRect(QPoint(x1 + 92, top), QPoint(q - 15, top + hl - 1)), flags, line);
                top += hl;
            }
        }
    }

    // Catch-up button.
    if (catchup) {
        const QRect button = playButtonRect(r);
        const bool hovered = index.row() == hoverRow;
        painter->setPen(Qt::NoPen);
        painter->setBrush(hovered ? accent : tok::withAlpha(accent, 30));
        painter->drawEllipse(QRectF(button));
        // 14 px for the 32 px button.
        const int side = int(std::lround(button.width() * 0.44));
        const QPixmap icon = svg::tinted(QStringLiteral(":/icons/play.svg"),
                                         hovered ? tok::textOnAccent() : accent, QSize(side, side));
        // The extra pixel makes up for the halved odd sum: the 14 px icon gets 9 px on either
        // side.
        painter->drawPixmap((button.left() + button.right()) / 2 - side / 2 + 1,
                            (button.top() + button.bottom()) / 2 - side / 2, icon);
    }
    painter->restore();
}

} // namespace xui
