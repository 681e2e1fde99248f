#pragma once

#include "kit/theme/Theme.h"

namespace theme {

inline constexpr int kThemeCount = 20;

// The twenty built-in records in table order: ten light themes, then ten
// dark ones. Built on first use; the pointers stay valid until exit.
const Theme *themeTable();

} // namespace theme
