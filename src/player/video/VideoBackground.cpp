/*
 * Builds one constant opaque black from its text on each call.
 */
#include "player/video/VideoBackground.h"

namespace player {

QColor videoBackgroundColor()
{
    return QColor(QStringLiteral("#000000"));
}

} // namespace player
