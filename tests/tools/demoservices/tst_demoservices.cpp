// The demo's loopback services answer what the program asks of them: the
// account service signs in only the demo account and lists the demo
// playlists, the provider answers every request a playlist load makes, the
// refused playlist is refused, streams play from the provider's own URL
// shapes, the guide spans yesterday to a week ahead and artwork decodes.
#include "DemoServices.h"

#include "backend/ApiClient.h"
#include "backend/SpeedTest.h"
#include "core/thread/RetiredThreads.h"
#include "session/PlaylistSession.h"
#include "storage/PlaylistDb.h"
#include "support/TestHome.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <atomic>
#include <deque>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Questions one shared set of demo services over loopback HTTP, either with the small helpers get
// and firstBytes or through the program's own ApiClient, PlaylistSession and SpeedTest. The set is
// built once with a reduced catalogue and its clips are prepared before the first test, and
// expected ids and counts are mostly read back from that running catalogue. Tests that build
// further service sets must call makeCurrent on the shared one when they are done, because later
// tests go on through it. The last test adds a thread that floods the servers while a set is being
// destroyed.
struct Answer
{
    // Stays 0 when no HTTP answer came, as after a refused connection or a timeout, so it matches
    // none of the statuses the tests expect.
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// Blocks the caller but not the thread: a local event loop runs until the reply ends, so whatever
// else lives in this thread is still served meanwhile. An empty range sends no Range header at
// all.
Answer get(const QString &url, const QByteArray &range = {})
{
    QNetworkAccessManager manager;
    // The braces matter: with round ones this line would declare a function instead of an object.
    QNetworkRequest request{QUrl(url)};
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait after 30 seconds even if the reply never finishes. The loop is the timer's
    // context, so a shot still pending when get returns is dropped with it.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer;
    // The reply's error state is not consulted, so a 401 or 404 comes back as an ordinary Answer
    // for the test to compare.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    reply->deleteLater();
    return answer;
}

// The first bytes of an endless answer: read until enough came, then hang up.
QByteArray firstBytes(const QString &url, qint64 count)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest{QUrl(url)});
    QByteArray bytes;
    QEventLoop loop;
    // Bytes are collected as they arrive because an endless stream never reaches finished. Whole
    // chunks are appended, so the result can be longer than count.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        bytes += reply->readAll();
        if (bytes.size() >= count)
            loop.quit();
    });
    // An answer that ends early also stops the wait; the result is then shorter than count, and
    // the caller has to check its size.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    // Closes the connection, which an endless answer would otherwise keep open. The finished
    // signal this raises only quits a loop that has already ended.
    reply->abort();
    reply->deleteLater();
    return bytes;
}

// The longest wait for the workers of the sessions a test row opened to end.
constexpr int kWorkersEndMs = 60000;

// Shared by the test programs of the build: the clips are the same for all.
QString clipsFolder()
{
    // The macro has to expand to a string literal, since it is joined with the folder name at
    // compile time.
    return QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/demo-clips");
}

// The length of a media file in seconds, as ffprobe reads it; -1 when it cannot.
double durationOf(const QString &file)
{
    // Needs ffprobe on the search path. A program that does not start, runs past a minute or exits
    // with an error gives -1.
    QProcess probe;
    // These options leave the bare number as the only output, without section wrappers or a key in
    // front, so it can be converted directly.
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=duration"), QStringLiteral("-of"),
                 QStringLiteral("default=noprint_wrappers=1:nokey=1"), file});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return -1;
    // Output that is not a number, such as N/A for an unknown length, clears ok and also becomes
    // -1.
    bool ok = false;
    const double seconds = probe.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

// Small enough to load quickly, yet the tests set lower limits: they name fixed entries such as
// movieStreamId(3), seriesId(2) and liveStreamId(4), and expect several ratings and non-Latin
// titles among the movies and series. Check those before reducing a number.
demo::DemoCatalogueSize smallSize()
{
    demo::DemoCatalogueSize size;
    size.liveChannels = 300;
    size.liveCategories = 12;
    size.movies = 80;
    size.movieCategories = 6;
    size.series = 20;
    size.seriesCategories = 4;
    size.seasonsPerSeries = 2;
    size.episodesPerSeason = 4;
    return size;
}

} // namespace

// QtTest finds the private slots by name and runs them in the declared order: initTestCase once
// before all, cleanup after each test row, cleanupTestCase at the end. A slot ending in _data
// supplies the rows of the test with the same name before the suffix.
class TestDemoServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void signInTakesOnlyTheDemoAccount_data();
    void signInTakesOnlyTheDemoAccount();
    void playlistsNeedTheSession();
    void listsTheDemoPlaylists();
    void playlistsLoadThroughTheSession_data();
    void playlistsLoadThroughTheSession();
    void detailsAnswerForEveryKind();
    void guideSpansYesterdayToAWeekAhead();
    void m3uNamesItsGuideGroupsAndLogos();
    void streamsPlayFromTheProviderShapes_data();
    void streamsPlayFromTheProviderShapes();
    void liveIsEndlessMpegTs();
    void moviesAreSeekable();
    void artworkDecodesInVariedSizes();
    void catalogueReadsLikeAProvider();
    void titlesPlayClipsMinutesLong();
    void portsStayWithTheDemoHome();
    void aTakenPortIsReplacedAndSaid();
    void speedTestRunsAgainstTheDemo();
    void oneMovieHasALocalTrailer();
    void requestsDuringShutdownReachNothingGone();

