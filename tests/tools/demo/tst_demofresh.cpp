// "--fresh" of the demo program beside a copy that runs on the same demo
// home: the start is refused, the running copy's window is asked to the
// front, and nothing the running copy stored goes. Alone on its home, the
// demo forgets what earlier runs stored but for its clips.
#include "DemoApp.h"

#include "app/InstanceClaim.h"
#include "app/SingleInstance.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a demo run stores in its home: settings, a playlist's database, the
// image cache, and the clips the demo made once.
struct StoredRun
{
    QString settings;
    QString database;
    QString cached;
    QString clip;

    explicit StoredRun(const QString &home)
        : settings(home + QStringLiteral("/config/Velmora/Lumivex Player.ini"))
        , database(home + QStringLiteral("/data/Velmora/Lumivex Player/playlists/pl_demo.db"))
        , cached(home + QStringLiteral("/cache/Velmora/Lumivex Player/images/poster.webp"))
        , clip(home + QStringLiteral("/clips/news.ts"))
    {}

    bool write() const
    {
        return writeFile(settings, "[ui]\ntheme=dark\n") && writeFile(database, "playlist") &&
               writeFile(cached, "image") && writeFile(clip, "clip");
    }
};

} // namespace

class tst_DemoFresh : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The home's variables point at the demo home below; TestHome puts
        // them back afterwards.
        m_saved = std::make_unique<testsupport::TestHome>();
        QVERIFY(m_folder.isValid());
        m_home = demo::app::prepareHome(m_folder.path() + QStringLiteral("/demo-home"));
        QVERIFY(!m_home.isEmpty());
    }

    void cleanup()
    {
        if (m_second.state() != QProcess::NotRunning) {
            m_second.kill();
            m_second.waitForFinished(30000);
        }
        m_saved.reset();
    }

    void freshBesideARunningDemoIsRefused()
    {
        // This process is the demo that runs on the home: it holds the claim
        // and answers a second start, as the demo's main does.
        app::InstanceClaim claim;
        QCOMPARE(claim.claimOrForward(0), app::InstanceClaim::Outcome::Claimed);
        QObject window;
        int broughtToFront = 0;
        QVERIFY(app::single_instance::listen(&window, [&broughtToFront] { ++broughtToFront; }));
        const StoredRun stored(m_home);
        QVERIFY(stored.write());

        m_second.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_second.setProcessEnvironment(env);
        m_second.start(QStringLiteral(LUMIVEX_DEMO_EXECUTABLE),
                       {QStringLiteral("--fresh"), QStringLiteral("--home"), m_home});
        QVERIFY(m_second.waitForStarted(30000));
        // It ends, or (the fault) it wipes the home and runs on.
        QTRY_VERIFY_WITH_TIMEOUT(m_second.state() == QProcess::NotRunning || !QFile::exists(stored.settings),
                                 120000);

        QCOMPARE(contentOf(stored.settings), QByteArray("[ui]\ntheme=dark\n"));
        QCOMPARE(contentOf(stored.database), QByteArray("playlist"));
        QCOMPARE(contentOf(stored.cached), QByteArray("image"));
        QCOMPARE(contentOf(stored.clip), QByteArray("clip"));
        QTRY_COMPARE(m_second.state(), QProcess::NotRunning);
        QCOMPARE(m_second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_second.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(m_second.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("--fresh is refused")) &&
                     said.contains(QStringLiteral("comes to the front")),
                 qPrintable(said));
        QTRY_COMPARE(broughtToFront, 1);
        QVERIFY(claim.isHeld());
    }

    void freshAloneForgetsAllButTheClips()
    {
        app::InstanceClaim claim;
        QCOMPARE(claim.claimOrForward(0), app::InstanceClaim::Outcome::Claimed);
        const StoredRun stored(m_home);
        QVERIFY(stored.write());
        QVERIFY(demo::app::forgetEarlierRuns(m_home));
        QVERIFY(!QFile::exists(stored.settings));
        QVERIFY(!QFile::exists(stored.database));
        QVERIFY(!QFile::exists(stored.cached));
        QCOMPARE(contentOf(stored.clip), QByteArray("clip"));
        // The folders are there again, private, and the claim still holds:
        // another start finds the home taken.
        for (const QString &folder :
             {QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("cache")}) {
            const QFileInfo made(m_home + QLatin1Char('/') + folder);
            QVERIFY2(made.isDir(), qPrintable(folder));
            QCOMPARE(made.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                     QFileDevice::Permissions());
        }
        QVERIFY(claim.isHeld());
        app::InstanceClaim other;
        QVERIFY(other.claimOrForward(0) != app::InstanceClaim::Outcome::Claimed);
    }

private:
    std::unique_ptr<testsupport::TestHome> m_saved;
    QTemporaryDir m_folder;
    QString m_home;
    QProcess m_second;
};

QTEST_MAIN(tst_DemoFresh)
#include "tst_demofresh.moc"
