// The engine the player plays with is made able to open network streams
// only: asked for a local file directly, with no check in front, it opens
// nothing, while a stream from a loopback server still plays.

#include "HeadlessEngine.h"
#include "engine/access_module/RelayAccessModule.h"
#include "engine/demux_module/NamedDemuxModule.h"
#include "engine/relay/StreamRelay.h"
#include "engine/vlc/NetworkEngineFolder.h"
#include "engine/vlc/VlcInstanceStart.h"
#include "engine/vlc/VlcLibraryLoader.h"
#include "engine/vout_module/DirectOutputModule.h"
#include "support/FileOpenProbe.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/TestMedia.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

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
        // As the player does once its engine has started: the engine's web
        // addresses are read through the player's reader.
        QVERIFY(player::access_module::attachReader(vlc_instance::pluginPath(m_folder)));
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
        // The web is read only by the player's own access module, through
        // the player's reader: libVLC's own http and https modules are out.
        QVERIFY(!QFileInfo::exists(access + QStringLiteral("libhttp_plugin.so")));
        QVERIFY(!QFileInfo::exists(access + QStringLiteral("libhttps_plugin.so")));
        QVERIFY(QFileInfo::exists(access + player::access_module::fileName()));
        // No MMS: the player does not play it.
        QVERIFY(!QFileInfo::exists(access + QStringLiteral("libaccess_mms_plugin.so")));
        for (const QString &entry : QDir(access).entryList(QDir::Files))
            QVERIFY2(entry == player::access_module::fileName() ||
                         network_engine::keepsPlugin(QStringLiteral("access"), entry),
                     qPrintable(entry));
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

    // It holds the player's own demux module too, beside libVLC's demuxers,
    // which that module names.
    void theFolderHoldsThePlayersOwnDemuxModule()
    {
        const QString demuxers = m_folder + QStringLiteral("/plugins/demux/");
        QVERIFY(!QFileInfo(m_folder + QStringLiteral("/plugins/demux")).isSymLink());
        QFile module(demuxers + player::demux_module::fileName());
        QVERIFY2(module.open(QIODevice::ReadOnly), qPrintable(module.fileName()));
        QVERIFY(!player::demux_module::bytes().isEmpty());
        QVERIFY(module.readAll() == player::demux_module::bytes());
        QVERIFY(QFileInfo::exists(demuxers + QStringLiteral("libts_plugin.so")));
        QVERIFY(QFileInfo::exists(demuxers + QStringLiteral("libadaptive_plugin.so")));
    }

    // Between the access module and the demuxer the player names, libVLC
    // runs every stream filter of its folder that claims the bytes, and
    // without a name it probes every demuxer: the folder holds only the
    // stream filters and demuxers the player chose, so none parses or
    // unwraps a provider's bytes on its own (a manifest, a tag, gzip, xz).
    void theFolderHoldsOnlyTheChosenStreamFiltersAndDemuxers()
    {
        const QStringList filters = {QStringLiteral("libprefetch_plugin.so"),
                                     QStringLiteral("libcache_read_plugin.so"),
                                     QStringLiteral("libcache_block_plugin.so")};
        QStringList demuxers = {player::demux_module::fileName()};
        for (const char *name : {"ts", "adaptive", "mp4", "avformat", "mkv", "avi", "wav", "ps", "asf", "ogg",
                                 "flacsys", "es", "mpgv", "real", "demux_chromecast"})
            demuxers.append(QStringLiteral("lib%1_plugin.so").arg(QLatin1String(name)));
        const QStringList foundFilters = QDir(m_folder + QStringLiteral("/plugins/stream_filter"))
                                             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString &entry : foundFilters)
            QVERIFY2(filters.contains(entry), qPrintable(entry));
        const QStringList foundDemuxers = QDir(m_folder + QStringLiteral("/plugins/demux"))
                                              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString &entry : foundDemuxers)
            QVERIFY2(demuxers.contains(entry), qPrintable(entry));
        QVERIFY(foundDemuxers.contains(QStringLiteral("libts_plugin.so")));
        // No category is a link to the engine's own folder, which would
        // bring along whatever an update adds to it.
        for (const QFileInfo &category :
             QDir(m_folder + QStringLiteral("/plugins")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY2(!category.isSymLink(), qPrintable(category.fileName()));
    }

    // A folder made with another build's output module is not reused: the
    // next start makes a folder of its own with the module it carries.
    void aChangedOutputModuleMakesANewFolder()
    {
        const QString root = m_home->path() + QStringLiteral("/other-engines");
        QString error;
        const QString built = network_engine::prepare(QString(), root, &error);
        QVERIFY2(!built.isEmpty(), qPrintable(error));
        const QByteArray other = player::vout_module::bytes().toByteArray() + QByteArray("another build");
        network_engine::useOwnOutputForTesting(other);
        const QString rebuilt = network_engine::prepare(QString(), root, &error);
        network_engine::useOwnOutputForTesting({});
        QVERIFY2(!rebuilt.isEmpty(), qPrintable(error));
        QVERIFY(rebuilt != built);
        QFile module(rebuilt + QStringLiteral("/plugins/video_output/") + player::vout_module::fileName());
        QVERIFY(module.open(QIODevice::ReadOnly));
        QCOMPARE(module.readAll(), other);
        // The built module again: its folder, as it was.
        QCOMPARE(network_engine::prepare(QString(), root, &error), built);
    }

    // A program that sets libVLC's video callbacks without knowing the
    // player's output answers its question like any other offer (I420 at the
    // size offered): the player's output then ends what was agreed and steps
    // aside, and libVLC's own callback output brings the pictures, as
    // without it. Every format agreed to is ended by one clean-up.
    void aCallbackOfAnotherKindGetsLibVlcsOwnOutput()
    {
        ForeignCallbacks foreign;
        const auto relayed =
            net::relay::registerStream(QUrl(testsupport::clipUrl(testsupport::TestMedia::mpegTs())));
        QVERIFY(relayed);
        libvlc_media_t *media =
            m_api.libvlc_media_new_location(m_instance, relayed->localUrl().toEncoded().constData());
        QVERIFY(media);
        libvlc_media_player_t *player = m_api.libvlc_media_player_new(m_instance);
        m_api.libvlc_media_player_set_media(player, media);
        m_api.libvlc_media_release(media);
        m_api.libvlc_video_set_format_callbacks(player, &ForeignCallbacks::setup, &ForeignCallbacks::cleanup);
        m_api.libvlc_video_set_callbacks(player, &ForeignCallbacks::lock, nullptr, &ForeignCallbacks::display,
                                         &foreign);
        m_api.libvlc_media_player_play(player);
        QTRY_VERIFY_WITH_TIMEOUT(foreign.pictures.load() >= 5, 30000);
        m_api.libvlc_media_player_stop(player);
        m_api.libvlc_media_player_release(player);

        QVERIFY(foreign.askedByThePlayersOutput.load());
        QCOMPARE(foreign.cleanups.load(), foreign.agreed.load());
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

    // A network stream the player's reader was given plays on the same
    // engine, read through that reader.
    void aStreamPlays()
    {
        const auto relayed =
            net::relay::registerStream(QUrl(testsupport::clipUrl(testsupport::TestMedia::mpegTs())));
        QVERIFY(relayed);
        QCOMPARE(play(QString::fromLatin1(relayed->localUrl().toEncoded())), libvlc_Playing);
    }

    // A file the reader was given plays when its demuxer seeks: libVLC's MP4
    // reader seeks to the file's very end first, which the access module
    // answers itself as the end (a provider answers a range there with the
    // whole file), and then plays from the start.
    void aFileThatSeeksToItsEndPlays()
    {
        const QString clip = testsupport::TestMedia::make(
            QStringLiteral("seek-through-reader"),
            {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc2=size=640x360:rate=25"), QStringLiteral("-t"), QStringLiteral("30"),
             QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
             QStringLiteral("ultrafast"), QStringLiteral("-b:v"), QStringLiteral("8M"), QStringLiteral("-g"),
             QStringLiteral("25"), QStringLiteral("-movflags"), QStringLiteral("+faststart")},
            QStringLiteral("mp4"));
        QVERIFY(!clip.isEmpty());
        testsupport::HttpServer provider;
        QVERIFY(provider.isListening());
        testsupport::HttpResponse movie = testsupport::HttpResponse::file(clip, "video/mp4");
        movie.acceptRanges = true;
        provider.route(QStringLiteral("/movie/1.mp4"), movie);
        const auto relayed = net::relay::registerStream(provider.url(QStringLiteral("/movie/1.mp4")));
        QVERIFY(relayed);
        libvlc_media_t *media =
            m_api.libvlc_media_new_location(m_instance, relayed->localUrl().toEncoded().constData());
        QVERIFY(media);
        libvlc_media_player_t *player = m_api.libvlc_media_player_new(m_instance);
        m_api.libvlc_media_player_set_media(player, media);
        m_api.libvlc_media_release(media);
        m_api.libvlc_media_player_play(player);
        QTRY_COMPARE_WITH_TIMEOUT(m_api.libvlc_media_player_get_state(player), libvlc_Playing, 20000);
        // libVLC's MP4 reader looks at the file's end first; the file then
        // plays on from its start.
        QTRY_VERIFY_WITH_TIMEOUT(m_api.libvlc_media_player_get_position(player) > 0.05f, 20000);
        QCOMPARE(m_api.libvlc_media_player_get_state(player), libvlc_Playing);
        m_api.libvlc_media_player_stop(player);
        m_api.libvlc_media_player_release(player);
    }

    // The engine has no road of its own to the web: an http(s) address the
    // player's reader was not given (a provider's own, however it reached the
    // engine) gets no request at all, and the engine ends the stream.
    void aWebAddressTheReaderWasNotGivenGetsNoRequest_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("http") << QStringLiteral("http");
        QTest::newRow("https") << QStringLiteral("https");
    }

    void aWebAddressTheReaderWasNotGivenGetsNoRequest()
    {
        QFETCH(QString, scheme);
        testsupport::HttpServer provider;
        QVERIFY(provider.isListening());
        provider.setFallback([](const testsupport::HttpRequest &) {
            return testsupport::HttpResponse::file(testsupport::TestMedia::mpegTs(), "video/mp2t");
        });
        QUrl direct = provider.url(QStringLiteral("/direct/stream.ts"));
        direct.setScheme(scheme);
        const libvlc_state_t state = play(QString::fromLatin1(direct.toEncoded()));
        QVERIFY2(state == libvlc_Ended || state == libvlc_Error, qPrintable(QString::number(state)));
        QCOMPARE(provider.connectionCount(), 0);
    }

private:
    // libVLC's video callbacks as a program that knows nothing of the
    // player's output sets them: I420 at whatever size is offered.
    struct ForeignCallbacks
    {
        std::atomic<int> agreed{0};
        std::atomic<int> cleanups{0};
        std::atomic<int> pictures{0};
        std::atomic<bool> askedByThePlayersOutput{false};
        std::vector<unsigned char> buffer;
        size_t chromaOffset[2] = {};

        static unsigned setup(void **opaque, char *chroma, unsigned *width, unsigned *height,
                              unsigned *pitches, unsigned *lines)
        {
            auto *self = static_cast<ForeignCallbacks *>(*opaque);
            if (std::memcmp(chroma, "LXDP", 4) == 0)
                self->askedByThePlayersOutput.store(true);
            // A hardware decoder's pictures are left alone.
            if (std::memcmp(chroma, "VA", 2) == 0 || std::memcmp(chroma, "VD", 2) == 0)
                return 0;
            std::memcpy(chroma, "I420", 4);
            pitches[0] = *width;
            pitches[1] = pitches[2] = (*width + 1) / 2;
            lines[0] = *height;
            lines[1] = lines[2] = (*height + 1) / 2;
            self->chromaOffset[0] = size_t(pitches[0]) * lines[0];
            self->chromaOffset[1] = self->chromaOffset[0] + size_t(pitches[1]) * lines[1];
            self->buffer.assign(self->chromaOffset[1] + size_t(pitches[2]) * lines[2], 0);
            self->agreed.fetch_add(1);
            return 1;
        }
        static void cleanup(void *opaque) { static_cast<ForeignCallbacks *>(opaque)->cleanups.fetch_add(1); }
        static void *lock(void *opaque, void **planes)
        {
            auto *self = static_cast<ForeignCallbacks *>(opaque);
            planes[0] = self->buffer.data();
            planes[1] = self->buffer.data() + self->chromaOffset[0];
            planes[2] = self->buffer.data() + self->chromaOffset[1];
            return nullptr;
        }
        static void display(void *opaque, void *)
        {
            static_cast<ForeignCallbacks *>(opaque)->pictures.fetch_add(1);
        }
    };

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
