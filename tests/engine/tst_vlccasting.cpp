#include "VlcControllerAccess.h"
#include "engine/vlc/VlcController.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <thread>

using player::VlcApi;
using player::VlcController;
using player::VlcControllerAccess;

// Renderer discovery needs devices on the network, which a test machine does
// not have: these tests run the controller on a function table of stand-ins
// that records every call, and deliver libVLC's renderer events by hand.
namespace {

// Sits behind the opaque renderer item pointer. Each hold adds one to holds and each release takes
// one off, so 0 means the controller has given back every reference it took.
struct FakeItem
{
    // Kept as bytes so the name function can return a C string that stays valid as long as the
    // item is unchanged.
    QByteArray name;
    // libVLC's capability bits: 0x0001 for audio and 0x0002 for video. A value of 3 means both.
    int flags = 0;
    int holds = 0;
};

struct Fake
{
    QStringList calls; // the libVLC calls that matter here, in order
    QStringList createdMedia;
    // Returned only when a real device is set. Going back to local output succeeds even when this
    // is -1.
    int setRendererResult = 0;
    int discoverersCreated = 0;
    // Filled when the controller attaches to the discoverer's event manager. It stays null if
    // discovery never starts, so deliver() needs a controller with discovery running.
    libvlc_callback_t rendererCallback = nullptr;
    void *rendererUserData = nullptr;
};
// The table holds plain C function pointers, so its lambdas cannot capture anything and need a
// global to find the records.
Fake *g_fake = nullptr;

int g_dummy[8];
libvlc_instance_t *const kInstance = reinterpret_cast<libvlc_instance_t *>(&g_dummy[0]);
libvlc_media_player_t *const kPlayer = reinterpret_cast<libvlc_media_player_t *>(&g_dummy[1]);
libvlc_event_manager_t *const kPlayerEvents = reinterpret_cast<libvlc_event_manager_t *>(&g_dummy[2]);
libvlc_renderer_discoverer_t *const kDiscoverer =
    reinterpret_cast<libvlc_renderer_discoverer_t *>(&g_dummy[3]);
libvlc_event_manager_t *const kDiscovererEvents = reinterpret_cast<libvlc_event_manager_t *>(&g_dummy[4]);

libvlc_renderer_item_t *asItem(FakeItem *item)
{
    return reinterpret_cast<libvlc_renderer_item_t *>(item);
}

FakeItem *fromItem(libvlc_renderer_item_t *item)
{
    return reinterpret_cast<FakeItem *>(item);
}

// A null item is how libVLC is told to use local output, so it is recorded as "local".
QString itemName(libvlc_renderer_item_t *item)
{
    return item ? QString::fromUtf8(fromItem(item)->name) : QStringLiteral("local");
}

// Returns a fresh table each time, so a test can null one entry before installing it to play a
// libVLC that lacks that function.
std::unique_ptr<VlcApi> fakeApi()
{
    auto api = std::make_unique<VlcApi>();
    api->libvlc_new = [](int, const char *const *) { return kInstance; };
    api->libvlc_release = [](libvlc_instance_t *) {};
    api->libvlc_media_new_location = [](libvlc_instance_t *, const char *mrl) {
        g_fake->createdMedia.append(QString::fromUtf8(mrl));
        // Each media gets its own allocation, owned by the caller until libvlc_media_release
        // deletes it.
        return reinterpret_cast<libvlc_media_t *>(new int(0));
    };
    api->libvlc_media_add_option = [](libvlc_media_t *, const char *) {};
    api->libvlc_media_release = [](libvlc_media_t *m) { delete reinterpret_cast<int *>(m); };
    api->libvlc_media_player_new = [](libvlc_instance_t *) { return kPlayer; };
    api->libvlc_media_player_set_media = [](libvlc_media_player_t *, libvlc_media_t *) {};
    api->libvlc_media_player_release = [](libvlc_media_player_t *) {};
    api->libvlc_media_player_play = [](libvlc_media_player_t *) {
        g_fake->calls << QStringLiteral("play");
        return 0;
    };
    api->libvlc_media_player_stop = [](libvlc_media_player_t *) { g_fake->calls << QStringLiteral("stop"); };
    api->libvlc_media_player_event_manager = [](libvlc_media_player_t *) { return kPlayerEvents; };
    api->libvlc_event_attach = [](libvlc_event_manager_t *manager, libvlc_event_type_t, libvlc_callback_t cb,
                                  void *data) {
        // Player events come through the same function, so the manager tells them apart. One
        // stored callback serves both added and deleted events; a later attachment overwrites the
        // earlier one.
        if (manager == kDiscovererEvents) {
            g_fake->rendererCallback = cb;
            g_fake->rendererUserData = data;
        }
        return 0;
    };
    api->libvlc_event_detach = [](libvlc_event_manager_t *, libvlc_event_type_t, libvlc_callback_t, void *) {
    };
    api->libvlc_audio_set_volume = [](libvlc_media_player_t *, int v) {
        g_fake->calls << QStringLiteral("volume=%1").arg(v);
        return 0;
    };
    api->libvlc_renderer_discoverer_list_get = [](libvlc_instance_t *, libvlc_rd_description_t ***services) {
        static libvlc_rd_description_t nameless{nullptr, nullptr};
        static libvlc_rd_description_t fake{const_cast<char *>("fakerd"), const_cast<char *>("Fake")};
        // A null entry and a nameless one come before the usable service, so the controller has to
        // skip both to reach "fakerd". The data is static because the list must outlive this call,
        // which also leaves its release function nothing to free.
        static libvlc_rd_description_t *list[] = {nullptr, &nameless, &fake};
        *services = list;
        return size_t(3);
    };
    api->libvlc_renderer_discoverer_list_release = [](libvlc_rd_description_t **, size_t) {};
    api->libvlc_renderer_discoverer_new = [](libvlc_instance_t *, const char *) {
        ++g_fake->discoverersCreated;
        return kDiscoverer;
    };
    api->libvlc_renderer_discoverer_release = [](libvlc_renderer_discoverer_t *) {
        g_fake->calls << QStringLiteral("discoverer released");
    };
    api->libvlc_renderer_discoverer_start = [](libvlc_renderer_discoverer_t *) { return 0; };
    api->libvlc_renderer_discoverer_stop = [](libvlc_renderer_discoverer_t *) {};
    api->libvlc_renderer_discoverer_event_manager = [](libvlc_renderer_discoverer_t *) {
        return kDiscovererEvents;
    };
    api->libvlc_renderer_item_name = [](const libvlc_renderer_item_t *item) {
        return reinterpret_cast<const FakeItem *>(item)->name.constData();
    };
    api->libvlc_renderer_item_flags = [](const libvlc_renderer_item_t *item) {
        return reinterpret_cast<const FakeItem *>(item)->flags;
    };
    api->libvlc_renderer_item_hold = [](libvlc_renderer_item_t *item) {
        // Runs on the delivering thread when called from the event callback; the join in deliver()
        // makes the new count visible to the test.
        ++fromItem(item)->holds;
        return item;
    };
    api->libvlc_renderer_item_release = [](libvlc_renderer_item_t *item) { --fromItem(item)->holds; };
    api->libvlc_media_player_set_renderer = [](libvlc_media_player_t *, libvlc_renderer_item_t *item) {
        g_fake->calls << QStringLiteral("renderer=%1").arg(itemName(item));
        // The call is recorded before the result is chosen, so refused devices appear in the list
        // too.
        return item ? g_fake->setRendererResult : 0;
    };
    return api;
}

// Delivers a renderer event the way libVLC does: from a thread of its own.
void deliver(libvlc_event_type_t type, FakeItem *item)
{
    // Lives on the stack, which is enough because the thread is joined before this function
    // returns.
    libvlc_event_t e = {};
    e.type = type;
    if (type == libvlc_RendererDiscovererItemAdded)
        e.u.renderer_discoverer_item_added.item = asItem(item);
    else
        e.u.renderer_discoverer_item_deleted.item = asItem(item);
    // After the join the callback has finished, but the work it posted to the controller's thread
    // has not run yet. Callers must let the event loop run before they look at the device list.
    std::thread([&] { g_fake->rendererCallback(&e, g_fake->rendererUserData); }).join();
}

// The device list carried by the latest signal, or an empty list if none has arrived.
QStringList names(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QStringList{} : spy.last().at(0).toStringList();
}

} // namespace

