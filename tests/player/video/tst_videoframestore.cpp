#include "player/video/VideoFrameStore.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <vector>

using namespace player;

// The frame hand-over between libVLC's output thread and the render pass,
// driven here the way libVLC drives it: negotiate, then lock/write/deliver.
class VideoFrameStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void planeLayout_data();
    void planeLayout();
    void visibleSize_data();
    void visibleSize();
    void userAspectWinsOverThePicture();
    void pictureWaitsForTheGeometryCheck();
    void deliverySwapsWithoutCopying();
    void discardSwapsButDoesNotMark();
    void suspendedIsNotDrawable();
    void negotiationAndBlankClearTheFrame();
    void stoppedOutputGivesBuffersBack();
    void lentPicturesAreReadInPlaceAndGivenBackOnce_data();
    void lentPicturesAreReadInPlaceAndGivenBackOnce();
};

namespace {

// A picture of `size` in memory of its own (a decoder's, with wider rows
// than the picture), lent to a store; counts how often it is given back.
struct Lender
{
    QSize size;
    int pitch = 0;
    std::vector<uchar> bytes;
    int givenBack = 0;

    Lender(const QSize &s, uchar y)
        : size(s)
        , pitch(s.width() + 32)
        , bytes(size_t(pitch) * size_t(s.height()) * 2, y)
    {}

    VideoFrameStore::LentPicture picture()
    {
        VideoFrameStore::LentPicture p;
        const qsizetype luma = qsizetype(pitch) * size.height();
        p.planes[0] = bytes.data();
        p.planes[1] = bytes.data() + luma;
        p.planes[2] = bytes.data() + luma + luma / 2;
        p.pitches[0] = pitch;
        p.pitches[1] = p.pitches[2] = pitch / 2;
        p.size = size;
        p.giveBack = [this] { ++givenBack; };
        return p;
    }
};

// Writes one byte value per plane through the addresses libVLC would get.
void decode(VideoFrameStore &store, uchar y, uchar u, uchar v)
{
    void *planes[3] = {};
    store.backPlanes(planes);
    const VideoFrameStore::View view = [&] {
        QMutexLocker lock(&store.mutex());
        return store.viewLocked();
    }();
    std::memset(planes[0], y, size_t(view.layout.lumaSize));
    std::memset(planes[1], u, size_t(view.layout.chromaSize));
    std::memset(planes[2], v, size_t(view.layout.chromaSize));
}

} // namespace

void VideoFrameStoreTest::planeLayout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("chromaPitch");
    QTest::addColumn<int>("chromaHeight");
    QTest::addColumn<int>("bufferSize");
    QTest::newRow("1080p padded") << QSize(1920, 1090) << 960 << 545 << 1920 * 1090 + 2 * 960 * 545;
    QTest::newRow("odd 1919x1079") << QSize(1919, 1079) << 960 << 540 << 1919 * 1079 + 2 * 960 * 540;
    QTest::newRow("1x1") << QSize(1, 1) << 1 << 1 << 3;
    QTest::newRow("3x5") << QSize(3, 5) << 2 << 3 << 15 + 2 * 6;
}

void VideoFrameStoreTest::planeLayout()
{
    QFETCH(QSize, size);
    QFETCH(int, chromaPitch);
    QFETCH(int, chromaHeight);
    QFETCH(int, bufferSize);
    VideoFrameStore store;
    const I420Layout l = store.negotiate(size, size);
    QCOMPARE(l.lumaPitch, size.width());
    QCOMPARE(l.chromaPitch, chromaPitch);
    QCOMPARE(l.chromaHeight(), chromaHeight);
    QCOMPARE(l.bufferSize(), bufferSize);

    // The planes libVLC writes lie back to back inside one buffer.
    void *planes[3] = {};
    store.backPlanes(planes);
    const auto *y = static_cast<uchar *>(planes[0]);
    QCOMPARE(static_cast<uchar *>(planes[1]) - y, qsizetype(l.lumaSize));
    QCOMPARE(static_cast<uchar *>(planes[2]) - y, qsizetype(l.lumaSize + l.chromaSize));
}

