// Server discovery over DNS TXT: a responder on 127.0.0.1:53 inside a private
// network namespace (Qt 6.4 asks name servers on port 53 only). Holds the
// slow cases: the real five-second TXT wait and a ten-second probe stall.
#include "backend/ApiClient.h"
#include "backend/EndpointResolver.h"
#include "core/log/SafeUrl.h"
#include "support/AccountDnsResponder.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestValues.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using net::EndpointResolver;
using testsupport::AccountDnsResponder;

namespace {

QByteArray config(const QList<QPair<int, QByteArray>> &servers)
{
    QByteArray list;
    for (const auto &s : servers) {
        if (!list.isEmpty())
            list += ',';
        list += "{\"id\":" + QByteArray::number(s.first) + ",\"host\":\"" + s.second + "\"}";
    }
    return "{\"api_servers\":[" + list + "],\"web_host\":\"https://www.lumivex.test\"}";
}

// Quoted, with every inner quote escaped, as some DNS tools publish it.
QByteArray quoted(const QByteArray &json)
{
    // replace() edits in place, so it works on a copy. Only quotes are escaped, which is enough
    // for config() output because that has no backslashes: {"id":2 becomes {\"id\":2.
    return "\"" + QByteArray(json).replace("\"", "\\\"") + "\"";
}

} // namespace

// The tests share one responder, so each sets its mode and records before it resolves; nothing may
// rely on what the previous test left there.
class EndpointResolverDnsTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<AccountDnsResponder> m_dns;

    // Runs one resolve and returns the ids in list order. On a time-out it returns {-1} and leaves
    // *ok alone, so the caller's comparison fails. wait() counts only signals that arrive after it
    // starts, so resolved has to come from the event loop and not from inside resolve(). The 15
    // seconds leave room for the five-second TXT wait plus the DoH request.
    QList<int> resolveIds(EndpointResolver &resolver, bool *ok)
    {
        QSignalSpy resolved(&resolver, &EndpointResolver::resolved);
        resolver.resolve();
        if (!resolved.wait(15000))
            return {-1};
        *ok = resolved.first().first().toBool();
        QList<int> ids;
        for (const auto &s : resolver.servers())
            ids << s.id;
        return ids;
    }