class TestVlcCasting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void discoveryNeedsPermissionAndSetting_data();
    void discoveryNeedsPermissionAndSetting();
    void discoveryUnavailableWithoutSymbols();
    void sameNamesNumbered();
    void audioOnlyRendererIgnored();
    void castBeforeAnyStream();
    void castReloadsCurrentStream();
    void stopCastingWhileLocal();
    void vanishedDeviceReturnsToLocal();
    void refusedRendererFallsBackToLocal();
    void failedSwitchBetweenDevicesClearsCasting();
    void castingUnavailableOrUnknown();
    void teardownReleasesDevices();

private:
    // A controller on the stand-in table, initialised with casting on.
    std::unique_ptr<VlcController> makeController(bool castAllowed = true);
    // Adds a device and waits until the controller lists it.
    void addDevice(VlcController &c, FakeItem &item);
    // Opens a stream and waits until the controller holds the media made for
    // it (its "load media" line): a person casts a stream that has started.
    static void openAndSettle(VlcController &c, const QString &url, const QStringList &options = {})
    {
        // Starts capturing before openUrl() so that the awaited line cannot be missed.
        testsupport::LogCapture log;
        c.openUrl(url, options);
        QTRY_VERIFY(log.contains(QStringLiteral("load media url=")));
    }
    // A stream of the loopback server, which answers the player's redirect
    // check; the stand-in engine never asks it.
    QString streamUrl(const char *path) const { return m_server->url(QString::fromLatin1(path)).toString(); }

    std::unique_ptr<testsupport::TestHome> m_home;
    std::unique_ptr<testsupport::HttpServer> m_server;
    // A member, so it outlives the controllers, which are local to the tests and still call the
    // table while being destroyed.
    Fake m_fake;
};