void VideoFrameStoreTest::visibleSize_data()
{
    QTest::addColumn<QSize>("buffer");
    QTest::addColumn<QSize>("atNegotiation");
    QTest::addColumn<QSize>("reported");
    QTest::addColumn<double>("sar");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("aspect");
    // libVLC scales the whole picture into the buffer; the buffer is drawn
    // at the picture's display aspect, never cropped.
    QTest::newRow("known at negotiation")
        << QSize(1920, 1080) << QSize(1920, 1080) << QSize() << 0.0 << QSize(1920, 1080) << 16.0 / 9.0;
    QTest::newRow("ts 1080 known later")
        << QSize(1920, 1090) << QSize() << QSize(1920, 1080) << 1.0 << QSize(1920, 1080) << 16.0 / 9.0;
    QTest::newRow("ts 270 known later")
        << QSize(480, 290) << QSize() << QSize(480, 270) << 1.0 << QSize(480, 270) << 16.0 / 9.0;
    QTest::newRow("anamorphic 576") << QSize(720, 578) << QSize() << QSize(720, 576) << 64.0 / 45.0
                                    << QSize(720, 576) << 16.0 / 9.0;
    QTest::newRow("never reported") << QSize(1280, 720) << QSize() << QSize() << 0.0 << QSize(1280, 720)
                                    << 16.0 / 9.0;
    QTest::newRow("zero width reported")
        << QSize(640, 480) << QSize() << QSize(0, 480) << 0.0 << QSize(640, 480) << 4.0 / 3.0;
}

void VideoFrameStoreTest::visibleSize()
{
    QFETCH(QSize, buffer);
    QFETCH(QSize, atNegotiation);
    QFETCH(QSize, reported);
    QFETCH(double, sar);
    QFETCH(QSize, picture);
    QFETCH(double, aspect);
    VideoFrameStore store;
    QCOMPARE(store.videoSize(), QSize(0, 0));
    store.negotiate(buffer, atNegotiation);
    QVERIFY(store.needsGeometryCheck());
    store.confirmGeometry(reported, sar);
    QVERIFY(!store.needsGeometryCheck());
    QCOMPARE(store.videoSize(), picture);
    QMutexLocker lock(&store.mutex());
    const VideoFrameStore::View view = store.viewLocked();
    // The whole buffer is drawn: libVLC wrote the picture into every row.
    QCOMPARE(view.layout.width, buffer.width());
    QCOMPARE(view.layout.height, buffer.height());
    QCOMPARE(view.visible, buffer);
    QVERIFY2(std::abs(view.aspect - aspect) < 1e-3, QByteArray::number(view.aspect));
}

void VideoFrameStoreTest::userAspectWinsOverThePicture()
{
    VideoFrameStore store;
    store.negotiate(QSize(720, 578), QSize());
    store.confirmGeometry(QSize(720, 576), 64.0 / 45.0);
    store.setAspect(4.0f / 3.0f);
    {
        QMutexLocker lock(&store.mutex());
        QCOMPARE(store.viewLocked().aspect, 4.0f / 3.0f);
    }
    store.setAspect(0.0f);
    QMutexLocker lock(&store.mutex());
    QVERIFY(std::abs(store.viewLocked().aspect - 16.0f / 9.0f) < 1e-3f);
}

void VideoFrameStoreTest::pictureWaitsForTheGeometryCheck()
{
    // Until the GUI thread has asked libVLC for the picture's geometry, a
    // delivered picture is not drawn (it could be drawn at a wrong aspect).
    VideoFrameStore store;
    store.negotiate(QSize(4, 2), QSize());
    decode(store, 1, 1, 1);
    QVERIFY(store.deliver());
    {
        QMutexLocker lock(&store.mutex());
        QVERIFY(!store.viewLocked().drawable);
    }
    store.confirmGeometry(QSize(), 0.0);
    QMutexLocker lock(&store.mutex());
    QVERIFY(store.viewLocked().drawable);
}

