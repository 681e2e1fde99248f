// The lazily paged model of the poster grids: batch sizes, the empty-batch
// warning, favourites through the id index, repaints for delivered posters.
#include "ui/pages/browse/ContentModel.h"

#include "imagecache/Service.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QSignalSpy>
#include <QTest>

using storage::ContentRow;
using xui::ContentModel;

namespace {

// Every field but the icon follows from i, so a test can work out what a row must hold: movie(3)
// has num 4, id 1003 and rating 1.5. Ratings run from 0 to 4.5 and repeat every ten rows.
ContentRow movie(int i, const QString &icon = QString())
{
    ContentRow row;
    row.num = i + 1;
    row.kind = QStringLiteral("movie");
    row.id = 1000 + i;
    row.name = QStringLiteral("Movie %1").arg(i);
    row.icon = icon;
    row.rating = (i % 10) / 2.0;
    row.added = 1700000000000LL + i;
    return row;
}

// A source that always fills its limit and records every call.
struct CountingSource
{
    QList<QPair<int, int>> calls;
    // The returned function keeps a pointer to this object, so the CountingSource must stay in
    // place for as long as the model may call it.
    ContentModel::Source make()
    {
        // Returns as many rows as asked for, whatever total the model was given. The end of paging
        // therefore has to come from the model's own total.
        return [this](int offset, int limit) {
            calls << qMakePair(offset, limit);
            QList<ContentRow> rows;
            for (int i = 0; i < limit; ++i)
                rows << movie(offset + i);
            return rows;
        };
    }
};

} // namespace

