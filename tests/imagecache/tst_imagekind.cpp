// The rules a request's kind fixes: scaled size, cache key and file path.

#include "imagecache/Kind.h"

#include <QTest>

using imagecache::Kind;

// Each `_data` function fills the table that the test of the same name reads back row by row
// through QFETCH, so column names and types must match on both sides. The calls under test take
// plain values and return plain values; no file is opened and no image is decoded.
class tst_ImageKind : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scaledSize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("2000x3000 poster rounds 234.67 up") << QSize(2000, 3000) << 352 << QSize(235, 352);
        // A source no taller than the target comes back as it is: images are scaled down, not
        // enlarged.
        QTest::newRow("small kept") << QSize(100, 50) << 352 << QSize(100, 50);
        QTest::newRow("exact height kept") << QSize(640, 352) << 352 << QSize(640, 352);
        QTest::newRow("one pixel over") << QSize(353, 353) << 352 << QSize(352, 352);
        // 3 * 1 / 2 = 1.5 becomes 2; integer division would cut it to 1.
        QTest::newRow("half rounds away from zero") << QSize(3, 2) << 1 << QSize(2, 1);    // 1.5
        QTest::newRow("just under a half rounds down") << QSize(7, 5) << 3 << QSize(4, 3); // 4.2
        // 1 * 96 / 10000 is about 0.01 and would round to a width of 0, which makes an empty
        // image, so the width is held at 1 or more.
        QTest::newRow("very tall strip keeps one pixel") << QSize(1, 10000) << 96 << QSize(1, 96);
        QTest::newRow("thumb of 1080p") << QSize(1920, 1080) << 135 << QSize(240, 135);
        QTest::newRow("backdrop of 1080p") << QSize(1920, 1080) << 504 << QSize(896, 504);
        QTest::newRow("invalid size kept") << QSize(-1, -1) << 352 << QSize(-1, -1);
        // 2000000000 * 96 is 192000000000, far beyond a 32-bit int, so the product has to be
        // formed in a wider type before the division.
        QTest::newRow("huge width no overflow") << QSize(2000000000, 2000000000) << 96 << QSize(96, 96);
    }
    void scaledSize()
    {
        QFETCH(QSize, source);
        QFETCH(int, target);
        QFETCH(QSize, expected);
        QCOMPARE(imagecache::scaledSize(source, target), expected);
    }

    void kindTable_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("extension");
        // QTest stores a plain char literal as a QString, so it fits the QString columns.
        QTest::newRow("poster") << Kind::Poster << 352 << "poster"
                                << ".jpg";
        QTest::newRow("thumb") << Kind::Thumb << 135 << "thumb"
                               << ".jpg";
        QTest::newRow("backdrop") << Kind::Backdrop << 504 << "backdrop"
                                  << ".jpg";
        QTest::newRow("icon") << Kind::Icon << 96 << "icon"
                              << ".png";
        // A number cast to Kind need not be one of its enumerators, so each lookup needs a
        // fallback for values past either end.
        QTest::newRow("unknown value is a poster") << Kind(9) << 352 << "poster"
                                                   << ".jpg";
        QTest::newRow("negative value is a poster") << Kind(-1) << 352 << "poster"
                                                    << ".jpg";
    }
    void kindTable()
    {
        QFETCH(Kind, kind);
        QFETCH(int, height);
        QFETCH(QString, folder);
        QFETCH(QString, extension);
        QCOMPARE(imagecache::targetHeight(kind), height);
        QCOMPARE(imagecache::folderName(kind), folder);
        QCOMPARE(imagecache::fileExtension(kind), extension);
        // The expected value is derived from the extension column, so the PNG test and the
        // extension cannot drift apart.
        QCOMPARE(imagecache::isPngKind(kind), extension == ".png");
    }

    void keysTellKindsApart()
    {
        const QString url = QStringLiteral("http://x/a.jpg");
        // A key is the kind's number, a bar and the URL. Renumbering the enumerators would
        // therefore change the keys, and without the number a poster and an icon of one URL would
        // share an entry.
        QCOMPARE(imagecache::cacheKey(url, Kind::Poster), QStringLiteral("0|http://x/a.jpg"));
        QCOMPARE(imagecache::cacheKey(url, Kind::Icon), QStringLiteral("3|http://x/a.jpg"));
    }

    // File names come only from the digest of the URL's UTF-8 bytes, so no
    // text of the URL (slashes, dots, blanks) ever becomes part of a path.
    void diskPath_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("non-ascii poster")
            << QStringLiteral("http://img.example.com/posters/Ünïcode poster.jpg") << Kind::Poster
            << "/r/poster/e95902ca4fe7d8ed50dbb7921f81cf2f.jpg";
        QTest::newRow("icon") << QStringLiteral("https://cdn.example.net/p.png?x=1") << Kind::Icon
                              << "/r/icon/455d6f327680d30f36dece08ecb10307.png";
        // The digest equals the icon row's, since the kind does not enter it. Folder and extension
        // alone keep the two files apart.
        QTest::newRow("same url as backdrop")
            << QStringLiteral("https://cdn.example.net/p.png?x=1") << Kind::Backdrop
            << "/r/backdrop/455d6f327680d30f36dece08ecb10307.jpg";
    }
    void diskPath()
    {
        QFETCH(QString, url);
        QFETCH(Kind, kind);
        QFETCH(QString, expected);
        QCOMPARE(imagecache::diskPath(QStringLiteral("/r"), url, kind), expected);
    }
};

QTEST_MAIN(tst_ImageKind)
#include "tst_imagekind.moc"
