// Where an address leads, as the stream relay checks a redirect's target:
// every way of writing this computer or its local link is found.

#include "core/net/LocalAddress.h"

#include <QTest>

using net::local_address::Reach;

// addColumn and QFETCH carry each cell as a QVariant, so the enum has to be known to the meta-type
// system.
Q_DECLARE_METATYPE(Reach)

class tst_LocalAddress : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reachOf_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Reach>("reach");
        QTest::newRow("127.0.0.1") << QStringLiteral("127.0.0.1") << Reach::ThisComputer;
        QTest::newRow("127.255.0.9") << QStringLiteral("127.255.0.9") << Reach::ThisComputer;
        QTest::newRow("::1") << QStringLiteral("::1") << Reach::ThisComputer;
        // An IPv4-mapped address has to be judged by the IPv4 address in its last 32 bits.
        QTest::newRow("::ffff:127.0.0.1") << QStringLiteral("::ffff:127.0.0.1") << Reach::ThisComputer;
        QTest::newRow("0.0.0.0") << QStringLiteral("0.0.0.0") << Reach::ThisComputer;
        QTest::newRow("0.1.2.3") << QStringLiteral("0.1.2.3") << Reach::ThisComputer;
        QTest::newRow("::") << QStringLiteral("::") << Reach::ThisComputer;
        QTest::newRow("169.254.169.254") << QStringLiteral("169.254.169.254") << Reach::LocalLink;
        QTest::newRow("::ffff:169.254.169.254")
            << QStringLiteral("::ffff:169.254.169.254") << Reach::LocalLink;
        QTest::newRow("fe80::1") << QStringLiteral("fe80::1") << Reach::LocalLink;
        // The scope after the percent sign names an interface and must not change the result.
        QTest::newRow("fe80::1%lo") << QStringLiteral("fe80::1%lo") << Reach::LocalLink;
        QTest::newRow("a provider") << QStringLiteral("203.0.113.7") << Reach::Network;
        QTest::newRow("a provider on IPv6") << QStringLiteral("2001:db8::7") << Reach::Network;
        // Private ranges count as Network: being near is not enough to be LocalLink.
        QTest::newRow("a home network") << QStringLiteral("192.168.1.20") << Reach::Network;
        QTest::newRow("169.253.255.255") << QStringLiteral("169.253.255.255") << Reach::Network;
        QTest::newRow("128.0.0.1") << QStringLiteral("128.0.0.1") << Reach::Network;
    }

    void reachOf()
    {
        QFETCH(QString, address);
        QFETCH(Reach, reach);
        const QHostAddress parsed(address);
        QVERIFY(!parsed.isNull());
        QCOMPARE(net::local_address::reachOf(parsed), reach);
    }
};

QTEST_GUILESS_MAIN(tst_LocalAddress)
#include "tst_localaddress.moc"