class tst_ContentModel : public QObject
{
    Q_OBJECT

private:
    // As a member it exists before the first test runs and until after the last one.
    testsupport::TestHome m_home;

private Q_SLOTS:
    void batchesGrowToTheCap()
    {
        ContentModel model;
        CountingSource source;
        model.setSource(source.make(), 250);
        // Pages the way a view does, asking canFetchMore() before each fetchMore(). setSource()
        // has already loaded the first batch by now.
        while (model.canFetchMore(QModelIndex()))
            model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 250);
        // Each offset is the sum of the limits before it: 40 + 60 + 70 + 80 reaches the total of
        // 250 in four calls.
        const QList<QPair<int, int>> expected{{0, 40}, {40, 60}, {100, 70}, {170, 80}};
        QCOMPARE(source.calls, expected);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        QCOMPARE(model.rowAt(249).num, 250);
    }

    void longSourceReachesTheCap()
    {
        ContentModel model;
        CountingSource source;
        model.setSource(source.make(), 100000);
        for (int i = 0; i < 8; ++i)
            model.fetchMore(QModelIndex());
        QList<int> limits;
        for (const auto &call : std::as_const(source.calls))
            limits << call.second;
        // Nine limits for eight fetchMore() calls, because setSource() makes the first request
        // itself. Batches grow to 100 and stay there.
        QCOMPARE(limits, (QList<int>{40, 60, 70, 80, 90, 100, 100, 100, 100}));
    }

    void totalZeroNeverCallsTheSource()
    {
        ContentModel model;
        CountingSource source;
        model.setSource(source.make(), 0);
        QVERIFY(source.calls.isEmpty());
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.canFetchMore(QModelIndex()));
    }

    // A negative total is clamped to 0, after which the model behaves as for an empty source and
    // makes no request.
    void negativeTotalIsZero()
    {
        ContentModel model;
        CountingSource source;
        model.setSource(source.make(), -5);
        QCOMPARE(model.total(), 0);
        QVERIFY(source.calls.isEmpty());
    }

    void emptyBatchIsLoggedAndEndsPaging()
    {
        // The capture starts before the model does any paging, so that the warning is not missed.
        testsupport::LogCapture log;
        ContentModel model;
        int calls = 0;
        model.setSource(
            [&calls](int offset, int limit) {
                ++calls;
                QList<ContentRow> rows;
                if (offset == 0) {
                    for (int i = 0; i < limit; ++i)
                        rows << movie(i);
                }
                return rows; // the table shrank after it was counted
            },
            100);
        QCOMPARE(model.rowCount(), 40);
        // The model still trusts the total of 100 at this point. Only the empty answer to the next
        // request tells it that the rows have run out.
        QVERIFY(model.canFetchMore(QModelIndex()));
        model.fetchMore(QModelIndex());
        QVERIFY(log.contains(QStringLiteral("database"), logger::Severity::Warning,
                             QStringLiteral("fetchMore empty batch offset=40 wanted=60")));
        QCOMPARE(model.rowCount(), 40);
        // The model stops asking: no view loops on the same offset.
        QVERIFY(!model.canFetchMore(QModelIndex()));
        // Calls fetchMore() directly, past the canFetchMore() check, to show that it also refuses
        // by itself. The two calls counted are the one from setSource() and the one that came back
        // empty.
        model.fetchMore(QModelIndex());
        QCOMPARE(calls, 2);
    }

    void firstEmptyBatchThenFifty()
    {
        ContentModel model;
        QList<int> limits;
        model.setSource(
            [&limits](int, int limit) {
                limits << limit;
                return QList<ContentRow>();
            },
            500);
        // The first request already comes back empty: it asked for the usual 40, is not repeated
        // by setSource(), and does not count as a loaded batch.
        QCOMPARE(limits, QList<int>{40});
        QCOMPARE(model.batchesLoaded(), 0);
    }

    // A list handed over whole goes through the same paging as a source. 15 rows fit in the first
    // batch of 40, while 120 rows show 40, then 100, with 20 still to fetch.
    void setRowsServesInBatches()
    {
        ContentModel model;
        QList<ContentRow> rows;
        for (int i = 0; i < 15; ++i)
            rows << movie(i);
        model.setRows(rows);
        QCOMPARE(model.rowCount(), 15);
        QVERIFY(!model.canFetchMore(QModelIndex()));

        rows.clear();
        for (int i = 0; i < 120; ++i)
            rows << movie(i);
        // Replacing the rows starts again from the first batch size instead of going on from the
        // earlier list.
        model.setRows(rows);
        QCOMPARE(model.rowCount(), 40);
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 100);
        QCOMPARE(model.rowAt(99).name, QStringLiteral("Movie 99"));
    }

    void clearRowsOnEmptyModelSignalsNothing()
    {
        ContentModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.clearRows();
        QCOMPARE(resets.count(), 0);
        model.setRows({movie(0)});
        // setRows() may reset the model as well, so the spy is emptied to count just the reset
        // from clearRows().
        resets.clear();
        model.clearRows();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        // An out-of-range rowAt() yields a default row with num 0, so callers can ask an empty
        // model.
        QCOMPARE(model.rowAt(0).num, 0);
    }

    void dataRoles()
    {
        ContentModel model;
        ContentRow row = movie(3, QStringLiteral("http://x/3.jpg"));
        model.setRows({row});
        const QModelIndex cell = model.index(0, 0);
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), row.name);
        QCOMPARE(cell.data(ContentModel::NumRole).toInt(), 4);
        QCOMPARE(cell.data(ContentModel::IdRole).toInt(), 1003);
        QCOMPARE(cell.data(ContentModel::KindRole).toString(), QStringLiteral("movie"));
        QCOMPARE(cell.data(ContentModel::NameRole).toString(), row.name);
        QCOMPARE(cell.data(ContentModel::IconRole).toString(), row.icon);
        QCOMPARE(cell.data(ContentModel::RatingRole).toDouble(), 1.5);
        QCOMPARE(cell.data(ContentModel::FavoriteRole).toBool(), false);
        QCOMPARE(cell.data(ContentModel::AddedRole).toLongLong(), row.added);
        // The model hands out the icon's address through IconRole but no picture for
        // Qt::DecorationRole.
        QVERIFY(!cell.data(Qt::DecorationRole).isValid());
        QVERIFY(!model.index(1, 0).data(ContentModel::NameRole).isValid());
        // Qt::UserRole is 256, so the model's own roles start right after it. The first and last
        // numbers are pinned here, so inserting a role between them fails the test.
        QCOMPARE(int(ContentModel::NumRole), 257);
        QCOMPARE(int(ContentModel::AddedRole), 264);
    }

    void deliveredPosterRepaintsEveryCellShowingIt()
    {
        ContentModel model;
        model.setRows({movie(0, QStringLiteral("http://x/a.jpg")), movie(1, QStringLiteral("http://x/b.jpg")),
                       movie(2, QStringLiteral("http://x/a.jpg"))});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.notifyImageReady(QStringLiteral("http://x/a.jpg"));
        // Rows 0 and 2 share the address, and each gets its own signal, naming IconRole alone so
        // that a view need not refresh the rest.
        QCOMPARE(changed.count(), 2);
        QList<int> rows;
        for (const auto &args : std::as_const(changed)) {
            rows << args.at(0).toModelIndex().row();
            QCOMPARE(args.at(2).value<QList<int>>(), QList<int>{ContentModel::IconRole});
        }
        // Sorted because the order in which the rows are announced is not part of the contract.
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, (QList<int>{0, 2}));
        changed.clear();
        // An address that no row shows, and an empty one, must both pass without a signal.
        model.notifyImageReady(QStringLiteral("http://x/none.jpg"));
        model.notifyImageReady(QString());
        QCOMPARE(changed.count(), 0);

        // The shared image cache's signal reaches the model.
        emit imagecache::Service::instance()->imageReady(QStringLiteral("http://x/b.jpg"), QImage(),
                                                         imagecache::Kind::Poster);
        // Only row 1 shows b.jpg. No events are processed between the emit and this check, so the
        // model must react within the emit itself.
        QCOMPARE(changed.count(), 1);
    }

    void favouritesByKey()
    {
        ContentModel model;
        CountingSource source;
        model.setSource(source.make(), 300);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The row is not a favourite yet, but setting it to false still announces the change once.
        // Id 1007 is row 7, which lies in the first batch of 40.
        model.setFavorite(QStringLiteral("movie"), 1007, false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 7);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{ContentModel::FavoriteRole});
        QVERIFY(!model.index(7, 0).data(ContentModel::FavoriteRole).toBool());

        model.setFavorite(QStringLiteral("movie"), 1007, true);
        QVERIFY(model.index(7, 0).data(ContentModel::FavoriteRole).toBool());
        QCOMPARE(ContentModel::favoriteKey(QStringLiteral("movie"), 42), QStringLiteral("movie|42"));

        // A row not loaded yet keeps its flag and shows it once its batch comes.
        changed.clear();
        // Id 1200 belongs to row 200, and only rows 0 to 39 are loaded, so there is no cell to
        // announce. The flag is held by key and read when the fourth batch, which starts at offset
        // 170, brings the row in.
        model.setFavorite(QStringLiteral("movie"), 1200, true);
        QCOMPARE(changed.count(), 0);
        while (model.canFetchMore(QModelIndex()))
            model.fetchMore(QModelIndex());
        QCOMPARE(model.findIndexByXtreamId(QStringLiteral("movie"), 1200), 200);
        QVERIFY(model.index(200, 0).data(ContentModel::FavoriteRole).toBool());
        // The kind is part of the key, so the same id under another kind is not found and gives
        // -1.
        QCOMPARE(model.findIndexByXtreamId(QStringLiteral("series"), 1200), -1);

        // A new source forgets every favourite.
        model.setSource(source.make(), 300);
        // Row 7 is in the batch that setSource() loads at once, so the lost flag can be checked
        // without more paging.
        QVERIFY(!model.index(7, 0).data(ContentModel::FavoriteRole).toBool());
    }

    void duplicateIdsFindTheFirstRow()
    {
        ContentModel model;
        ContentRow a = movie(0);
        ContentRow b = movie(1);
        b.id = a.id;
        // Both rows have the same kind and id and thus the same key. The later one must not
        // replace the earlier one in the index.
        model.setRows({a, b});
        QCOMPARE(model.findIndexByXtreamId(QStringLiteral("movie"), a.id), 0);
    }
};

QTEST_MAIN(tst_ContentModel)
#include "tst_contentmodel.moc"
