// The backend-trace switch is read once per process, so the traces that it
// lets through (User-Agent resolution, requests to the account service) are
// checked in an executable of their own where it is on from
// the start.
#include "core/config/ConnectionConfig.h"
#include "core/config/ForcedUserAgents.h"
#include "core/net/HttpClient.h"
#include "core/net/Profiles.h"
#include "core/net/UserAgent.h"

#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QNetworkReply>
#include <QSettings>
#include <QTest>

using namespace testsupport;
using net::user_agent::Kind;

class tst_UserAgentTrace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tracesEachTier();
    void tracesStoredForcedValues();
    void quotesInValuesEscaped();
    void oddPlaylistIdQuoted();
    void backendRequestsTraced();

private:
    // One home serves the whole run, so forced values stored by one test are still there in the
    // next; each test stores or clears what it depends on.
    std::unique_ptr<TestHome> m_home;
};

// Qt Test runs this before the other slots. The home comes first so that the switch is written
// inside it, and the switch is set before the first call that could read it.
void tst_UserAgentTrace::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
}

// Five lookups give four lines: App leaves no trace. Of the others, api is forced, epg has an
// override, player has neither, and images is asked without a playlist, written as "none".
void tst_UserAgentTrace::tracesEachTier()
{
    const QString product = QStringLiteral("Lumivex Player (lumivex.app)");
    iptv::connection_config::Settings s;
    s.uaEpg = QStringLiteral("Mine/2");
    iptv::connection_config::save(QStringLiteral("pl7"), s);
    iptv::forced_ua::store({QStringLiteral("Forced/1"), QString(), QString(), QString()});

    LogCapture log;
    net::user_agent::resolve(Kind::Xtream, QStringLiteral("pl7"));
    net::user_agent::resolve(Kind::Epg, QStringLiteral("pl7"));
    net::user_agent::resolve(Kind::Player, QStringLiteral("pl7"));
    net::user_agent::resolve(Kind::Images, QString());
    net::user_agent::resolve(Kind::App, QStringLiteral("pl7"));

    const QStringList lines = log.messages(QStringLiteral("network"));
    const QStringList expected = {
        QStringLiteral("user-agent resolved kind=api playlist=pl7 source=forced value=\"Forced/1\""),
        QStringLiteral("user-agent resolved kind=epg playlist=pl7 source=user-override value=\"Mine/2\""),
        QStringLiteral("user-agent resolved kind=player playlist=pl7 source=default value=\"%1\"")
            .arg(product),
        QStringLiteral("user-agent resolved kind=images playlist=none source=default value=\"%1\"")
            .arg(product),
    };
    // Comparing the whole list checks the order as well, and fails on a line too many.
    QCOMPARE(lines, expected);
}

void tst_UserAgentTrace::tracesStoredForcedValues()
{
    LogCapture log;
    iptv::forced_ua::store({QStringLiteral(" A/1 "), QString(), QStringLiteral("I/1"), QStringLiteral("  ")});
    QVERIFY(log.contains(
        QStringLiteral("forced user-agents stored api=\"A/1\" epg=<none> images=\"I/1\" player=<none>")));
}

void tst_UserAgentTrace::quotesInValuesEscaped()
{
    // An unescaped quote would end the value early for whoever reads the trace.
    iptv::forced_ua::store({QString(), QString(), QString(), QStringLiteral("Odd \"agent\"")});
    LogCapture log;
    net::user_agent::resolve(Kind::Player, QString());
    QVERIFY(log.contains(QStringLiteral(
        "user-agent resolved kind=player playlist=none source=forced value=\"Odd \\\"agent\\\"\"")));
}

void tst_UserAgentTrace::oddPlaylistIdQuoted()
{
    // Makes the expected source=default independent of what earlier tests left in the shared home.
    iptv::forced_ua::clear();
    LogCapture log;
    // Refused as a settings key, and kept to one well-formed line in the trace.
    net::user_agent::resolve(Kind::Epg, QStringLiteral("a b\nsource=forced"));
    // An id like pl7 is written bare; this one is quoted and its line break escaped, so the
    // "source=forced" inside it cannot pass for a field.
    QVERIFY(log.contains(
        QStringLiteral("user-agent resolved kind=epg playlist=\"a b\\nsource=forced\" source=default")));
}

void tst_UserAgentTrace::backendRequestsTraced()
{
    LogCapture log;
    // Aborted at once: nothing leaves the machine, only the trace decision counts.
    QNetworkReply *reply = net::HttpClient::instance()->getBounded(
        QUrl(QStringLiteral("https://api.lumivex.app/v1/me")), net::profiles::app());
    reply->abort();
    // The caller owns the reply; deleteLater() leaves its deletion to the event loop.
    reply->deleteLater();
    QVERIFY(log.contains(QStringLiteral("request method=GET kind=net.app url=https://api.lumivex.app/")));
}

QTEST_GUILESS_MAIN(tst_UserAgentTrace)
#include "tst_useragenttrace.moc"
