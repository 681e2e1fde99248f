#include "app/CrashHandler.h"

namespace util {

void installCrashHandler() {}

} // namespace util
