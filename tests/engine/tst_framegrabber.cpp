/*
 * Checks how pictures are taken from media at given positions in milliseconds, using generated
 * clips and loopback HTTP servers. A grab returns one entry per requested position, in the order
 * of the request, and an entry holds either a picture or an error text. A failure to open the
 * source therefore shows up in every entry, while a position with no picture fails alone. Two
 * tests skip the opening and decoding and hand hand-made FFmpeg frames straight to the conversion
 * step. The clips are made in the set-up, which has to succeed before the other tests run.
 */
#include "engine/media/FrameDecode.h"
#include "engine/media/FrameGrabber.h"
#include "support/HttpServer.h"
#include "support/TestMedia.h"

#include <QTest>

extern "C" {
#include <libavutil/frame.h>
}

using testsupport::TestMedia;

class TestFrameGrabber : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyPositionsOpenNothing();
    void scalesToMaxWidth_data();
    void scalesToMaxWidth();
    void resultsFollowTheGivenOrder();
    void audioOnlyHasNoVideoStream();
    void unreachableUrlFailsEveryEntry();
    void positionWithoutPictureFailsOnlyThatEntry();
    void grabFrameReturnsTheSingleEntry();
    void thinFrameKeepsOnePixelHeight();
    void emptyFrameGivesNullImage();
    void cancelAbortsAStalledOpen();

private:
    QString m_keyOnceTs; // one key frame at the very start only
};

void TestFrameGrabber::initTestCase()
{
    // An empty path means the clip could not be made. Failing here stops Qt Test from running the
    // other tests, which would otherwise fail for reasons unrelated to the grabber.
    QVERIFY(!TestMedia::mp4().isEmpty());
    QVERIFY(!TestMedia::mpegTs().isEmpty());
    QVERIFY(!TestMedia::hd1080().isEmpty());
    QVERIFY(!TestMedia::audioOnly().isEmpty());
    // Three seconds at 25 fps are 75 pictures, fewer than the key frame interval of 1000, and
    // scenecut=0 keeps x264 from adding key frames at scene changes. Only the first picture is
    // left as a key frame, which positionWithoutPictureFailsOnlyThatEntry depends on.
    m_keyOnceTs =
        TestMedia::make(QStringLiteral("key-once"),
                        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("testsrc2=size=320x240:rate=25"), QStringLiteral("-t"),
                         QStringLiteral("3"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                         QStringLiteral("-preset"), QStringLiteral("veryfast"), QStringLiteral("-pix_fmt"),
                         QStringLiteral("yuv420p"), QStringLiteral("-g"), QStringLiteral("1000"),
                         QStringLiteral("-x264-params"), QStringLiteral("scenecut=0")},
                        QStringLiteral("ts"));
    QVERIFY(!m_keyOnceTs.isEmpty());
}

void TestFrameGrabber::emptyPositionsOpenNothing()
{
    testsupport::HttpServer server;
    // The route leads to a real clip, so an open would succeed and be counted; without it the test
    // could not tell a skipped open from a failed one.
    server.route(QStringLiteral("/clip.mp4"), testsupport::HttpResponse::file(TestMedia::mp4()));
    const QList<media::GrabbedFrame> frames =
        media::grabFrames(server.url(QStringLiteral("/clip.mp4")).toString(), {}, 320);
    QVERIFY(frames.isEmpty());
    QCOMPARE(server.requestCount(), 0);
}

void TestFrameGrabber::scalesToMaxWidth_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<QSize>("expected");

    // The height follows the aspect ratio: 1080 * 640 / 1920 = 360.
    QTest::newRow("1080p to 640") << TestMedia::hd1080() << 640 << QSize(640, 360);
    // Zero and negative widths both mean no limit, so the picture keeps its own size.
    QTest::newRow("1080p unscaled at 0") << TestMedia::hd1080() << 0 << QSize(1920, 1080);
    QTest::newRow("1080p unscaled below 0") << TestMedia::hd1080() << -5 << QSize(1920, 1080);
    // maxWidth is an upper bound, not a target: a 320 pixel picture stays at 320 when 640 is
    // allowed.
    QTest::newRow("320 never enlarged") << TestMedia::mp4() << 640 << QSize(320, 240);
    QTest::newRow("320 at its own width") << TestMedia::mp4() << 320 << QSize(320, 240);
    QTest::newRow("320 to 160") << TestMedia::mp4() << 160 << QSize(160, 120);
    // 240 * 99 / 320 = 74.25, and the fraction is dropped to give 74.
    QTest::newRow("320 to 99, height rounded down") << TestMedia::mp4() << 99 << QSize(99, 74);
    QTest::newRow("ts to 160") << TestMedia::mpegTs() << 160 << QSize(160, 120);
}

