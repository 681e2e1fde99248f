#include "ui/pages/dashboard/CardTextLine.h"

#include "kit/theme/ToColor.h"

#include <QFontMetrics>
#include <QPainter>

namespace xui {

CardTextLine::CardTextLine(Text::Variant variant, Text::Tone tone)
    : m_variant(variant)
    , m_tone(tone)
    , m_font(Text::fontFor(variant))
{}

bool CardTextLine::setText(const QString &text)
{
    if (text == m_text)
        return false;
    m_text = text;
    return true;
}

bool CardTextLine::setTone(Text::Tone tone)
{
    if (tone == m_tone)
        return false;
    m_tone = tone;
    return true;
}

QSize CardTextLine::sizeHint() const
{
    // The measure a label takes for a single line: the bounding box of the
    // left-aligned text (centring is left out so that no half pixel is lost).
    return QFontMetrics(m_font).boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, m_text).size();
}

void CardTextLine::paint(QPainter &painter) const
{
    if (m_text.isEmpty() || m_geometry.isEmpty())
        return;
    painter.save();
    painter.setClipRect(m_geometry, Qt::IntersectClip);
    painter.setFont(m_font);
    painter.setPen(theme::toColor(Text::colorTextFor(m_tone).toUtf8().constData()));
    const int direction = m_text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    painter.drawText(m_geometry, int(Qt::AlignCenter) | direction, m_text);
    painter.restore();
}

} // namespace xui
