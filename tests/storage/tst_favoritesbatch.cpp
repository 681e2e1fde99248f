// Removing several favourites at once: one transaction, all or none.
#include "StorageTestUtil.h"

#include "storage/PlaylistDb.h"
#include "support/TestHome.h"

#include <QTest>

using storage::ContentRow;
using storage::PlaylistDb;
using storagetest::SideConnection;

namespace {

// Sets kind, id and a name built from the id, so item("movie", 3) is called "item 3". The other
// fields keep whatever a fresh ContentRow holds.
ContentRow item(const QString &kind, int id)
{
    ContentRow row;
    row.kind = kind;
    row.id = id;
    row.name = QStringLiteral("item %1").arg(id);
    return row;
}

} // namespace

class tst_FavoritesBatch : public QObject
{
    Q_OBJECT

private:
    // Declared before m_db, so the home outlives the database object even if the members go
    // without cleanup().
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<PlaylistDb> m_db;

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        m_db = std::make_unique<PlaylistDb>();
        QVERIFY(m_db->open(1, QStringLiteral("favbatch")));
        for (int id = 1; id <= 4; ++id)
            QVERIFY(m_db->addFavorite(item(QStringLiteral("movie"), id)));
        // Shares id 1 with a movie, so a removal that matched on the id and ignored the kind would
        // show up.
        QVERIFY(m_db->addFavorite(item(QStringLiteral("series"), 1)));
    }

    void cleanup()
    {
        m_db.reset();
        m_home.reset();
    }

    void removesExactlyTheRows()
    {
        // Movie 99 was not added: a row that matches nothing is no failure, and movies 1 and 3
        // still go.
        QVERIFY(m_db->removeFavorites({item(QStringLiteral("movie"), 1), item(QStringLiteral("movie"), 3),
                                       item(QStringLiteral("movie"), 99)}));
        QCOMPARE(m_db->favoriteKeys(QStringLiteral("movie")), (QSet<int>{2, 4}));
        QCOMPARE(m_db->favoriteKeys(QStringLiteral("series")), QSet<int>{1});
        // An empty list counts as success.
        QVERIFY(m_db->removeFavorites({}));
    }

    void aFailureRemovesNothing()
    {
        {
            // The trigger belongs to the database file, so it also fires for deletes made through
            // m_db's own connection.
            SideConnection side(m_db->dbPath());
            QVERIFY(
                side.exec(QStringLiteral("CREATE TRIGGER keep_three BEFORE DELETE ON favorites "
                                         "WHEN OLD.xtream_id = 3 BEGIN SELECT RAISE(ABORT, 'kept'); END")));
        }
        // Movies 1 and 2 are listed ahead of the refused 3, so finding them afterwards shows that
        // work done before the abort is undone too.
        QVERIFY(!m_db->removeFavorites({item(QStringLiteral("movie"), 1), item(QStringLiteral("movie"), 2),
                                        item(QStringLiteral("movie"), 3)}));
        QCOMPARE(m_db->favoriteKeys(QStringLiteral("movie")), (QSet<int>{1, 2, 3, 4}));
        // The connection is usable afterwards.
        QVERIFY(m_db->removeFavorite(QStringLiteral("movie"), 4));
        QCOMPARE(m_db->favoriteKeys(QStringLiteral("movie")), (QSet<int>{1, 2, 3}));
    }

    void closedDatabase()
    {
        PlaylistDb closed;
        QVERIFY(!closed.removeFavorites({item(QStringLiteral("movie"), 1)}));
    }
};

QTEST_GUILESS_MAIN(tst_FavoritesBatch)
#include "tst_favoritesbatch.moc"
