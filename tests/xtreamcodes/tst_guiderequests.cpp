#include "xtreamcodes/client/Client.h"

#include "support/LogCapture.h"
#include "support/PoolBlocker.h"
#include "support/TestHome.h"
#include "support/XtreamClientParams.h"
#include "support/XtreamFutures.h"
#include "support/XtreamStandIn.h"

#include <QSignalSpy>
#include <QTest>

using namespace xtreamcodes;
using testsupport::clientParams;
using testsupport::failureText;
using testsupport::LogCapture;
using testsupport::PoolBlocker;
using testsupport::waitFinished;
using testsupport::XtreamFault;
using testsupport::XtreamStandIn;

namespace {

// A guide of one channel and one programme, padded with blanks after the root
// element to exactly `size` bytes.
QByteArray guideOfSize(int size)
{
    QByteArray body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv><channel id=\"c1\"><display-name>One"
        "</display-name></channel><programme start=\"20240315203000 +0000\" stop=\"20240315213000 "
        "+0000\" channel=\"c1\"><title>Show</title></programme></tv>\n";
    // The size must be at least the length of the markup above; the smallest row asks for 1000
    // bytes, which leaves room for padding.
    body.append(QByteArray(size - body.size(), ' '));
    return body;
}

} // namespace

class TestGuideRequests : public QObject
{
    Q_OBJECT

private:
    // As a member it outlives every test slot, so clients are created and destroyed within its
    // lifetime.
    testsupport::TestHome m_home;

private slots:
    void fullGuideOfTheAccount_data()
    {
        QTest::addColumn<int>("strict");
        QTest::newRow("lenient") << 0;
        QTest::newRow("strict changes nothing") << 1;
    }
    void fullGuideOfTheAccount()
    {
        QFETCH(int, strict);
        testsupport::XtreamCatalogueSpec spec;
        // 120 channels with 6 programmes each make the 720 programmes expected below, and push the
        // body past the size at which parsing moves to the pool.
        spec.liveStreams = 120;
        spec.programmesPerChannel = 6;
        XtreamStandIn standIn(spec);
        Client client(clientParams(standIn, 1, strict));
        QSignalSpy ready(&client, &Client::epgReady);
        QSignalSpy failed(&client, &Client::requestFailed);
        LogCapture capture;
        QFuture<ApiResult<EPG>> future;
        bool orderChecked = false;
        // The handler reads the future through a reference when the signal arrives. It records
        // whether the future was already finished and held its one result, which is the order a
        // listener may rely on.
        connect(&client, &Client::epgReady, this, [&](const ApiResult<EPG> &result) {
            orderChecked = future.isFinished() && future.resultCount() == 1 &&
                           result.value.programmes.size() == future.result().value.programmes.size();
        });
        // Connecting first and assigning afterwards works only because the signal is emitted after
        // epg() has returned; otherwise the handler would see an empty future.
        future = client.epg();
        QVERIFY(waitFinished(future));
        // The signal may follow the future's completion by a turn of the event loop, hence a
        // retrying comparison.
        QTRY_COMPARE(ready.count(), 1);
        QVERIFY(orderChecked);
        QCOMPARE(failed.count(), 0);
        const ApiResult<EPG> result = future.result();
        QVERIFY(result.warnings.isEmpty());
        QCOMPARE(result.statusCode, 200);
        QCOMPARE(result.value.channels.size(), 120);
        QCOMPARE(result.value.programmes.size(), 720);
        QCOMPARE(result.value.generatorInfoName, std::optional<QString>("lumivex-standin"));

        const int size = standIn.catalogue().xmltv().size();
        QVERIFY(size >= 98304); // this guide is parsed on the pool
        QVERIFY(capture.contains("network", logger::Severity::Debug,
                                 "xml request endpoint=epg url=http://127.0.0.1:"));
        QVERIFY(capture.contains(
            "network", logger::Severity::Debug,
            QStringLiteral("xml http response endpoint=epg status=200 size=%1 elapsed=").arg(size)));
        QVERIFY(capture.contains("epg", logger::Severity::Debug, "xml parsed endpoint=epg elapsed="));
        // No captured line, whatever its category, may show the account's password in plain text.
        for (const QString &line : capture.messages())
            QVERIFY2(!line.contains("password=pass"), qPrintable(line));
        QCOMPARE(standIn.http().requestsTo("/xmltv.php").size(), 1);
    }

    void lightGuide()
    {
        XtreamStandIn standIn;
        Client client(clientParams(standIn));
        QSignalSpy ready(&client, &Client::epgLiteReady);
        auto future = client.epgLite();
        QVERIFY(waitFinished(future));
        QTRY_COMPARE(ready.count(), 1);
        const EpgLite guide = future.result().value;
        QCOMPARE(guide.channels.size(), standIn.catalogue().spec().liveStreams);
        QCOMPARE(guide.channels.at(2).id, standIn.catalogue().epgChannelId(2));
        QCOMPARE(guide.programmes.first().title,
                 std::optional<QString>(standIn.catalogue().programmeTitle(0, 0)));
        QCOMPARE(guide.programmes.first().start,
                 std::optional<QDateTime>(standIn.catalogue().spec().guideStart));
    }

