// Which provider account a stream's address reads from: two channels of one
// account share the account's connections, channels of two accounts or two
// providers do not.

#include "engine/relay/ProviderAccount.h"

#include <QTest>

using net::relay::providerAccount;

// Checks the key that providerAccount derives from a stream's URL. Qt Test runs each test slot
// once per row of its _data slot: sameAccount compares the keys of two addresses, noAccount
// expects an empty key. Neither pins the key's text, so only equality and emptiness matter here.
class TestProviderAccount : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameAccount_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("two live channels")
            << QStringLiteral("http://p.example:8080/live/ann/pw/1.ts")
            << QStringLiteral("http://p.example:8080/live/ann/pw/2.m3u8") << true;
        QTest::newRow("a channel and a film")
            << QStringLiteral("http://p.example/live/ann/pw/1.ts")
            << QStringLiteral("http://p.example/movie/ann/pw/7.mkv") << true;
        // The catch-up address has two more segments, 60 and a start time, between the password
        // and the file; they must not change the key.
        QTest::newRow("an episode and a catch-up")
            << QStringLiteral("http://p.example/series/ann/pw/3.mp4")
            << QStringLiteral("http://p.example/timeshift/ann/pw/60/2026-01-01:10-00/1.ts") << true;
        // Here the user is the first path segment; in the second address "live" comes before it.
        QTest::newRow("the short form") << QStringLiteral("http://p.example/ann/pw/1")
                                        << QStringLiteral("http://p.example/live/ann/pw/2.ts") << true;
        QTest::newRow("the user in the query")
            << QStringLiteral("http://p.example/play.php?username=ann&password=pw&stream=1")
            << QStringLiteral("http://p.example/live/ann/pw/2.ts") << true;
        // QUrl lower-cases the host, but its port() gives -1 when none is written, so 80 and no
        // port must be made equal for http.
        QTest::newRow("the port said or not") << QStringLiteral("http://P.example:80/live/ann/pw/1.ts")
                                              << QStringLiteral("http://p.example/live/ann/pw/2.ts") << true;
        // Password and stream number match, so the user name alone must separate the keys.
        QTest::newRow("two users") << QStringLiteral("http://p.example/live/ann/pw/1.ts")
                                   << QStringLiteral("http://p.example/live/bob/pw/1.ts") << false;
        QTest::newRow("two providers") << QStringLiteral("http://p.example/live/ann/pw/1.ts")
                                       << QStringLiteral("http://q.example/live/ann/pw/1.ts") << false;
        QTest::newRow("two ports") << QStringLiteral("http://p.example:8080/live/ann/pw/1.ts")
                                   << QStringLiteral("http://p.example:8000/live/ann/pw/1.ts") << false;
    }

    void sameAccount()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        const QString a = providerAccount(QUrl(first));
        const QString b = providerAccount(QUrl(second));
        // Two empty keys would compare equal and let a "same" row pass with no account recognised.
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QCOMPARE(a == b, same);
    }

    // An address that names no account keeps its connections to itself.
    void noAccount_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("a radio") << QStringLiteral("http://radio.example:8000/stream");
        // Three path segments, as in the short form /ann/pw/1, yet "hls" and "abc" must not be
        // taken for a user and password.
        QTest::newRow("a playlist of a CDN") << QStringLiteral("https://cdn.example/hls/abc/index.m3u8");
        QTest::newRow("a file") << QStringLiteral("http://files.example/videos/2024/clip.mp4");
    }

    void noAccount()
    {
        QFETCH(QString, address);
        QVERIFY(providerAccount(QUrl(address)).isEmpty());
    }
};

// Runs under QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestProviderAccount)
#include "tst_provideraccount.moc"
