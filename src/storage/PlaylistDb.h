#pragma once

#include "storage/CatalogueRows.h"
#include "storage/ContentRecords.h"
#include "storage/DataStamp.h"
#include "storage/EpgProgrammeRow.h"
#include "storage/PlaylistMetaSnapshot.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>

namespace storage {

namespace guide_on_air {
struct ReadCache;
}
class SearchNameCache;
class PendingUserWrites;
class UserWriter;

// A saved playback position, whole seconds.
struct WatchProgress
{
    qint64 positionSecs = 0;
    qint64 durationSecs = 0;
};

// The GUI-thread side of one playlist's SQLite database: opens (and creates or
// migrates) the file, and serves the meta values, pages, counts and batch
// inserts on its single connection. Used on the thread that created it only.
//
// With background writes on (the open playlist's session turns them on), the
// person's writes (favourites, watch progress, the last tab and category) go
// to a storage::UserWriter of this file instead of this connection: the
// window never waits for another writer's lock, and a write is never lost to
// one. Until the writer has put a write in the file, the reads here lay it
// over what the file holds, so what the person did shows at once.
class PlaylistDb : public QObject
{
    Q_OBJECT
public:
    // Locked and hidden categories that the reads of all categories leave out.
    struct ParentalHidden
    {
        bool active = false;
        bool xtreamKind = false;
        QSet<int> lockedLive;
        QSet<int> lockedMovie;
        QSet<int> lockedSeries;
        QSet<int> lockedM3u; // categories.id of M3U groups
        QSet<int> hiddenLive;
        QSet<int> hiddenMovie;
        QSet<int> hiddenSeries;
        QSet<int> hiddenM3u; // categories.id of M3U groups
        // categories.id of provider categories known by name only (no
        // provider id above 0): several share the provider id 0, so lists of
        // categories tell them apart by their row.
        QSet<int> lockedNamed;
        QSet<int> hiddenNamed;
    };

    struct ContentCountsByType
    {
        int live = 0;
        int vod = 0;
        int series = 0;
        int m3u = 0;
        int liveCategories = 0;
        int vodCategories = 0;
        int seriesCategories = 0;
    };

    explicit PlaylistDb(QObject *parent = nullptr);
    ~PlaylistDb() override;

    // Files ----------------------------------------------------------------
    static QString dbPathFor(const QString &publicId);
    static bool removeDbFile(const QString &publicId);
    // Whether a public identifier may name a database file.
    static bool isValidPublicId(const QString &publicId);

    bool open(int playlistId, const QString &publicId);
    // Makes a playlist file at `path` with every table and index an open
    // gives it, and closes it again: a repair builds the file that replaces
    // a damaged one under another name, so the file at the playlist's path
    // is never one without its tables. False when it could not be written.
    static bool buildFile(const QString &path);
    // Closes the connection; queued writes of the person still go in, on the
    // writer's thread, which the application's end waits for.
    void close();
    bool isOpen() const;
    QString dbPath() const { return m_dbPath; }

    // Whether the person's writes go through a writer thread of their own
    // (from the next open on). Off by default: the writes run at once on
    // this connection.
    void setBackgroundWrites(bool on) { m_backgroundWrites = on; }
    // Waits at most `timeoutMs` until the writer has ended every write posted
    // so far; true when it has (or there is no writer). For tests and
    // benchmarks: the interface never waits for its writes.
    bool waitForWrites(int timeoutMs);

    // Meta and browsing state ---------------------------------------------
    QString getMetaValue(const QString &key);
    bool setMetaValue(const QString &key, const QString &value);
    QString lastActiveTab();
    bool setLastActiveTab(const QString &tab);
    int lastSelectedCategory(const QString &tab);
    bool setLastSelectedCategory(const QString &tab, int categoryId);
    PlaylistMetaSnapshot meta();
    bool setMeta(const PlaylistMetaSnapshot &snapshot);
    bool markFullSync(qint64 whenMs);
    qint64 lastFullSyncAt();

    // Categories, pages and counts ----------------------------------------
    QList<CategoryRow> categoriesFor(const QString &type);
    QList<ContentRow> contentFor(int categoryId, const QString &type, ContentSort sort, int offset,
                                 int limit);
    QList<LiveStreamRow> liveStreamsFor(int categoryId, int offset, int limit);
    QList<VodStreamRow> vodStreamsFor(int categoryId, ContentSort sort, int offset, int limit);
    QList<SeriesRow> seriesFor(int categoryId, ContentSort sort, int offset, int limit);
    QList<M3uChannelRow> m3uChannelsFor(int categoryId, int offset, int limit);
    // The stored M3U entry of that id (with its request headers), if any.
    std::optional<M3uChannelRow> m3uChannel(int id);
    int contentCountFor(int categoryId, const QString &type);
    QHash<int, int> categoryContentCountsFor(const QString &type);
    int contentCount();
    ContentCountsByType contentCountsByType();

    void setParentalHidden(const ParentalHidden &hidden);
    const ParentalHidden &parentalHidden() const { return m_hidden; }
    QString m3uHiddenExpr(const QString &column) const;
    // The same conditions for a filter record other than the held one.
    static QString xtreamHiddenExprFor(const ParentalHidden &hidden, const QString &type,
                                       const QString &column);
    static QString m3uHiddenExprFor(const ParentalHidden &hidden, const QString &column);

