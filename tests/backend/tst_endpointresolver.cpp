// Server discovery without the DNS path: config parsing, the server list and
// the DNS-over-HTTPS fallback against a loopback stand-in.
#include "backend/EndpointResolver.h"
#include "core/log/SafeUrl.h"
#include "support/AccountTestValues.h"
#include "support/Http2Server.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using net::EndpointResolver;
using testsupport::HttpResponse;

namespace {

// JSON written with single quotes, for readability.
QByteArray j(const char *text)
{
    // Every single quote is replaced, so a text passed in here cannot contain an apostrophe as
    // data.
    return QByteArray(text).replace('\'', '"');
}

// Builds the JSON form of a DNS answer with one TXT record (type 16) per entry. The entries are
// inserted as they are, so each must already be a JSON value with its own quotes and escapes:
// "\"hello\"" gives "data":"hello". A config inside such a string is therefore escaped twice in
// the C++ source.
QByteArray doh(const QList<QByteArray> &datas)
{
    QByteArray answers;
    for (const QByteArray &data : datas) {
        if (!answers.isEmpty())
            answers += ',';
        answers += "{\"name\":\"x\",\"type\":16,\"data\":" + data + "}";
    }
    return "{\"Status\":0,\"Answer\":[" + answers + "]}";
}

} // namespace

