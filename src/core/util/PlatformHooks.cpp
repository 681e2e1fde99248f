/*
 * Answers the platform questions with constants, without asking the system.
 */
#include "core/util/PlatformHooks.h"

namespace util {

bool isElevated()
{
    return false;
}

} // namespace util

namespace castfw {

bool ruleExists()
{
    return true;
}

int grantAccess()
{
    return 3;
}

} // namespace castfw