private:
    // Usable only after initTestCase has built the services. The path must bring its own leading
    // slash.
    QString providerUrl(const QString &pathAndQuery) const
    {
        return m_services->provider().base() + pathAndQuery;
    }
    // Extra parameters must start with their own ampersand: get_short_epg with
    // "&stream_id=1&limit=2" ends in "action=get_short_epg&stream_id=1&limit=2". All four values
    // go in with one arg call, so a percent sign inside a value is not taken for a marker.
    QString api(const QString &action, const QString &extra = {}) const
    {
        return providerUrl(QStringLiteral("/player_api.php?username=%1&password=%2&action=%3%4")
                               .arg(demo::kProviderUser, demo::kProviderPassword, action, extra));
    }
    // Gives an empty list when signing in or listing fails, so callers compare the size before
    // they use at().
    QList<ApiClient::Playlist> signInAndList();

    // Declared before the services because members are destroyed in reverse order: the folder has
    // to outlast the services that were given its path.
    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<demo::DemoServices> m_services;
};

void TestDemoServices::initTestCase()
{
    // The home comes first, since the services take their path from it.
    m_home = std::make_unique<testsupport::TestHome>();
    m_services = std::make_unique<demo::DemoServices>(m_home->path(), clipsFolder(), smallSize());
    QVERIFY(m_services->isRunning());
    // Every clip before the first play.
    QVERIFY(m_services->prepareClips());
    // A failure here stops the program's remaining tests, so none of them starts with a clip still
    // to be made.
    QCOMPARE(m_services->clips().missing(), 0);
}

void TestDemoServices::cleanupTestCase()
{
    // Same order as the members' own destruction, services before the folder they use.
    m_services.reset();
    m_home.reset();
}

// A session leaves its workers (guide, catalogue, the person's writes) to
// end by themselves, and they log as they end. They end here, inside the
// test row: QtTest builds each message's prefix from the current row's name,
// read twice without a lock, and a worker's message at the moment the row
// ends read it once set and once gone, and crashed the program.
void TestDemoServices::cleanup()
{
    // Runs after failed rows too, when the test's local session is already destroyed. Workers
    // still running after 60 seconds fail the row.
    QVERIFY2(core::waitForRetiredThreads(kWorkersEndMs), "a session's workers did not end");
}

void TestDemoServices::signInTakesOnlyTheDemoAccount_data()
{
    // The column names and types have to match the QFETCH lines of the test, which look them up by
    // name at run time.
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("demo account") << demo::kDemoEmail << demo::kDemoPassword << true;
    // The address must be accepted whatever its letter case, while the password is passed
    // unchanged.
    QTest::newRow("e-mail in capitals") << demo::kDemoEmail.toUpper() << demo::kDemoPassword << true;
    QTest::newRow("wrong password") << demo::kDemoEmail << QStringLiteral("guess") << false;
    QTest::newRow("other account") << QStringLiteral("someone@example.com") << demo::kDemoPassword << false;
}

void TestDemoServices::signInTakesOnlyTheDemoAccount()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    ApiClient client;
    // Both spies are attached before login is called, so that neither outcome can be missed.
    QSignalSpy ok(&client, &ApiClient::loginSucceeded);
    QSignalSpy failed(&client, &ApiClient::loginFailed);
    client.login(email, password, QString());
    // Waits on the sum, so a refusal ends the wait as quickly as a success, and a second signal
    // would break the comparison with 1.
    QTRY_COMPARE_WITH_TIMEOUT(ok.count() + failed.count(), 1, 10000);
    QCOMPARE(ok.count(), accepted ? 1 : 0);
    if (accepted) {
        // Compared with the demo account's own spelling: in the row with capitals the service must
        // answer with its stored address, not with the one typed.
        QCOMPARE(ok.first().first().value<ApiClient::UserFull>().email, demo::kDemoEmail);
    } else {
        const auto error = failed.first().first().value<ApiClient::Error>();
        // The refusal has to be a real 401 from the service; a connection that failed would not
        // carry that status.
        QCOMPARE(error.httpStatus, 401);
        QVERIFY(!error.displayMessage().isEmpty());
    }
}

void TestDemoServices::playlistsNeedTheSession()
{
    ApiClient client;
    // The token is set directly, without a login, so the service sees a well-formed request from a
    // session it never opened.
    client.setAccessToken(QStringLiteral("someone-elses-token"));
    QSignalSpy listed(&client, &ApiClient::playlistsListed);
    QSignalSpy failed(&client, &ApiClient::playlistsFailed);
    client.listPlaylists();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    QCOMPARE(listed.count(), 0);
}

