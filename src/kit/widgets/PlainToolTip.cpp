#include "kit/widgets/PlainToolTip.h"

namespace xui {

QString plainToolTip(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    QString shown = text.size() > kToolTipMaxChars ? text.left(kToolTipMaxChars) + QChar(0x2026) : text;
    shown = shown.toHtmlEscaped();
    shown.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<qt>") + shown + QStringLiteral("</qt>");
}

} // namespace xui