// The home comes first because the last line writes a setting. A fresh Fake clears calls, results
// and the callback pointer left by the previous test.
void TestVlcCasting::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    m_server = std::make_unique<testsupport::HttpServer>();
    // Any path gets the same successful answer, so tests can use whatever stream path they like.
    m_server->setFallback(
        [](const testsupport::HttpRequest &) { return testsupport::HttpResponse::ok("ts"); });
    m_fake = Fake{};
    g_fake = &m_fake;
    // Casting is on by default here; the test of the setting itself overwrites this value.
    QSettings().setValue(QStringLiteral("player/cast_enabled"), true);
}

void TestVlcCasting::cleanup()
{
    m_server.reset();
    m_home.reset();
}

// The table and the permission must be in place before initialize(), since discovery starts during
// that call. Returns null if initialisation fails, so callers check the pointer first.
std::unique_ptr<VlcController> TestVlcCasting::makeController(bool castAllowed)
{
    auto c = std::make_unique<VlcController>();
    VlcControllerAccess::install(*c, fakeApi());
    c->setCastAllowed(castAllowed);
    if (!c->initialize())
        return nullptr;
    return c;
}

void TestVlcCasting::addDevice(VlcController &c, FakeItem &item)
{
    // The spy has to exist before the event is delivered. wait() needs an emission that comes
    // after it starts, which works because the callback only posts its work and the signal follows
    // from the event loop.
    QSignalSpy changed(&c, &VlcController::renderersChanged);
    deliver(libvlc_RendererDiscovererItemAdded, &item);
    QVERIFY(changed.wait(2000));
}

void TestVlcCasting::discoveryNeedsPermissionAndSetting_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("discoverers");
    // Permission and setting are both required: taking away either one gives 0 discoverers.
    QTest::newRow("allowed and enabled") << true << true << 1;
    QTest::newRow("not allowed") << false << true << 0;
    QTest::newRow("not enabled") << true << false << 0;
}

void TestVlcCasting::discoveryNeedsPermissionAndSetting()
{
    QFETCH(bool, allowed);
    QFETCH(bool, enabled);
    QFETCH(int, discoverers);
    // Replaces the value from init(), and must come before the controller is made and initialised.
    QSettings().setValue(QStringLiteral("player/cast_enabled"), enabled);
    testsupport::LogCapture log;
    auto c = makeController(allowed);
    QVERIFY(c);
    QCOMPARE(m_fake.discoverersCreated, discoverers);
    // Compares two booleans, so the rows without discovery also prove that the start line is
    // absent.
    QCOMPARE(log.contains(QStringLiteral("renderer discovery started backend=fakerd")), discoverers == 1);
}

void TestVlcCasting::discoveryUnavailableWithoutSymbols()
{
    testsupport::LogCapture log;
    auto c = std::make_unique<VlcController>();
    auto api = fakeApi();
    // One missing function is enough to turn discovery off, yet initialize() below still succeeds:
    // playback does not depend on casting.
    api->libvlc_renderer_discoverer_event_manager = nullptr;
    VlcControllerAccess::install(*c, std::move(api));
    QVERIFY(c->initialize());
    QCOMPARE(m_fake.discoverersCreated, 0);
    QVERIFY(log.contains(QStringLiteral("renderer discovery unavailable missing symbols")));
}

