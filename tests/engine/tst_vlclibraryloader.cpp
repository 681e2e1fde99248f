/*
 * Checks how the libVLC functions are looked up and what follows when a library or a name is
 * missing. The loader takes the opening function as a parameter, so tests pass one that notes each
 * path and then calls dlopen. Stub engines, copied into temporary folders, each lack one function:
 * without a required one loading fails, without an optional one it succeeds. The last test follows
 * such a failure up to the controller's signal, log and null table.
 */
#include "VlcControllerAccess.h"
#include "engine/config/VlcEngineConfig.h"
#include "engine/vlc/VlcController.h"
#include "engine/vlc/VlcLibraryLoader.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

using player::VlcApi;
using player::VlcController;
using player::VlcEngineConfig;
namespace loader = player::vlc_loader;

namespace {

QStringList g_opened;

// The path is noted before opening, so failed attempts are counted too.
void *countingOpen(const char *path, int flags)
{
    g_opened.append(QString::fromUtf8(path));
    return ::dlopen(path, flags);
}

// An engine folder whose two libraries are copies of one stub library.
bool makeStubEngine(const QString &dir, const QString &stub)
{
    // The loader opens both file names, so both must exist. QFile::copy does not overwrite, so the
    // folder has to be new; the first step that fails ends the chain with false.
    return QDir().mkpath(dir + QStringLiteral("/plugins")) &&
           QFile::copy(stub, dir + '/' + loader::vlcLibraryName()) &&
           QFile::copy(stub, dir + '/' + loader::coreLibraryName());
}

// Gives the position of a name in the table, or -1 if it is not listed.
int indexOf(const char *name)
{
    for (int i = 0; i < player::vlc_api::kFunctionCount; ++i) {
        if (qstrcmp(player::vlc_api::kFunctionNames[size_t(i)], name) == 0)
            return i;
    }
    return -1;
}

} // namespace

class TestVlcLibraryLoader : public QObject
{
    Q_OBJECT

private slots:
    // The list is shared by all tests here, so paths from an earlier test would spoil the exact
    // comparisons.
    void init() { g_opened.clear(); }
    void tableListsEveryName();
    void systemEngineResolvesEverything();
    void missingFolderTriesThreeTimes();
    void missingRequiredNameFails();
    void missingRendererSwitchStillLoads();
    void controllerReportsStubAndRetries();
};

void TestVlcLibraryLoader::tableListsEveryName()
{
    QCOMPARE(player::vlc_api::kFunctionCount, 90);
    // Position matters: the required names come first, and libvlc_event_detach closes that block.
    // The renderer switch, last of the 90, lies behind it and may be absent.
    QCOMPARE(indexOf("libvlc_event_detach"), VlcApi::kRequiredCount - 1);
    QCOMPARE(QByteArray(player::vlc_api::kFunctionNames.back()),
             QByteArray("libvlc_media_player_set_renderer"));
    const VlcApi empty;
    QVERIFY(!loader::hasRequired(empty));
}

void TestVlcLibraryLoader::systemEngineResolvesEverything()
{
    VlcApi api;
    // An empty folder leaves the search to the system's loader, so bare file names are opened. The
    // core library comes first because libvlc depends on it.
    QVERIFY(loader::loadVlcApi(api, QByteArray(), &countingOpen));
    QCOMPARE(g_opened, (QStringList{"libvlccore.so.9", "libvlc.so.5"}));
    const auto present = loader::presence(api);
    for (int i = 0; i < player::vlc_api::kFunctionCount; ++i)
        QVERIFY2(present[size_t(i)], player::vlc_api::kFunctionNames[size_t(i)]);
    QVERIFY(QByteArray(api.libvlc_get_version()).startsWith("3."));
}

void TestVlcLibraryLoader::missingFolderTriesThreeTimes()
{
    QTemporaryDir tmp;
    const QByteArray dir = (tmp.path() + QStringLiteral("/vlc-3.0.23")).toUtf8();
    VlcApi api;
    // The folder does not exist, so every opening fails. Each of the three attempts still tries
    // both libraries, which gives six paths, and the handle stays null.
    QVERIFY(!loader::loadVlcApi(api, dir, &countingOpen));
    const QString core = QString::fromUtf8(dir) + "/libvlccore.so.9";
    const QString vlc = QString::fromUtf8(dir) + "/libvlc.so.5";
    QCOMPARE(g_opened, (QStringList{core, vlc, core, vlc, core, vlc}));
    QVERIFY(!api.vlcHandle);
}

void TestVlcLibraryLoader::missingRequiredNameFails()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/vlc-1.0.0");
    // This stub lacks one required name, so 89 of the 90 pointers are filled in although the load
    // as a whole fails. Two opened paths mean a single attempt: the retries are for libraries that
    // do not open.
    QVERIFY(makeStubEngine(dir, QStringLiteral(VLC_STUB_no_event_detach)));
    VlcApi api;
    QVERIFY(!loader::loadVlcApi(api, dir.toUtf8(), &countingOpen));
    // The library opened at once; only the missing name makes it unusable.
    QCOMPARE(g_opened.size(), 2);
    const auto present = loader::presence(api);
    QCOMPARE(int(std::count(present.begin(), present.end(), true)), 89);
    QVERIFY(!api.libvlc_event_detach);
    QVERIFY(api.libvlc_event_attach);
}

void TestVlcLibraryLoader::missingRendererSwitchStillLoads()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/vlc-1.0.1");
    QVERIFY(makeStubEngine(dir, QStringLiteral(VLC_STUB_no_set_renderer)));
    VlcApi api;
    // The optional pointer simply stays null, so code using it has to test it first.
    QVERIFY(loader::loadVlcApi(api, dir.toUtf8()));
    QVERIFY(!api.libvlc_media_player_set_renderer);
    QVERIFY(api.libvlc_renderer_discoverer_new);
}

void TestVlcLibraryLoader::controllerReportsStubAndRetries()
{
    testsupport::TestHome home;
    const QString root = home.path() + QStringLiteral("/engine");
    const QString dir = root + QStringLiteral("/vlc-1.0.2");
    QVERIFY(makeStubEngine(dir, QStringLiteral(VLC_STUB_no_event_detach)));
    // The override and the selected version together lead to root/vlc-1.0.2. The override is
    // static and outlives the controller, so the test clears it at the end.
    VlcEngineConfig::setEngineRootsOverride({root});
    VlcEngineConfig::setSelectedVersion(QStringLiteral("1.0.2"));

    testsupport::LogCapture log;
    VlcController c;
    QSignalSpy failed(&c, &VlcController::initializationFailed);
    QVERIFY(!c.initialize());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Could not load libvlc from %1").arg(dir));
    QVERIFY(!c.api());
    // The equalizer query fails on the same stub but does not emit initializationFailed: the count
    // below reaches 2 through the two initialize calls alone.
    QVERIFY(!c.ensureEqualizerReady());
    QVERIFY(log.contains(QStringLiteral("equalizer query lib load failed")));

    // A second call loads again from the start.
    log.clear();
    QVERIFY(!c.initialize());
    QCOMPARE(failed.count(), 2);
    // The log was cleared before the second call, so this one line belongs to it: the earlier
    // failure was not remembered as final.
    QCOMPARE(log.count(QStringLiteral("libvlc load failed engineDir=")), 1);
    VlcEngineConfig::setEngineRootsOverride({});
}

QTEST_GUILESS_MAIN(TestVlcLibraryLoader)
#include "tst_vlclibraryloader.moc"
