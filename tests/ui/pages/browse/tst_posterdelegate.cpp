// The poster painter: cooking and cropping, requests to the shared image
// cache (one per URL while pending, none after three failures), the caches a
// theme or accent change drops, and the hover ring and heart it paints.
#include "ui/pages/browse/ContentModel.h"
#include "ui/pages/browse/PosterDelegate.h"

#include "BrowseTestSupport.h"
#include "imagecache/Service.h"
#include "kit/KitTheme.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

using storage::ContentRow;
using xui::ContentModel;
using xui::PosterDelegate;

namespace {

// The same size a new delegate reports from sizeHint, so a test that sets no cell size paints at
// the delegate's own default.
const QSize kCell(168, 252);

// The id doubles as the number and ends up in the title. An empty icon means a row without a
// poster, and a rating of 0 one without a badge. The kind and the id together are what setFavorite
// looks a row up by.
ContentRow item(int id, const QString &icon, double rating = 0.0)
{
    ContentRow row;
    row.num = id;
    row.id = id;
    row.kind = QStringLiteral("movie");
    row.name = QStringLiteral("Title %1").arg(id);
    row.icon = icon;
    row.rating = rating;
    return row;
}

// Calls the delegate directly, without a view, so one call is exactly one paint of one cell and
// its requests can be counted. The white background lets a test tell painted pixels from untouched
// ones. The painter is ended before the canvas is returned, so none is still active on the image.
QImage paintCell(const PosterDelegate &delegate, const QModelIndex &index, QSize cell = kCell)
{
    QImage canvas(cell, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), cell);
    delegate.paint(&painter, option, index);
    painter.end();
    return canvas;
}

// The sum of the differences in red, green and blue, from 0 to 765; alpha is ignored. Pure green
// against white gives 255 + 0 + 255 = 510, so a limit of 60 allows for smoothing and JPEG-like
// noise but not for another colour.
int distance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

} // namespace

