#include "xtreamcodes/client/Client.h"

#include "support/LogCapture.h"
#include "support/TestHome.h"
#include "support/XtreamStandIn.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

using namespace xtreamcodes;
using testsupport::XtreamStandIn;

namespace {

// Waits up to 20 seconds with the event loop running, because blocking this thread on the future
// would also stop the events that drive the client living on it. The bare value is returned; pass
// `full` to get the status, headers, warnings and timing as well.
template <typename T> T waitResult(QFuture<ApiResult<T>> future, ApiResult<T> *full = nullptr)
{
    // qFatal ends the whole program. The QtTest macros leave a function with a plain return, which
    // does not compile in a function that must return a T.
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 20000))
        qFatal("request did not finish");
    // A failed or cancelled future is finished too but holds no result, so the count is checked
    // before result() is read.
    if (future.resultCount() != 1)
        qFatal("request delivered no result");
    if (full)
        *full = future.result();
    return future.result().value;
}

// The query keys of a request exactly as they went on the wire.
QStringList wireKeys(const QByteArray &target)
{
    // Keys keep their wire order and duplicates, since nothing is sorted or decoded here. For
    // "/player_api.php?action=x&password=p" the list is "action", "password". Parsing with
    // QUrlQuery would test less directly what was sent.
    QStringList keys;
    // Without a '?' indexOf gives -1 and the whole target is kept, so a request that lost its
    // query shows up as one odd key instead of an empty list.
    const QByteArray query = target.mid(target.indexOf('?') + 1);
    for (const QByteArray &item : query.split('&'))
        keys << QString::fromLatin1(item.left(item.indexOf('=')));
    return keys;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data supplies the rows for
// its namesake, which then runs once per row.
class TestClient : public QObject
{
    Q_OBJECT

private:
    // A member, so it is constructed before the first test function and destroyed after the last.
    testsupport::TestHome m_home;

    Client::ConnectionParams params(const XtreamStandIn &standIn) const
    {
        Client::ConnectionParams p;
        p.server = standIn.server();
        p.port = standIn.port();
        p.username = standIn.account().username;
        p.password = standIn.account().password;
        p.profileKey = QStringLiteral("pl-1");
        return p;
    }

private slots:
    void accountInformation()
    {
        XtreamStandIn standIn;
        testsupport::XtreamAccount account;
        // Given in UTC, so the comparison further down does not depend on the time zone of the
        // machine.
        account.expiry = QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
        account.maxConnections = 3;
        standIn.setAccount(account);
        Client client(params(standIn));

        ApiResult<GeneralInformation> full;
        // Started before the request is made, so that the measured span encloses the client's own
        // measurement.
        QElapsedTimer outside;
        outside.start();
        const GeneralInformation info = waitResult(client.serverInformation(), &full);
        // Read straight after the wait, before the checks add time of their own. The extra
        // millisecond allowed below covers rounding between the two measurements.
        const qint64 outsideMs = outside.elapsed();
        // The record fields are optionals. Comparing with a filled optional checks in one step
        // that the field was present in the answer and that it has the right value.
        QCOMPARE(info.userInfo.auth, std::optional<bool>(true));
        QCOMPARE(info.userInfo.status, std::optional<QString>("Active"));
        QCOMPARE(info.userInfo.expDate, std::optional<QDateTime>(*account.expiry));
        QCOMPARE(info.userInfo.maxConnections, std::optional<int>(3));
        QCOMPARE(info.serverInfo.port, std::optional<int>(standIn.port().toInt()));
        QCOMPARE(full.statusCode, 200);
        QVERIFY(full.warnings.isEmpty());
        QCOMPARE(full.headers.value("Content-Type"), QStringLiteral("application/json"));
        // The request's own duration: inside the time the caller waited.
        QVERIFY2(full.elapsedMs >= 0 && full.elapsedMs <= outsideMs + 1,
                 qPrintable(QStringLiteral("%1 of %2").arg(full.elapsedMs).arg(outsideMs)));
        // No action item, and the URL as sent.
        QCOMPARE(standIn.actions(), QStringList{QString()});
        QCOMPARE(full.url.toString(), client.baseUrl());
    }

    // An account with auth 0 is delivered as a value here. If it were reported as a failure,
    // waitResult would find no result and stop the program. List requests treat the same answer as
    // a failure, which the delivery tests cover.
    void refusedAccountIsAResult()
    {
        XtreamStandIn standIn;
        testsupport::XtreamAccount account;
        account.auth = 0;
        standIn.setAccount(account);
        Client client(params(standIn));
        const GeneralInformation info = waitResult(client.serverInformation());
        QCOMPARE(info.userInfo.auth, std::optional<bool>(false));
    }

    void catalogueOfAllThreeKinds()
    {
        // The three counts differ, so records of one kind delivered for another would show in the
        // sizes. Fields left unset keep the spec's defaults and are read back from it below.
        testsupport::XtreamCatalogueSpec spec;
        spec.liveStreams = 30;
        spec.movies = 14;
        spec.series = 5;
        XtreamStandIn standIn(spec);
        const auto &catalogue = standIn.catalogue();
        Client client(params(standIn));

        const QList<Category> live = waitResult(client.liveStreamCategories());
        QCOMPARE(live.size(), spec.liveCategories);
        QCOMPARE(live.at(1).categoryId, std::optional<int>(catalogue.liveCategoryId(1)));
        QCOMPARE(live.at(1).categoryName, std::optional<QString>(catalogue.categoryName("live", 1)));
        QCOMPARE(waitResult(client.vodCategories()).size(), spec.vodCategories);
        QCOMPARE(waitResult(client.seriesCategories()).size(), spec.seriesCategories);

        const QList<LiveStreamItem> channels = waitResult(client.liveStreamItems());
        QCOMPARE(channels.size(), spec.liveStreams);
        // The size comparison above leaves the test on a mismatch, which keeps both the loop and
        // the later fixed indexes in range.
        for (int i = 0; i < channels.size(); ++i) {
            QCOMPARE(channels.at(i).streamId, std::optional<int>(catalogue.liveStreamId(i)));
            QCOMPARE(channels.at(i).name, std::optional<QString>(catalogue.liveName(i)));
        }
        // Same operation with a category given, so the answer must shrink to the channels the
        // catalogue counts in that category.
        const QList<LiveStreamItem> inCategory = waitResult(client.liveStreamItems(live.at(1)));
        QCOMPARE(inCategory.size(), catalogue.liveCountIn(catalogue.liveCategoryId(1)));

        const QList<VodItem> movies = waitResult(client.vodItems());
        QCOMPARE(movies.size(), spec.movies);
        QCOMPARE(movies.at(3).streamId, std::optional<int>(catalogue.movieStreamId(3)));
        const QList<SeriesItem> series = waitResult(client.seriesItems());
        QCOMPARE(series.size(), spec.series);
        QCOMPARE(series.at(2).name, std::optional<QString>(catalogue.seriesName(2)));

        const VodInfo movie = waitResult(client.vodInfo(movies.at(3)));
        QCOMPARE(movie.info.name, std::optional<QString>(catalogue.movieName(3)));
        QCOMPARE(movie.movieData.streamId, std::optional<int>(catalogue.movieStreamId(3)));

        // Episodes are keyed by the season number as text. Under "2", position 1 is the second
        // episode, which is why the catalogue is asked for series 2, season 2, episode 2.
        const SeriesInfo show = waitResult(client.seriesInfo(series.at(2)));
        QCOMPARE(show.seasons->size(), spec.seasonsPerSeries);
        QCOMPARE(show.episodes->value("2").size(), spec.episodesPerSeason);
        QCOMPARE(show.episodes->value("2").at(1).id, std::optional<int>(catalogue.episodeId(2, 2, 2)));

        // The limit of 2 cuts the listing short; the table request below takes no limit and must
        // return the channel's full programme count.
        const ChannelEpg shortEpg = waitResult(client.channelEpg(channels.at(4), 2));
        QCOMPARE(shortEpg.epgListings->size(), 2);
        // Titles stay as sent (base64).
        QCOMPARE(QByteArray::fromBase64(shortEpg.epgListings->at(1).title->toLatin1()),
                 catalogue.programmeTitle(4, 1).toUtf8());
        const ChannelEpgTable table = waitResult(client.channelEpgTable(channels.at(4)));
        QCOMPARE(table.epgListings->size(), spec.programmesPerChannel);

        // The calls above were awaited one after another, so their order on the wire is fixed.
        // "get_live_streams" appears twice, once for the full list and once for one category, and
        // an extra request would break the comparison.
        const QStringList actions = standIn.actions();
        QCOMPARE(actions,
                 (QStringList{"get_live_categories", "get_vod_categories", "get_series_categories",
                              "get_live_streams", "get_live_streams", "get_vod_streams", "get_series",
                              "get_vod_info", "get_series_info", "get_short_epg", "get_simple_data_table"}));
    }

    // Expected keys are in alphabetical order. The first three rows separate an id of 7, an id of
    // 0 and an unset id: zero is a real id and has to be sent, while an unset one drops the key.
    void queryItemsSortedOnTheWire_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("category 7") << 0 << QStringList{"action", "category_id", "password", "username"};
        QTest::newRow("category 0") << 1 << QStringList{"action", "category_id", "password", "username"};
        QTest::newRow("no category id") << 2 << QStringList{"action", "password", "username"};
        QTest::newRow("no category") << 3 << QStringList{"action", "password", "username"};
        QTest::newRow("short epg no limit")
            << 4 << QStringList{"action", "password", "stream_id", "username"};
        QTest::newRow("short epg limit")
            << 5 << QStringList{"action", "limit", "password", "stream_id", "username"};
        QTest::newRow("vod id 0") << 6 << QStringList{"action", "password", "username", "vod_id"};
    }
    // The returned futures are dropped because this test looks at the request and not at the
    // answer.
    void queryItemsSortedOnTheWire()
    {
        QFETCH(int, request);
        XtreamStandIn standIn;
        Client client(params(standIn));
        Category category;
        VodItem movie;
        // Set for every row but used by case 6 alone, where a zero id must count as given.
        movie.streamId = 0;
        switch (request) {
        case 0:
            category.categoryId = 7;
            client.liveStreamItems(category);
            break;
        case 1:
            category.categoryId = 0;
            client.liveStreamItems(category);
            break;
        case 2:
            client.liveStreamItems(category);
            break;
        case 3:
            client.liveStreamItems();
            break;
        case 4:
            client.channelEpgViaStreamId(3);
            break;
        case 5:
            client.channelEpgViaStreamId(3, 4);
            break;
        case 6:
            client.vodInfo(movie);
            break;
        }
        QVERIFY(standIn.http().waitForRequests(1, 10000));
        QTEST(wireKeys(standIn.http().lastRequest().target), "keys");
        // The key list cannot tell "category_id=0" from an empty value, so the rows with a zero id
        // check the value as well.
        if (request == 1)
            QCOMPARE(standIn.queries().first().queryItemValue("category_id"), QStringLiteral("0"));
        if (request == 6)
            QCOMPARE(standIn.queries().first().queryItemValue("vod_id"), QStringLiteral("0"));
    }

    // A record without its id is refused by an exception from the call itself, before a future, a
    // signal, a log line or a request exists.
    void missingIdsThrowAtOnce_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("vodInfo") << 0 << "streamId is required for vodInfo requests.";
        QTest::newRow("seriesInfo") << 1 << "seriesId is required for seriesInfo requests.";
        QTest::newRow("channelEpg") << 2 << "streamId is required for channelEpg requests.";
        QTest::newRow("channelEpgTable") << 3 << "streamId is required for channelEpgTable requests.";
    }
    void missingIdsThrowAtOnce()
    {
        QFETCH(int, operation);
        QFETCH(QString, message);
        XtreamStandIn standIn;
        Client client(params(standIn));
        QSignalSpy failed(&client, &Client::requestFailed);
        testsupport::LogCapture capture;
        // Stays empty when nothing is thrown, which makes the comparison after the catch fail.
        QString thrown;
        try {
            switch (operation) {
            case 0:
                client.vodInfo(VodItem{});
                break;
            case 1:
                client.seriesInfo(SeriesItem{});
                break;
            case 2:
                client.channelEpg(LiveStreamItem{});
                break;
            case 3:
                client.channelEpgTable(LiveStreamItem{});
                break;
            }
        } catch (const RequestError &error) {
            thrown = error.message;
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        QCOMPARE(thrown, message);
        QVERIFY(capture.lines().isEmpty());
        QTest::qWait(50); // let any wrongly started request show itself
        QCOMPARE(standIn.requestCount(), 0);
        QCOMPARE(failed.count(), 0);
    }

    // The API URL lists the password before the username because its query is sorted by key.
    void streamUrls()
    {
        Client::ConnectionParams p;
        p.server = QStringLiteral("http://h");
        p.port = QStringLiteral("8080");
        p.username = QStringLiteral("u");
        p.password = QStringLiteral("p");
        Client client(p);
        QCOMPARE(client.baseUrl(), QStringLiteral("http://h:8080/player_api.php?password=p&username=u"));
        QCOMPARE(client.streamUrl(12, {}), QStringLiteral("http://h:8080/u/p/12.ts"));
        // "ts" is chosen wherever it stands in the list and also for an empty list; otherwise the
        // offered format is used. {"m3u8", "ts"} gives ts, {"m3u8"} gives m3u8, and {"TS"} keeps
        // its capitals.
        QCOMPARE(client.streamUrl(12, {"m3u8", "ts"}), QStringLiteral("http://h:8080/u/p/12.ts"));
        QCOMPARE(client.streamUrl(12, {"m3u8"}), QStringLiteral("http://h:8080/u/p/12.m3u8"));
        QCOMPARE(client.streamUrl(12, {"TS"}), QStringLiteral("http://h:8080/u/p/12.TS"));
        QCOMPARE(client.movieUrl(7, "mkv"), QStringLiteral("http://h:8080/movie/u/p/7.mkv"));
        // An empty extension keeps the dot, giving "7.".
        QCOMPARE(client.movieUrl(7, ""), QStringLiteral("http://h:8080/movie/u/p/7."));
        QCOMPARE(client.seriesUrl(9, "mp4"), QStringLiteral("http://h:8080/series/u/p/9.mp4"));
        // The start is 22:30 at one hour ahead of UTC and the last argument is 3600 as well, so
        // the path shows 22-30 unchanged. The duration of 0 comes out as 1, while the 5 used in a
        // later test stays 5.
        const QDateTime start(QDate(2024, 3, 1), QTime(22, 30), QTimeZone(3600));
        QCOMPARE(client.timeshiftUrl(55, start, 0, "ts", 3600),
                 QStringLiteral("http://h:8080/timeshift/u/p/1/2024-03-01:22-30/55.ts"));
        QCOMPARE(client.m3uPlaylistUrl("m3u_plus", "ts"),
                 QStringLiteral("http://h:8080/get.php?password=p&username=u&type=m3u_plus&output=ts"));
        // Extra items follow the fixed ones, sorted by key: z, a, type becomes a, type, z. An
        // extra "type" is appended and does not replace the first one.
        QCOMPARE(client.m3uPlaylistUrl("m3u", "m3u8", {{"z", "1"}, {"a", "2"}, {"type", "x"}}),
                 QStringLiteral(
                     "http://h:8080/get.php?password=p&username=u&type=m3u&output=m3u8&a=2&type=x&z=1"));
    }

    // Left raw, '#', '?' and '/' would end or split the path segment. The last row covers text
    // that looks like a QString::arg placeholder: its percent sign must become %25.
    void streamUrlsKeepSpecialPasswords_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("segment");
        QTest::newRow("hash") << "a#b"
                              << "a%23b";
        QTest::newRow("question") << "a?b"
                                  << "a%3Fb";
        QTest::newRow("slash") << "a/b"
                               << "a%2Fb";
        QTest::newRow("blank") << "a b"
                               << "a%20b";
        QTest::newRow("placeholder") << "%1"
                                     << "%251";
    }
    // No port is set, so the expected URLs have no colon after the host.
    void streamUrlsKeepSpecialPasswords()
    {
        QFETCH(QString, password);
        QFETCH(QString, segment);
        Client::ConnectionParams p;
        p.server = QStringLiteral("http://h");
        p.username = QStringLiteral("u");
        p.password = password;
        Client client(p);
        QCOMPARE(client.streamUrl(1, {}), QStringLiteral("http://h/u/%1/1.ts").arg(segment));
        QCOMPARE(client.movieUrl(1, "mp4"), QStringLiteral("http://h/movie/u/%1/1.mp4").arg(segment));
        QCOMPARE(client.timeshiftUrl(1, QDateTime(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC), 5, "ts", 0),
                 QStringLiteral("http://h/timeshift/u/%1/5/2024-01-02:03-04/1.ts").arg(segment));
        // Decoding the query value must give back the original password, so the encoding was
        // applied exactly once.
        QCOMPARE(QUrlQuery(QUrl(client.baseUrl())).queryItemValue("password", QUrl::FullyDecoded), password);
    }

    // Without a username and password there is no path to take the credentials from, so the call
    // throws and also logs a warning. The capture has to exist before the call to see it.
    void timeshiftWithoutCredentialsThrows()
    {
        Client::ConnectionParams p;
        p.server = QStringLiteral("http://h");
        Client client(p);
        testsupport::LogCapture capture;
        QString message;
        try {
            client.timeshiftUrl(1, QDateTime::currentDateTimeUtc(), 5, "ts", 0);
        } catch (const RequestError &error) {
            message = error.message;
        }
        QCOMPARE(message, QStringLiteral("Unable to infer stream credentials for timeshift URL generation."));
        QVERIFY(capture.contains("player", logger::Severity::Warning,
                                 "timeshift url empty stream base path too short"));
    }

    // Builds a client from finished URLs. The API URL carries no credentials and is returned
    // unchanged, whereas the playlist URL takes "user" and "pass" from the path of the live base.
    void fromResolvedUrls()
    {
        XtreamStandIn standIn;
        const QString base = standIn.baseUrl().toString();
        Client::ResolvedUrlsParams p;
        p.apiUrl = base + "/player_api.php";
        p.liveBase = base + "/user/pass";
        p.movieBase = base + "/movie/user/pass";
        p.seriesBase = base + "/series/user/pass";
        std::unique_ptr<Client> client(Client::fromResolvedUrls(p));
        QCOMPARE(client->baseUrl(), p.apiUrl);
        QCOMPARE(client->streamUrl(3, {}), base + "/user/pass/3.ts");
        QCOMPARE(client->m3uPlaylistUrl("m3u", "ts"),
                 base + "/get.php?password=pass&username=user&type=m3u&output=ts");
        // The XMLTV URL took the credentials of the live base.
        const EpgLite guide = waitResult(client->epgLite());
        QCOMPARE(guide.channels.size(), standIn.catalogue().spec().liveStreams);
    }

    // The clients are created before the lookup, because a type can be found by name only once it
    // is registered. The second client shows that constructing another leaves the names usable.
    void metaTypesRegisteredByName()
    {
        XtreamStandIn standIn;
        Client first(params(standIn));
        Client second(params(standIn));
        for (const char *name :
             {"xtreamcodes::ApiResult<xtreamcodes::GeneralInformation>",
              "xtreamcodes::ApiResult<QList<xtreamcodes::Category>>",
              "xtreamcodes::ApiResult<QList<xtreamcodes::LiveStreamItem>>",
              "xtreamcodes::ApiResult<QList<xtreamcodes::VodItem>>",
              "xtreamcodes::ApiResult<xtreamcodes::VodInfo>",
              "xtreamcodes::ApiResult<QList<xtreamcodes::SeriesItem>>",
              "xtreamcodes::ApiResult<xtreamcodes::SeriesInfo>",
              "xtreamcodes::ApiResult<xtreamcodes::ChannelEpg>",
              "xtreamcodes::ApiResult<xtreamcodes::ChannelEpgTable>",
              "xtreamcodes::ApiResult<xtreamcodes::EPG>", "xtreamcodes::ApiResult<xtreamcodes::EpgLite>"}) {
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
        }
    }

    void queuedReceiverOnAnotherThreadGetsTheResult()
    {
        XtreamStandIn standIn;
        Client client(params(standIn));
        QThread thread;
        QObject receiver;
        // The receiver now lives on another thread than the client, so the automatic connection is
        // queued and the lambda runs in that thread's event loop.
        receiver.moveToThread(&thread);
        thread.start();
        // Written on the receiver's thread and read on this one, hence atomic. The start value -1
        // tells "not delivered yet" from an empty list.
        std::atomic<int> received{-1};
        connect(&client, &Client::liveStreamItemsReady, &receiver,
                [&](const ApiResult<QList<LiveStreamItem>> &result) { received = int(result.value.size()); });
        client.liveStreamItems();
        // Keeps this thread's event loop running while it waits, which the client needs to finish
        // its request.
        QTRY_COMPARE_WITH_TIMEOUT(received.load(), standIn.catalogue().spec().liveStreams, 10000);
        // The thread must have stopped before the locals go out of scope, since destroying a
        // running QThread aborts the program.
        thread.quit();
        thread.wait();
    }
};

QTEST_GUILESS_MAIN(TestClient)
#include "tst_client.moc"
