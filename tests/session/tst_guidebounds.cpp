// What one guide may store, through the road a person's guide takes: a
// playlist session opens a provider's playlist on loopback, syncs its
// catalogue, and its guide manager downloads the provider's XMLTV guide and
// imports it into the playlist's own file.

#include "session/PlaylistSession.h"
#include "session/guide/EpgManager.h"
#include "session/guide/GuideBounds.h"
#include "storage/PlaylistDb.h"
#include "support/LogCapture.h"
#include "support/SqliteFileQuery.h"
#include "support/TestHome.h"
#include "support/TestPlaylist.h"
#include "support/XtreamStandIn.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using app::PlaylistSession;
using testsupport::XtreamCatalogueSpec;
using testsupport::XtreamStandIn;

namespace {

const QString kId = QStringLiteral("pl_1");
constexpr qint64 kDay = 24 * 3600;
constexpr qint64 kHour = 3600;

// The stand-in's catch-up archive, in days, of the channels that have one.
constexpr qint64 kCatchUpDays = 3;

qint64 fileScalar(const QString &sql)
{
    return testsupport::sqliteFileScalar(storage::PlaylistDb::dbPathFor(kId), sql);
}

// A session opening the stand-in's playlist; its guide is checked at once
// after the catalogue's sync, and the import's end is recorded.
struct GuideRoad
{
    explicit GuideRoad(XtreamStandIn &provider)
    {
        session.epg()->setTimings({0, 3600 * 1000});
        QObject::connect(session.epg(), &guide::EpgManager::completed, [this](bool) { ++completed; });
        QObject::connect(session.epg(), &guide::EpgManager::failed,
                         [this](const QString &message) { failures << message; });
        session.open(testsupport::playlistAt(provider.playlistUrl(), kId), true);
    }
    bool waitForGuide()
    {
        // A guide of some hundred thousand programmes in the sanitizer build
        // beside other builds: the test's own time limit ends a hang.
        return QTest::qWaitFor([this] { return completed + failures.size() > 0; }, 600000);
    }

    PlaylistSession session{nullptr};
    int completed = 0;
    QStringList failures;
};

} // namespace

class TestGuideBounds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programmesOutsideTheDaysKeptAreNotStored();
    void aGuideOverTheTotalStoresTheTotalAndSaysSo();
    void aRealisticGuideIsKeptWhole();

private:
    std::unique_ptr<testsupport::TestHome> m_home;
};

void TestGuideBounds::init()
{
    m_home = std::make_unique<testsupport::TestHome>();
    QVERIFY(m_home->isValid());
}

void TestGuideBounds::cleanup()
{
    guide::resetGuideProgrammeTotal();
    m_home.reset();
}

// A guide of 30 days around now, in programmes of six hours that change three
// hours either side of now: what aired before the oldest catch-up day of the
// playlist's channels (three days back) and what comes more than two weeks
// ahead is not stored; what lies between is.
void TestGuideBounds::programmesOutsideTheDaysKeptAreNotStored()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    XtreamCatalogueSpec spec;
    spec.programmeMinutes = 6 * 60;
    spec.guideStart = QDateTime::fromSecsSinceEpoch(now - 10 * kDay - 3 * kHour, Qt::UTC);
    spec.programmesPerChannel = 30 * 4;
    XtreamStandIn provider(spec);
    QVERIFY(provider.isListening());

    GuideRoad road(provider);
    QVERIFY(road.waitForGuide());
    QCOMPARE(road.failures, QStringList());
    QCOMPARE(
        fileScalar(QStringLiteral("SELECT MAX(tv_archive_duration) FROM live_streams WHERE tv_archive = 1")),
        kCatchUpDays);

    // Programmes of six hours from ten days back: those that end after three
    // days back and begin before fourteen days ahead are the 29th to the 97th.
    const qint64 kept = 97 - 28;
    QCOMPARE(fileScalar(QStringLiteral("SELECT COUNT(*) FROM epg_programmes")),
             qint64(spec.liveStreams) * kept);
    QCOMPARE(fileScalar(QStringLiteral("SELECT MIN(start_utc) FROM epg_programmes")),
             spec.guideStart.toSecsSinceEpoch() + 28 * 6 * kHour);
    QCOMPARE(fileScalar(QStringLiteral("SELECT MAX(start_utc) FROM epg_programmes")),
             spec.guideStart.toSecsSinceEpoch() + 96 * 6 * kHour);
    QCOMPARE(fileScalar(QStringLiteral("SELECT value FROM meta WHERE key = 'epg_programme_count'")),
             qint64(spec.liveStreams) * kept);
}

// A guide of more programmes than one guide may store, every one inside the
// days kept: the import stores the total, no more, says so in its log, and
// keeps what the settings page shows: the counts with the cut.
void TestGuideBounds::aGuideOverTheTotalStoresTheTotalAndSaysSo()
{
    constexpr qint64 kTotal = 500;
    guide::setGuideProgrammeTotal(kTotal);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    XtreamCatalogueSpec spec;
    spec.programmeMinutes = 60;
    spec.guideStart = QDateTime::fromSecsSinceEpoch(now - 6 * kHour, Qt::UTC);
    spec.programmesPerChannel = 48; // 20 channels: 960 programmes
    XtreamStandIn provider(spec);
    QVERIFY(provider.isListening());
    testsupport::LogCapture log;

    GuideRoad road(provider);
    QVERIFY(road.waitForGuide());
    QCOMPARE(road.failures, QStringList());
    QCOMPARE(fileScalar(QStringLiteral("SELECT COUNT(*) FROM epg_programmes")), kTotal);
    QVERIFY(log.contains(QStringLiteral("guide larger than the total kept: stored programmes=500")));

    storage::PlaylistDb db;
    QVERIFY(db.open(1, kId));
    const storage::EpgMetaSnapshot meta = db.epgMeta();
    QCOMPARE(meta.status, QStringLiteral("complete"));
    QCOMPARE(meta.programmeCount, kTotal);
    QCOMPARE(meta.cutAtTotal, kTotal);
}

// A real guide (here 150 channels over 16 days, 36 programmes a day, from two
// days back) is stored whole with the bounds the player ships with.
void TestGuideBounds::aRealisticGuideIsKeptWhole()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    XtreamCatalogueSpec spec;
    spec.liveStreams = 150;
    spec.programmeMinutes = 40;
    spec.guideStart = QDateTime::fromSecsSinceEpoch(now - 2 * kDay, Qt::UTC);
    spec.programmesPerChannel = 16 * 36;
    XtreamStandIn provider(spec);
    QVERIFY(provider.isListening());

    GuideRoad road(provider);
    QVERIFY(road.waitForGuide());
    QCOMPARE(road.failures, QStringList());
    const qint64 whole = qint64(spec.liveStreams) * spec.programmesPerChannel;
    QCOMPARE(fileScalar(QStringLiteral("SELECT COUNT(*) FROM epg_programmes")), whole);
    storage::PlaylistDb db;
    QVERIFY(db.open(1, kId));
    QCOMPARE(db.epgMeta().programmeCount, whole);
    QCOMPARE(db.epgMeta().cutAtTotal, qint64(0));
}

QTEST_GUILESS_MAIN(TestGuideBounds)
#include "tst_guidebounds.moc"
