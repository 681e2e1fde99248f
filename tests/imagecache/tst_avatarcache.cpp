// The in-memory cache of account avatars.

#include "imagecache/AvatarCache.h"

#include "core/log/SafeUrl.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QTest>

namespace {

// An image whose pixel data takes exactly `bytes` bytes (a multiple of 4).
QImage imageOfBytes(qsizetype bytes, QColor colour = Qt::blue)
{
    // ARGB32 takes 4 bytes a pixel, so a single row of bytes / 4 pixels has no padding: 100 bytes
    // give 25 x 1. A size that is not a multiple of 4 would come out smaller.
    QImage image(int(bytes / 4), 1, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// An image of exactly `kb` kilobytes.
QImage imageOfKb(int kb, QColor colour = Qt::blue)
{
    return imageOfBytes(qsizetype(kb) * 1024, colour);
}

} // namespace

// The cases share one cache, reached through free functions, and none of them empties it. Each
// case therefore uses URLs of its own, or an entry left by an earlier one could turn an expected
// miss into a hit.
class tst_AvatarCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        testsupport::TestHome home;
        QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
        QVERIFY(logger::backendTraceEnabled());
    }

    void costIsKilobytesAtLeastOne_data()
    {
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<int>("cost");
        QTest::newRow("100 bytes cost 1, not 0") << qsizetype(100) << 1;
        // 1020 / 1024 is 0 in whole kilobytes, which the minimum raises to 1.
        QTest::newRow("just under 1 KB") << qsizetype(1020) << 1;
        QTest::newRow("2 KB") << qsizetype(2048) << 2;
        // 3068 is 4 bytes short of 3 KB, so rounding to the nearest would give 3 instead of 2.
        QTest::newRow("fraction dropped") << qsizetype(3068) << 2;
    }
    void costIsKilobytesAtLeastOne()
    {
        QFETCH(qsizetype, bytes);
        QFETCH(int, cost);
        const QImage image = imageOfBytes(bytes);
        // Checks the helper first: with padded rows the expected cost would belong to another
        // size.
        QCOMPARE(image.sizeInBytes(), bytes);
        QCOMPARE(avatarCache::costOf(image), cost);
    }

    void storedAvatarIsFoundAgain()
    {
        testsupport::LogCapture log;
        const QString url = QStringLiteral("https://cdn.example.com/a.png?token=abc123");
        QVERIFY(avatarCache::get(url).isNull());
        QVERIFY(log.contains(QStringLiteral("cache miss url=")));
        avatarCache::put(url, imageOfBytes(100));
        QVERIFY(log.contains(QStringLiteral("cached url=")));
        QVERIFY(log.contains(QStringLiteral(" size=1KB")));
        QCOMPARE(avatarCache::get(url).width(), 25);
        QVERIFY(log.contains(QStringLiteral("cache hit url=")));
        // By now the log holds the miss, the store and the hit, so the token is looked for in all
        // three.
        for (const QString &line : log.messages())
            QVERIFY2(!line.contains(QLatin1String("abc123")), qPrintable(line));
    }

    void emptyUrlAndNullImageAreIgnored()
    {
        avatarCache::put(QString(), imageOfBytes(100));
        QVERIFY(avatarCache::get(QString()).isNull());
        avatarCache::put(QStringLiteral("https://x/null.png"), QImage());
        QVERIFY(avatarCache::get(QStringLiteral("https://x/null.png")).isNull());
    }

    void putReplacesTheEntry()
    {
        const QString url = QStringLiteral("https://x/replace.png");
        avatarCache::put(url, imageOfKb(4, Qt::red));
        avatarCache::put(url, imageOfKb(8, Qt::green));
        const QImage got = avatarCache::get(url);
        // Size and colour both differ between the two images, so a kept first entry fails either
        // check.
        QCOMPARE(got.sizeInBytes(), qsizetype(8 * 1024));
        QCOMPARE(got.pixelColor(0, 0), QColor(Qt::green));
    }

    void avatarLargerThanTheCacheIsNotKept()
    {
        const QString url = QStringLiteral("https://x/huge.png");
        avatarCache::put(url, imageOfKb(1));
        avatarCache::put(url, imageOfKb(avatarCache::kMaxCostKb + 1)); // just over 16 MB
        QVERIFY(avatarCache::get(url).isNull());                       // not even the former, smaller one
    }

    void leastRecentlyUsedGoesFirst()
    {
        // Four entries of 4 MB fill the 16 MB exactly.
        const QStringList urls{"https://x/1.png", "https://x/2.png", "https://x/3.png", "https://x/4.png"};
        for (const QString &url : urls)
            avatarCache::put(url, imageOfKb(4096));
        // Reading them in order also renews them in order, which leaves the first as the oldest.
        for (const QString &url : urls)
            QVERIFY(!avatarCache::get(url).isNull());
        // This read moves the first behind the others, so the second becomes the oldest.
        QVERIFY(!avatarCache::get(urls[0]).isNull()); // now the most recent
        // The cache is full at 4 x 4096 = 16384 KB, so 4096 KB more push out exactly one entry,
        // the second.
        avatarCache::put(QStringLiteral("https://x/5.png"), imageOfKb(4096));
        QVERIFY(!avatarCache::get(urls[0]).isNull());
        QVERIFY(avatarCache::get(urls[1]).isNull());
        QVERIFY(!avatarCache::get(QStringLiteral("https://x/5.png")).isNull());
    }
};

QTEST_MAIN(tst_AvatarCache)
#include "tst_avatarcache.moc"