// A listed name belongs to its device until that device goes away. The second keeps "(2)" after
// the first has left, and the third then takes the freed plain name.
void TestVlcCasting::sameNamesNumbered()
{
    auto c = makeController();
    QVERIFY(c);
    QSignalSpy changed(c.get(), &VlcController::renderersChanged);
    FakeItem first{"Living Room", 0x0002 | 0x0001};
    FakeItem second{"Living Room", 0x0002};
    FakeItem third{"Living Room", 0x0002};
    addDevice(*c, first);
    addDevice(*c, second);
    QCOMPARE(names(changed), (QStringList{"Living Room", "Living Room (2)"}));
    // Being listed costs exactly one reference.
    QCOMPARE(first.holds, 1);

    deliver(libvlc_RendererDiscovererItemDeleted, &first);
    QTRY_COMPARE(names(changed), QStringList{"Living Room (2)"});
    QCOMPARE(first.holds, 0);
    addDevice(*c, third);
    // The third device arrived last but is listed first, so the list does not follow the order of
    // arrival.
    QCOMPARE(names(changed), (QStringList{"Living Room", "Living Room (2)"}));
    // An item the controller never listed is ignored.
    FakeItem stranger{"Kitchen", 0x0002};
    const int before = changed.count();
    deliver(libvlc_RendererDiscovererItemDeleted, &stranger);
    // Nothing is expected to happen, so there is no signal to wait for. This runs the event loop
    // long enough for the posted removal to be handled.
    QTest::qWait(50);
    QCOMPARE(changed.count(), before);
}

void TestVlcCasting::audioOnlyRendererIgnored()
{
    testsupport::LogCapture log;
    auto c = makeController();
    QVERIFY(c);
    QSignalSpy changed(c.get(), &VlcController::renderersChanged);
    // Only the audio bit is set. Such a device is still logged, but it is neither listed nor held.
    FakeItem speaker{"Speaker", 0x0001};
    deliver(libvlc_RendererDiscovererItemAdded, &speaker);
    QTest::qWait(50);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(speaker.holds, 0);
    QVERIFY(log.contains(QStringLiteral("renderer discovered name=\"Speaker\" flags=1 canVideo=false")));
}

void TestVlcCasting::castBeforeAnyStream()
{
    auto c = makeController();
    QVERIFY(c);
    FakeItem tv{"TV", 0x0002};
    addDevice(*c, tv);
    QSignalSpy casting(c.get(), &VlcController::castingChanged);
    // Takes effect before returning, so the checks below need no waiting.
    c->castToRenderer(QStringLiteral("TV"));
    QCOMPARE(casting.count(), 1);
    QCOMPARE(casting.at(0).at(0).toString(), QStringLiteral("TV"));
    QCOMPARE(c->castingDevice(), QStringLiteral("TV"));
    // The player is stopped and the device set even with nothing open, but no media is made and
    // play is not called.
    QCOMPARE(m_fake.calls, (QStringList{"stop", "renderer=TV"}));
    QVERIFY(m_fake.createdMedia.isEmpty());
}

