#pragma once

#include <Qt>

namespace xui {

// Item data roles of a live channel row. The live pane and the channel
// switcher write them; LiveChannelDelegate reads them. The item's text is the
// channel name.
namespace LiveChannelRole {
enum : int {
    LogoRole = Qt::UserRole + 10,           // QImage, once loaded
    FavoriteRole = Qt::UserRole + 11,       // bool
    NumRole = Qt::UserRole + 12,            // int, the row number; identifies the item
    IconUrlRole = Qt::UserRole + 13,        // QString, logo URL
    ProgrammeTitleRole = Qt::UserRole + 14, // QString, programme on air
    ProgrammeStartRole = Qt::UserRole + 15, // qint64, UTC seconds
    ProgrammeStopRole = Qt::UserRole + 16,  // qint64, UTC seconds; 0 without stop
    HasProgrammeRole = Qt::UserRole + 17,   // bool
    EpgChannelIdRole = Qt::UserRole + 18,   // QString, guide channel id
    StreamIdRole = Qt::UserRole + 19,       // int
    DirectSourceRole = Qt::UserRole + 21,   // bool, a non-blank direct source
};
} // namespace LiveChannelRole

} // namespace xui