    // In mode 1 the size decides, and the limit itself belongs to the pool: 98303 bytes stay
    // inline, 98304 do not. Modes 0 and 2 ignore the size, as the large inline row and the small
    // pool row show.
    void threadChoiceBySize_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("onPool");
        QTest::newRow("98303 inline") << 1 << 98303 << false;
        QTest::newRow("98304 pool") << 1 << 98304 << true;
        QTest::newRow("mode 0 large inline") << 0 << 200000 << false;
        QTest::newRow("mode 2 small pool") << 2 << 1000 << true;
    }
    void threadChoiceBySize()
    {
        QFETCH(int, mode);
        QFETCH(int, size);
        QFETCH(bool, onPool);
        XtreamStandIn standIn;
        XtreamFault fault;
        fault.body = guideOfSize(size);
        standIn.setFault(XtreamStandIn::kXmltvKey, fault);
        Client client(clientParams(standIn, mode));
        QSignalSpy ready(&client, &Client::epgLiteReady);

        // Holds back the pool before the request starts, so parsing sent there cannot finish until
        // unblock(). That turns the choice of thread into something visible.
        PoolBlocker blocker;
        LogCapture capture;
        auto future = client.epgLite();
        // The response line tells that the body has arrived. Inline parsing is done when this wait
        // returns, while parsing on the pool is still held up.
        QVERIFY(capture.waitFor(
            QStringLiteral("xml http response endpoint=epgLite status=200 size=%1 ").arg(size), 20000));
        QCOMPARE(future.isFinished(), !onPool);
        // At 98303 bytes the future is finished and the signal counted once; at 98304 neither has
        // happened. There is no retry here, since waiting would blur the difference.
        QCOMPARE(ready.count(), onPool ? 0 : 1);
        // Has to come before the wait below, or the pool rows would never finish.
        blocker.unblock();
        QVERIFY(waitFinished(future));
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(future.result().value.programmes.size(), 1);
    }

    // A successful answer without a body counts as a guide with no channels and no programmes, for
    // both kinds of guide, although it is not well-formed XML.
    void emptyBodyIsAnEmptyGuide()
    {
        XtreamStandIn standIn;
        XtreamFault fault;
        fault.body = QByteArray();
        standIn.setFault(XtreamStandIn::kXmltvKey, fault);
        Client client(clientParams(standIn));
        QSignalSpy full(&client, &Client::epgReady);
        QSignalSpy light(&client, &Client::epgLiteReady);
        QSignalSpy failed(&client, &Client::requestFailed);
        LogCapture capture;
        // Both requests are started before either is awaited, so one client handles them side by
        // side.
        auto a = client.epg();
        auto b = client.epgLite();
        QVERIFY(waitFinished(a) && waitFinished(b));
        QTRY_COMPARE(full.count(), 1);
        QTRY_COMPARE(light.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(a.result().value.channels.isEmpty());
        QVERIFY(a.result().value.programmes.isEmpty());
        QVERIFY(b.result().value.channels.isEmpty());
        QCOMPARE(capture.count("failed endpoint="), 0);
    }

    void notFoundFailsWithTheMaskedUrl()
    {
        XtreamStandIn standIn;
        XtreamFault fault;
        fault.status = 404;
        standIn.setFault(XtreamStandIn::kXmltvKey, fault);
        Client client(clientParams(standIn));
        QSignalSpy light(&client, &Client::epgLiteReady);
        QSignalSpy failed(&client, &Client::requestFailed);
        LogCapture capture;
        auto future = client.epgLite();
        QVERIFY(waitFinished(future));
        QTRY_COMPARE(failed.count(), 1);
        const QString message = failureText(future);
        // The user name and password are masked while host, port and path stay readable. The
        // future, the signal and the log line must all carry this same text.
        QCOMPARE(message,
                 QStringLiteral("Request to http://127.0.0.1:%1/xmltv.php?password=***&username=*** failed "
                                "with status code 404.")
                     .arg(standIn.port()));
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("epgLite"));
        QCOMPARE(failed.first().at(1).toString(), message);
        QCOMPARE(light.count(), 0);
        QVERIFY(
            capture.contains("network", logger::Severity::Warning,
                             QStringLiteral("xml http failed endpoint=epgLite error=\"%1\"").arg(message)));
        // A bad status ends the request before the stage that logs a response, and nothing reaches
        // the parser.
        QCOMPARE(capture.count("xml http response"), 0);
        QCOMPARE(capture.count("xml parsed"), 0);
    }

    // The connection ends after 500 bytes of the guide. The "Request to" prefix shows that this is
    // reported as a failed transfer and not as a parse error on the partial text.
    void cutBodyFailsAtHttpLevel()
    {
        XtreamStandIn standIn;
        XtreamFault fault;
        fault.cutAfterBytes = 500;
        standIn.setFault(XtreamStandIn::kXmltvKey, fault);
        Client client(clientParams(standIn));
        QSignalSpy failed(&client, &Client::requestFailed);
        auto future = client.epg();
        QVERIFY(waitFinished(future));
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(failureText(future).startsWith("Request to http://127.0.0.1:"));
    }

    void destroyedClientCancelsTheGuide()
    {
        XtreamStandIn standIn;
        XtreamFault fault;
        fault.hold = true;
        standIn.setFault(XtreamStandIn::kXmltvKey, fault);
        // Held by pointer so that the test can destroy the client while its request is still open.
        auto client = std::make_unique<Client>(clientParams(standIn));
        QSignalSpy failed(client.get(), &Client::requestFailed);
        auto future = client->epg();
        // Waiting for the server to see the request makes sure it is really under way when the
        // client goes.
        QVERIFY(standIn.http().waitForRequests(1, 10000));
        client.reset();
        // Checked with no event loop turn in between: the destructor itself has to cancel the
        // future.
        QVERIFY(future.isCanceled());
        // Lets the held reply go and runs the event loop for 50 ms, giving a late answer the
        // chance to raise a failure signal. The spy keeps its count after the client is gone.
        standIn.http().release();
        QTest::qWait(50);
        QCOMPARE(failed.count(), 0);
    }
};

// The guiless main still provides a QCoreApplication, whose event loop the network requests and
// queued signals need.
QTEST_GUILESS_MAIN(TestGuideRequests)
#include "tst_guiderequests.moc"
