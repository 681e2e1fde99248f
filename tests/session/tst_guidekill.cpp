// A program killed while it downloads a guide must not cost the guide: the
// next start finds "in_progress" and has to keep every programme.
//
// The test runs its own program a second time as the child that downloads
// (LUMIVEX_GUIDE_CHILD names the database and the guide URL); the guide
// server stalls the body half-way, and the test kills the child there.

#include "GuideTestKit.h"
#include "backend/ApiClient.h"
#include "core/config/EpgConfig.h"
#include "session/guide/EpgManager.h"
#include "session/guide/EpgWorker.h"
#include "storage/PlaylistDb.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>

using guidetest::GuideState;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

const char *kChildVariable = "LUMIVEX_GUIDE_CHILD";
const QString kId = QStringLiteral("pl1");
const QString kSignature = QStringLiteral("external|guide");
constexpr int kProgrammes = 500;

// The child: one guide check of the stored guide, which downloads until it is killed.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList parts = qEnvironmentVariable(kChildVariable).split(QLatin1Char('\n'));
    if (parts.size() != 2)
        return 2;
    guide::EpgWorker worker;
    worker.setDbPath(parts.at(0));
    worker.setPublicId(kId);
    worker.setCancelFlag(std::make_shared<std::atomic_bool>(false));
    QTimer::singleShot(0, &worker, [&worker, url = parts.at(1)]() {
        worker.cleanIfDirty();
        worker.checkAndFetch(url, kSignature, 0); // an interval of 0: the stored guide is due
    });
    return app.exec();
}

// A guide as an earlier run stored it: programmes and the six keys.
void seedGuide(const QString &dbPath)
{
    GuideState st(dbPath);
    QSqlQuery insert(st.db());
    QVERIFY(st.db().transaction());
    insert.prepare(QStringLiteral(
        "INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < kProgrammes; ++i) {
        insert.addBindValue(QStringLiteral("ch%1").arg(i % 7));
        insert.addBindValue(1'700'000'000 + i * 1800);
        insert.addBindValue(1'700'000'000 + i * 1800 + 1800);
        insert.addBindValue(QStringLiteral("Kept %1").arg(i));
        QVERIFY(insert.exec());
    }
    QVERIFY(st.db().commit());
    st.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete"));
    st.setMeta(QStringLiteral("epg_content_hash"), QStringLiteral("0123abcd"));
    st.setMeta(QStringLiteral("epg_content_length"), 999);
    st.setMeta(QStringLiteral("epg_last_updated_at"), 1'700'000'000);
    st.setMeta(QStringLiteral("epg_source_signature"), kSignature);
}

} // namespace

class TestGuideKill : public QObject
{
    Q_OBJECT

private slots:
    void killDuringDownloadKeepsGuideAndStatus();
};

void TestGuideKill::killDuringDownloadKeepsGuideAndStatus()
{
    testsupport::TestHome home;
    QVERIFY(home.isValid());
    storage::PlaylistDb db;
    QVERIFY(db.open(1, kId));
    seedGuide(db.dbPath());
    if (QTest::currentTestFailed())
        return;

    HttpServer server;
    HttpResponse stalling = HttpResponse::ok(guidetest::xmltv(20000), "application/xml");
    stalling.stallAfterBytes = 256 * 1024;
    server.route(QStringLiteral("/guide.xml"), stalling);
    const QString url = server.url(QStringLiteral("/guide.xml")).toString();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // the test home included
    env.insert(QString::fromLatin1(kChildVariable), db.dbPath() + QLatin1Char('\n') + url);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());

    GuideState st(db.dbPath());
    // The child is half-way through the body: its GET was answered and the cache says so.
    QVERIFY(QTest::qWaitFor(
        [&]() {
            for (const testsupport::HttpRequest &r : server.requestsTo(QStringLiteral("/guide.xml")))
                if (r.method == "GET")
                    return st.meta("epg_status").toString() == u"in_progress";
            return false;
        },
        20000));
    QTest::qWait(200);
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("in_progress")); // as the kill left it

    // The next start: the guide manager brings up its worker, which cleans up first.
    guide::epg_config::Settings settings;
    settings.source = QStringLiteral("external");
    settings.url = url;
    guide::epg_config::save(kId, settings);
    guide::EpgManager manager;
    manager.setTimings({3600000, 3600000}); // no check in this test: only the start-up clean-up
    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.publicId = kId;
    playlist.name = QStringLiteral("Demo");
    playlist.url = QStringLiteral("http://m.example/list.m3u");
    manager.attach(playlist, db.dbPath());
    manager.start();
    QVERIFY(QTest::qWaitFor([&]() { return st.meta("epg_status").toString() != u"in_progress"; }, 10000));
    manager.detach();

    QCOMPARE(st.programmeCount(), kProgrammes);
    QCOMPARE(st.titles().first(), QStringLiteral("Kept 0"));
    QCOMPARE(st.meta("epg_status").toString(), QStringLiteral("complete"));
    QCOMPARE(st.meta("epg_content_hash").toString(), QStringLiteral("0123abcd"));
    QCOMPARE(st.meta("epg_last_updated_at").toLongLong(), qint64(1'700'000'000));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestGuideKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guidekill.moc"
