// The engine's start as the main window makes it, in two runs of the player
// on one home: the first writes libVLC's plug-in cache into the engine
// folder, and a later run reads it, opening only the plug-ins it uses where
// without the cache it opens every one of them at each start.

#include "HeadlessEngine.h"
#include "core/util/FileStamp.h"
#include "engine/vlc/VlcInstanceStart.h"
#include "support/EngineAhead.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

namespace vlc_instance = player::vlc_instance;

// Set for this program run again as a later start of the player.
constexpr char kLaterStartEnv[] = "LUMIVEX_LATER_ENGINE_START";
constexpr int kEngineStartMs = 60000;

// How many libVLC plug-in files this process has mapped.
int pluginFilesMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && line.endsWith("_plugin.so"))
            files.insert(line.mid(slash));
    }
    return int(files.size());
}

QString cacheFile()
{
    return vlc_instance::pluginCacheFile(vlc_instance::pluginPath(vlc_instance::engineFolder()));
}

// The later start: its engine, then what it mapped, on one line.
int runLaterStart()
{
    testsupport::applyApplicationIdentity();
    if (!testsupport::startEngineAhead())
        return 1;
    std::printf("plug-ins mapped %d\n", pluginFilesMapped());
    return 0;
}

struct LaterStart
{
    bool ran = false;
    int pluginsMapped = -1;
};

// This program again, on the same home, as a later start of the player.
LaterStart startLater()
{
    QProcess later;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kLaterStartEnv), QStringLiteral("1"));
    later.setProcessEnvironment(env);
    later.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    later.start(QCoreApplication::applicationFilePath(), {});
    LaterStart result;
    if (!later.waitForFinished(kEngineStartMs * 2) || later.exitStatus() != QProcess::NormalExit ||
        later.exitCode() != 0)
        return result;
    const QByteArray said = later.readAllStandardOutput().trimmed();
    const QByteArray prefix = "plug-ins mapped ";
    result.ran = said.startsWith(prefix);
    result.pluginsMapped = result.ran ? said.mid(prefix.size()).toInt() : -1;
    return result;
}

} // namespace

class tst_EnginePluginCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        testsupport::useHeadlessEngine();
        QVERIFY(testsupport::startEngineAhead());
        m_firstMapped = pluginFilesMapped();
    }

    void theFirstStartWritesTheCache()
    {
        QVERIFY2(QFileInfo(cacheFile()).size() > 0, qPrintable(cacheFile()));
    }

    // The first start opened every plug-in to read what it offers; a later
    // one takes that from the cache, opens only what it uses and leaves the
    // cache as it is.
    void aLaterStartOpensOnlyThePlugInsItUses()
    {
        const util::FileStamp before = util::fileStampOf(cacheFile());
        const LaterStart later = startLater();
        QVERIFY(later.ran);
        QVERIFY2(later.pluginsMapped * 4 < m_firstMapped,
                 qPrintable(QStringLiteral("a later start mapped %1 plug-ins, the first %2")
                                .arg(later.pluginsMapped)
                                .arg(m_firstMapped)));
        QCOMPARE(util::fileStampOf(cacheFile()), before);
    }

    // A cache libVLC cannot read (here: not one at all) is passed over: the
    // later start opens the plug-ins themselves and its engine starts.
    void aDamagedCacheStillStartsTheEngine()
    {
        QFile cache(cacheFile());
        QVERIFY(cache.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cache.write(QByteArray(4096, 'x'));
        cache.close();
        QVERIFY(startLater().ran);
    }

    void cleanupTestCase() { m_home.reset(); }

private:
    std::unique_ptr<testsupport::TestHome> m_home;
    int m_firstMapped = 0;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kLaterStartEnv))
        return runLaterStart();
    tst_EnginePluginCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engineplugincache.moc"
