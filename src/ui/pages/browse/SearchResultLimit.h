#pragma once

namespace xui {

// The per-kind limit of the search view: the setting
// "customize/search_result_limit" (the customisation panel offers 50, 100,
// 200, 500 and 0 for no limit), 100 when unset. Values below 1 mean no limit.
// The playlist settings' customisation panel owns the setting; this reader
// stands in for its accessor until that panel lands.
int searchResultLimit();

inline constexpr char kSearchResultLimitKey[] = "customize/search_result_limit";
inline constexpr int kDefaultSearchResultLimit = 100;

} // namespace xui
