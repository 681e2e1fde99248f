/*
 * Table-driven checks of two pure functions: one turns an aspect text into a float, the other fits
 * a picture into a target and returns the viewport rectangle. Each _data method fills the rows
 * that its test of the same name fetches by column name. The two functions share a convention: an
 * aspect of 0 means no forced ratio.
 */
#include "player/video/VideoGeometry.h"

#include <QTest>

using namespace player;

class VideoGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesAspectRatio_data();
    void parsesAspectRatio();
    void letterbox_data();
    void letterbox();
};

void VideoGeometryTest::parsesAspectRatio_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("aspect");
    // A usable text gives width divided by height. The rows from "empty" on expect 0, and
    // QCOMPARE's relative float comparison accepts only an exact 0 there.
    QTest::newRow("16:9") << "16:9" << 16.0f / 9.0f;
    QTest::newRow("4:3") << "4:3" << 4.0f / 3.0f;
    QTest::newRow("decimal") << "2.35:1" << 2.35f;
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("Default") << "Default" << 0.0f;
    QTest::newRow("one part") << "16" << 0.0f;
    QTest::newRow("zero height") << "4:0" << 0.0f;
    QTest::newRow("negative height") << "4:-3" << 0.0f;
    QTest::newRow("letters") << "a:b" << 0.0f;
    QTest::newRow("three parts") << "16:9:1" << 0.0f;
    QTest::newRow("empty part") << "16:" << 0.0f;
}

void VideoGeometryTest::parsesAspectRatio()
{
    QFETCH(QString, text);
    QFETCH(float, aspect);
    QCOMPARE(parseAspectRatio(text), aspect);
}

void VideoGeometryTest::letterbox_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<float>("aspect");
    QTest::addColumn<QSize>("picture");
    // The free space is halved and rounded down: 1000x400 at 16:9 gives a width of 711, leaving
    // 289 pixels, so x is 144.
    QTest::addColumn<QRect>("viewport");
    // The picture's own ratio fills a target of the same ratio.
    QTest::newRow("exact fit") << QSize(1280, 720) << 0.0f << QSize(1920, 1080) << QRect(0, 0, 1280, 720);
    // Wider target: bars left and right (pillar-box).
    QTest::newRow("pillar") << QSize(1000, 400) << 0.0f << QSize(1920, 1080) << QRect(144, 0, 711, 400);
    // Taller target: bars above and below (letterbox).
    QTest::newRow("letter") << QSize(640, 640) << 0.0f << QSize(1920, 1080) << QRect(0, 140, 640, 360);
    // A 4:3 picture shown at 16:9 in a target wider than 16:9.
    QTest::newRow("16:9 on 4:3 picture")
        << QSize(2000, 720) << 16.0f / 9.0f << QSize(640, 480) << QRect(360, 0, 1280, 720);
    // Without an aspect the 4:3 picture keeps its own ratio.
    QTest::newRow("4:3 own ratio") << QSize(2000, 720) << 0.0f << QSize(640, 480) << QRect(520, 0, 960, 720);
    // Rounding to the nearest pixel: 333 * 16/9 = 592.0
    QTest::newRow("rounding") << QSize(601, 333) << 0.0f << QSize(1920, 1080) << QRect(4, 0, 592, 333);
    // With aspect 0 the ratio has to come from the picture, and 0x0 has none, so the result is a
    // null rectangle instead of a division by zero.
    QTest::newRow("no picture") << QSize(640, 360) << 0.0f << QSize(0, 0) << QRect();
    QTest::newRow("no target") << QSize(0, 360) << 0.0f << QSize(640, 360) << QRect();
}

void VideoGeometryTest::letterbox()
{
    QFETCH(QSize, target);
    QFETCH(float, aspect);
    QFETCH(QSize, picture);
    QFETCH(QRect, viewport);
    QCOMPARE(letterboxViewport(target, aspect, picture), viewport);
}

QTEST_GUILESS_MAIN(VideoGeometryTest)
#include "tst_videogeometry.moc"
