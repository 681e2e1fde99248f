#pragma once

namespace app {

// The kind of stream URL a page asks the session for. Any other value counts as Live.
enum class StreamKind : int {
    Live = 0,
    Movie = 1,
    Episode = 2,
};

} // namespace app