void VideoFrameStoreTest::deliverySwapsWithoutCopying()
{
    VideoFrameStore store;
    store.negotiate(QSize(4, 2), QSize(4, 2));
    store.confirmGeometry(QSize(), 0.0);
    void *first[3] = {};
    store.backPlanes(first);
    decode(store, 10, 20, 30);
    QVERIFY(store.deliver());

    QMutexLocker lock(&store.mutex());
    const VideoFrameStore::View view = store.viewLocked();
    QVERIFY(view.drawable);
    // The front buffer is the very memory libVLC decoded into.
    QCOMPARE(static_cast<const void *>(view.y), first[0]);
    QCOMPARE(view.y[0], uchar(10));
    QCOMPARE(view.u[0], uchar(20));
    QCOMPARE(view.v[1], uchar(30));
    QCOMPARE(view.serial, quint64(1));
    lock.unlock();

    // The next picture goes to the other buffer.
    void *second[3] = {};
    store.backPlanes(second);
    QVERIFY(second[0] != first[0]);
}

void VideoFrameStoreTest::discardSwapsButDoesNotMark()
{
    VideoFrameStore store;
    store.negotiate(QSize(2, 2), QSize(2, 2));
    store.confirmGeometry(QSize(), 0.0);
    store.setDiscardFrames(true);
    decode(store, 1, 1, 1);
    QVERIFY(!store.deliver());
    QVERIFY(!store.hasFrame());
    QCOMPARE(store.deliveredCount(), quint64(0));

    // A picture marked before discarding started stays marked, and a repaint
    // shows the newest swapped picture.
    store.setDiscardFrames(false);
    decode(store, 2, 2, 2);
    QVERIFY(store.deliver());
    store.setDiscardFrames(true);
    decode(store, 3, 3, 3);
    const quint64 before = [&] {
        QMutexLocker lock(&store.mutex());
        return store.viewLocked().frontVersion;
    }();
    QVERIFY(!store.deliver());
    QVERIFY(store.hasFrame());
    QMutexLocker lock(&store.mutex());
    QCOMPARE(store.viewLocked().y[0], uchar(3));
    // The bytes to draw changed although no picture was marked.
    QVERIFY(store.viewLocked().frontVersion != before);
    QCOMPARE(store.viewLocked().serial, quint64(1));
}

void VideoFrameStoreTest::suspendedIsNotDrawable()
{
    VideoFrameStore store;
    store.negotiate(QSize(2, 2), QSize(2, 2));
    store.confirmGeometry(QSize(), 0.0);
    store.setSuspended(true);
    decode(store, 5, 5, 5);
    QVERIFY(store.deliver());
    {
        QMutexLocker lock(&store.mutex());
        QVERIFY(!store.viewLocked().drawable);
    }
    store.setSuspended(false);
    QMutexLocker lock(&store.mutex());
    QVERIFY(store.viewLocked().drawable);
    QCOMPARE(store.viewLocked().y[0], uchar(5));
}

void VideoFrameStoreTest::negotiationAndBlankClearTheFrame()
{
    VideoFrameStore store;
    store.negotiate(QSize(2, 2), QSize(2, 2));
    decode(store, 1, 1, 1);
    store.deliver();
    store.blank();
    QVERIFY(!store.hasFrame());

    decode(store, 1, 1, 1);
    store.deliver();
    store.negotiate(QSize(6, 4), QSize(6, 4));
    QVERIFY(!store.hasFrame());
    QMutexLocker lock(&store.mutex());
    QVERIFY(!store.viewLocked().drawable);
    lock.unlock();

    decode(store, 1, 1, 1);
    store.deliver();
    store.clearFrame();
    QVERIFY(!store.hasFrame());
}