// libVLC applies a renderer only when playback starts, so switching means stop, set the renderer,
// then play again with new media. The same sequence brings the output back to local.
void TestVlcCasting::castReloadsCurrentStream()
{
    auto c = makeController();
    QVERIFY(c);
    FakeItem tv{"TV", 0x0002};
    addDevice(*c, tv);
    // Above the limit on purpose: the engine is given 150 after each switch below.
    c->setVolume(180);
    openAndSettle(*c, streamUrl("/live/1.ts"), {QStringLiteral(":network-caching=1500")});
    // Waits for the first play so that it cannot land in the list after the clear and spoil the
    // exact comparison.
    QTRY_COMPARE(m_fake.calls.count(QStringLiteral("play")), 1);
    m_fake.calls.clear();

    testsupport::LogCapture log;
    QSignalSpy casting(c.get(), &VlcController::castingChanged);
    c->castToRenderer(QStringLiteral("TV"));
    QCOMPARE(m_fake.calls, (QStringList{"stop", "renderer=TV", "play", "volume=150"}));
    // One media for the original open and one for the cast.
    QCOMPARE(m_fake.createdMedia.size(), 2);
    // The same address again: the player's stream relay, which still serves
    // the stream the engine was handed.
    QCOMPARE(m_fake.createdMedia.last(), m_fake.createdMedia.first());
    QVERIFY(m_fake.createdMedia.last().startsWith(QLatin1String("http://relay.invalid/")));
    QVERIFY(!m_fake.createdMedia.last().endsWith(QLatin1String("/live/1.ts")));
    QCOMPARE(casting.count(), 1);
    QVERIFY(log.contains(QStringLiteral("cast set_renderer name=\"TV\" rc=0")));
    // This capture began after the first load, so the line can only come from the reload. It shows
    // the original address and the media option carried over.
    QVERIFY(log.contains(
        QStringLiteral("load media url=%1 mediaOpts=:network-caching=1500").arg(streamUrl("/live/1.ts"))));

    m_fake.calls.clear();
    c->stopCasting();
    QCOMPARE(casting.count(), 2);
    // An empty name announces that output is local again.
    QCOMPARE(casting.at(1).at(0).toString(), QString());
    QCOMPARE(m_fake.calls, (QStringList{"stop", "renderer=local", "play", "volume=150"}));
    QVERIFY(log.contains(QStringLiteral("cast stopped reverted to local")));
}

void TestVlcCasting::stopCastingWhileLocal()
{
    auto c = makeController();
    QVERIFY(c);
    QSignalSpy casting(c.get(), &VlcController::castingChanged);
    // With no cast running this must not touch the engine, or local playback would restart for
    // nothing.
    c->stopCasting();
    QCOMPARE(casting.count(), 0);
    QVERIFY(m_fake.calls.isEmpty());
}

void TestVlcCasting::vanishedDeviceReturnsToLocal()
{
    auto c = makeController();
    QVERIFY(c);
    FakeItem tv{"TV", 0x0002};
    FakeItem other{"Projector", 0x0002};
    addDevice(*c, tv);
    addDevice(*c, other);
    openAndSettle(*c, streamUrl("/movie/7.mp4"));
    QTRY_COMPARE(m_fake.calls.count(QStringLiteral("play")), 1);
    c->castToRenderer(QStringLiteral("TV"));
    // The cast has already made its calls by now, so the list will hold only what the device's
    // disappearance causes.
    m_fake.calls.clear();

    // Both signals write to one list because their order matters: listeners hear that the cast has
    // ended before its device drops out of the list.
    QStringList order;
    connect(c.get(), &VlcController::castingChanged, this,
            [&](const QString &name) { order << QStringLiteral("casting=%1").arg(name); });
    connect(c.get(), &VlcController::renderersChanged, this,
            [&](const QStringList &list) { order << QStringLiteral("devices=%1").arg(list.join(',')); });
    deliver(libvlc_RendererDiscovererItemDeleted, &tv);
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(order, (QStringList{"casting=", "devices=Projector"}));
    // Playback resumes locally by itself. The volume was never set here, so 100 is the
    // controller's own starting value.
    QCOMPARE(m_fake.calls, (QStringList{"stop", "renderer=local", "play", "volume=100"}));
    QCOMPARE(m_fake.createdMedia.last(), m_fake.createdMedia.first());
    QVERIFY(c->castingDevice().isEmpty());
    // Neither the device list nor the ended cast keeps a reference.
    QCOMPARE(tv.holds, 0);
}

void TestVlcCasting::refusedRendererFallsBackToLocal()
{
    auto c = makeController();
    QVERIFY(c);
    FakeItem tv{"TV", 0x0002};
    addDevice(*c, tv);
    openAndSettle(*c, streamUrl("/live/2.ts"));
    QTRY_COMPARE(m_fake.calls.count(QStringLiteral("play")), 1);
    m_fake.calls.clear();
    // Set after the stream has started, so only the cast attempt meets the refusal.
    m_fake.setRendererResult = -1;
    testsupport::LogCapture log;
    QSignalSpy casting(c.get(), &VlcController::castingChanged);
    c->castToRenderer(QStringLiteral("TV"));
    // The refusal is followed by an explicit return to local output and a reload, so the stream
    // that was stopped for the switch plays again.
    QCOMPARE(m_fake.calls, (QStringList{"stop", "renderer=TV", "renderer=local", "play", "volume=100"}));
    // Output was local before and is local again: nothing to announce.
    QCOMPARE(casting.count(), 0);
    QVERIFY(c->castingDevice().isEmpty());
    QVERIFY(log.contains(QStringLiteral("player"), logger::Severity::Warning,
                         QStringLiteral("cast set_renderer failed name=\"TV\"")));
}

