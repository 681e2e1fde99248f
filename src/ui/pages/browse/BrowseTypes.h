#pragma once

#include "storage/ContentRecords.h"

#include <QString>

namespace xui {

// The tabs of the category browser, which are also the content types its
// panes show. The number is the tab's index; the key names it in the tab
// control and in the stored browse position. The category browser names
// these as its own Type.
enum class BrowseType : int {
    Live = 0,
    Vod = 1,
    Series = 2,
    Favorites = 3,
    Search = 4,
    Account = 5,
};

// "live", "vod", "series", "favorites", "search", "account"; empty outside
// the table.
QString browseTypeKey(BrowseType type);

// The six sort choices of the poster grids; the number is also the place in
// the sort menu. The category browser names these as its own GridSort.
enum class GridSort : int {
    AToZ = 0,
    ZToA = 1,
    RatingHigh = 2,
    RatingLow = 3,
    RecentlyAdded = 4,
    OldestAdded = 5,
};

inline constexpr int kGridSortCount = 6;

// How one sort choice orders the grid: the database order used while paging
// and the role and direction the sort proxy orders the loaded rows by.
struct GridSortSpec
{
    bool valid = false;
    storage::ContentSort dbSort = storage::ContentSort::Default;
    int proxyRole = 0;
    Qt::SortOrder proxyOrder = Qt::AscendingOrder;
    bool caseInsensitive = false;
};

// The table of the choices; a value outside 0..5 is not valid and reads as
// the database's default order (number, then name).
GridSortSpec gridSortSpec(GridSort sort);

} // namespace xui
