/*
 * Sets up a throwaway playlist database and fills it with the rows a live view reads. LiveDb opens
 * the database inside its own test home, then opens a second connection to the same file.
 * Categories and programmes are inserted as plain SQL through that second connection, while
 * channels go through PlaylistDb's batch insert. Channels join a category by its provider id and
 * programmes join a channel by its guide id, so a test must use matching values in the separate
 * calls.
 */
#pragma once

// A real playlist database for the live views' tests: live categories,
// channels and guide programmes written the way the sync and the guide
// import write them, in a private test home.

#include "storage/CatalogueRows.h"
#include "storage/PlaylistDb.h"
#include "storage/StorageTestUtil.h"
#include "support/TestHome.h"

#include <QDateTime>
#include <QSqlQuery>

#include <memory>

namespace livetest {

struct Programme
{
    // The guide id, matched against a channel's epgChannelId, not its stream id. Tests fill this
    // struct by position, so the field order matters.
    QString channel;
    qint64 start = 0;
    // Empty for a programme with no known end; it is stored as NULL.
    std::optional<qint64> stop;
    QString title;
    QString description;
};

class LiveDb
{
public:
    explicit LiveDb(const QString &publicId = QStringLiteral("livetest"))
        : home(new testsupport::TestHome)
        , db(new storage::PlaylistDb)
    {
        // The home has to exist before the database opens in it, and the side connection needs the
        // path of the opened database.
        db->open(1, publicId);
        db->setMetaValue(QStringLiteral("kind"), QStringLiteral("xtream"));
        side.reset(new storagetest::SideConnection(db->dbPath()));
    }
    ~LiveDb()
    {
        // Connections close before the home goes, the side connection first.
        side.reset();
        db.reset();
        home.reset();
    }

    // A live category with a provider id; returns its database id.
    int addCategory(int xtreamId, const QString &name, int sortIndex = 0)
    {
        QSqlQuery q(side->db());
        q.prepare(QStringLiteral(
            "INSERT INTO categories (xtream_id, type, name, sort_index) VALUES (?, 'live', ?, ?)"));
        q.addBindValue(xtreamId);
        q.addBindValue(name);
        q.addBindValue(sortIndex);
        q.exec();
        // This is the row id that category() looks up. Channels refer to the category by xtreamId
        // instead.
        return q.lastInsertId().toInt();
    }

    static storage::LiveStreamRow channel(int id, const QString &name, int categoryXtreamId,
                                          const QString &epgId = QString(), const QString &icon = QString())
    {
        storage::LiveStreamRow r;
        r.streamId = id;
        r.num = id;
        r.name = name;
        r.categoryId = categoryXtreamId;
        r.categoryIds = QList<int>{categoryXtreamId};
        if (!epgId.isEmpty())
            r.epgChannelId = epgId;
        if (!icon.isEmpty())
            r.streamIcon = icon;
        return r;
    }

    // `count` channels "Channel n" (ids from `firstId`) in a category, each
    // with the guide id "ch<n>".
    bool addChannels(int categoryXtreamId, int firstId, int count,
                     const QString &prefix = QStringLiteral("Channel"))
    {
        // For example, firstId 1 and count 3 give "Channel 1" to "Channel 3" with guide ids "ch1"
        // to "ch3".
        QList<storage::LiveStreamRow> rows;
        for (int i = 0; i < count; ++i) {
            const int id = firstId + i;
            rows.append(channel(id, QStringLiteral("%1 %2").arg(prefix).arg(id), categoryXtreamId,
                                QStringLiteral("ch%1").arg(id)));
        }
        return db->insertLiveStreamsBatch(rows);
    }

    bool addProgrammes(const QList<Programme> &programmes)
    {
        side->exec(QStringLiteral("BEGIN"));
        QSqlQuery q(side->db());
        q.prepare(
            QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description) "
                           "VALUES (?, ?, ?, ?, ?)"));
        for (const Programme &p : programmes) {
            q.addBindValue(p.channel);
            q.addBindValue(p.start);
            // A typed null QVariant binds as SQL NULL, so an open end stays distinct from a stop
            // of 0.
            q.addBindValue(p.stop ? QVariant(*p.stop) : QVariant(QMetaType(QMetaType::LongLong)));
            q.addBindValue(p.title);
            q.addBindValue(p.description.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                   : QVariant(p.description));
            if (!q.exec())
                return false;
        }
        return side->exec(QStringLiteral("COMMIT"));
    }

    // Searches the live categories by database id; an unknown id gives a default-constructed row.
    storage::CategoryRow category(int databaseId)
    {
        for (const storage::CategoryRow &c : db->categoriesFor(QStringLiteral("live"))) {
            if (c.id == databaseId)
                return c;
        }
        return {};
    }

    std::unique_ptr<testsupport::TestHome> home;
    std::unique_ptr<storage::PlaylistDb> db;
    std::unique_ptr<storagetest::SideConnection> side;
};

inline storage::CategoryRow allChannels()
{
    storage::CategoryRow all;
    // An id of -1 marks a row built in memory, not one read from the categories table.
    all.id = -1;
    all.type = QStringLiteral("live");
    all.name = QStringLiteral("All channels");
    return all;
}

} // namespace livetest