QList<ApiClient::Playlist> TestDemoServices::signInAndList()
{
    ApiClient client;
    QSignalSpy ok(&client, &ApiClient::loginSucceeded);
    client.login(demo::kDemoEmail, demo::kDemoPassword, QString());
    // A refused login never raises this signal, so the wait runs its ten seconds and the empty
    // list is returned.
    if (!QTest::qWaitFor([&] { return ok.count() == 1; }, 10000))
        return {};
    QSignalSpy listed(&client, &ApiClient::playlistsListed);
    client.listPlaylists();
    if (!QTest::qWaitFor([&] { return listed.count() == 1; }, 10000))
        return {};
    // Returned by value, because the client and the spy holding the arguments end with this
    // function.
    return listed.first().first().value<QList<ApiClient::Playlist>>();
}

void TestDemoServices::listsTheDemoPlaylists()
{
    const QList<ApiClient::Playlist> playlists = signInAndList();
    // Comes first because the lines below use at(), which must not be called past the end.
    QCOMPARE(playlists.size(), 4);
    // The order is part of what is tested: Xtream, M3U, locked, refused. The rows of
    // playlistsLoadThroughTheSession pick their playlist by this position.
    QCOMPARE(playlists.at(0).publicId, demo::publicIdOf(demo::DemoPlaylist::Xtream));
    QVERIFY(playlists.at(0).apiSupport);
    QVERIFY(playlists.at(0).lockPassword.isEmpty());
    QCOMPARE(playlists.at(1).publicId, demo::publicIdOf(demo::DemoPlaylist::M3u));
    QVERIFY(!playlists.at(1).apiSupport);
    // The guide address is actually fetched, not only compared, so a playlist pointing at a dead
    // address fails here.
    QCOMPARE(get(playlists.at(1).epgUrl).status, 200);
    QCOMPARE(playlists.at(2).lockPassword, demo::kLockPassword);
    // The refused playlist is listed like the others and carries the refused password in its
    // address, so the refusal comes only when it is loaded.
    QVERIFY(playlists.at(3).url.contains(demo::kExpiredPassword));
    for (const ApiClient::Playlist &p : playlists)
        QVERIFY2(p.url.startsWith(m_services->provider().base()), qPrintable(p.url));
}

void TestDemoServices::playlistsLoadThroughTheSession_data()
{
    // Position in the list that listsTheDemoPlaylists checks; a change of order there has to be
    // followed here.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("loads");
    QTest::newRow("xtream") << 0 << true;
    QTest::newRow("m3u") << 1 << true;
    // Loads like the others, since the test opens the session directly and no password is asked
    // for on the way.
    QTest::newRow("locked") << 2 << true;
    QTest::newRow("refused") << 3 << false;
}

// The real session loads each demo playlist, as the playlist page will.
void TestDemoServices::playlistsLoadThroughTheSession()
{
    QFETCH(int, index);
    QFETCH(bool, loads);
    const QList<ApiClient::Playlist> playlists = signInAndList();
    QCOMPARE(playlists.size(), 4);
    const ApiClient::Playlist playlist = playlists.at(index);

    testsupport::XtreamStandIn &provider = m_services->provider().standIn();
    // The provider is shared by all rows. Clearing its record first makes actions() below hold
    // only what this load asked for.
    provider.clearRequests();
    app::PlaylistSession session(nullptr);
    app::PlaylistSession::Timings timings;
    timings.pauseMs = 1;
    // Replaces the session's pauses with a zero timer: each next step still starts from the event
    // loop, but without the waiting time.
    timings.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    session.setTimings(timings);
    QSignalSpy finished(&session, &app::PlaylistSession::finished);
    QSignalSpy failed(&session, &app::PlaylistSession::failed);
    session.open(playlist, playlist.apiSupport);
    // Either signal ends the wait, so a failed load is reported at once instead of after a minute.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() + failed.count() > 0, 60000);

    // The refused row must fail with a message to show, and returns before the database is looked
    // at.
    if (!loads) {
        QCOMPARE(finished.count(), 0);
        QVERIFY(!failed.first().first().toString().isEmpty());
        return;
    }
    // The message can be evaluated even when the check passes, so it must not call first() on an
    // empty spy.
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    // Counts what was stored, not what was sent, and compares it with the catalogue, so entries
    // lost anywhere between provider and database show up.
    const auto counts = session.database()->contentCountsByType();
    const auto &spec = m_services->provider().catalogue().spec();
    if (playlist.apiSupport) {
        QCOMPARE(counts.live, spec.liveStreams);
        QCOMPARE(counts.vod, spec.movies);
        QCOMPARE(counts.series, spec.series);
        // Every action the load asked for is one the provider knows.
        static const QStringList known = {
            QString(),          "get_live_categories", "get_vod_categories",   "get_series_categories",
            "get_live_streams", "get_vod_streams",     "get_series",           "get_vod_info",
            "get_series_info",  "get_short_epg",       "get_simple_data_table"};
        // The empty entry in the known list covers requests that carry no action parameter.
        for (const QString &action : provider.actions())
            QVERIFY2(known.contains(action), qPrintable(action));
    } else {
        // Only a lower bound, because the M3U list may hold entries besides live channels and
        // movies and all of them are counted together.
        QVERIFY(counts.m3u >= spec.liveStreams + spec.movies);
    }
}

