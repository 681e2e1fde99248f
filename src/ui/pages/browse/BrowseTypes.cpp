/*
 * Two lookup tables of the category browser, written as switches: tab to text key, and sort choice
 * to its ordering. Each sort row pairs a database order with the proxy role and direction that
 * must give the same order; if they disagreed, rows would move as further pages load.
 */
#include "ui/pages/browse/BrowseTypes.h"

#include "ui/pages/browse/ContentModel.h"

namespace xui {

QString browseTypeKey(BrowseType type)
{
    switch (type) {
    case BrowseType::Live:
        return QStringLiteral("live");
    case BrowseType::Vod:
        return QStringLiteral("vod");
    case BrowseType::Series:
        return QStringLiteral("series");
    case BrowseType::Favorites:
        return QStringLiteral("favorites");
    case BrowseType::Search:
        return QStringLiteral("search");
    case BrowseType::Account:
        return QStringLiteral("account");
    }
    return QString();
}

GridSortSpec gridSortSpec(GridSort sort)
{
    using storage::ContentSort;
    switch (sort) {
    case GridSort::AToZ:
        // Only the two name orders set the last field, the case-insensitive one; ratings and dates
        // are not text.
        return {true, ContentSort::NameAsc, ContentModel::NameRole, Qt::AscendingOrder, true};
    case GridSort::ZToA:
        return {true, ContentSort::NameDesc, ContentModel::NameRole, Qt::DescendingOrder, true};
    case GridSort::RatingHigh:
        return {true, ContentSort::RatingHigh, ContentModel::RatingRole, Qt::DescendingOrder, false};
    case GridSort::RatingLow:
        return {true, ContentSort::RatingLow, ContentModel::RatingRole, Qt::AscendingOrder, false};
    case GridSort::RecentlyAdded:
        return {true, ContentSort::AddedNewest, ContentModel::AddedRole, Qt::DescendingOrder, false};
    case GridSort::OldestAdded:
        return {true, ContentSort::AddedOldest, ContentModel::AddedRole, Qt::AscendingOrder, false};
    }
    // The default-built spec has valid set to false, so callers must test it first.
    return {};
}

} // namespace xui
