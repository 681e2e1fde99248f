#pragma once

#include <QFont>
#include <QString>

namespace text_utils {

// The text wrapped at `width` in at most `maxLines` whole lines, plus one
// line holding the rest elided at the right when it does not fit. A line
// count or width of 0 or less, or an empty text, returns the text as it is.
QString elideMultiline(const QString &text, const QFont &font, int width, int maxLines);

} // namespace text_utils
