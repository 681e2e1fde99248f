/*
 * Hands out one process-wide notifier, a function-local static built on first call.
 */
#include "kit/theme/ThemeNotifier.h"

namespace theme {

ThemeNotifier *ThemeNotifier::instance()
{
    static ThemeNotifier notifier;
    return &notifier;
}

ThemeNotifier *notifier()
{
    return ThemeNotifier::instance();
}

} // namespace theme
