/*
 * Builds a card as a QFrame whose sheet is rebuilt from the stored token functions.
 */
#include "kit/widgets/Card.h"

#include "kit/KitTheme.h"

#include <QFrame>

namespace xui {

QFrame *makeCard(QWidget *parent, const char *objectName, TokenFunction surface, TokenFunction border,
                 int radius)
{
    auto *frame = new QFrame(parent);
    const bool named = objectName && *objectName;
    if (named)
        frame->setObjectName(QString::fromUtf8(objectName));
    frame->setAttribute(Qt::WA_StyledBackground);
    // The id selector reaches only frames of that name; the bare one also matches child frames,
    // QLabel included, since it derives from QFrame.
    const QString selector =
        named ? QStringLiteral("QFrame#%1").arg(QString::fromUtf8(objectName)) : QStringLiteral("QFrame");
    theme::applyThemedStyleSheet(frame, [selector, surface, border, radius] {
        return QStringLiteral("%1 {  background: %2;  border: 1px solid %3;  border-radius: %4px;}")
            .arg(selector, surface(), border())
            .arg(radius);
    });
    return frame;
}

} // namespace xui