void TestDemoServices::detailsAnswerForEveryKind()
{
    const auto &catalogue = m_services->provider().catalogue();
    const QJsonObject movie =
        QJsonDocument::fromJson(
            get(api("get_vod_info", QStringLiteral("&vod_id=%1").arg(catalogue.movieStreamId(3)))).body)
            .object();
    const QJsonObject info = movie.value("info").toObject();
    QVERIFY(info.value("plot").toString().size() > 40);
    // Pictures must come from the demo's own artwork service, so a detail page loads nothing from
    // elsewhere.
    QVERIFY(info.value("movie_image").toString().startsWith(m_services->artwork().base()));
    QVERIFY(!info.value("backdrop_path").toArray().isEmpty());

    const QJsonObject series =
        QJsonDocument::fromJson(
            get(api("get_series_info", QStringLiteral("&series_id=%1").arg(catalogue.seriesId(2)))).body)
            .object();
    QCOMPARE(series.value("seasons").toArray().size(), catalogue.spec().seasonsPerSeries);
    // Episodes are an object keyed by the season number as text, with an array for each season;
    // "1" is the first season.
    QCOMPARE(series.value("episodes").toObject().value("1").toArray().size(),
             catalogue.spec().episodesPerSeason);

    // The short guide starts with what runs now.
    const QJsonArray listings =
        QJsonDocument::fromJson(get(api("get_short_epg", QStringLiteral("&stream_id=1&limit=2"))).body)
            .object()
            .value("epg_listings")
            .toArray();
    QCOMPARE(listings.size(), 2);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonObject current = listings.first().toObject();
    // The running programme includes its start second and excludes its stop second. Both times are
    // sent as text, and reading them as JSON numbers would give 0.
    QVERIFY(current.value("start_timestamp").toString().toLongLong() <= now);
    QVERIFY(current.value("stop_timestamp").toString().toLongLong() > now);
}

void TestDemoServices::guideSpansYesterdayToAWeekAhead()
{
    const Answer guide = get(providerUrl(QStringLiteral("/xmltv.php?username=%1&password=%2")
                                             .arg(demo::kProviderUser, demo::kProviderPassword)));
    QCOMPARE(guide.status, 200);
    // Captures only the eight digits of the day; the time and zone that follow are ignored.
    static const QRegularExpression starts(QStringLiteral("start=\"(\\d{8})"));
    QString first;
    QString last;
    for (auto it = starts.globalMatch(QString::fromUtf8(guide.body)); it.hasNext();) {
        const QString day = it.next().captured(1);
        // Days written as yyyyMMdd sort as text in date order, for example 20260131 before
        // 20260201. The empty check is needed here because an empty string sorts before every day;
        // for the last day that same fact makes a check unnecessary.
        if (first.isEmpty() || day < first)
            first = day;
        if (day > last)
            last = day;
    }
    // Taken in UTC, so the days written in the guide have to be UTC days too, or the comparison
    // would be off around midnight.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // The start must be exactly yesterday, while the end below may lie further ahead than seven
    // days.
    QCOMPARE(first, today.addDays(-1).toString(QStringLiteral("yyyyMMdd")));
    QVERIFY2(last >= today.addDays(7).toString(QStringLiteral("yyyyMMdd")), qPrintable(last));
    // Some channels keep a catch-up archive.
    const QJsonArray live = QJsonDocument::fromJson(get(api("get_live_streams")).body).array();
    int archived = 0;
    for (const QJsonValue &channel : live)
        archived += channel.toObject().value("tv_archive").toInt() == 1 ? 1 : 0;
    // Some channels but not all, so that both cases are present in the list.
    QVERIFY(archived > 0 && archived < live.size());
}

void TestDemoServices::m3uNamesItsGuideGroupsAndLogos()
{
    const Answer m3u =
        get(providerUrl(QStringLiteral("/get.php?username=%1&password=%2&type=m3u_plus&output=ts")
                            .arg(demo::kProviderUser, demo::kProviderPassword)));
    QCOMPARE(m3u.status, 200);
    const QString text = QString::fromUtf8(m3u.body);
    // The guide address must be in the very first line, where a player looks for it.
    QVERIFY(text.startsWith(
        QStringLiteral("#EXTM3U url-tvg=\"%1/xmltv.php?").arg(m_services->provider().base())));
    QVERIFY(text.contains(QStringLiteral("group-title=\"")));
    QVERIFY(text.contains(QStringLiteral("tvg-logo=\"%1/logo/").arg(m_services->artwork().base())));
}

