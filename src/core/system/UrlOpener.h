#pragma once

#include <QUrl>

#include <functional>

// Handing a URL to the desktop: web addresses to the browser, local files to
// the system's opener. The services below the interface do not draw and do
// not link the GUI module, so they cannot reach the desktop themselves; the
// application installs the real opener at start-up and a test installs one
// that records what would have been opened.
namespace desktop {

// Opens `url`; true when the desktop took it.
using UrlOpener = std::function<bool(const QUrl &url)>;

// Replaces the opener (an empty one removes it) and returns the one it
// replaced, so a test can put that back. Any thread.
UrlOpener setUrlOpener(UrlOpener opener);

// Hands `url` to the installed opener. False when it declined, or when none is
// installed (then a warning line names the scheme). Any thread; the opener
// runs on the calling thread.
bool openUrl(const QUrl &url);

} // namespace desktop
