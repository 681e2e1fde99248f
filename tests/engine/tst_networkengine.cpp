// The engine the player plays with is made able to open network streams
// only: asked for a local file directly, with no check in front, it opens
// nothing, while a stream from a loopback server still plays.

#include "HeadlessEngine.h"
#include "engine/vlc/NetworkEngineFolder.h"
#include "engine/vlc/VlcInstanceStart.h"
#include "engine/vlc/VlcLibraryLoader.h"
#include "engine/vout_module/DirectOutputModule.h"
#include "support/FileOpenProbe.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using player::VlcApi;
namespace network_engine = player::network_engine;
namespace vlc_instance = player::vlc_instance;

class tst_NetworkEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<testsupport::TestHome>();
        player::VlcEngineConfig::setEngineRootsOverride({m_home->path() + QStringLiteral("/engine")});
        testsupport::useHeadlessEngine();
        QString error;
        m_folder = vlc_instance::engineFolder(&error);
        QVERIFY2(!m_folder.isEmpty(), qPrintable(error));
        QVERIFY(player::vlc_loader::loadVlcApi(m_api, m_folder.toUtf8()));
        vlc_instance::setPluginPathOnce(vlc_instance::pluginPath(m_folder));
        m_instance = vlc_instance::create(m_api, vlc_instance::arguments());
        QVERIFY(m_instance);
    }

    void cleanupTestCase()
    {
        if (m_instance)
            m_api.libvlc_release(m_instance);
        player::VlcEngineConfig::setEngineRootsOverride({});
    }

    // The folder holds the network modules and none of those that open local
    // paths; its core library is a copy, as libVLC finds its plug-ins beside it.
    void theFolderLeavesOutLocalAccess()
    {
        const QString access = m_folder + QStringLiteral("/plugins/access/");
        QVERIFY(QFileInfo::exists(access + QStringLiteral("libhttp_plugin.so")));
        QVERIFY(QFileInfo::exists(access + QStringLiteral("libhttps_plugin.so")));
        QVERIFY(QFileInfo::exists(access + QStringLiteral("libaccess_mms_plugin.so")));
        for (const QString &entry : QDir(access).entryList(QDir::Files))
            QVERIFY2(network_engine::keepsPlugin(QStringLiteral("access"), entry), qPrintable(entry));
        QVERIFY(!QFileInfo::exists(access + QStringLiteral("libfilesystem_plugin.so")));
        QVERIFY(
            !QFileInfo::exists(m_folder + QStringLiteral("/plugins/services_discovery/libupnp_plugin.so")));
        QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("/plugins/codec/libavcodec_plugin.so")));
        QVERIFY(!QFileInfo(m_folder + QStringLiteral("/libvlccore.so.9")).isSymLink());
        // Made once: a second start finds it as it is.
        QString error;
        QCOMPARE(network_engine::prepare(QString(), QFileInfo(m_folder).path(), &error), m_folder);
    }

    // The folder of a libVLC 3.0 engine holds the player's own video output,
    // as built into the program, beside libVLC's own callback output (which
    // plays the picture formats the player's refuses).
    void theFolderHoldsThePlayersOwnOutput()
    {
        const QString outputs = m_folder + QStringLiteral("/plugins/video_output/");
        QVERIFY(!QFileInfo(m_folder + QStringLiteral("/plugins/video_output")).isSymLink());
        QFile module(outputs + player::vout_module::fileName());
        QVERIFY2(module.open(QIODevice::ReadOnly), qPrintable(module.fileName()));
        QVERIFY(!player::vout_module::bytes().isEmpty());
        QVERIFY(module.readAll() == player::vout_module::bytes());
        QVERIFY(QFileInfo::exists(outputs + QStringLiteral("libvmem_plugin.so")));
    }

    // Handed a local address directly, the engine opens nothing: no module
    // of its opens a local path, and FFmpeg's, used for RTMP, is limited to
    // RTMP's protocols.
    void aLocalAddressOpensNothing_data()
    {
        QTest::addColumn<QString>("address"); // %1: the local clip's path
        QTest::newRow("file") << QStringLiteral("file://%1");
        QTest::newRow("directory") << QStringLiteral("directory://%1");
        QTest::newRow("through FFmpeg") << QStringLiteral("avio://file:%1");
        QTest::newRow("concatenated") << QStringLiteral("concat://file://%1");
    }

    void aLocalAddressOpensNothing()
    {
        QFETCH(QString, address);
        const QString local = m_home->path() + QStringLiteral("/local.ts");
        QFile::remove(local);
        QVERIFY(QFile::copy(testsupport::TestMedia::mpegTs(), local));
        testsupport::FileOpenProbe probe(local);
        QVERIFY(probe.isWatching());
        // libVLC ends an input it cannot open.
        const libvlc_state_t state = play(address.arg(local));
        QVERIFY2(state == libvlc_Ended || state == libvlc_Error, qPrintable(QString::number(state)));
        QCOMPARE(probe.opens(), 0);
    }

    // A network stream plays on the same engine.
    void aStreamPlays()
    {
        QCOMPARE(play(testsupport::clipUrl(testsupport::TestMedia::mpegTs())), libvlc_Playing);
    }

private:
    // Plays an address until it plays or fails; the state it came to.
    libvlc_state_t play(const QString &address)
    {
        libvlc_media_t *media = m_api.libvlc_media_new_location(m_instance, address.toUtf8().constData());
        if (!media)
            return libvlc_Error;
        libvlc_media_player_t *player = m_api.libvlc_media_player_new(m_instance);
        m_api.libvlc_media_player_set_media(player, media);
        m_api.libvlc_media_release(media);
        m_api.libvlc_media_player_play(player);
        libvlc_state_t state = libvlc_NothingSpecial;
        const QDeadlineTimer patience(20000);
        while (!patience.hasExpired()) {
            state = m_api.libvlc_media_player_get_state(player);
            if (state == libvlc_Playing || state == libvlc_Error || state == libvlc_Ended)
                break;
            QTest::qWait(20);
        }
        m_api.libvlc_media_player_stop(player);
        m_api.libvlc_media_player_release(player);
        return state;
    }

    std::unique_ptr<testsupport::TestHome> m_home;
    QString m_folder;
    VlcApi m_api;
    libvlc_instance_t *m_instance = nullptr;
};

QTEST_MAIN(tst_NetworkEngine)
#include "tst_networkengine.moc"