// Each test has its own delegate and model, but the HTTP server and the imagecache::Service
// instance are shared by all. The tests that fetch therefore use different URLs, as an image or a
// failure remembered from one test would change the request counts of another. Tests that count
// requests clear the server's list first.
class tst_PosterDelegate : public QObject
{
    Q_OBJECT

private:
    testsupport::TestHome m_home;
    testsupport::HttpServer m_server;

private Q_SLOTS:
    // Runs before the other slots, so the common poster routes and the 404 route are in place for
    // all of them. Routes that need a delay or a hold are added by the test that uses them.
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        browsetest::servePosters(m_server);
        m_server.route(QStringLiteral("/missing.jpg"), testsupport::HttpResponse::withStatus(404));
    }

    void landscapeImageIsCroppedAtItsCentre()
    {
        // Thirds red | green | blue with a white line down the middle.
        QImage image(1000, 500, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(0, 0, 333, 500, Qt::red);
        p.fillRect(333, 0, 334, 500, Qt::green);
        p.fillRect(667, 0, 333, 500, Qt::blue);
        p.fillRect(498, 0, 4, 500, Qt::white);
        p.end();
        // The size is in logical pixels: 156 x 236 at a ratio of 2 gives a pixmap of 312 x 472
        // device pixels.
        const QPixmap cooked = PosterDelegate::cookPixmap(image, 156, 236, 2.0);
        QCOMPARE(cooked.size(), QSize(312, 472));
        QCOMPARE(cooked.devicePixelRatio(), 2.0);
        const QImage out = cooked.toImage();
        // Scaled to 944 x 472 and cut from x 316: only the green third and the
        // white centre line remain.
        QVERIFY(distance(out.pixelColor(2, 236), Qt::green) < 60);
        // The cut runs from x 316 to 628 of the scaled picture, while green covers about 314 to
        // 630 (333 and 667 times 0.944). Both edges are thus just inside the green; a cut a few
        // pixels off centre would show red or blue.
        QVERIFY(distance(out.pixelColor(309, 236), Qt::green) < 60);
        // The line at 498 to 502 scales to about 470 to 474, which is 154 to 158 after the cut.
        QVERIFY(distance(out.pixelColor(156, 236), Qt::white) < 60);
    }

    void emptyIconShowsThePlaceholderWithoutRequest()
    {
        PosterDelegate delegate;
        ContentModel model;
        model.setRows({item(1, QString())});
        m_server.clearRequests();
        const QImage cell = paintCell(delegate, model.index(0, 0));
        QCOMPARE(delegate.pendingCount(), 0);
        QCOMPARE(delegate.placeholderCount(), 1);
        // Gives a request sent by mistake the time to arrive; without the wait a count of 0 would
        // prove nothing.
        QTest::qWait(50);
        QCOMPARE(m_server.requestCount(), 0);
        // The placeholder fills the card: the centre is not the white canvas.
        QVERIFY(distance(cell.pixelColor(84, 60), Qt::white) > 100);
    }

    void twoPendingCellsMakeOneFetch()
    {
        PosterDelegate delegate;
        ContentModel model;
        const QString url = m_server.url(QStringLiteral("/slow.jpg")).toString();
        m_server.route(QStringLiteral("/slow.jpg"), [](const testsupport::HttpRequest &) {
            testsupport::HttpResponse r = testsupport::HttpResponse::ok(
                browsetest::encodeJpeg(browsetest::posterPicture(7)), "image/jpeg");
            // The delay keeps the first fetch open while the second cell is painted, so the second
            // paint really meets a pending URL.
            r.delayMs = 150;
            return r;
        });
        // Two different rows with one URL: pending requests are counted by URL and not by row,
        // hence a pendingCount of 1 after both paints.
        model.setRows({item(1, url), item(2, url)});
        m_server.clearRequests();
        QSignalSpy ready(imagecache::Service::instance(), &imagecache::Service::imageReady);
        paintCell(delegate, model.index(0, 0));
        paintCell(delegate, model.index(1, 0));
        QVERIFY(delegate.isPending(url));
        QCOMPARE(delegate.pendingCount(), 1);
        // The answer arrives through the event loop, which this macro keeps running while it
        // waits.
        QTRY_VERIFY(!delegate.isPending(url));
        QCOMPARE(m_server.requestCount(QStringLiteral("/slow.jpg")), 1);
        // Painted again, the poster is cooked from the cache's memory.
        paintCell(delegate, model.index(0, 0));
        QVERIFY(delegate.hasCookedPoster(url));
        QCOMPARE(delegate.cookedPosterCount(), 1);
    }

    void threeFailuresStopRequestsUntilInvalidated()
    {
        PosterDelegate delegate;
        ContentModel model;
        const QString url = m_server.url(QStringLiteral("/missing.jpg")).toString();
        model.setRows({item(1, url)});
        m_server.clearRequests();
        // One paint makes one request, and its failure raises the count by one. The loop waits for
        // each failure before the next paint, because painting while the URL is pending would not
        // ask again.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            paintCell(delegate, model.index(0, 0));
            QTRY_COMPARE(delegate.failureCount(url), attempt);
            QVERIFY(!delegate.isPending(url));
        }
        // With the count at 3, neither a paint nor a warm-up makes the URL pending again. The
        // warm-up also returns false, as there is nothing to cook.
        paintCell(delegate, model.index(0, 0));
        QVERIFY(!delegate.isPending(url));
        QVERIFY(!delegate.warmupFor(model.index(0, 0)));
        QVERIFY(!delegate.isPending(url));
        QTest::qWait(50);
        QCOMPARE(delegate.failureCount(url), 3);
        // The image cache remembers the failure: the later requests did not
        // reach the server.
        QCOMPARE(m_server.requestCount(QStringLiteral("/missing.jpg")), 1);

        // A failure of a URL this delegate did not ask for changes nothing.
        emit imagecache::Service::instance()->imageFailed(QStringLiteral("http://127.0.0.1:1/other.jpg"),
                                                          imagecache::Kind::Poster);
        // The service's signal reaches every delegate connected to it, so a delegate has to tell
        // its own requests from those of others before it counts a failure.
        QCOMPARE(delegate.failureCount(QStringLiteral("http://127.0.0.1:1/other.jpg")), 0);

        // A new cell size forgets the failures: the poster is asked for again.
        delegate.setCellSize(QSize(180, 270));
        QCOMPARE(delegate.failureCount(url), 0);
        paintCell(delegate, model.index(0, 0), QSize(180, 270));
        QTRY_COMPARE(delegate.failureCount(url), 1);
    }

    void requestsOfCellsScrolledAwayAreGivenUp()
    {
        PosterDelegate delegate;
        ContentModel model;
        QList<ContentRow> rows;
        for (int i = 0; i < 10; ++i) {
            const QString path = QStringLiteral("/held/%1.jpg").arg(i);
            testsupport::HttpResponse held = testsupport::HttpResponse::ok(
                browsetest::encodeJpeg(browsetest::posterPicture(i)), "image/jpeg");
            // A held response is not sent until release() is called, so the downloads stay open
            // while the requests are being dropped.
            held.hold = true;
            m_server.route(path, held);
            rows << item(i + 1, m_server.url(path).toString());
        }
        model.setRows(rows);
        m_server.clearRequests();
        for (int i = 0; i < 10; ++i)
            delegate.warmupFor(model.index(i, 0));
        // The count covers requests that are downloading as well as those still waiting for a free
        // place.
        QCOMPARE(delegate.pendingCount(), 10);
        // Six download at once; the other four wait and are given up when
        // their cells are no longer near the screen.
        QSet<QString> keep{rows.at(0).icon, rows.at(9).icon};
        // Row 1 is downloading anyway, so naming it changes nothing. Of the waiting rows 7 to 10,
        // the set saves row 10 and the other three are dropped: 10 - 3 = 7.
        delegate.releaseRequestsExcept(keep);
        QCOMPARE(delegate.pendingCount(), 7); // rows 1 to 6 downloading, row 10 kept
        QVERIFY(delegate.isPending(rows.at(9).icon));
        // The list counts from 0, so this is row 8, one of the three dropped.
        QVERIFY(!delegate.isPending(rows.at(7).icon));
        m_server.release();
        QTRY_COMPARE(delegate.pendingCount(), 0);
        QTest::qWait(50);
        // The six downloads and row 10. The three dropped requests did not reach the server, even
        // after the others had made room.
        QCOMPARE(m_server.requestCount(), 7);
        // The server outlives this test, so its release state is put back for the tests that
        // follow.
        m_server.resetRelease();
    }

    // The return value of warmupFor says whether this call cooked a poster. It is false both when
    // the poster first has to be fetched and when it is already cooked, so the caller cannot read
    // false as "not ready".
    void warmupCooksWhatTheCacheHolds()
    {
        PosterDelegate delegate;
        ContentModel model;
        const QString url = browsetest::posterUrl(m_server, 31);
        model.setRows({item(1, url)});
        QVERIFY(!delegate.warmupFor(model.index(0, 0))); // not in memory: requested
        QVERIFY(delegate.isPending(url));
        QTRY_VERIFY(!delegate.isPending(url));
        QVERIFY(delegate.warmupFor(model.index(0, 0))); // in memory now: cooked
        QVERIFY(delegate.hasCookedPoster(url));
        QVERIFY(!delegate.warmupFor(model.index(0, 0))); // nothing more to do
    }

    void accentChangeDropsOnlyPosters()
    {
        PosterDelegate delegate;
        ContentModel model;
        const QString url = browsetest::posterUrl(m_server, 12);
        // One row with a poster and one without, so that every cache, the placeholders included,
        // holds an entry before the signals are sent.
        model.setRows({item(1, url), item(2, QString())});
        paintCell(delegate, model.index(0, 0));
        QTRY_VERIFY(!delegate.isPending(url));
        // The first paint could only ask for the poster; this one finds it in memory and cooks it.
        paintCell(delegate, model.index(0, 0));
        paintCell(delegate, model.index(1, 0));
        QCOMPARE(delegate.cookedPosterCount(), 1);
        QCOMPARE(delegate.gradientCount(), 1);
        QCOMPARE(delegate.idleFrameCount(), 1);
        QCOMPARE(delegate.placeholderCount(), 1);

        // The signal is sent by hand while the theme itself stays as it is, so what is dropped
        // depends on the signal alone. Here just the cooked posters go; modeChanged further down
        // empties all four caches.
        emit theme::notifier()->schemeChanged();
        QCOMPARE(delegate.cookedPosterCount(), 0);
        QCOMPARE(delegate.gradientCount(), 1);
        QCOMPARE(delegate.idleFrameCount(), 1);
        QCOMPARE(delegate.placeholderCount(), 1);

        // The first paint's cooking may have spent the pass's budget on a busy
        // machine; the next paint is a new pass once the event loop has run.
        QCoreApplication::processEvents();
        paintCell(delegate, model.index(0, 0));
        QCOMPARE(delegate.cookedPosterCount(), 1);
        emit theme::notifier()->modeChanged();
        QCOMPARE(delegate.cookedPosterCount(), 0);
        QCOMPARE(delegate.gradientCount(), 0);
        QCOMPARE(delegate.idleFrameCount(), 0);
        QCOMPARE(delegate.placeholderCount(), 0);
    }

    void hoverRingFollowsProgress()
    {
        PosterDelegate delegate;
        ContentModel model;
        model.setRows({item(1, QString())});
        const QModelIndex cell = model.index(0, 0);
        // The point (1, 126): close to the left edge, halfway down, where the ring is painted and
        // no corner or badge interferes.
        const QPoint ring(1, kCell.height() / 2);
        const QColor idle = paintCell(delegate, cell).pixelColor(ring);

        // A progress this close to zero is stored as exactly 0, so the cell must paint the same
        // pixel as an idle one.
        delegate.setCellProgress(cell, 0.001);
        QCOMPARE(delegate.cellProgress(cell), 0.0);
        QCOMPARE(paintCell(delegate, cell).pixelColor(ring), idle);

        delegate.setCellProgress(cell, 0.5);
        const QColor half = paintCell(delegate, cell).pixelColor(ring);
        delegate.setCellProgress(cell, 1.0);
        const QColor full = paintCell(delegate, cell).pixelColor(ring);
        const QColor accent = theme::toColor(xui::kit::accent());
        QVERIFY(distance(full, accent) < 40);
        // Half progress lies between the two ends: further from the accent than the full ring, yet
        // clearly different from the idle edge.
        QVERIFY(distance(half, accent) > distance(full, accent));
        QVERIFY(distance(half, idle) > 40);

        delegate.setCellProgress(cell, 7.0); // clamped
        QCOMPARE(delegate.cellProgress(cell), 1.0);
        // An invalid index has no cell to store a progress for; the call just has to return.
        delegate.setCellProgress(QPersistentModelIndex(), 0.5);
    }

    void heartDiscWithoutPoster()
    {
        PosterDelegate delegate;
        ContentModel model;
        model.setRows({item(5, QString(), 0.0)});
        const QModelIndex cell = model.index(0, 0);
        // This is (140, 19), 9 pixels to the left of the heart's centre at (149, 19), so it shows
        // the disc's own colour and not the heart.
        const QPoint disc(kCell.width() - 30 + 2, 8 + 11); // inside the disc, left of the heart
        const QColor plain = paintCell(delegate, cell).pixelColor(disc);
        // The kind and id match the row made above. The delegate reads the mark from the model at
        // the next paint, so nothing else has to be told.
        model.setFavorite(QStringLiteral("movie"), 5, true);
        const QColor marked = paintCell(delegate, cell).pixelColor(disc);
        QVERIFY(marked.lightness() < plain.lightness());
        const QPoint heartCentre(kCell.width() - 19, 19);
        QVERIFY(distance(paintCell(delegate, cell).pixelColor(heartCentre),
                         theme::toColor(theme::roles()->favorite)) < 90);
    }

    void ratingBadgeOnlyAboveZero()
    {
        PosterDelegate delegate;
        ContentModel model;
        model.setRows({item(1, QString(), 0.0), item(2, QString(), 7.5)});
        // A point in the top left corner of the cell. Neither row has a poster, so both have the
        // placeholder as background there and the badge makes the difference.
        const QPoint badge(14, 16);
        const QImage none = paintCell(delegate, model.index(0, 0));
        const QImage rated = paintCell(delegate, model.index(1, 0));
        QVERIFY(distance(none.pixelColor(badge), rated.pixelColor(badge)) > 30);
    }

    void sizeHintIsTheCell()
    {
        PosterDelegate delegate;
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(168, 252));
        delegate.setCellSize(QSize(198, 295));
        // The inset shrinks the card inside the cell and leaves the size hint alone: 198 - 12 =
        // 186 wide and 295 - 16 = 279 high. The hint depends on neither the option nor the index,
        // so empty ones will do.
        delegate.setCardInset(QSize(12, 16));
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(198, 295));
        QCOMPARE(delegate.cardSize(), QSize(186, 279));
    }
};

// The application comes first because pixmaps need it, and its event loop is what delivers the
// image replies the tests wait for.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_PosterDelegate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_posterdelegate.moc"