private Q_SLOTS:
    void initTestCase()
    {
        {
            // The block ends this TestHome before the tests create their own. The setting must be
            // written before the first backendTraceEnabled() call, or the stored answer would be
            // the wrong one for the whole run.
            testsupport::TestHome home;
            QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
            QVERIFY(logger::backendTraceEnabled()); // read once, kept for the process
        }
        // A skip in initTestCase skips every test of the class, so the tests can use m_dns without
        // checking it.
        m_dns = std::make_unique<AccountDnsResponder>();
        if (!testsupport::inPrivateNetwork() || !m_dns->isListening())
            QSKIP("no private network namespace with 127.0.0.1:53 (needs root and unshare)");
    }

    void txtRecords_data()
    {
        QTest::addColumn<QList<QList<QByteArray>>>("records");
        QTest::addColumn<QList<int>>("ids");
        const QByteArray one = config({{1, "https://a.lumivex.test"}});
        const QByteArray two = config({{2, "https://b.lumivex.test"}, {3, "https://c.lumivex.test"}});
        const QByteArray hostless = config({{5, ""}});
        // The outer list holds records, the inner one the strings of a single record. Cut after
        // bytes 10 and 17, the pieces are valid JSON only when joined with nothing between them.
        QTest::newRow("split into strings")
            << QList<QList<QByteArray>>{{one.left(10), one.mid(10, 7), one.mid(17)}} << QList<int>{1};
        QTest::newRow("quoted with escapes") << QList<QList<QByteArray>>{{quoted(two)}} << QList<int>{2, 3};
        // Id 5 has no host and the second record is not JSON; neither may end the search before
        // the third record.
        QTest::newRow("hostless then valid")
            << QList<QList<QByteArray>>{{hostless}, {"v=spf1 -all"}, {two}} << QList<int>{2, 3};
        // Lists are not merged: id 2 and 3 of the second record must not show up.
        QTest::newRow("first valid wins") << QList<QList<QByteArray>>{{one}, {two}} << QList<int>{1};
        // The filter works per entry: id 7 lies outside the domain and goes, while id 8 from the
        // same record stays.
        QTest::newRow("foreign hosts dropped")
            << QList<QList<QByteArray>>{{config(
                   {{7, "https://evil.example.com"}, {8, "https://x.lumivex.test"}})}}
            << QList<int>{8};
    }

    void txtRecords()
    {
        QFETCH(QList<QList<QByteArray>>, records);
        QFETCH(QList<int>, ids);
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        testsupport::HttpServer doh; // must not be asked
        // Set before the resolver runs, so that an unwanted fallback would reach this server and
        // be counted.
        testsupport::accountTestValues().dohUrl = doh.url("/resolve").toString();
        m_dns->setMode(AccountDnsResponder::Mode::Answer);
        m_dns->setRecords(records);
        EndpointResolver resolver;
        bool ok = false;
        QCOMPARE(resolveIds(resolver, &ok), ids);
        QVERIFY(ok);
        QCOMPARE(m_dns->lastQueryName(), QByteArray("_endpoint.lumivex.test"));
        QCOMPARE(doh.requestCount(), 0);
    }

    void fallsBackToDoh_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("waitsForTimeout");
        QTest::newRow("server failure") << int(AccountDnsResponder::Mode::ServerFailure) << false;
        QTest::newRow("no such name") << int(AccountDnsResponder::Mode::NameError) << false;
        // The responder answers normally here, but with the "not a config" record set in the test
        // body, so the fallback depends on the content and not on a DNS error.
        QTest::newRow("no usable record") << int(AccountDnsResponder::Mode::Answer) << false;
        QTest::newRow("five seconds of silence") << int(AccountDnsResponder::Mode::Silent) << true;
    }

    void fallsBackToDoh()
    {
        QFETCH(int, mode);
        QFETCH(bool, waitsForTimeout);
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        testsupport::HttpServer doh;
        // Here quoted() makes the config a JSON string value, giving
        // {"Answer":[{"data":"{\"api_servers\":...}"}]}.
        doh.route("/resolve",
                  testsupport::HttpResponse::json(
                      "{\"Answer\":[{\"data\":" + quoted(config({{9, "https://d.lumivex.test"}})) + "}]}"));
        testsupport::accountTestValues().dohUrl = doh.url("/resolve").toString();
        m_dns->setMode(AccountDnsResponder::Mode(mode));
        m_dns->setRecords({{"not a config"}});
        EndpointResolver resolver; // the real 5000 ms wait
        testsupport::LogCapture log;
        bool ok = false;
        QCOMPARE(resolveIds(resolver, &ok), QList<int>{9});
        QVERIFY(ok);
        QCOMPARE(doh.requestCount(), 1);
        // Compared both ways: the silent row must log the time-out, and the other rows must not,
        // which shows they fell back without waiting for it.
        QCOMPARE(log.contains(QStringLiteral("txt lookup timed out")), waitsForTimeout);
        QVERIFY2(log.contains(QStringLiteral("falling back to doh")), qPrintable(log.messages().join('\n')));
    }

    void probeStallOfTenSeconds()
    {
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        testsupport::AccountStandIn fallback;
        fallback.makeDefault();
        testsupport::AccountStandIn stalled;
        testsupport::AccountStandIn alive;
        stalled.answerAll(testsupport::AccountAnswer::stalled());
        m_dns->setMode(AccountDnsResponder::Mode::Answer);
        // The stalled server is listed first, so the walk can reach 22 only after it has given up
        // on 21.
        m_dns->setRecords({{config({{21, stalled.base().toUtf8()}, {22, alive.base().toUtf8()}})}});
        ApiClient client;
        QSignalSpy ready(&client, &ApiClient::failoverReady);
        testsupport::LogCapture log;
        client.failover();
        // Twenty seconds cover the ten-second stall, the lookup and the second probe.
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.first().first().toBool(), true);
        // The stalled probe ran into its transfer time-out.
        QVERIFY2(
            log.contains(QStringLiteral("response endpoint=failover.probe verdict=unreachable (timeout)")),
            qPrintable(log.messages().join('\n')));
        QCOMPARE(client.currentServerId(), 22);
        QCOMPARE(QSettings().value("net/api_server_id").toInt(), 22);
    }
};

int main(int argc, char **argv)
{
    // Runs before QCoreApplication exists, so the network switch comes ahead of anything Qt sets
    // up; QTEST_MAIN would leave no place for it. Whether it worked is checked in initTestCase.
    testsupport::enterPrivateNetwork(argc, argv);
    QCoreApplication app(argc, argv);
    EndpointResolverDnsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endpointresolver_dns.moc"
