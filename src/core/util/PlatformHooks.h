#pragma once

// Platform questions that only some systems answer; here they keep their
// signatures so callers need not know the platform.
namespace util {

// Whether the process runs with administrator rights; never reported here.
bool isElevated();

} // namespace util

namespace castfw {

// Whether the firewall lets casting through; no rule is needed here.
bool ruleExists();
// 1 or 2: access granted; anything else: not granted. Nothing to grant here (3).
int grantAccess();

} // namespace castfw