void TestDemoServices::streamsPlayFromTheProviderShapes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    // The ids come from the running catalogue, so the rows follow it when its numbering changes.
    const auto &catalogue = m_services->provider().catalogue();
    const QString user = demo::kProviderUser;
    const QString pass = demo::kProviderPassword;
    // User and password fill the two lowest markers in one call, and the id then takes the one
    // left, %3. The row asks for .mkv, yet the test expects video/mp4: the ending in the address
    // does not decide the format.
    QTest::newRow("movie")
        << QStringLiteral("/movie/%1/%2/%3.mkv").arg(user, pass).arg(catalogue.movieStreamId(0)) << 200;
    QTest::newRow("episode")
        << QStringLiteral("/series/%1/%2/%3.mp4").arg(user, pass).arg(catalogue.episodeId(1, 2, 3)) << 200;
    // The password is written into the path here, so the id is marker %2.
    QTest::newRow("wrong password")
        << QStringLiteral("/movie/%1/nope/%2.mp4").arg(user).arg(catalogue.movieStreamId(0)) << 401;
    QTest::newRow("refused account") << QStringLiteral("/movie/%1/%2/%3.mp4")
                                            .arg(user, demo::kExpiredPassword)
                                            .arg(catalogue.movieStreamId(0))
                                     << 401;
    // Relies on 999999 lying outside the catalogue. With the right password an unknown id is a
    // 404, not a 401.
    QTest::newRow("unknown title") << QStringLiteral("/movie/%1/%2/999999.mp4").arg(user, pass) << 404;
    QTest::newRow("unknown channel") << QStringLiteral("/live/%1/%2/999999.ts").arg(user, pass) << 404;
    QTest::newRow("other path") << QStringLiteral("/admin/index.php") << 404;
}

void TestDemoServices::streamsPlayFromTheProviderShapes()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    const Answer answer = get(providerUrl(path));
    QCOMPARE(answer.status, status);
    if (status == 200) {
        QCOMPARE(answer.contentType, QByteArray("video/mp4"));
        // An MP4 file opens with a four-byte box size followed by the box type, so bytes 4 to 7
        // read ftyp.
        QCOMPARE(answer.body.mid(4, 4), QByteArray("ftyp"));
    }
}

void TestDemoServices::liveIsEndlessMpegTs()
{
    const QString clip = m_services->provider().liveClipOf(4);
    QVERIFY(!clip.isEmpty());
    const qint64 clipSize = QFileInfo(clip).size();
    const auto &catalogue = m_services->provider().catalogue();
    // The same channel is asked for in three address shapes: under /live/, without a prefix, and
    // under /timeshift/ with two more parts before the id.
    for (const QString &path : {QStringLiteral("/live/%1/%2/%3.ts"), QStringLiteral("/%1/%2/%3"),
                                QStringLiteral("/timeshift/%1/%2/60/2026-01-01:20-00/%3.ts")}) {
        const QString url = providerUrl(
            path.arg(demo::kProviderUser, demo::kProviderPassword).arg(catalogue.liveStreamId(4)));
        // More than the clip: the loop goes on.
        const QByteArray bytes = firstBytes(url, clipSize + 188 * 10);
        // Ten packets of 188 bytes are asked for beyond the clip: for a clip of 188000 bytes that
        // is 189880. A server that sent the clip once and closed would give exactly the clip's
        // size and fail here.
        QVERIFY2(bytes.size() > clipSize, qPrintable(url));
        // Each transport stream packet starts with 0x47 and is 188 bytes long, so the two checks
        // show that the stream begins on a packet boundary.
        QCOMPARE(bytes.at(0), char(0x47));
        QCOMPARE(bytes.at(188), char(0x47));
    }
}

void TestDemoServices::moviesAreSeekable()
{
    const auto &catalogue = m_services->provider().catalogue();
    const QString url = providerUrl(QStringLiteral("/movie/%1/%2/%3.mp4")
                                        .arg(demo::kProviderUser, demo::kProviderPassword)
                                        .arg(catalogue.movieStreamId(1)));
    const Answer whole = get(url);
    QCOMPARE(whole.status, 200);
    // Both ends of a byte range are included, so 1000-1999 is 1000 bytes and equals mid(1000,
    // 1000) of the whole file.
    const Answer slice = get(url, "bytes=1000-1999");
    // A server that ignored the range would answer 200 with the full body, and a player could not
    // seek.
    QCOMPARE(slice.status, 206);
    QCOMPARE(slice.body, whole.body.mid(1000, 1000));
}

