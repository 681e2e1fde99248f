/*
 * Wraps a length-bounded text at word boundaries through QTextLayout, collects lines up to the
 * limit, and hands whatever follows to elidedLine as one last line.
 */
#include "kit/draw/ElideMultiline.h"

#include "kit/draw/LayoutBound.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

namespace text_utils {

QString elideMultiline(const QString &whole, const QFont &font, int width, int maxLines)
{
    if (maxLines <= 0 || width <= 0 || whole.isEmpty())
        return whole;

    // The layout shapes all it is given: no more than the lines shown and the
    // one elided after them can hold.
    const QString text = cutForLayout(whole, (qsizetype(maxLines) + 1) * maxLineChars(width));
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);

    QStringList lines;
    int nextStart = int(text.size());
    bool more = false;
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how much text the line takes, so it is set before textLength is read.
        line.setLineWidth(width);
        // The line past the limit is created only to find where the rest starts: with maxLines 2,
        // the third.
        if (lines.size() == maxLines) {
            nextStart = line.textStart();
            more = true;
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();

    if (!more)
        return lines.join(QLatin1Char('\n'));
    // Line breaks inside the rest become spaces, which keeps it on one line.
    const QString rest = text.mid(nextStart).simplified();
    lines.append(elidedLine(QFontMetrics(font), rest, Qt::ElideRight, width));
    return lines.join(QLatin1Char('\n'));
}

} // namespace text_utils
