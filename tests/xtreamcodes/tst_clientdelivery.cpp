#include "xtreamcodes/client/Client.h"
#include "xtreamcodes/parse/ParseError.h"
#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/records/CategoryMapper.h"
#include "xtreamcodes/records/LiveStreamMapper.h"
#include "xtreamcodes/records/SeriesMapper.h"
#include "xtreamcodes/records/VodMapper.h"

#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/PoolBlocker.h"
#include "support/TestHome.h"
#include "support/XtreamClientParams.h"
#include "support/XtreamFutures.h"
#include "support/XtreamStandIn.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

using namespace xtreamcodes;
using testsupport::clientParams;
using testsupport::failureText;
using testsupport::LogCapture;
using testsupport::PoolBlocker;
using testsupport::waitFinished;
using testsupport::XtreamFault;
using testsupport::XtreamStandIn;

namespace {

const QString kUser = QStringLiteral("someuser");
// Holds a "%1" on purpose: text containing it that is used as a QString::arg pattern a second time
// would be altered, and the checks on messages would notice.
const QString kPassword = QStringLiteral("s3cret%1pw");

// A JSON list body of exactly `size` bytes (an empty list padded with blanks).
QByteArray listBodyOfSize(int size)
{
    // The two brackets count towards the size: 131072 gives 131070 blanks and 2 gives "[]". The
    // size must be at least 2, or the blank count would be negative.
    return "[" + QByteArray(size - 2, ' ') + "]";
}

// Code, path and message of each warning, in order.
QStringList describe(const QList<ParseWarning> &warnings)
{
    // Plain strings make two warning lists comparable in one step, order included, and readable
    // when a comparison fails.
    QStringList out;
    for (const ParseWarning &w : warnings)
        out << w.code + QLatin1Char(' ') + w.path + QLatin1Char(' ') + w.message;
    return out;
}

// What reading the whole body as one JSON document gives: the records' count,
// the warnings, or the ParseError's text in strict mode.
struct DocumentReading
{
    // Stays 0 when strict mode throws, since the assignment below is then not reached.
    qsizetype records = 0;
    QStringList warnings;
    QString error;
};

// The reference the client's list parsing is measured against. The mapper comes in as a function
// pointer, so one template serves the four record types and runs the same mappers with a context
// of its own.
template <typename Record>
DocumentReading readAsDocument(const QByteArray &body, int strict,
                               QList<Record> (*fromList)(const QList<QJsonObject> &, ParseContext &,
                                                         const QString &))
{
    DocumentReading reading;
    ParseContext context;
    // Must be the value the client under test was given, or the two readings would follow
    // different rules.
    context.options.strict = strict;
    const QString root = QStringLiteral("$");
    try {
        const QJsonValue value = ResponseNormalizer::decodeJsonBody(body, context, root);
        // The argument is evaluated before fromList runs, so warnings about the shape of elements
        // enter the context ahead of the warnings about their fields. The client has to reproduce
        // that order.
        reading.records =
            fromList(ResponseNormalizer::expectObjectList(value, context, root), context, root).size();
    } catch (const ParseError &error) {
        reading.error = QString::fromUtf8(error.what());
    }
    // Placed after the catch, so warnings gathered before a strict failure are kept as well.
    reading.warnings = describe(context.warnings);
    return reading;
}

} // namespace

class TestClientDelivery : public QObject
{
    Q_OBJECT

private:
    testsupport::TestHome m_home;