void TestDemoServices::artworkDecodesInVariedSizes()
{
    QSet<QPair<int, int>> sizes;
    for (const QString &kind :
         {QStringLiteral("logo"), QStringLiteral("poster"), QStringLiteral("backdrop")}) {
        for (int id = 1; id <= 12; ++id) {
            const QString extension =
                kind == QLatin1String("logo") ? QStringLiteral("png") : QStringLiteral("jpg");
            const Answer answer = get(m_services->artwork().base() +
                                      QStringLiteral("/%1/%2.%3").arg(kind).arg(id).arg(extension));
            QCOMPARE(answer.status, 200);
            const QImage image = QImage::fromData(answer.body);
            QVERIFY(!image.isNull());
            sizes.insert({image.width(), image.height()});
        }
    }
    // 36 pictures are fetched, twelve of each kind. One fixed size per kind would give only three
    // entries.
    QVERIFY(sizes.size() >= 6);
    // Some pictures are missing, as with real providers.
    QCOMPARE(get(m_services->artwork().base() + QStringLiteral("/poster/113.jpg")).status, 404);
    QCOMPARE(get(m_services->artwork().base() + QStringLiteral("/../etc/passwd")).status, 404);
}

void TestDemoServices::catalogueReadsLikeAProvider()
{
    const QJsonArray categories = QJsonDocument::fromJson(get(api("get_live_categories")).body).array();
    QCOMPARE(categories.size(), m_services->provider().catalogue().spec().liveCategories);
    const QJsonArray movies = QJsonDocument::fromJson(get(api("get_vod_streams")).body).array();
    const QJsonArray series = QJsonDocument::fromJson(get(api("get_series")).body).array();
    int outsideLatin = 0;
    QSet<QString> ratings;
    for (const QJsonArray &list : {movies, series}) {
        for (const QJsonValue &item : list) {
            const QString name = item.toObject().value("name").toString();
            // Adds 1 for each name with a character above U+024F, the end of the extended Latin
            // letters: an accented é (U+00E9) does not count, a Cyrillic Ж (U+0416) does.
            outsideLatin +=
                std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() > 0x24F; });
            ratings.insert(item.toObject().value("rating").toString());
        }
    }
    QVERIFY(outsideLatin >= 3);
    QVERIFY(ratings.size() >= 5);
    QVERIFY(series.first().toObject().value("plot").toString().size() > 40);
}

void TestDemoServices::titlesPlayClipsMinutesLong()
{
    // Long enough for the resume rules: positions past the first half
    // minute and short of the last twentieth are kept.
    const auto &catalogue = m_services->provider().catalogue();
    // By that rule a clip of 180 seconds keeps positions from 30 to 171 seconds.
    for (const int id :
         {catalogue.movieStreamId(0), catalogue.movieStreamId(1), catalogue.episodeId(1, 1, 1)}) {
        const QString clip = m_services->provider().onDemandClipOf(id);
        QVERIFY(!clip.isEmpty());
        QVERIFY2(durationOf(clip) >= 150, qPrintable(clip));
    }
    // Live stays a short loop sent without end.
    QVERIFY(durationOf(m_services->provider().liveClipOf(0)) < 30);

    // The information a detail page shows gives the length the clip plays.
    const double movieClip = durationOf(m_services->provider().onDemandClipOf(catalogue.movieStreamId(0)));
    const QJsonObject movie =
        QJsonDocument::fromJson(
            get(api("get_vod_info", QStringLiteral("&vod_id=%1").arg(catalogue.movieStreamId(0)))).body)
            .object()
            .value("info")
            .toObject();
    // The tolerance allows for whole seconds against ffprobe's fraction. A length of -1 cannot
    // slip through, since the loop above has already measured this clip at 150 seconds or more.
    QVERIFY2(qAbs(movie.value("duration_secs").toInt() - movieClip) < 2,
             qPrintable(movie.value("duration").toString()));
    // Fixes the clip length at 180 seconds. A change of that length has to be made here and in the
    // "3" at the end of this test.
    QCOMPARE(movie.value("duration").toString(), QStringLiteral("00:03:00"));
    const double episodeClip =
        durationOf(m_services->provider().onDemandClipOf(catalogue.episodeId(1, 1, 1)));
    // A missing step in this chain gives an empty object instead of an error; the length is then 0
    // and the comparison below fails.
    const QJsonObject episode =
        QJsonDocument::fromJson(
            get(api("get_series_info", QStringLiteral("&series_id=%1").arg(catalogue.seriesId(1)))).body)
            .object()
            .value("episodes")
            .toObject()
            .value("1")
            .toArray()
            .first()
            .toObject()
            .value("info")
            .toObject();
    QVERIFY(qAbs(episode.value("duration_secs").toInt() - episodeClip) < 2);
    // The series list gives the same length per episode, in whole minutes.
    const QJsonArray series = QJsonDocument::fromJson(get(api("get_series", QString())).body).array();
    QVERIFY(!series.isEmpty());
    QCOMPARE(series.first().toObject().value("episode_run_time").toString(), QStringLiteral("3"));
}

