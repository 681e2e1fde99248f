#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// One programme of a channel's short guide. Titles and descriptions stay as
// the provider sent them (often base-64); nothing is decoded here.
struct EpgListing
{
    std::optional<int> id;
    std::optional<int> epgId;
    std::optional<QString> title;
    std::optional<QString> lang;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end; // prefers "end", reports differing aliases
    std::optional<QString> description;
    std::optional<QString> channelId;
    std::optional<QDateTime> startTimestamp;
    std::optional<QDateTime> stopTimestamp;
    std::optional<QDateTime> stop; // prefers "stop", reports nothing
};

// One programme of the table form of the short guide.
struct EpgTableListing
{
    std::optional<int> id;
    std::optional<int> epgId;
    std::optional<QString> title;
    std::optional<QString> lang;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    std::optional<QString> description;
    std::optional<QString> channelId;
    std::optional<QDateTime> startTimestamp;
    std::optional<QDateTime> stopTimestamp;
    std::optional<bool> nowPlaying;
    std::optional<bool> hasArchive;
};

// Answer of get_short_epg; the list is always set after mapping.
struct ChannelEpg
{
    std::optional<QList<EpgListing>> epgListings;
};

// Answer of get_simple_data_table; the list is always set after mapping.
struct ChannelEpgTable
{
    std::optional<QList<EpgTableListing>> epgListings;
};

} // namespace xtreamcodes