    // Batch inserts (one transaction per call) ----------------------------
    bool insertLiveStreamsBatch(const QList<LiveStreamRow> &rows);
    bool insertVodStreamsBatch(const QList<VodStreamRow> &rows);
    bool insertSeriesBatch(const QList<SeriesRow> &rows);
    bool insertM3uChannelsBatch(const QList<M3uChannelRow> &rows);

    // Search --------------------------------------------------------------
    // Items of one kind whose name contains the query (case and accents
    // folded; a text in double quotes is matched as typed). A negative limit
    // sets none. Items of locked or hidden categories of the filter are left
    // out; the first form uses the held state.
    QList<ContentRow> searchContent(const QString &query, const QString &type, int limit);
    QList<ContentRow> searchContent(const QString &query, const QString &type, int limit,
                                    const ParentalHidden &filter);
    // Takes the in-memory copies of the names the searches above read, so
    // the first search on this connection does not pay for them.
    void prepareSearch();

    // Favourites and watch progress ----------------------------------------
    bool isFavorite(const QString &type, int xtreamId);
    QSet<int> favoriteKeys(const QString &type);
    bool addFavorite(const ContentRow &row);
    bool removeFavorite(const QString &type, int xtreamId);
    // Removes the favourites of the rows (kind and id) in one transaction:
    // all of them or, on a failure, none.
    bool removeFavorites(const QList<ContentRow> &rows);
    bool clearFavorites();
    // Newest first; items of locked or hidden categories are left out.
    QList<ContentRow> favoritesFor(const QString &type);
    QList<ContentRow> favoritesFor(const QString &type, const ParentalHidden &filter);
    // Completes a live row that carries only kind, id and name (a favourite,
    // a search hit) with the channel's guide id and archive fields from its
    // listing; the row as given when the channel is not stored.
    ContentRow withLiveChannelFields(const ContentRow &row);
    std::optional<WatchProgress> watchProgress(const QString &type, int xtreamId);
    QHash<int, WatchProgress> watchProgressForSeries(int seriesId);
    bool saveWatchProgress(const QString &type, int xtreamId, int seriesId, qint64 positionSecs,
                           qint64 durationSecs);
    // The clears report whether the delete ran (a delete matching nothing is true).
    bool clearWatchProgress(const QString &type, int xtreamId);
    bool clearWatchProgressForSeries(int seriesId);
    bool clearAllWatchProgress();

    // Guide reads and content clearing --------------------------------------
    bool clearAllContent(bool includeEpg);
    EpgMetaSnapshot epgMeta();
    QList<EpgProgrammeRow> programmesFor(const QString &channelId, qint64 fromUtc, qint64 toUtc);
    std::optional<EpgProgrammeRow> currentProgrammeFor(const QString &channelId, qint64 nowUtc);
    std::optional<EpgProgrammeRow> nextProgrammeFor(const QString &channelId, qint64 nowUtc);
    int epgProgrammeCount();
    int epgDistinctChannelCount();
    QHash<QString, EpgProgrammeRow> currentProgrammesForAllChannels(qint64 nowUtc);

private:
    bool ensureDirectory();
    // Opens the file at `path` as connection `connectionName`, brought to the
    // current schema; false (logged) when it could not be.
    bool openFile(const QString &path, const QString &connectionName);
    bool applyMigrations();
    int readSchemaVersion();
    bool markSchemaVersion(int version);
    bool backfillFoldedNames();
    void ensureSupplementaryIndexes();
    bool isM3uPlaylist();
    // The pending writes of the person with those the writer has ended
    // forgotten; null without a writer.
    PendingUserWrites *pendingWrites();
    // A live favourite's address as the page knows it; empty for others.
    QString favoriteUrl(const QString &type, int xtreamId);
    // The stored meta value, without the pending writes.
    QString readMetaValue(const QString &key);
    // A meta value of the person's browsing state: through the writer when
    // there is one.
    bool setBrowsingValue(const QString &key, const QString &value);
    QHash<int, int> readCategoryContentCounts(const QString &type);
    // Search of folded names over the in-memory copy of a provider kind's
    // names; absent when the copy cannot be taken (the caller then runs the
    // statement).
    std::optional<QList<ContentRow>> searchFoldedNames(const QByteArray &term, const QString &type, int limit,
                                                       const ParentalHidden &filter);
    // The condition a page of all categories of a provider kind leaves hidden
    // items out with; empty when nothing is hidden.
    QString pageHiddenCondition(const QString &type, const QString &column) const;
    QString pageHiddenCondition(const ParentalHidden &filter, const QString &type,
                                const QString &column) const;

    template <typename Row, typename Bind>
    bool insertProviderBatch(const QList<Row> &rows, const QString &upsertSql, const QString &linkType,
                             const QString &failureText, Bind bindRow);

    QSqlDatabase m_db;
    QString m_dbPath;
    QString m_connectionName;
    QString m_publicId;
    ParentalHidden m_hidden;
    // Whether hidden_item() is registered on the open connection.
    bool m_hiddenItemFunction = false;
    // The programmes on air of the last read of every channel, so the next
    // read (a repaint, a minute later) reads only what changed.
    std::unique_ptr<guide_on_air::ReadCache> m_onAirCache;
    // The folded names of every item of each provider kind, for search.
    std::unique_ptr<SearchNameCache> m_searchNames;
    // The category counts of each type, with the state of the file they count.
    QHash<QString, std::pair<DataStamp, QHash<int, int>>> m_categoryCounts;
    bool m_backgroundWrites = false;
    std::unique_ptr<UserWriter> m_writer;
    std::unique_ptr<PendingUserWrites> m_pending;
};

} // namespace storage