void TestFrameGrabber::scalesToMaxWidth()
{
    QFETCH(QString, path);
    QFETCH(int, maxWidth);
    QFETCH(QSize, expected);

    // Two positions are asked for so that the size limit is seen to hold for later entries too,
    // not just the first.
    const QList<media::GrabbedFrame> frames =
        media::grabFrames(path, {0, 1000}, maxWidth, media::OpenOptions::unrestricted());
    QCOMPARE(frames.size(), 2);
    for (const media::GrabbedFrame &frame : frames) {
        QVERIFY2(frame.ok, qPrintable(frame.error));
        QVERIFY(frame.error.isEmpty());
        QCOMPARE(frame.image.size(), expected);
        // The pixel format is the same whether or not the picture was scaled, so callers need not
        // check for others.
        QCOMPARE(frame.image.format(), QImage::Format_RGBA8888);
    }
}

void TestFrameGrabber::resultsFollowTheGivenOrder()
{
    // The MP4 clip starts at time 0 and has a key frame every second, so each
    // position lands on a picture of its own; each is grabbed alone first for
    // reference.
    const QString path = TestMedia::mp4();
    const QImage at0 = media::grabFrame(path, 0, 0, media::OpenOptions::unrestricted()).image;
    const QImage at1000 = media::grabFrame(path, 1000, 0, media::OpenOptions::unrestricted()).image;
    const QImage at2000 = media::grabFrame(path, 2000, 0, media::OpenOptions::unrestricted()).image;
    // Null images compare equal to each other, so failed reference grabs have to be ruled out
    // before the comparisons mean anything.
    QVERIFY(!at0.isNull() && !at1000.isNull() && !at2000.isNull());
    // The three references must differ in pairs; if two were alike, a result in the wrong place
    // could still match below.
    QVERIFY(at0 != at1000 && at1000 != at2000 && at0 != at2000);

    // Decoded as 0, 1000, 2000, 2000 (the second 2000 seeks again), returned as given.
    const QList<media::GrabbedFrame> frames =
        media::grabFrames(path, {2000, 0, 1000, 2000}, 0, media::OpenOptions::unrestricted());
    QCOMPARE(frames.size(), 4);
    for (const media::GrabbedFrame &frame : frames)
        QVERIFY2(frame.ok, qPrintable(frame.error));
    // Entry 0 answers the first position given, 2000, although 0 was decoded before it. Entries 0
    // and 3 share that position and must hold the same picture.
    QCOMPARE(frames.at(0).image, at2000);
    QCOMPARE(frames.at(1).image, at0);
    QCOMPARE(frames.at(2).image, at1000);
    QCOMPARE(frames.at(3).image, at2000);
}

void TestFrameGrabber::audioOnlyHasNoVideoStream()
{
    const QList<media::GrabbedFrame> frames =
        media::grabFrames(TestMedia::audioOnly(), {0, 500, 1000}, 320, media::OpenOptions::unrestricted());
    QCOMPARE(frames.size(), 3);
    for (const media::GrabbedFrame &frame : frames) {
        QVERIFY(!frame.ok);
        // The missing stream is a fault of the whole source, so all three positions carry the same
        // text.
        QCOMPARE(frame.error, QStringLiteral("no video stream"));
        QVERIFY(frame.image.isNull());
    }
}

