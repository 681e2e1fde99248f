#pragma once

// The home of a benchmark that runs itself again as children: made by the
// benchmark's own process only. A child works in the same home (its
// environment is the parent's), so it finds what was left there before it,
// as a later run of the player finds what its earlier runs left: above all
// the engine folder and its plug-in cache.

#include "support/TestHome.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace bench {

// A fresh home unless one of `childFlags` is among the arguments.
inline std::unique_ptr<testsupport::TestHome> homeUnlessChild(int argc, char **argv,
                                                              std::initializer_list<const char *> childFlags)
{
    const bool child = std::any_of(argv, argv + argc, [&](const char *arg) {
        return std::any_of(childFlags.begin(), childFlags.end(),
                           [arg](const char *flag) { return std::strcmp(arg, flag) == 0; });
    });
    return child ? nullptr : std::make_unique<testsupport::TestHome>();
}

} // namespace bench