// Unlike a refusal from local output, this one ends a running cast, so it must be announced: the
// signals are "TV" and then an empty name.
void TestVlcCasting::failedSwitchBetweenDevicesClearsCasting()
{
    auto c = makeController();
    QVERIFY(c);
    FakeItem tv{"TV", 0x0002};
    FakeItem projector{"Projector", 0x0002};
    addDevice(*c, tv);
    addDevice(*c, projector);
    openAndSettle(*c, streamUrl("/live/3.ts"));
    QTRY_COMPARE(m_fake.calls.count(QStringLiteral("play")), 1);
    QSignalSpy casting(c.get(), &VlcController::castingChanged);
    c->castToRenderer(QStringLiteral("TV"));
    QCOMPARE(casting.count(), 1);

    // The projector refuses: output went back to local, so the TV cast has ended.
    m_fake.setRendererResult = -1;
    c->castToRenderer(QStringLiteral("Projector"));
    QCOMPARE(casting.count(), 2);
    QCOMPARE(casting.at(1).at(0).toString(), QString());
    QVERIFY(c->castingDevice().isEmpty());
    // The list was not cleared in this test, so only its last three entries are compared: the
    // fallback after the refusal.
    QCOMPARE(m_fake.calls.mid(m_fake.calls.size() - 3),
             (QStringList{"renderer=local", "play", "volume=100"}));
    // Nothing left to stop.
    c->stopCasting();
    QCOMPARE(casting.count(), 2);
}

void TestVlcCasting::castingUnavailableOrUnknown()
{
    testsupport::LogCapture log;
    auto c = std::make_unique<VlcController>();
    auto api = fakeApi();
    // Initialisation and discovery still work without this function; only the cast request is
    // turned down, with a log line.
    api->libvlc_media_player_set_renderer = nullptr;
    VlcControllerAccess::install(*c, std::move(api));
    QVERIFY(c->initialize());
    QSignalSpy casting(c.get(), &VlcController::castingChanged);
    c->castToRenderer(QStringLiteral("TV"));
    QVERIFY(log.contains(QStringLiteral("cast set_renderer unavailable")));

    // A second controller, with the full table but no devices. Both controllers record into the
    // same Fake, so the last check covers both: neither rejected request may stop playback.
    auto d = makeController();
    QVERIFY(d);
    d->castToRenderer(QStringLiteral("Nowhere"));
    QVERIFY(log.contains(QStringLiteral("cast device not found name=\"Nowhere\"")));
    QCOMPARE(casting.count(), 0);
    QVERIFY(!m_fake.calls.contains(QStringLiteral("stop")));
}

void TestVlcCasting::teardownReleasesDevices()
{
    // Declared outside the block because both items must outlive the controller; the second is
    // released only after it is gone.
    FakeItem tv{"TV", 0x0002};
    FakeItem late{"Late", 0x0002};
    {
        auto c = makeController();
        QVERIFY(c);
        addDevice(*c, tv);
        QCOMPARE(tv.holds, 1);
        // A device found just before teardown: its posted hand-over runs
        // after the controller is gone and gives the item back.
        deliver(libvlc_RendererDiscovererItemAdded, &late);
        // The callback takes its reference at once, on the delivering thread, before the
        // controller's thread hears of the device.
        QCOMPARE(late.holds, 1);
        testsupport::LogCapture log;
        QSignalSpy changed(c.get(), &VlcController::renderersChanged);
        c->prepareDestroy();
        QCOMPARE(tv.holds, 0);
        // Listed devices are released without a signal, so listeners are not called while the
        // controller is being taken down.
        QCOMPARE(changed.count(), 0);
        QVERIFY(log.contains(QStringLiteral("renderer discovery stopped")));
        QVERIFY(m_fake.calls.contains(QStringLiteral("discoverer released")));
    }
    // The event loop runs again here, and the pending hand-over drops its reference although no
    // controller is left to list the device.
    QTRY_COMPARE(late.holds, 0);
}

// No window system is needed, but the application object is: signals and posted device events
// depend on its event loop.
QTEST_GUILESS_MAIN(TestVlcCasting)
#include "tst_vlccasting.moc"