void TestDemoServices::portsStayWithTheDemoHome()
{
    // A home of its own, so the ports kept for the shared services are not touched.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QString provider;
    QString account;
    QString artwork;
    {
        // The inner block destroys this set before the next one starts, which frees its ports.
        // Only the addresses are kept for comparison.
        demo::DemoServices first(home.path(), clipsFolder(), smallSize());
        QVERIFY(first.isRunning());
        provider = first.provider().base();
        account = first.accountService().base();
        artwork = first.artwork().base();
    }
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("ports.ini"))));
    {
        demo::DemoServices again(home.path(), clipsFolder(), smallSize());
        QVERIFY(again.isRunning());
        QCOMPARE(again.provider().base(), provider);
        QCOMPARE(again.accountService().base(), account);
        QCOMPARE(again.artwork().base(), artwork);
        // A notice is for a changed port, so reusing all three must produce none.
        QVERIFY(again.portNotices().isEmpty());
        // The playlists carry the same address as before.
        QVERIFY(again.account().playlists().first().toObject().value("url").toString().startsWith(provider));
    }
    // Other sets were built in this test, so the shared one is made current again for the tests
    // that follow.
    m_services->makeCurrent();
}

void TestDemoServices::aTakenPortIsReplacedAndSaid()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    quint16 stored = 0;
    {
        demo::DemoServices first(home.path(), clipsFolder(), smallSize());
        stored = first.provider().standIn().http().port();
    }
    // Another program takes the provider's port while the demo is away.
    QTcpServer other;
    // Has to succeed, or the port would be free and the rest of the test would prove nothing.
    QVERIFY(other.listen(QHostAddress::LocalHost, stored));
    quint16 replacement = 0;
    {
        demo::DemoServices second(home.path(), clipsFolder(), smallSize());
        QVERIFY(second.isRunning());
        replacement = second.provider().standIn().http().port();
        QVERIFY(replacement != stored);
        // Exactly one, because only the provider's port was taken; the other two services keep
        // theirs.
        QCOMPARE(second.portNotices().size(), 1);
        QVERIFY(second.portNotices().first().contains(QString::number(stored)));
        QVERIFY(second.portNotices().first().contains(QString::number(replacement)));
    }
    // The old port is free again before the third start. That the third set still uses the
    // replacement shows that the new number was stored, not merely chosen for one run.
    other.close();
    // The new port is the one kept from now on.
    {
        demo::DemoServices third(home.path(), clipsFolder(), smallSize());
        QCOMPARE(third.provider().standIn().http().port(), replacement);
        QVERIFY(third.portNotices().isEmpty());
    }
    m_services->makeCurrent();
}

void TestDemoServices::speedTestRunsAgainstTheDemo()
{
    // Makes sure the measurement goes to the shared demo's account service before any traffic
    // starts. It would also fail if an earlier test had left another set current.
    QCOMPARE(net::SpeedTest::endpoint().port(), m_services->accountService().server().port());
    net::SpeedTest test;
    // Starts from the present timing and changes five values to shorten the run; the others stay
    // as they are.
    net::SpeedTest::Timing timing = test.timing();
    timing.pingCount = 4;
    timing.pingPauseMs = 10;
    timing.sampleIntervalMs = 200;
    timing.keepAfterMs = 200;
    timing.stopAfterMs = 1500;
    test.setTiming(timing);
    QSignalSpy finished(&test, &net::SpeedTest::finished);
    QSignalSpy failed(&test, &net::SpeedTest::failed);
    test.start();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), 60000);
    // value(0) gives an empty default when the spy has nothing, so building the message is
    // harmless after a success.
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    const net::SpeedTest::Result result = test.result();
    // Only above zero is asked for, as loopback speed differs from machine to machine.
    QVERIFY(result.pingMs > 0);
    QVERIFY(result.downloadMbps > 0);
    QVERIFY(result.uploadMbps > 0);
}

void TestDemoServices::oneMovieHasALocalTrailer()
{
    const auto &catalogue = m_services->provider().catalogue();
    // Gives an empty string when the movie has no trailer entry, which is how the neighbouring
    // movie is checked below.
    auto trailerOf = [&](int movieIndex) {
        const Answer info = get(api(QStringLiteral("get_vod_info"),
                                    QStringLiteral("&vod_id=%1").arg(catalogue.movieStreamId(movieIndex))));
        return QJsonDocument::fromJson(info.body)
            .object()
            .value("info")
            .toObject()
            .value("youtube_trailer")
            .toString();
    };
    const QString trailer = trailerOf(demo::DemoServices::kTrailerMovie);
    QVERIFY(trailer.startsWith(m_services->artwork().base() + QStringLiteral("/")));
    QVERIFY(trailerOf(demo::DemoServices::kTrailerMovie + 1).isEmpty());
    const Answer page = get(trailer);
    QCOMPARE(page.status, 200);
    QVERIFY(page.contentType.startsWith("text/html"));
    // Matches only when src is the first attribute of the video tag, so the page's markup has to
    // keep that order.
    const QRegularExpression source(QStringLiteral("<video src=\"([^\"]+)\""));
    const QRegularExpressionMatch match = source.match(QString::fromUtf8(page.body));
    QVERIFY(match.hasMatch());
    // The source may be relative and is resolved against the page: "film.mp4" on a page at
    // /a/page.html becomes /a/film.mp4 on the same host and port.
    const Answer film = get(QUrl(trailer).resolved(QUrl(match.captured(1))).toString());
    QCOMPARE(film.status, 200);
    QCOMPARE(film.body.mid(4, 4), QByteArray("ftyp"));
}