void TestFrameGrabber::unreachableUrlFailsEveryEntry()
{
    quint16 closedPort = 0;
    {
        // The inner block destroys the server before the address is used, so the connection finds
        // no listener on that port.
        testsupport::HttpServer gone; // take a port, then let it go
        closedPort = gone.port();
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(closedPort);
    const QList<media::GrabbedFrame> frames = media::grabFrames(url, {0, 1000, 2000}, 320);
    QCOMPARE(frames.size(), 3);
    // This comes before the loop because the entries are compared with entry 0: if all the texts
    // were empty, that comparison would still pass.
    QVERIFY(!frames.at(0).error.isEmpty());
    for (const media::GrabbedFrame &frame : frames) {
        QVERIFY(!frame.ok);
        QVERIFY(frame.image.isNull());
        QCOMPARE(frame.error, frames.at(0).error);
    }
}

void TestFrameGrabber::positionWithoutPictureFailsOnlyThatEntry()
{
    // Seeking near the end of a stream whose only key frame is its first
    // picture leaves nothing decodable after the seek point.
    const QList<media::GrabbedFrame> frames =
        media::grabFrames(m_keyOnceTs, {0, 2900, 0}, 160, media::OpenOptions::unrestricted());
    // The failing position sits between two good ones, so an error that spilled into a
    // neighbouring entry would show on either side. The size check also guards the at() calls
    // below, which need a valid index.
    QCOMPARE(frames.size(), 3);
    QVERIFY2(frames.at(0).ok, qPrintable(frames.at(0).error));
    QVERIFY(!frames.at(1).ok);
    QCOMPARE(frames.at(1).error, QStringLiteral("no frame decoded"));
    QVERIFY(frames.at(1).image.isNull());
    QVERIFY2(frames.at(2).ok, qPrintable(frames.at(2).error));
    QCOMPARE(frames.at(2).image.size(), QSize(160, 120));
}

void TestFrameGrabber::grabFrameReturnsTheSingleEntry()
{
    // 1500 ms lies between the key frames at 1000 and 2000. Only success and size are checked, not
    // which picture comes back.
    const media::GrabbedFrame frame =
        media::grabFrame(TestMedia::mp4(), 1500, 160, media::OpenOptions::unrestricted());
    QVERIFY2(frame.ok, qPrintable(frame.error));
    QCOMPARE(frame.image.size(), QSize(160, 120));

    // The single-position form reports failure inside the entry, with the same text as the list
    // form.
    const media::GrabbedFrame failed =
        media::grabFrame(TestMedia::audioOnly(), 0, 160, media::OpenOptions::unrestricted());
    QVERIFY(!failed.ok);
    QCOMPARE(failed.error, QStringLiteral("no video stream"));
}

void TestFrameGrabber::thinFrameKeepsOnePixelHeight()
{
    AVFrame *frame = av_frame_alloc();
    // Width, height and format have to be set before av_frame_get_buffer, which works out the size
    // of the planes from them.
    frame->width = 4000;
    frame->height = 1;
    frame->format = AV_PIX_FMT_RGBA;
    QCOMPARE(av_frame_get_buffer(frame, 0), 0);
    // 1 * 100 / 4000 is 0.025, which would round down to a height of 0 and give an empty image;
    // the height is held at 1 instead. The pixels are not filled in, so only size and format are
    // compared.
    const QImage image = media::frameToImage(frame, 100);
    av_frame_free(&frame);
    QCOMPARE(image.size(), QSize(100, 1));
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
}

void TestFrameGrabber::emptyFrameGivesNullImage()
{
    // A new frame has width and height 0 and no picture data. Setting the width alone, further
    // down, shows that one missing dimension is enough for a null image.
    AVFrame *frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    QVERIFY(media::frameToImage(frame, 100).isNull());
    frame->width = 320;
    QVERIFY(media::frameToImage(frame, 100).isNull());
    av_frame_free(&frame);
    // A null frame is accepted as input and gives a null image as well.
    QVERIFY(media::frameToImage(nullptr, 100).isNull());
}

void TestFrameGrabber::cancelAbortsAStalledOpen()
{
    testsupport::HttpServer server;
    testsupport::HttpResponse silent;
    silent.neverAnswer = true;
    server.route(QStringLiteral("/stalled.ts"), silent);

    // The options hold only the address of this flag, so it has to outlive both the grab and the
    // thread that sets it.
    std::atomic<bool> cancel = false;
    media::OpenOptions options;
    options.cancel = &cancel;
    // grabFrames blocks this thread, so the flag is set from another. Waiting for the request
    // first makes the cancel reach an open already under way; after 10 seconds it is set
    // regardless, so the test does not hang.
    QThread *canceller = QThread::create([&] {
        server.waitForRequests(1, 10000);
        cancel = true;
    });
    canceller->start();
    const QList<media::GrabbedFrame> frames =
        media::grabFrames(server.url(QStringLiteral("/stalled.ts")).toString(), {0, 1000}, 160, options);
    // The thread uses local variables by reference, and a QThread must not be deleted while it
    // runs, so it is waited for first.
    canceller->wait();
    delete canceller;

    QCOMPARE(frames.size(), 2);
    for (const media::GrabbedFrame &frame : frames) {
        QVERIFY(!frame.ok);
        // This is FFmpeg's text for an operation ended by its interrupt callback. Both positions
        // get it, as neither was reached.
        QCOMPARE(frame.error, QStringLiteral("Immediate exit requested"));
    }
}

// No GUI application is needed: QImage works without one.
QTEST_GUILESS_MAIN(TestFrameGrabber)
#include "tst_framegrabber.moc"
