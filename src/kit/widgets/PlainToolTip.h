#pragma once

#include <QString>

namespace xui {

// The longest outside text a tool tip shows, in characters; longer text is
// cut with an ellipsis.
inline constexpr int kToolTipMaxChars = 600;

// A tool tip for text from outside (provider, playlist, account service,
// device, log lines): cut to kToolTipMaxChars, escaped and marked as rich
// text, so that Qt shows it literally — markup in it is never rendered, no
// image it names is loaded and no nesting in it is laid out. Line breaks are
// kept. An empty text gives an empty tip.
QString plainToolTip(const QString &text);

} // namespace xui
