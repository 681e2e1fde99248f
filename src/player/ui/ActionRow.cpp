/*
 * Draws a clickable menu row by hand and works out where its texts go. Setters and mouse events
 * only change state and ask for a repaint; paintEvent() then reads that state, the theme colours
 * and the widget size. Geometry is computed left to right and mirrored at the end by
 * visualPlace(). textPlaces() and wholeWidth() share the same margin and gap helpers, and
 * paintEvent() repeats those pixel sizes for the icon and chevron, so a change to one has to be
 * made in both.
 */
#include "player/ui/ActionRow.h"

#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/ThemeNotifier.h"
#include "player/ui/OverlayCard.h"
#include "player/ui/PlayerTokens.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace player {

ActionRow::ActionRow(const QString &iconPath, const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_iconPath(iconPath)
    , m_text(text)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { update(); });
}

void ActionRow::setText(const QString &text)
{
    m_text = text;
    update();
}

void ActionRow::setTrailingText(const QString &text)
{
    m_trailingText = text;
    update();
}

void ActionRow::setChevron(bool chevron)
{
    m_chevron = chevron;
    update();
}

void ActionRow::setIconTint(const QColor &color)
{
    m_iconTint = color;
    // No setter clears this flag: a tint can be replaced later, but the row does not return to the
    // default icon colour.
    m_hasIconTint = true;
    update();
}

void ActionRow::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    update();
}

void ActionRow::setScale(double scale)
{
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    // textPlaces() takes its height from the widget, so the new height also decides how many label
    // lines fit.
    setFixedHeight(roundPx(40 * scale));
    update();
}

void ActionRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void ActionRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_pressed = false;
    update();
}

void ActionRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void ActionRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    update();
    event->accept();
}

void ActionRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before clicked() goes out, so a slot finds the row released. Letting go outside the
    // row emits nothing, which lets the user drag off to cancel.
    m_pressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void ActionRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double s = m_scale;
    const int w = width();
    const int h = height();
    const bool enabled = isEnabled();
    const QColor accent = tok::accent();
    const QColor icon = tok::c(tok::icon());
    const QColor dim = icon.darker(150);

    if (enabled && (m_hovered || m_pressed)) {
        QColor fill = icon;
        fill.setAlphaF(m_pressed ? 0.16f : 0.10f);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 9 * s, 9 * s);
    }

    // Places are worked out left to right and mirrored for a language
    // written right to left: the icon and the label at the right, the value
    // and a chevron pointing left at the left.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const int pad = roundPx(12 * s);
    if (!m_iconPath.isEmpty()) {
        const int i = roundPx(19 * s);
        // First match wins: disabled beats active, and active beats a tint of the row's own, so
        // that tint shows only on an enabled, inactive row.
        const QColor tint = !enabled ? dim : m_active ? accent : m_hasIconTint ? m_iconTint : icon;
        p.drawPixmap(visualPlace(QRect(pad, (h - i) / 2, i, i), w).topLeft(),
                     svg::tinted(m_iconPath, tint, QSize(i, i)));
    }
    if (m_chevron) {
        const int c = roundPx(16 * s);
        const QColor tint = enabled ? tok::c(tok::textSecondary()) : dim;
        const QString chevron = mirrored ? QStringLiteral(":/icons/chevron-left.svg")
                                         : QStringLiteral(":/icons/chevron-right.svg");
        p.drawPixmap(visualPlace(QRect(w - pad - c, (h - c) / 2, c, c), w).topLeft(),
                     svg::tinted(chevron, tint, QSize(c, c)));
    }

    const TextPlaces places = textPlaces(w);
    p.setFont(textFont());
    p.setPen(!enabled ? dim : m_active ? accent : tok::c(tok::textPrimary()));
    // The places are mirrored already: their sides are absolute, not swapped
    // once more by the painter's direction.
    const Qt::Alignment labelSide = mirrored ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment trailingSide = mirrored ? Qt::AlignLeft : Qt::AlignRight;
    p.drawText(places.label, Qt::AlignAbsolute | labelSide | Qt::AlignVCenter, places.shownLabel);
    if (!places.trailing.isEmpty()) {
        p.setPen(!enabled ? dim : m_active ? accent : tok::c(tok::textSecondary()));
        p.drawText(places.trailing, Qt::AlignAbsolute | trailingSide | Qt::AlignVCenter, m_trailingText);
    }
}

