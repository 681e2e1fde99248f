// The application User-Agent is filled once per process, from the application
// name and version as they are at the first call. This executable makes that
// first call before any application object exists, when both are still empty.
#include "core/net/UserAgent.h"

#include <QCoreApplication>
#include <QTest>

class tst_UserAgentFallback : public QObject
{
    Q_OBJECT

public:
    explicit tst_UserAgentFallback(const QString &early)
        : m_early(early)
    {}

private slots:
    void emptyNameAndVersionReplaced();
    void laterIdentityDoesNotReachIt();

private:
    QString m_early;
};

void tst_UserAgentFallback::emptyNameAndVersionReplaced()
{
    QVERIFY(m_early.startsWith(QStringLiteral("LumivexPlayer/")));
    QCOMPARE(m_early, QStringLiteral("LumivexPlayer/1.0.0 (linux; desktop)"));
}

void tst_UserAgentFallback::laterIdentityDoesNotReachIt()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Lumivex Player"));
    QCOMPARE(net::user_agent::defaultApp(), m_early);
    QCOMPARE(net::user_agent::defaultFor(net::user_agent::Kind::App), m_early);
}

int main(int argc, char **argv)
{
    const QString early = net::user_agent::defaultApp();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumivex Player"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.2.0"));
    tst_UserAgentFallback test(early);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_useragentfallback.moc"