    static std::unique_ptr<XtreamStandIn> makeStandIn(const testsupport::XtreamCatalogueSpec &spec = {})
    {
        auto standIn = std::make_unique<XtreamStandIn>(spec);
        testsupport::XtreamAccount account;
        account.username = kUser;
        account.password = kPassword;
        standIn->setAccount(account);
        return standIn;
    }

private slots:
    // A slot on the ready signal may read the future at once: it is already finished and holds the
    // same result as the signal.
    void futureIsFinishedBeforeTheSignal()
    {
        auto standIn = makeStandIn();
        Client client(clientParams(*standIn));
        QSignalSpy failed(&client, &Client::requestFailed);
        QFuture<ApiResult<SeriesInfo>> future;
        // A failing check inside the lambda leaves only the lambda. The flag then stays false, and
        // the wait for it below fails too.
        bool checked = false;
        // The slot reads the outer future by reference. That works because the signal comes from
        // the event loop, after seriesInfo() has returned and its future has been assigned.
        connect(&client, &Client::seriesInfoReady, this, [&](const ApiResult<SeriesInfo> &result) {
            QVERIFY(future.isFinished());
            QCOMPARE(future.resultCount(), 1);
            QCOMPARE(result.value.info.name, future.result().value.info.name);
            QCOMPARE(result.url, future.result().url);
            QCOMPARE(result.elapsedMs, future.result().elapsedMs);
            checked = true;
        });
        LogCapture capture;
        SeriesItem item;
        item.seriesId = 2;
        future = client.seriesInfo(item);
        QVERIFY(waitFinished(future));
        // The future finishes before the signal is sent, so a finished future does not yet prove
        // that the slot has run.
        QTRY_VERIFY(checked);
        QCOMPARE(failed.count(), 0);
        // Series ids start at 1 and the catalogue's names at 0, so id 2 belongs to name 1.
        QCOMPARE(future.result().value.info.name, std::optional<QString>(standIn->catalogue().seriesName(1)));

        // One successful request leaves three debug lines: the request and the response under
        // "network", the parse under "playlists".
        QVERIFY(
            capture.contains("network", logger::Severity::Debug, "json request endpoint=seriesInfo url="));
        QVERIFY(capture.contains("network", logger::Severity::Debug,
                                 "http response endpoint=seriesInfo status=200 size="));
        QVERIFY(
            capture.contains("playlists", logger::Severity::Debug, "parsed endpoint=seriesInfo warnings="));
        // The request line includes the URL, so this would catch a password written out in it.
        for (const QString &line : capture.messages())
            QVERIFY2(!line.contains(kPassword), qPrintable(line));
    }

    // The three operations deliver the same type, a list of categories, so nothing but the label
    // and the signal tells them apart.
    void categoryOperationsKeepTheirOwnLabelsAndSignals()
    {
        auto standIn = makeStandIn();
        Client client(clientParams(*standIn));
        QSignalSpy live(&client, &Client::liveStreamCategoriesReady);
        QSignalSpy vod(&client, &Client::vodCategoriesReady);
        QSignalSpy series(&client, &Client::seriesCategoriesReady);
        LogCapture capture;
        // Started without waiting in between, so the three requests overlap and a label kept in
        // shared state would get mixed up.
        auto a = client.liveStreamCategories();
        auto b = client.vodCategories();
        auto c = client.seriesCategories();
        QVERIFY(waitFinished(a) && waitFinished(b) && waitFinished(c));
        QCOMPARE(live.count(), 1);
        QCOMPARE(vod.count(), 1);
        QCOMPARE(series.count(), 1);
        // The spy stores signal arguments as QVariants: the first emission, its first argument,
        // then converted back to the result type.
        QCOMPARE(vod.first().first().value<ApiResult<QList<Category>>>().value.size(),
                 standIn->catalogue().spec().vodCategories);
        for (const char *label : {"liveStreamCategories", "vodCategories", "seriesCategories"}) {
            // A count of exactly one also rules out a line written twice. The blank closing the
            // second pattern ends the label there.
            QCOMPARE(capture.count(QStringLiteral("parsed endpoint=%1 warnings=0").arg(label)), 1);
            QCOMPARE(capture.count(QStringLiteral("http response endpoint=%1 ").arg(label)), 1);
        }
    }

    // The expected text is a beginning, because what follows "failed: " for a refused connection
    // comes from the network layer. Status 204 counts as a failure although HTTP ranks it as a
    // success. The "%1" is filled with the port at run time.
    void failuresCarryTheMaskedUrl_data()
    {
        QTest::addColumn<int>("status"); // 0: refused connection
        QTest::addColumn<QString>("expectedStart");
        QTest::newRow("404")
            << 404
            << "Request to "
               "http://127.0.0.1:%1/player_api.php?action=get_vod_categories&password=***&username=*** "
               "failed with status code 404.";
        QTest::newRow("204")
            << 204
            << "Request to "
               "http://127.0.0.1:%1/player_api.php?action=get_vod_categories&password=***&username=*** "
               "failed with status code 204.";
        QTest::newRow("refused")
            << 0
            << "Request to "
               "http://127.0.0.1:%1/player_api.php?action=get_vod_categories&password=***&username=*** "
               "failed: ";
    }
    void failuresCarryTheMaskedUrl()
    {
        QFETCH(int, status);
        QFETCH(QString, expectedStart);
        auto standIn = makeStandIn();
        Client::ConnectionParams p = clientParams(*standIn);
        if (status == 0) {
            p.port = QString::number(testsupport::closedLoopbackPort());
        } else {
            XtreamFault fault;
            fault.status = status;
            standIn->setFault("get_vod_categories", fault);
        }
        Client client(p);
        QSignalSpy ready(&client, &Client::vodCategoriesReady);
        QSignalSpy failed(&client, &Client::requestFailed);
        QFuture<ApiResult<QList<Category>>> future;
        // Three outcomes can be told apart later: no signal, a signal before the future was
        // finished, or the text the future held at that moment.
        QString storedWhenSignalled = QStringLiteral("not signalled");
        connect(&client, &Client::requestFailed, this, [&] {
            storedWhenSignalled = future.isFinished() ? failureText(future) : QStringLiteral("unfinished");
        });
        LogCapture capture;
        future = client.vodCategories();
        QVERIFY(waitFinished(future));
        QTRY_COMPARE(failed.count(), 1);

        const QString message = failureText(future);
        // The future held the failure before the signal went out.
        QCOMPARE(storedWhenSignalled, message);
        QVERIFY2(message.startsWith(expectedStart.arg(p.port)), qPrintable(message));
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("vodCategories"));
        QCOMPARE(failed.first().at(1).toString(), message);
        QCOMPARE(ready.count(), 0);