namespace {

// Sends requests to loopback ports from a thread of its own until stopped,
// without reading the answers: each one reaches its server's handler.
class RequestHammer
{
public:
    struct Target
    {
        // In host byte order; run() converts it for the socket address.
        quint16 port;
        QByteArray path; // "%1" is replaced by a running number
    };

    // The thread starts inside the initialiser list and may run before the constructor's body, so
    // everything it reads must be initialised by then. The target list must not be empty, because
    // run() takes a remainder by its size.
    explicit RequestHammer(QList<Target> targets)
        : m_targets(std::move(targets))
        , m_thread([this] { run(); })
    {}
    // A failed check leaves the test early, and destroying a thread that is still joinable would
    // end the whole program.
    ~RequestHammer() { stop(); }

    void stop()
    {
        // The flag is set before the join, otherwise the join would wait for ever. A second call
        // finds nothing left to join, so calling stop and then the destructor is fine.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int sent() const { return m_sent; }

private:
    void run()
    {
        // Connections stay open for a while after the request, so the servers have to deal with
        // clients that are still connected.
        std::deque<int> open;
        for (int n = 0; !m_stop; ++n) {
            // Takes the targets in turn: with three of them, n = 0, 3, 6 go to the first. The same
            // n fills %1, so the second target asks for numbers 1, 4, 7 and so on.
            const Target &target = m_targets.at(n % m_targets.size());
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(target.port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // Once a server has closed its port the connection is refused; nothing is sent and the
            // loop simply goes on to the next target.
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
                const QByteArray request = "GET " +
                                           QByteArray(target.path).replace("%1", QByteArray::number(n)) +
                                           " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
                // MSG_NOSIGNAL keeps a connection closed by the server from raising SIGPIPE, which
                // would end the test program. Only requests handed over in full are counted.
                if (::send(fd, request.constData(), request.size(), MSG_NOSIGNAL) == request.size())
                    ++m_sent;
            }
            open.push_back(fd);
            // Limits the open sockets to 48: the 49th closes the oldest one.
            if (open.size() > 48) {
                ::close(open.front());
                open.pop_front();
            }
        }
        for (int fd : open)
            ::close(fd);
    }

    QList<Target> m_targets;
    // Set by the test's thread and read by the worker; the counter below goes the other way. Both
    // are atomic because no lock is used.
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_sent = 0;
    // Must stay the last member: members are initialised in declared order, and the thread uses
    // all those above as soon as it starts.
    std::thread m_thread;
};

} // namespace

// Requests keep arriving while the demo shuts down (a player still pulling
// a live channel, artwork still loading): no handler may reach a part of the
// demo that has already gone.
void TestDemoServices::requestsDuringShutdownReachNothingGone()
{
    // Where a request meets the shutdown differs from run to run, so the attempt is repeated. A
    // handler reaching a destroyed part would most likely show as a crash, not as a failed
    // comparison.
    for (int round = 0; round < 6; ++round) {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        auto services = std::make_unique<demo::DemoServices>(home.path(), clipsFolder(), smallSize());
        QVERIFY(services->isRunning());
        // User and password are filled in here and the channel is fixed at 1, so no marker is left
        // in this path for the running number.
        const QByteArray live =
            QStringLiteral("/live/%1/%2/1.ts").arg(demo::kProviderUser, demo::kProviderPassword).toUtf8();
        // The port numbers are copied now, because the servers they come from are destroyed while
        // the hammer still runs.
        RequestHammer hammer({{services->provider().standIn().http().port(), live},
                              {services->artwork().server().port(), "/poster/%1.jpg"},
                              {services->accountService().server().port(), "/v1/playlists"}});
        // Refers into the services and must not be used after the reset below.
        testsupport::HttpServer &artwork = services->artwork().server();
        // Shutdown waits until artwork and provider have each taken at least three requests, so it
        // happens under real traffic. The wait also keeps the event loop running.
        QTRY_VERIFY_WITH_TIMEOUT(
            artwork.requestCount() >= 3 && services->provider().standIn().requestCount() >= 3, 30000);
        // The order is the point of the test: the services go while requests still arrive, and the
        // hammer stops only afterwards.
        services.reset();
        hammer.stop();
        QVERIFY(hammer.sent() > 0);
    }
    m_services->makeCurrent();
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestDemoServices)
#include "tst_demoservices.moc"
