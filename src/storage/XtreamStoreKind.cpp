/*
 * Holds the constant tables and texts that let the same store code serve live streams, movies and
 * series, and builds the two link statements from them. The link type is written into the SQL
 * text, while ids stay as placeholders for the caller to bind.
 */
#include "storage/XtreamStoreKind.h"

namespace storage::xtreamstore {

const StoreKind kLiveKind{"live_streams",
                          "stream_id",
                          "live",
                          "live",
                          "insertLiveStreams",
                          "live",
                          "storing live streams count=%1",
                          "live diff added=%1 removed=%2",
                          "skipped duplicate stream ids type=live count=%1",
                          &rowsql::kLiveColumns};
// The initialisers are positional and some look alike: here the link type is "movie" but the
// progress phase is "vod", so swapping the two would still compile.
const StoreKind kVodKind{"vod_streams",
                         "stream_id",
                         "movie",
                         "vod",
                         "insertVodStreams",
                         "movie",
                         "storing movies count=%1",
                         "movies diff added=%1 removed=%2",
                         "skipped duplicate stream ids type=movie count=%1",
                         &rowsql::kVodColumns};
const StoreKind kSeriesKind{"series",
                            "series_id",
                            "series",
                            "series",
                            "insertSeries",
                            "series",
                            "storing series count=%1",
                            "series diff added=%1 removed=%2",
                            "skipped duplicate series ids type=series count=%1",
                            &rowsql::kSeriesColumns};

// Bind the xtream id first, then the category id. With OR IGNORE, a link that breaks a uniqueness
// constraint is skipped without an error.
QString linkInsertSql(const StoreKind &kind)
{
    return QStringLiteral("INSERT OR IGNORE INTO content_categories (type, xtream_id, category_id) "
                          "VALUES ('%1', ?, ?)")
        .arg(text(kind.linkType));
}

QString linkDeleteSql(const StoreKind &kind)
{
    return QStringLiteral("DELETE FROM content_categories WHERE type = '%1' AND xtream_id = ?")
        .arg(text(kind.linkType));
}

} // namespace storage::xtreamstore