        // The same category and severity also carries the "request failed" line, so the list is
        // narrowed to lines starting with "http failed", of which exactly one is expected.
        const auto failureLines = capture.lines("network", logger::Severity::Warning);
        QStringList httpFailed;
        for (const auto &line : failureLines) {
            if (line.message.startsWith("http failed"))
                httpFailed << line.message;
        }
        QCOMPARE(httpFailed,
                 QStringList{QStringLiteral("http failed endpoint=vodCategories error=\"%1\"").arg(message)});
        // A failed exchange stops before parsing: no response line, no parsed line and no parse
        // error may follow.
        QCOMPARE(capture.count("http response endpoint="), 0);
        QCOMPARE(capture.count("parsed endpoint="), 0);
        QCOMPARE(capture.count("parse failed"), 0);
        for (const QString &line : capture.messages())
            QVERIFY2(!line.contains(kPassword) && !line.contains(kUser), qPrintable(line));
        // A refused connection has no status, so its line gives an error text instead of a status
        // and a duration.
        if (status == 0)
            QVERIFY(capture.contains("network", logger::Severity::Warning, "request failed error=\""));
        else
            QVERIFY(capture.contains(QStringLiteral("request failed status=%1 duration=").arg(status)));
    }

    // Two rows hold complete records before the damage. Since lists are read element by element,
    // those records have been seen when the error turns up, and they still must not be delivered.
    // Text after a complete list fails as well.
    void nonJsonAnswerFailsEvenWhenLenient_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("mode");
        QTest::newRow("html inline") << QByteArray("<html><body>Captive portal</body></html>") << 1;
        QTest::newRow("html on pool") << QByteArray("<html><body>Captive portal</body></html>") << 2;
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("cut list") << QByteArray("[{\"category_id\":\"1\",\"category_na") << 1;
        QTest::newRow("broken element after good ones")
            << QByteArray("[{\"category_id\":\"1\"},{\"category_id\":2,}]") << 1;
        QTest::newRow("trailing comma") << QByteArray("[{\"category_id\":\"1\"},]") << 2;
        QTest::newRow("text after the list") << QByteArray("[{\"category_id\":\"1\"}] <html>") << 1;
    }
    // Lenient parsing forgives odd values inside JSON but not a body that is no JSON, whichever
    // thread parses it.
    void nonJsonAnswerFailsEvenWhenLenient()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, mode);
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.body = body;
        standIn->setFault("get_live_categories", fault);
        Client client(clientParams(*standIn, mode));
        QSignalSpy ready(&client, &Client::liveStreamCategoriesReady);
        QSignalSpy failed(&client, &Client::requestFailed);
        LogCapture capture;
        auto future = client.liveStreamCategories();
        QVERIFY(waitFinished(future));
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(ready.count(), 0);
        const QString message = failureText(future);
        // Only the start is compared, as the parser's own words follow in the brackets.
        QVERIFY2(message.startsWith("The provider's answer is not JSON (Failed to decode JSON body: "),
                 qPrintable(message));
        QCOMPARE(failed.first().at(1).toString(), message);
        // Future, signal and log line must carry the identical message.
        QVERIFY(capture.contains(
            "playlists", logger::Severity::Error,
            QStringLiteral("parse failed endpoint=liveStreamCategories error=\"%1\"").arg(message)));
    }

    // A list request answered with JSON of another shape (an expired account,
    // an error object, an empty object, a single value) fails with the
    // provider's words: read as a list it would empty the catalogue.
    void wrongShapeListAnswerFails_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // Body and expected message. With auth 0 and nothing else a general text is used; status
        // and message, when present, are joined by a colon; an "error" field is quoted. Otherwise
        // the text names the shape received: empty object, single object or single value.
        const QList<QPair<QByteArray, QString>> answers = {
            {"{\"user_info\":{\"auth\":0}}",
             "The provider refused the request: the account is not authorised"},
            {"{\"user_info\":{\"auth\":0,\"status\":\"Expired\",\"message\":\"Renew at example.com\"}}",
             "The provider refused the request: Expired: Renew at example.com"},
            {"{\"error\":\"Too many connections\"}",
             "The provider refused the request: Too many connections"},
            {"{}", "The provider answered with an empty object instead of a list."},
            {"{\"category_id\":\"1\",\"name\":\"single\"}",
             "The provider answered with a single object instead of a list."},
            {"null", "The provider answered with a single value instead of a list."},
            {" \"nothing here\" ", "The provider answered with a single value instead of a list."},
        };
        // The six list actions times the seven answers give 42 rows.
        for (const QByteArray &action :
             QList<QByteArray>{"get_live_categories", "get_vod_categories", "get_series_categories",
                               "get_live_streams", "get_vod_streams", "get_series"}) {
            for (qsizetype i = 0; i < answers.size(); ++i) {
                // The row is named after the action and the index of the answer, such as
                // "get_series 2". The cast is needed because qsizetype does not have the same type
                // as %lld on every platform.
                QTest::addRow("%s %lld", action.constData(), qlonglong(i))
                    << QString::fromLatin1(action) << answers.at(i).first << answers.at(i).second;
            }
        }
    }
    void wrongShapeListAnswerFails()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.body = body;
        standIn->setFault(action, fault);
        Client client(clientParams(*standIn));
        QSignalSpy failed(&client, &Client::requestFailed);
        LogCapture capture;
        // Generic because the six operations return futures of different types. It gives an empty
        // string on a timeout or when a result was stored, which matches none of the expected
        // messages.
        auto failureOf = [](auto future) {
            return waitFinished(future) && future.resultCount() == 0 ? failureText(future) : QString();
        };
        QString text;
        // Calls the operation that sends the faulted action; the last branch stands for
        // "get_series". A mismatch here would fetch an ordinary answer and produce no failure.
        if (action == u"get_live_categories")
            text = failureOf(client.liveStreamCategories());
        else if (action == u"get_vod_categories")
            text = failureOf(client.vodCategories());
        else if (action == u"get_series_categories")
            text = failureOf(client.seriesCategories());
        else if (action == u"get_live_streams")
            text = failureOf(client.liveStreamItems());
        else if (action == u"get_vod_streams")
            text = failureOf(client.vodItems());
        else
            text = failureOf(client.seriesItems());
        QCOMPARE(text, message);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(1).toString(), message);
    }

    // An empty list is still a list: zero records, no warnings, no failure. An empty object sent
    // to the same action is a failure in the test above.
    void emptyListIsASuccess()
    {
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.body = QByteArray("[]");
        standIn->setFault("get_vod_streams", fault);
        Client client(clientParams(*standIn));
        QSignalSpy failed(&client, &Client::requestFailed);
        auto future = client.vodItems();
        QVERIFY(waitFinished(future));
        QCOMPARE(future.resultCount(), 1);
        QVERIFY(future.result().value.isEmpty());
        QVERIFY(future.result().warnings.isEmpty());
        QCOMPARE(failed.count(), 0);
    }

    // The account answer should be an object. Given a list, lenient mode still delivers a result,
    // with its fields unset and the mismatch reported as a warning.
    void lenientOddShapeIsAResultWithWarnings()
    {
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.body = QByteArray("[]");
        standIn->setFault("", fault);
        Client client(clientParams(*standIn));
        auto future = client.serverInformation();
        QVERIFY(waitFinished(future));
        QCOMPARE(future.resultCount(), 1);
        QVERIFY(!future.result().value.userInfo.username);
        QVERIFY(!future.result().warnings.isEmpty());
        QCOMPARE(future.result().warnings.first().code, QStringLiteral("invalid_map"));
    }

    // Mode 0 parses on the client's thread and mode 2 on the pool. An exception thrown on the pool
    // has to cross threads, and its text must survive that.
    void strictFailureKeepsItsTextOnBothThreads_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("inline") << 0;
        QTest::newRow("pool") << 2;
    }
    void strictFailureKeepsItsTextOnBothThreads()
    {
        QFETCH(int, mode);
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.body = QByteArray("[]");
        standIn->setFault("get_simple_data_table", fault);
        // The last argument switches on strict parsing, which turns the wrong shape into an
        // exception where lenient parsing would only warn.
        Client client(clientParams(*standIn, mode, 1));
        QSignalSpy failed(&client, &Client::requestFailed);
        LogCapture capture;
        LiveStreamItem item;
        item.streamId = 3;
        auto future = client.channelEpgTable(item);
        QVERIFY(waitFinished(future));
        QTRY_COMPARE(failed.count(), 1);
        // The mapper's own message, also when the job ran on the pool (not "std::exception").
        QCOMPARE(failureText(future), QStringLiteral("Expected an object/map value."));
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("channelEpgTable"));
        QVERIFY(capture.contains(
            "epg", logger::Severity::Error,
            "parse failed endpoint=channelEpgTable error=\"Expected an object/map value.\""));
    }

    // List answers are read element by element; the outcome must be that of
    // the whole document: same records, same warnings in the same order, same
    // strict-mode failure, inline and on the pool.
    void listAnswersMatchTheWholeDocument_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("strict");
        QTest::addColumn<int>("mode");
        // Mixes good objects, elements that are no objects and fields of the wrong type. The last
        // name contains a comma, brackets and an escaped quote inside a string, where splitting at
        // bare punctuation would cut wrongly. The objects carry fields of several record kinds, so
        // one body serves the four actions.
        const QByteArray odd =
            "[{\"category_id\":\"1\",\"category_name\":\"News\",\"stream_id\":\"10\",\"series_id\":4,"
            "\"num\":\"1\",\"name\":\"One\"},\n null, 7, \"text\", [],\n"
            "{\"category_id\":\"abc\",\"category_name\":5,\"stream_id\":\"x1\",\"series_id\":\"s\","
            "\"num\":4.7,\"name\":[1],\"rating\":{}},\n"
            "  {\"name\":\"a,]b\\\"}[\",\"stream_id\":\"11\",\"series_id\":\"5\"} ]";
        // A list keyed by id, as some panels send it.
        const QByteArray keyed =
            "{\"7\":{\"category_id\":\"1\",\"name\":\"one\",\"stream_id\":7,\"series_id\":7},"
            "\"8\":{\"category_id\":\"2\",\"name\":\"two\",\"stream_id\":8,\"series_id\":8}}";
        // Five rows per action, 20 in total: the odd body lenient and strict, each inline and on
        // the pool, and the keyed object once in lenient mode.
        for (const char *action :
             {"get_live_categories", "get_live_streams", "get_vod_streams", "get_series"}) {
            const QString a = QString::fromLatin1(action);
            QTest::addRow("%s odd elements", action) << a << odd << 0 << 0;
            QTest::addRow("%s odd elements on the pool", action) << a << odd << 0 << 2;
            QTest::addRow("%s strict", action) << a << odd << 1 << 0;
            QTest::addRow("%s strict on the pool", action) << a << odd << 1 << 2;
            QTest::addRow("%s keyed object", action) << a << keyed << 0 << 1;
        }
    }
    void listAnswersMatchTheWholeDocument()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, body);
        QFETCH(int, strict);
        QFETCH(int, mode);
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.body = body;
        standIn->setFault(action, fault);
        Client client(clientParams(*standIn, mode, strict));

        // Generic over the record type. Its checks return from the lambda alone, but they still
        // mark the test as failed.
        auto check = [&](auto future, DocumentReading expected) {
            QVERIFY(waitFinished(future));
            // A strict failure leaves no result to compare, so the text is checked and the rest
            // skipped.
            if (!expected.error.isEmpty()) {
                QCOMPARE(failureText(future), expected.error);
                return;
            }
            QCOMPARE(future.resultCount(), 1);
            QCOMPARE(future.result().value.size(), expected.records);
            QCOMPARE(describe(future.result().warnings), expected.warnings);
            // The odd body raises element-shape and field warnings, so their order is compared too.
            if (body.startsWith('['))
                QVERIFY(expected.warnings.size() > 3);
        };
        // Each branch pairs a client operation with the mapper for its record type; a wrong
        // pairing would compare different field warnings.
        if (action == u"get_live_categories")
            check(client.liveStreamCategories(),
                  readAsDocument<Category>(body, strict, &CategoryMapper::fromList));
        else if (action == u"get_live_streams")
            check(client.liveStreamItems(),
                  readAsDocument<LiveStreamItem>(body, strict, &LiveStreamMapper::fromList));
        else if (action == u"get_vod_streams")
            check(client.vodItems(), readAsDocument<VodItem>(body, strict, &VodMapper::itemsFromList));
        else
            check(client.seriesItems(),
                  readAsDocument<SeriesItem>(body, strict, &SeriesMapper::itemsFromList));
    }

    // The result line counts the answer's warnings and the whole request up to
    // delivery, which is never shorter than the HTTP exchange of the result.
    void resultLineCountsWarningsAndTheWholeRequest()
    {
        auto standIn = makeStandIn();
        XtreamFault fault;
        // Three fields hold text where a number belongs (category_id, episode_run_time and
        // rating_5based), which makes the three warnings expected below. The name is good and must
        // still arrive.
        fault.body = QByteArray("{\"seasons\":[],\"info\":{\"name\":\"Show\",\"category_id\":\"x\","
                                "\"episode_run_time\":\"y\",\"rating_5based\":\"z\"},\"episodes\":{}}");
        // Holds the answer back so that the measured times have a known lower bound of 30 ms.
        fault.delayMs = 30;
        standIn->setFault("get_series_info", fault);
        Client client(clientParams(*standIn));
        LogCapture capture;
        SeriesItem item;
        item.seriesId = 1;
        auto future = client.seriesInfo(item);
        QVERIFY(waitFinished(future));
        QCOMPARE(future.resultCount(), 1);
        const ApiResult<SeriesInfo> result = future.result();
        QCOMPARE(result.warnings.size(), 3);
        QCOMPARE(result.value.info.name, std::optional<QString>("Show"));

        const auto lines = capture.lines("playlists", logger::Severity::Debug);
        // Anchored at both ends, so the warning count and the label must match exactly and the
        // captured digits are the whole duration.
        const QRegularExpression pattern(
            QStringLiteral("^parsed endpoint=seriesInfo warnings=3 elapsed=(\\d+)ms$"));
        // Stays -1 when no line matches, which a real duration cannot be.
        qint64 lineElapsed = -1;
        for (const auto &line : lines) {
            const QRegularExpressionMatch match = pattern.match(line.message);
            if (match.hasMatch())
                lineElapsed = match.captured(1).toLongLong();
        }
        QVERIFY2(lineElapsed >= 0, "no result line with warnings=3");
        QVERIFY(result.elapsedMs >= 30);
        QVERIFY2(lineElapsed >= result.elapsedMs,
                 qPrintable(QStringLiteral("%1 < %2").arg(lineElapsed).arg(result.elapsedMs)));
    }

    void threadChoiceBySizeAndMode_data()
    {
        // Mode 1 compares the body size with the limit: 131071 is below 131072 and stays inline,
        // while 131072 reaches it and goes to the pool. With a limit of 0 or -5 even the two bytes
        // of "[]" go there. Mode 2 pools that small body under the large limit too. Modes 0, 3 and
        // -1 stay inline at 300000 bytes.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("onPool");
        QTest::newRow("mode 1, 131071 inline") << 1 << 131072 << 131071 << false;
        QTest::newRow("mode 1, 131072 pool") << 1 << 131072 << 131072 << true;
        QTest::newRow("mode 0, large inline") << 0 << 131072 << 300000 << false;
        QTest::newRow("mode 2, small pool") << 2 << 131072 << 2 << true;
        QTest::newRow("mode 3 inline") << 3 << 131072 << 300000 << false;
        QTest::newRow("mode -1 inline") << -1 << 131072 << 300000 << false;
        QTest::newRow("mode 1, limit 0 pool") << 1 << 0 << 2 << true;
        QTest::newRow("mode 1, limit -5 pool") << 1 << -5 << 2 << true;
    }
    void threadChoiceBySizeAndMode()
    {
        QFETCH(int, mode);
        QFETCH(int, limit);
        QFETCH(int, size);
        QFETCH(bool, onPool);
        auto standIn = makeStandIn();
        XtreamFault fault;
        // An empty list padded with blanks lets the size vary while the outcome stays an empty,
        // valid result.
        fault.body = listBodyOfSize(size);
        standIn->setFault("get_live_categories", fault);
        Client::ConnectionParams p = clientParams(*standIn, mode);
        p.parseOptions.jsonInlineLimit = limit;
        Client client(p);
        QSignalSpy ready(&client, &Client::liveStreamCategoriesReady);

        // Must exist before the request is sent. With the pool blocked, a pooled parse cannot
        // finish early and pass for an inline one.
        PoolBlocker blocker;
        LogCapture capture;
        auto future = client.liveStreamCategories();
        // The logged size confirms that the body had the intended length. The blank at the end
        // keeps "size=2" from matching a longer number.
        QVERIFY(capture.waitFor(
            QStringLiteral("http response endpoint=liveStreamCategories status=200 size=%1 ").arg(size),
            20000));
        // An inline parse has delivered within the response step; a pooled one waits for the pool.
        QCOMPARE(future.isFinished(), !onPool);
        QCOMPARE(ready.count(), onPool ? 0 : 1);
        // Needed before the wait below, as a pooled parse cannot start until the pool is free.
        blocker.unblock();
        QVERIFY(waitFinished(future));
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(future.resultCount(), 1);
    }

    // Aborting through close() counts as a failure: both futures get an error text and both
    // signals go out. Destroying the client, tested next, cancels silently instead.
    void closeAbortsRunningRequests()
    {
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.neverAnswer = true;
        standIn->setFault(XtreamStandIn::kAnyKey, fault);
        Client client(clientParams(*standIn));
        QSignalSpy failed(&client, &Client::requestFailed);
        LogCapture capture;
        auto first = client.liveStreamItems();
        auto second = client.vodItems();
        QVERIFY(standIn->http().waitForRequests(2, 10000));
        client.close();
        QVERIFY(waitFinished(first) && waitFinished(second));
        QTRY_COMPARE(failed.count(), 2);
        QCOMPARE(capture.count("close aborted=2"), 1);
        // The messages have the same masked form as other HTTP failures, so an abort does not
        // reveal the password either.
        QVERIFY(failureText(first).startsWith("Request to http://127.0.0.1:"));
        QVERIFY(failureText(second).contains("password=***"));
        // A second close has nothing to abort and writes nothing.
        client.close();
        QCOMPARE(capture.count("close aborted="), 1);
        standIn->http().closeAllConnections();
    }

    void destroyedClientLeavesCancelledFutures()
    {
        auto standIn = makeStandIn();
        XtreamFault fault;
        // The answer is kept back until release(), so the client can be destroyed while its
        // request is surely still open.
        fault.hold = true;
        standIn->setFault(XtreamStandIn::kAnyKey, fault);
        auto client = std::make_unique<Client>(clientParams(*standIn));
        QSignalSpy failed(client.get(), &Client::requestFailed);
        QSignalSpy ready(client.get(), &Client::serverInformationReady);
        LogCapture capture;
        auto future = client->serverInformation();
        QVERIFY(standIn->http().waitForRequests(1, 10000));
        // Destruction finishes the future at once, cancelled and with neither a result nor an
        // error, so a caller waiting on it is not left hanging. The next lines check this without
        // running the event loop.
        client.reset();
        QVERIFY(future.isFinished());
        QVERIFY(future.isCanceled());
        QCOMPARE(future.resultCount(), 0);
        QCOMPARE(failureText(future), QString());
        // Lets the answer go after the client is gone, to show that a late reply finds nobody to
        // deliver to.
        standIn->http().release();
        QTest::qWait(100); // the reply still ends; nothing may reach the gone client
        QCOMPARE(failed.count(), 0);
        QCOMPARE(ready.count(), 0);
        QCOMPARE(capture.count("http failed"), 0);
        QCOMPARE(capture.count("parsed endpoint="), 0);
    }

    // Destroys the client between the end of the HTTP exchange and the start of the parse, when
    // the body is held by a pool job.
    void destroyedWhileParsingOnThePool()
    {
        testsupport::XtreamCatalogueSpec spec;
        spec.liveStreams = 2000;
        auto standIn = makeStandIn(spec);
        auto client = std::make_unique<Client>(clientParams(*standIn, 2));
        QSignalSpy ready(client.get(), &Client::liveStreamItemsReady);
        QSignalSpy failed(client.get(), &Client::requestFailed);
        // Keeps the parse job waiting in the pool until the client has been destroyed.
        PoolBlocker blocker;
        LogCapture capture;
        auto future = client->liveStreamItems();
        // The response line marks the point where the body has arrived and, in mode 2, parsing is
        // left to the pool.
        QVERIFY(capture.waitFor("http response endpoint=liveStreamItems", 20000));
        client.reset();
        QVERIFY(future.isCanceled());
        // The order matters from here: the job may run, waitForDone() sees it end, and the short
        // wait then processes events it may have posted to this thread.
        blocker.unblock();
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
        QVERIFY(future.isFinished());
        QCOMPARE(future.resultCount(), 0);
        QCOMPARE(ready.count(), 0);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(capture.count("parsed endpoint="), 0);
    }

    // Cancelling the future withdraws the caller's interest in the future alone. The request runs
    // on, and listeners on the signal still get the full value.
    void callerCancelStillEmits()
    {
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.hold = true;
        standIn->setFault("get_vod_info", fault);
        Client client(clientParams(*standIn));
        QSignalSpy ready(&client, &Client::vodInfoReady);
        VodItem item;
        item.streamId = standIn->catalogue().movieStreamId(0);
        auto future = client.vodInfo(item);
        QVERIFY(standIn->http().waitForRequests(1, 10000));
        // Cancelled before the answer is released, so the result arrives at an already cancelled
        // future, which does not store it.
        future.cancel();
        standIn->http().release();
        // Waits on the signal and not on the future, because the future is already cancelled and
        // would say nothing about the end of the request.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
        QVERIFY(future.isCanceled());
        QCOMPARE(future.resultCount(), 0);
        QCOMPARE(ready.first().first().value<ApiResult<VodInfo>>().value.info.name,
                 std::optional<QString>(standIn->catalogue().movieName(0)));
    }

    void percentSignsInMessagesStayIntact()
    {
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.status = 500;
        standIn->setFault("get_series", fault);
        Client::ConnectionParams p = clientParams(*standIn);
        // The value ends up in the URL and therefore in the failure text. If that text were passed
        // through arg() as a pattern again, its placeholders would be filled with the wrong words.
        p.endpoints.extraQuery = {{"note", "%1 and %2"}};
        Client client(p);
        QSignalSpy failed(&client, &Client::requestFailed);
        LogCapture capture;
        auto future = client.seriesItems();
        QVERIFY(waitFinished(future));
        QTRY_COMPARE(failed.count(), 1);
        const QString message = failureText(future);
        // The percent signs appear encoded as %25, so "%1" reads "%251", while the blanks stay
        // readable in the message.
        QVERIFY2(message.contains("note=%251 and %252"), qPrintable(message));
        QVERIFY(
            capture.contains(QStringLiteral("http failed endpoint=seriesItems error=\"%1\"").arg(message)));
        QCOMPARE(failed.first().at(1).toString(), message);
    }

    // Covers the three ways a delivery can end: inline parse, pooled parse and failure.
    void receiverMayDeleteTheClientInItsSlot_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<int>("mode");
        QTest::newRow("ready inline") << false << 0;
        QTest::newRow("ready pooled") << false << 2;
        QTest::newRow("failed") << true << 1;
    }
    // The slot runs directly inside the signal emission, so the client's code resumes after its
    // object has been deleted and must not touch its members from then on.
    void receiverMayDeleteTheClientInItsSlot()
    {
        QFETCH(bool, fail);
        QFETCH(int, mode);
        auto standIn = makeStandIn();
        if (fail) {
            XtreamFault fault;
            fault.status = 404;
            standIn->setFault("get_live_categories", fault);
        }
        // A raw pointer, because the slot deletes the client; a smart pointer here would delete it
        // a second time. The QPointer turns null when that has happened.
        auto *client = new Client(clientParams(*standIn, mode));
        QPointer<Client> guard(client);
        connect(client, &Client::liveStreamCategoriesReady, this, [client] { delete client; });
        connect(client, &Client::requestFailed, this, [client] { delete client; });
        auto future = client->liveStreamCategories();
        QVERIFY(waitFinished(future));
        QTRY_VERIFY(guard.isNull());
        // The future outlives the client: its result stays readable after a success, and a failure
        // leaves none.
        QCOMPARE(future.resultCount(), fail ? 0 : 1);
    }

    // The slot deletes the client while close() is still working through the running requests, so
    // the second request must be settled without the object.
    void closeFromAFailureHandlerOfAnotherRequest()
    {
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.neverAnswer = true;
        standIn->setFault(XtreamStandIn::kAnyKey, fault);
        auto *client = new Client(clientParams(*standIn));
        QPointer<Client> guard(client);
        int failures = 0;
        connect(client, &Client::requestFailed, this, [&failures, client] {
            // Only the first failure deletes. The counter then proves that no second signal came
            // from the deleted client.
            if (++failures == 1)
                delete client;
        });
        auto first = client->vodItems();
        auto second = client->seriesItems();
        QVERIFY(standIn->http().waitForRequests(2, 10000));
        client->close();
        // Checked with no event processing in between, so the failure must have been signalled
        // from within close() itself.
        QVERIFY(guard.isNull());
        QCOMPARE(failures, 1);
        QVERIFY(first.isFinished() && second.isFinished());
        // The first failed and deleted the client; the second ended with it.
        QCOMPARE(int(!failureText(first).isEmpty()) + int(!failureText(second).isEmpty()), 1);
        standIn->http().closeAllConnections();
    }

    // The same client and the same action are used twice, with the fault removed in between, so
    // that state left over from the failed request would show in the second answer.
    void clientStaysUsableAfterAFailure()
    {
        auto standIn = makeStandIn();
        XtreamFault fault;
        fault.status = 503;
        standIn->setFault("get_live_streams", fault);
        Client client(clientParams(*standIn));
        auto failedFuture = client.liveStreamItems();
        QVERIFY(waitFinished(failedFuture));
        standIn->clearFaults();
        auto future = client.liveStreamItems();
        QVERIFY(waitFinished(future));
        QCOMPARE(future.result().value.size(), standIn->catalogue().spec().liveStreams);
    }
};

QTEST_GUILESS_MAIN(TestClientDelivery)
#include "tst_clientdelivery.moc"
