// The request headers an M3U entry names (#EXTVLCOPT lines) reach the player:
// a playlist loaded by the session through its real download and parse, the
// entry's URL and options taken from the session as the pages take them, and
// played by the real engine from a loopback server that answers only with
// the entry's User-Agent and Referer. Options a playlist may not set stay out.

#include "backend/ApiClient.h"
#include "engine/HeadlessEngine.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcController.h"
#include "session/PlaylistSession.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"
#include "support/XtreamStandIn.h"

#include <QSignalSpy>
#include <QTest>

using app::PlaylistSession;
using testsupport::HttpResponse;

class tst_EntryOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entryHeadersReachThePlayer()
    {
        testsupport::TestHome home;
        player::VlcEngineConfig::setEngineRootsOverride({home.path() + QStringLiteral("/engine")});
        testsupport::useHeadlessEngine();
        const QString clip = testsupport::TestMedia::mpegTs();
        QVERIFY(!clip.isEmpty());

        // The stream: refused unless the entry's own headers come with it.
        testsupport::HttpServer streams;
        streams.route(QStringLiteral("/guarded.ts"), [clip](const testsupport::HttpRequest &request) {
            if (request.header("User-Agent") != "Box/9.1" ||
                request.header("Referer") != "http://portal.example/")
                return HttpResponse::withStatus(403);
            return HttpResponse::file(clip, "video/mp2t");
        });
        const QByteArray entryUrl = streams.url(QStringLiteral("/guarded.ts")).toEncoded();

        testsupport::XtreamStandIn provider;
        testsupport::XtreamFault m3u;
        m3u.body = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",Guarded\n"
                   "#EXTVLCOPT:http-user-agent=Box/9.1\n"
                   "#EXTVLCOPT:http-referrer=http://portal.example/\n"
                   "#EXTVLCOPT:sout=#file{dst=/tmp/copy.ts}\n" +
                   entryUrl + "\n";
        provider.setFault(testsupport::XtreamStandIn::kM3uKey, m3u);

        PlaylistSession session{nullptr};
        PlaylistSession::Timings timings;
        timings.pauseMs = 1;
        session.setTimings(timings);
        QSignalSpy finished(&session, &PlaylistSession::finished);
        QSignalSpy failed(&session, &PlaylistSession::failed);
        ApiClient::Playlist playlist;
        playlist.id = 1;
        playlist.publicId = QStringLiteral("pl_entry");
        playlist.name = QStringLiteral("Entries");
        playlist.url = provider.playlistUrl();
        session.open(playlist, false);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), 20000);
        QVERIFY(failed.isEmpty());

        const QList<storage::ContentRow> rows =
            session.database()->searchContent(QStringLiteral("Guarded"), QStringLiteral("live"), 5);
        QCOMPARE(rows.size(), 1);
        const QString url = session.buildStreamUrl(rows.first(), app::StreamKind::Live);
        QCOMPARE(url.toUtf8(), entryUrl);
        const QStringList options = session.mediaOptions(rows.first());
        QVERIFY(options.contains(QStringLiteral(":http-user-agent=Box/9.1")));
        QVERIFY(options.contains(QStringLiteral(":http-referrer=http://portal.example/")));
        for (const QString &option : options)
            QVERIFY2(!option.contains(QLatin1String("sout")), qPrintable(option));

        player::VlcController engine;
        QVERIFY(engine.initialize());
        QSignalSpy started(&engine, &player::VlcController::playingStarted);
        engine.openUrl(url, options);
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 15000);
        QVERIFY(streams.requestCount(QStringLiteral("/guarded.ts")) >= 1);
        for (const testsupport::HttpRequest &request : streams.requests())
            QCOMPARE(request.header("User-Agent"), QByteArray("Box/9.1"));
        player::VlcEngineConfig::setEngineRootsOverride({});
    }
};

QTEST_MAIN(tst_EntryOptions)
#include "tst_entryoptions.moc"
