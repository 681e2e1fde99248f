#pragma once

#include <QString>

namespace storage {

// The playlist identity that its database remembers in the table "meta".
struct PlaylistMetaSnapshot
{
    QString name;
    QString url;
    QString kind; // "xtream" or "m3u"
    qint64 lastFullSyncAt = 0;
    QString serverInfoJson;
};

} // namespace storage