void VideoFrameStoreTest::stoppedOutputGivesBuffersBack()
{
    VideoFrameStore store;
    const I420Layout layout = store.negotiate(QSize(1920, 1080), QSize(1920, 1080));
    QVERIFY(store.heldBytes() >= 2 * layout.bufferSize());
    decode(store, 1, 1, 1);
    QVERIFY(store.deliver());
    const quint64 versionBefore = [&] {
        QMutexLocker lock(&store.mutex());
        return store.viewLocked().frontVersion;
    }();

    // libVLC ends its output: both pictures go, nothing is drawable.
    store.clearFrame();
    QCOMPARE(store.heldBytes(), qsizetype(0));
    {
        QMutexLocker lock(&store.mutex());
        const VideoFrameStore::View view = store.viewLocked();
        QVERIFY(!view.drawable);
        QVERIFY(view.frontVersion != versionBefore);
    }

    // The next stream's negotiation sizes them anew and pictures flow again.
    store.negotiate(QSize(2, 2), QSize(2, 2));
    QVERIFY(store.heldBytes() > 0);
    store.confirmGeometry(QSize(2, 2), 1.0);
    decode(store, 7, 8, 9);
    QVERIFY(store.deliver());
    QMutexLocker lock(&store.mutex());
    const VideoFrameStore::View view = store.viewLocked();
    QVERIFY(view.drawable);
    QCOMPARE(view.y[0], uchar(7));
}

void VideoFrameStoreTest::lentPicturesAreReadInPlaceAndGivenBackOnce_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("the next picture") << QStringLiteral("next");
    QTest::newRow("a new negotiation") << QStringLiteral("negotiate");
    QTest::newRow("the output ends") << QStringLiteral("clear");
    QTest::newRow("the store goes") << QStringLiteral("destroy");
}

// The painted path of the player's own output: the store keeps the
// decoder's picture, reads its planes where they are (no buffer of its own)
// and gives it back exactly once, whichever comes first.
void VideoFrameStoreTest::lentPicturesAreReadInPlaceAndGivenBackOnce()
{
    QFETCH(QString, end);
    const QSize size(64, 36);
    Lender first(size, 40);
    Lender second(size, 90);
    Lender misfit(QSize(32, 18), 200);
    {
        VideoFrameStore store(true);
        store.negotiate(size, size, size, true);
        QCOMPARE(store.heldBytes(), qsizetype(0));
        store.confirmGeometry(size, 1.0);
        QVERIFY(store.lend(first.picture()));
        QVERIFY(store.deliver());
        {
            QMutexLocker lock(&store.mutex());
            const VideoFrameStore::View view = store.viewLocked();
            QVERIFY(view.drawable);
            QCOMPARE(view.y, first.bytes.data());
            QCOMPARE(view.layout.lumaPitch, first.pitch);
            QCOMPARE(view.layout.chromaPitch, first.pitch / 2);
            QCOMPARE(view.visible, size);
        }
        QVERIFY(store.lentBytes() > 0);

        // A picture of another size than the one agreed is not shown, and
        // goes back at once; the one lent stays.
        QVERIFY(!store.lend(misfit.picture()));
        QCOMPARE(misfit.givenBack, 1);
        QCOMPARE(first.givenBack, 0);

        if (end == QLatin1String("next")) {
            QVERIFY(store.lend(second.picture()));
            QCOMPARE(first.givenBack, 1);
            QCOMPARE(second.givenBack, 0);
            QVERIFY(store.deliver());
            QMutexLocker lock(&store.mutex());
            QCOMPARE(store.viewLocked().y, second.bytes.data());
        } else if (end == QLatin1String("negotiate")) {
            store.negotiate(size, size, size, true);
            QCOMPARE(first.givenBack, 1);
            QCOMPARE(store.lentBytes(), qsizetype(0));
            QMutexLocker lock(&store.mutex());
            QVERIFY(!store.viewLocked().convertible);
        } else if (end == QLatin1String("clear")) {
            store.clearFrame();
            QCOMPARE(first.givenBack, 1);
            QCOMPARE(store.lentBytes(), qsizetype(0));
            store.clearFrame();
        }
    }
    QCOMPARE(first.givenBack, 1);
    QCOMPARE(second.givenBack, end == QLatin1String("next") ? 1 : 0);
    QCOMPARE(misfit.givenBack, 1);
}

QTEST_GUILESS_MAIN(VideoFrameStoreTest)
#include "tst_videoframestore.moc"
