/*
 * Cuts first, so no escape sequence is split, and adds the break tags after escaping, so they
 * still work as tags.
 */
#include "kit/widgets/PlainToolTip.h"

#include "kit/draw/LayoutBound.h"

namespace xui {

QString plainToolTip(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    QString shown = text_utils::cutForLayout(text, kToolTipMaxChars);
    shown = shown.toHtmlEscaped();
    shown.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<qt>") + shown + QStringLiteral("</qt>");
}

} // namespace xui