// Left to right returns the rectangle unchanged. Right to left, in a row 200 wide, a 19 px icon at
// x 12 moves to 200 - 12 - 19 = 169.
QRect ActionRow::visualPlace(const QRect &leftToRight, int width) const
{
    return QStyle::visualRect(layoutDirection(), QRect(0, 0, width, height()), leftToRight);
}

QFont ActionRow::textFont() const
{
    return ui::type::scaled(ui::type::labelMedium(), m_scale);
}

int ActionRow::textLeft() const
{
    const int pad = roundPx(12 * m_scale);
    // At scale 1 this is 14 without an icon and 19 + 2 * 12 = 43 with one, the padding on both
    // sides of it.
    return m_iconPath.isEmpty() ? roundPx(14 * m_scale) : roundPx(19 * m_scale) + 2 * pad;
}

int ActionRow::textRightMargin() const
{
    if (!m_chevron)
        return roundPx(14 * m_scale);
    // Padding, chevron and a gap before it: 36 px at scale 1.
    return roundPx(12 * m_scale) + roundPx(16 * m_scale) + roundPx(8 * m_scale);
}

int ActionRow::textGap() const
{
    return roundPx(12 * m_scale);
}

ActionRow::TextPlaces ActionRow::textPlaces(int width) const
{
    const QFontMetrics metrics(textFont());
    const int h = height();
    const int left = textLeft();
    const int right = std::max(left, width - textRightMargin());
    TextPlaces places;
    int labelRight = right;
    if (!m_trailingText.isEmpty()) {
        // The trailing text is placed first and the label gets the rest. In a row 200 wide with
        // icon and chevron, left is 43 and right 164; a 50 px value starts at 114 and the label
        // ends at 102, 59 px wide. The clamps keep widths from going negative in a very narrow
        // row.
        const int trailingWidth = std::min(metrics.horizontalAdvance(m_trailingText), right - left);
        places.trailing = QRect(right - trailingWidth, 0, trailingWidth, h);
        labelRight = std::max(left, places.trailing.left() - textGap());
    }
    places.label = QRect(left, 0, labelRight - left, h);
    places.shownLabel = fittedLabel(metrics, places.label.width(), h);
    places.label = visualPlace(places.label, width);
    if (!places.trailing.isEmpty())
        places.trailing = visualPlace(places.trailing, width);
    return places;
}

QString ActionRow::fittedLabel(const QFontMetrics &metrics, int width, int height) const
{
    if (metrics.horizontalAdvance(m_text) <= width)
        return m_text;
    // Too long for one line (a long translation in a narrow player): the
    // label breaks between words onto as many lines as the row's height
    // holds, and only a word that fits no line is shortened with "…".
    const int most = std::max(1, height / metrics.lineSpacing());
    const QStringList words = m_text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    for (const QString &word : words) {
        if (!lines.isEmpty() &&
            metrics.horizontalAdvance(lines.constLast() + QLatin1Char(' ') + word) <= width)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines.append(word);
    }
    // Surplus lines are joined into the last allowed one instead of dropped, so its ellipsis shows
    // that text is missing. With four lines and room for two, the first stays and the other three
    // become the second.
    if (lines.size() > most) {
        const QStringList rest = lines.mid(most - 1);
        lines = lines.mid(0, most - 1);
        lines.append(rest.join(QLatin1Char(' ')));
    }
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

int ActionRow::wholeWidth(const QString &trailing) const
{
    const QFontMetrics metrics(textFont());
    // Adds up the parts textPlaces() subtracts: with an icon, no chevron, an 80 px label and a 50
    // px value, 43 + 80 + 14 + 12 + 50 = 199, where the label still gets exactly its 80 px.
    int width = textLeft() + metrics.horizontalAdvance(m_text) + textRightMargin();
    if (!trailing.isEmpty())
        width += textGap() + metrics.horizontalAdvance(trailing);
    return width;
}

} // namespace player