// The tests that call resolve() share a pattern: a fresh home, test values set back to their
// defaults, a loopback server, and its address put into dohUrl before resolving. The test values
// belong to the whole process, so a test that skips the reset would inherit the address of a
// server that is gone.
class EndpointResolverTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // This home lasts only until the end of the function. The setting has to be read while it
        // exists, and before another test asks for it, since the first answer is the one that
        // stays.
        testsupport::TestHome home;
        QSettings().setValue(QStringLiteral("diagnostics/backend_trace"), true);
        QVERIFY(logger::backendTraceEnabled()); // read once, kept for the process
    }

    void unwrap_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("plain") << QByteArray(" {\"a\":1} ") << QByteArray("{\"a\":1}");
        QTest::newRow("quoted escaped")
            << QByteArray("\"{\\\"api_servers\\\":[]}\"") << QByteArray("{\"api_servers\":[]}");
        // A lone quote is both the first and the last character. It must come back unchanged and
        // not be taken for an empty quoted string.
        QTest::newRow("one quote") << QByteArray("\"") << QByteArray("\"");
        // Blanks are trimmed again after the quotes are removed, not only around the whole text.
        QTest::newRow("blanks inside quotes") << QByteArray("\"  {} \"") << QByteArray("{}");
    }

    void unwrap()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QCOMPARE(EndpointResolver::unwrap(in), out);
    }

    void applyConfig_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("two servers")
            << QByteArray(j("{'api_servers':[{'id':1,'host':'https://a.lumivex.test'},{'id':2,'host':'https:/"
                            "/b.lumivex.test'}],'web_host':'x'}"))
            << true << QList<int>{1, 2};
        QTest::newRow("hosts missing")
            << QByteArray(j("{'api_servers':[{'id':1},{'id':2,'host':''}]}")) << false << QList<int>{};
        QTest::newRow("not json") << QByteArray("v=spf1 -all") << false << QList<int>{};
        QTest::newRow("array") << QByteArray("[1,2]") << false << QList<int>{};
        // Only the host decides whether an entry is kept. An id given as text, as a fraction or
        // not at all becomes 0, and the bare 7 is skipped because it is no object, which leaves
        // three servers from four entries.
        QTest::newRow("ids odd")
            << QByteArray(
                   j("{'api_servers':[{'id':'3','host':'https://a.lumivex.test'},{'id':2.5,'host':'https://"
                     "b.lumivex.test'},7,{'host':'https://c.lumivex.test'}]}"))
            << true << QList<int>{0, 0, 0};
        // Refused hosts are dropped one by one and the rest of the list is still used. The second
        // host contains the allowed domain but does not end with it.
        QTest::newRow("foreign host refused")
            << QByteArray(
                   j("{'api_servers':[{'id':1,'host':'https://evil.example.com'},{'id':2,'host':'https://"
                     "lumivex.test.evil.com'},{'id':3,'host':'https://api.lumivex.test'}]}"))
            << true << QList<int>{3};
        // With no entry left after the filter the whole config is rejected, so the list held
        // before stays in use.
        QTest::newRow("only foreign hosts")
            << QByteArray(j("{'api_servers':[{'id':1,'host':'https://evil.example.com'}]}")) << false
            << QList<int>{};
    }

    void applyConfig()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, accepted);
        QFETCH(QList<int>, ids);
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        EndpointResolver resolver;
        // A list held from before: a rejected config never replaces it.
        QVERIFY(resolver.applyConfig(j("{'api_servers':[{'id':9,'host':'https://old.lumivex.test'}]}"), "t"));
        // Moves the cursor to 1 first. Without this step it would be 0 in both cases, and the test
        // could not tell a cursor that was set back from one left alone.
        resolver.nextServer();
        QCOMPARE(resolver.applyConfig(config, QStringLiteral("test")), accepted);
        QList<int> got;
        for (const auto &server : resolver.servers())
            got << server.id;
        if (accepted) {
            QCOMPARE(got, ids);
            QCOMPARE(resolver.cursor(), 0);
        } else {
            // A rejected config leaves no trace: the old server is still listed and the position
            // in the list has not moved.
            QCOMPARE(got, QList<int>{9});
            QCOMPARE(resolver.cursor(), 1);
        }
    }

    void allowedServers_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("shipping"); // with the shipping rules: https only
        QTest::addColumn<bool>("allowed");
        QTest::newRow("domain itself") << "https://lumivex.test" << true << true;
        QTest::newRow("sub-domain") << "https://eu.api.lumivex.test:8443" << true << true;
        // The name ends with the allowed domain but without a dot before it, so a plain comparison
        // of endings would wrongly let it through.
        QTest::newRow("suffix trick") << "https://evillumivex.test" << true << false;
        QTest::newRow("other domain") << "https://lumivex.test.example.com" << true << false;
        QTest::newRow("http refused when https only") << "http://api.lumivex.test" << true << false;
        QTest::newRow("loopback in the test values") << "http://127.0.0.1:8080" << false << true;
        QTest::newRow("ftp") << "ftp://api.lumivex.test" << false << false;
        QTest::newRow("no scheme") << "api.lumivex.test" << false << false;
    }

    void allowedServers()
    {
        QFETCH(QString, host);
        QFETCH(bool, shipping);
        QFETCH(bool, allowed);
        // Reset at the start as well as at the end, because a failed QCOMPARE leaves the function
        // at once and would skip the last line.
        testsupport::resetAccountTestValues();
        if (shipping)
            testsupport::accountTestValues().discoveredServerSchemes = {QStringLiteral("https")};
        QCOMPARE(EndpointResolver::isAllowedServer(host), allowed);
        testsupport::resetAccountTestValues();
    }

    void nextServerOrderAndDuplicates()
    {
        testsupport::TestHome home;
        testsupport::LogCapture log;
        EndpointResolver resolver;
        QVERIFY(resolver.applyConfig(
            j("{'api_servers':[{'id':4,'host':'https://a.lumivex.test'},{'id':4,'host':'https://"
              "b.lumivex.test'},{'id':6,'host':'https://c.lumivex.test'}]}"),
            "t"));
        // Two servers share id 4. A lookup by id returns the first of them, while nextServer()
        // goes by position and so still reaches the second.
        QCOMPARE(resolver.serverForId(4).host, QStringLiteral("https://a.lumivex.test"));
        QCOMPARE(resolver.serverForId(5).host, QString());
        QCOMPARE(resolver.nextServer().host, QStringLiteral("https://a.lumivex.test"));
        QCOMPARE(resolver.nextServer().host, QStringLiteral("https://b.lumivex.test"));
        QCOMPARE(resolver.nextServer().host, QStringLiteral("https://c.lumivex.test"));
        QVERIFY(!resolver.hasNextServer());
        // Past the end the result is an empty server with id 0, and no selection is logged, which
        // is why the count below stays at 3. The index in the log starts at 1.
        const EndpointResolver::Server none = resolver.nextServer();
        QCOMPARE(none.id, 0);
        QVERIFY(none.host.isEmpty());
        QVERIFY(log.contains("selecting server index=1 count=3 id=4"));
        QVERIFY(log.contains("selecting server index=3 count=3 id=6"));
        QCOMPARE(log.count("selecting server"), 3);
        resolver.reset();
        QVERIFY(resolver.servers().isEmpty());
        QCOMPARE(resolver.cursor(), 0);
    }

    void savedIdAndLegacyKeys()
    {
        testsupport::TestHome home;
        // The old keys are written before the resolver exists, because its constructor is what
        // removes them.
        QSettings().setValue(QStringLiteral("net/api_server_host"), QStringLiteral("https://x"));
        QSettings().setValue(QStringLiteral("net/web_host"), QStringLiteral("https://y"));
        EndpointResolver resolver;
        QVERIFY(!QSettings().contains(QStringLiteral("net/api_server_host")));
        QVERIFY(!QSettings().contains(QStringLiteral("net/web_host")));
        QCOMPARE(EndpointResolver::savedApiServerId(), 0);
        // 0 stands for "nothing saved", so remembering it must not create the key.
        EndpointResolver::rememberApiServerId(0);
        QVERIFY(!QSettings().contains(QStringLiteral("net/api_server_id")));
        EndpointResolver::rememberApiServerId(3);
        QCOMPARE(EndpointResolver::savedApiServerId(), 3);
        EndpointResolver::forgetApiServer();
        QVERIFY(!QSettings().contains(QStringLiteral("net/api_server_id")));
    }

    void dohFallback_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("ids");
        // A text that must appear in the log; it tells apart failures that all end in the same
        // false result.
        QTest::addColumn<QString>("line");
        // The first record is an ordinary TXT entry without a config. It is passed over and the
        // search goes on to the next record.
        QTest::newRow("second answer usable")
            << 200
            << doh({"\"v=spf1\"",
                    "\"{\\\"api_servers\\\":[{\\\"id\\\":8,\\\"host\\\":\\\"https://a.lumivex.test\\\"}]}\""})
            << true << QList<int>{8} << "parsed config via=DoH servers=1";
        QTest::newRow("first valid wins")
            << 200
            << doh({"\"{\\\"api_servers\\\":[{\\\"id\\\":1,\\\"host\\\":\\\"https://a.lumivex.test\\\"}]}\"",
                    "\"{\\\"api_servers\\\":[{\\\"id\\\":2,\\\"host\\\":\\\"https://b.lumivex.test\\\"}]}\""})
            << true << QList<int>{1} << "parsed config via=DoH servers=1";
        QTest::newRow("500") << 500 << QByteArray("{}") << false << QList<int>{}
                             << "doh request failed http=500";
        // 204 counts as a successful request, so the failure is reported by the JSON step and not
        // as an HTTP error as in the row above.
        QTest::newRow("204 empty") << 204 << QByteArray() << false << QList<int>{}
                                   << "doh response not valid json";
        QTest::newRow("no usable answer")
            << 200 << doh({"\"hello\""}) << false << QList<int>{} << "no usable config in doh answers";
    }

    void dohFallback()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QList<int>, ids);
        QFETCH(QString, line);
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        testsupport::HttpServer server;
        HttpResponse response = HttpResponse::json(body, status);
        server.route(QStringLiteral("/resolve"), response);
        testsupport::accountTestValues().dohUrl = server.url("/resolve?name=x&type=TXT").toString();
        // Nothing answers TXT on 127.0.0.1:53 here: the lookup fails (or
        // stays silent for the shortened wait) and DNS over HTTPS follows.
        EndpointResolver resolver;
        // Shortens the wait for the DNS lookup, which comes first in resolve(), so that each row
        // soon reaches the HTTPS request.
        resolver.setLookupTimeout(300);
        testsupport::LogCapture log;
        QSignalSpy resolved(&resolver, &EndpointResolver::resolved);
        resolver.resolve();
        QTRY_COMPARE_WITH_TIMEOUT(resolved.size(), 1, 10000);
        QCOMPARE(resolved.first().first().toBool(), ok);
        QList<int> got;
        for (const auto &s : resolver.servers())
            got << s.id;
        QCOMPARE(got, ids);
        QVERIFY2(log.contains(line), qPrintable(log.messages().join('\n')));
        QCOMPARE(server.requestCount("/resolve"), 1);
        if (!ok)
            QVERIFY(log.contains("endpoint resolution failed, backend unreachable"));
        // Leaves time for a late second signal: one resolution must report its result exactly
        // once.
        QTest::qWait(50);
        QCOMPARE(resolved.size(), 1);
    }

    // A DNS-over-HTTPS answer without end (a broken resolver or proxy) is
    // stopped at the account answers' bound: the resolution fails instead of
    // the answer filling memory for as long as it comes.
    void endlessDohAnswerIsStopped()
    {
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        testsupport::HttpServer server;
        // The string is opened and never closed, so the answer cannot become complete JSON at any
        // point; only the size limit can end it.
        HttpResponse endless = HttpResponse::json("{\"Status\":0,\"Answer\":[{\"data\":\"");
        endless.endless = true;
        endless.chunked = true;
        // Fast enough to hit the limit within the wait below: at 8 MiB per second up to 240 MiB
        // could arrive in 30 seconds.
        endless.bytesPerSecond = 8 * 1024 * 1024;
        server.route(QStringLiteral("/resolve"), endless);
        testsupport::accountTestValues().dohUrl = server.url("/resolve").toString();
        EndpointResolver resolver;
        resolver.setLookupTimeout(300);
        testsupport::LogCapture log;
        QSignalSpy resolved(&resolver, &EndpointResolver::resolved);
        resolver.resolve();
        QTRY_COMPARE_WITH_TIMEOUT(resolved.size(), 1, 30000);
        QCOMPARE(resolved.first().first().toBool(), false);
        QVERIFY(resolver.servers().isEmpty());
        QCOMPARE(log.count(QStringLiteral("doh answer stopped reason=size")), 1);
    }

    // Answers the client must not take whole: a usable answer whose chunks
    // end without the last one, a head of 2,000 lines, a redirect off http
    // and redirects to another service on this computer. The resolution
    // fails, with the cause in the log. A usable answer from a host that
    // speaks HTTP/2 only is read.
    void hostileDohAnswersFail_data()
    {
        QTest::addColumn<HttpResponse>("hostile");
        QTest::addColumn<QString>("line"); // empty: the answer is read
        QTest::addColumn<bool>("http2");   // served over HTTP/2 and TLS
        const QByteArray usable =
            doh({"\"{\\\"api_servers\\\":[{\\\"id\\\":1,\\\"host\\\":\\\"https://a.lumivex.test\\\"}]}\""});
        // A chunk is its size in hex, a line break, the data and another line break; 26 bytes
        // would start with 1a. The closing chunk of size 0 is left out. The config itself is
        // complete, so the answer can only be refused for its missing end.
        HttpResponse noLastChunk =
            HttpResponse::json(QByteArray::number(usable.size(), 16) + "\r\n" + usable + "\r\n");
        noLastChunk.header("Transfer-Encoding", "chunked");
        noLastChunk.omitContentLength = true; // the close ends what was sent
        QTest::newRow("cut before the last chunk")
            << noLastChunk << "The connection to the server was lost while syncing." << false;
        // The body is a usable config here too, so the number of header lines is the only reason
        // to fail.
        HttpResponse manyLines = HttpResponse::json(usable);
        for (int i = 0; i < 2000; ++i)
            manyLines.header("X-Line-" + QByteArray::number(i), "x");
        QTest::newRow("2,000 header lines")
            << manyLines << "it sent more header lines or interim answers than allowed" << false;
        QTest::newRow("redirect to file:")
            << HttpResponse::withStatus(302).header("Location", "file:///etc/hostname")
            << "neither http nor https" << false;
        // "{other}": another service on this computer, which would answer.
        for (const int status : {302, 300, 305, 306, 308})
            QTest::addRow("redirect to 127.0.0.1, another port, by a %d", status)
                << HttpResponse::withStatus(status).header("Location", "{other}")
                << "redirected to an address on this computer or its local network" << false;
        QTest::newRow("HTTP/2 over TLS") << HttpResponse::json(usable) << QString() << true;
    }
    void hostileDohAnswersFail()
    {
        QFETCH(HttpResponse, hostile);
        QFETCH(QString, line);
        QFETCH(bool, http2);
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        testsupport::HttpServer other;
        // The target of the redirects would give a valid config. If one were followed, the
        // resolution would succeed and the checks below would notice.
        other.route(QStringLiteral("/resolve"),
                    HttpResponse::json(doh({"\"{\\\"api_servers\\\":[{\\\"id\\\":1,\\\"host\\\":\\\"https://"
                                            "b.lumivex.test\\\"}]}\""})));
        // The port of the other server is known only now, after the table was built, so the
        // placeholder is replaced here. QFETCH made a copy, and the row itself stays as it was.
        for (auto &[name, value] : hostile.headers)
            if (value == "{other}")
                value = other.url(QStringLiteral("/resolve")).toEncoded();
        testsupport::HttpServer server;
        server.route(QStringLiteral("/resolve"), hostile);
        std::unique_ptr<testsupport::Http2Server> secure;
        if (http2) {
            secure = std::make_unique<testsupport::Http2Server>();
            QVERIFY2(secure->isListening(), qPrintable(secure->errorString()));
            secure->route(QStringLiteral("/resolve"), hostile);
        }
        // The plain server has the route in all rows, but with HTTP/2 the address points to the
        // TLS server, and only that one is asked.
        testsupport::accountTestValues().dohUrl =
            (secure ? secure->url(QStringLiteral("/resolve")) : server.url("/resolve")).toString();
        EndpointResolver resolver;
        resolver.setLookupTimeout(300);
        testsupport::LogCapture log;
        QSignalSpy resolved(&resolver, &EndpointResolver::resolved);
        resolver.resolve();
        QTRY_COMPARE_WITH_TIMEOUT(resolved.size(), 1, 30000);
        // An empty line marks the row that must succeed. Such a row has to set http2 as well,
        // because this branch reads the TLS server, which is null otherwise.
        if (line.isEmpty()) {
            QVERIFY2(resolved.first().first().toBool(), qPrintable(log.messages().join('\n')));
            QCOMPARE(resolver.servers().size(), 1);
            QCOMPARE(secure->requestCount(), 1);
            return;
        }
        QCOMPARE(resolved.first().first().toBool(), false);
        QVERIFY(resolver.servers().isEmpty());
        // Both parts are needed: the first shows that the request itself failed, the second that
        // it failed for the reason this row is about.
        QVERIFY2(log.contains(QStringLiteral("doh request failed")) && log.contains(line),
                 qPrintable(log.messages().join('\n')));
        // A redirect to another service here never reaches it.
        QCOMPARE(other.connectionCount(), 0);
    }

    void supersededDohAnswerIsDropped()
    {
        testsupport::TestHome home;
        testsupport::resetAccountTestValues();
        testsupport::HttpServer server;
        HttpResponse response = HttpResponse::json(
            doh({"\"{\\\"api_servers\\\":[{\\\"id\\\":1,\\\"host\\\":\\\"https://a.lumivex.test\\\"}]}\""}));
        // Holds the answers back until release(), so that the second resolve() surely starts while
        // the first request is still open.
        response.hold = true;
        server.route(QStringLiteral("/resolve"), response);
        testsupport::accountTestValues().dohUrl = server.url("/resolve").toString();
        EndpointResolver resolver;
        resolver.setLookupTimeout(300);
        QSignalSpy resolved(&resolver, &EndpointResolver::resolved);
        resolver.resolve();
        // Waits until the first request is at the server. Called earlier, the second resolve()
        // could replace the first during its DNS lookup, and no superseded HTTPS answer would be
        // tested.
        QVERIFY(server.waitForRequests(1, 10000));
        resolver.resolve();
        QVERIFY(server.waitForRequests(2, 10000));
        server.release();
        QTRY_COMPARE_WITH_TIMEOUT(resolved.size(), 1, 10000);
        // Gives the answer to the first request time to arrive late. It must neither send a second
        // signal nor change the list.
        QTest::qWait(200);
        QCOMPARE(resolved.size(), 1);
        QCOMPARE(resolver.servers().size(), 1);
    }
};

QTEST_GUILESS_MAIN(EndpointResolverTest)
#include "tst_endpointresolver.moc"
