#pragma once

#include "kit/widgets/Text.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace xui {

// One line of text that a card paints itself instead of holding a label
// widget for it: a label with its own style sheet costs a style object, a
// style-sheet parse on every polish and a full restyle on every theme change,
// which a long list of cards multiplies. It keeps what a label would: the
// text (always plain), the type-scale font, the tone, a tooltip and the box it
// is drawn in, and paints exactly as a centred kit label of that box does.
// GUI thread only.
class CardTextLine
{
public:
    CardTextLine(Text::Variant variant, Text::Tone tone);

    const QString &text() const { return m_text; }
    // Returns true when the text changed.
    bool setText(const QString &text);
    Qt::TextFormat textFormat() const { return Qt::PlainText; }
    Text::Variant variant() const { return m_variant; }
    Text::Tone tone() const { return m_tone; }
    bool setTone(Text::Tone tone);
    const QString &toolTip() const { return m_toolTip; }
    void setToolTip(const QString &toolTip) { m_toolTip = toolTip; }
    const QFont &font() const { return m_font; }
    QFontMetrics fontMetrics() const { return QFontMetrics(m_font); }

    // The size a label would ask for to show the text on one line.
    QSize sizeHint() const;
    const QRect &geometry() const { return m_geometry; }
    void setGeometry(const QRect &geometry) { m_geometry = geometry; }

    // Draws the text centred in its box, clipped to the box, in the tone's
    // colour of the theme in force now.
    void paint(QPainter &painter) const;

private:
    Text::Variant m_variant;
    Text::Tone m_tone;
    QFont m_font;
    QString m_text;
    QString m_toolTip;
    QRect m_geometry;
};

} // namespace xui
