// The masked start-up driven by a clock of the test's own: every step, its
// delay, the logo fade and the network start after it, and how the version
// answer and the account service's reports hold or release that start.
#include "ui/shell/StartupCascade.h"

#include <QStringList>
#include <QTest>

#include <map>

namespace {

// Timers of the cascade, run when the test moves the clock on.
class ManualClock
{
public:
    // The returned function keeps a pointer to this clock, so the clock must outlive whatever
    // holds the scheduler.
    StartupCascade::Scheduler scheduler()
    {
        return [this](int delayMs, std::function<void()> step) {
            // The sequence number makes each key unique and orders equal times by scheduling; with
            // the time alone as key, the map would drop the second of two steps due together.
            m_queue.emplace(std::make_pair(m_now + delayMs, m_sequence++), std::move(step));
        };
    }
    // Runs every step due up to now + ms, in due order (and in order of
    // scheduling for equal times), including steps they schedule.
    void advance(int ms)
    {
        // The end is fixed first because m_now moves inside the loop.
        const qint64 end = m_now + ms;
        // The front of the map is looked up afresh each round, since the step just run may have
        // queued an earlier one than those left.
        while (!m_queue.empty() && m_queue.begin()->first.first <= end) {
            auto it = m_queue.begin();
            // The clock stands at the step's due time while it runs, so delays chain from there: a
            // step run at 100 that asks for 50 ms more lands at 150, even inside a single
            // advance(1000).
            m_now = it->first.first;
            auto step = std::move(it->second);
            // The entry is moved out and erased before the call, so a step that schedules others
            // changes a queue it is no longer part of.
            m_queue.erase(it);
            step();
        }
        // The clock reaches the full time even if the queue ran dry earlier, which is why calls
        // made after advance(1000) are stamped 1000.
        m_now = end;
    }
    qint64 now() const { return m_now; }
    bool idle() const { return m_queue.empty(); }

private:
    qint64 m_now = 0;
    quint64 m_sequence = 0;
    std::map<std::pair<qint64, quint64>, std::function<void()>> m_queue;
};

// Records what the cascade asked for, with the clock's time.
class RecordingHost : public StartupHost
{
public:
    explicit RecordingHost(const ManualClock &clock)
        : m_clock(clock)
    {}

    // One entry per request in the order made, written as name@milliseconds, so one list
    // comparison checks both order and timing.
    QStringList calls;
    bool playlistPage = false;
    bool visible = true;
    int fades = 0;
    // The tests use this count to tell whether the network start has happened, and how often.
    int profileFetches = 0;
    int dialogs = 0;

    // False until buildPlaylistPage() has run, and true from then on, which is what sends a second
    // cascade to completePlaylistPage() instead.
    bool hasPlaylistPage() const override { return playlistPage; }
    // Building the page takes no callback, so it counts as done when it returns; the browser,
    // detail and settings steps each report their end through StepDone.
    void buildPlaylistPage() override
    {
        playlistPage = true;
        record("page");
    }
    void completePlaylistPage() override { record("complete"); }
    // Each build step runs in one part unless the test holds its end.
    bool holdSteps = false;
    // Callbacks of steps still open, oldest first; a test ends a step by taking one out and
    // calling it.
    QList<StepDone> held;
    void buildPlaylistBrowser(StepDone done) override
    {
        record("browser");
        finish(std::move(done));
    }
    void buildDetailPageAndWarmPlayer(StepDone done) override
    {
        record("detail");
        finish(std::move(done));
    }
    void buildSettingsDialog(StepDone done) override
    {
        record("settings");
        finish(std::move(done));
    }
    // Nothing is reported back from here; a test plays the end of the fade itself with
    // Fixture::fadeEnds().
    void fadeOutStartupLogo() override
    {
        ++fades;
        record("fade");
    }
    void fetchProfile() override
    {
        ++profileFetches;
        record("profile");
    }
    void listPlaylists() override { record("playlists"); }
    void warmModalStack() override { record("modal"); }
    void showUpdateGate() override { record("gate"); }
    bool isWindowVisible() const override { return visible; }
    void showUpdateDialog(const ApiClient::AppUpdate &update) override
    {
        ++dialogs;
        record("dialog " + update.latest);
    }
    void showStartupFailure(bool maintenance) override
    {
        record(maintenance ? "maintenance" : "unreachable");
    }

private:
    // Without holdSteps the callback runs inside the build call, so the step ends at the clock
    // time it started.
    void finish(StepDone done)
    {
        if (holdSteps)
            held.append(std::move(done));
        else
            done();
    }
    void record(const QString &what) { calls << QStringLiteral("%1@%2").arg(what).arg(m_clock.now()); }
    const ManualClock &m_clock;
};

// By default the offer is optional and the updater enabled; whether it counts as newer depends on
// the 4.2.0 given to the cascade in Fixture.
ApiClient::AppUpdate offer(const QString &latest, bool force = false, bool enabled = true)
{
    ApiClient::AppUpdate update;
    update.latest = latest;
    update.force = force;
    update.enabled = enabled;
    return update;
}

// The member order matters: the host refers to the clock and the cascade to both, so the cascade
// is built last and destroyed first.
struct Fixture
{
    ManualClock clock;
    RecordingHost host{clock};
    StartupCascade cascade{&host, clock.scheduler(), QStringLiteral("4.2.0")};

    // Leaves the cascade at time 0, masked, with the version answer outstanding and the first
    // pre-warm step due at 100. Each test supplies the answer and moves the clock.
    Fixture()
    {
        cascade.versionCheckStarted();
        cascade.beginMasked();
        cascade.schedulePrewarm();
    }
    // The window's logo fade ends at once and reports back.
    void fadeEnds() { cascade.startNetwork(); }
};

} // namespace

class TestStartupCascade : public QObject
{
    Q_OBJECT

private slots:
    void prewarmStepsRunOnePerTickThenTheLogoFades()
    {
        Fixture f;
        f.cascade.onVersionFetched(offer(QStringLiteral("4.2.0")));
        f.clock.advance(1000);
        QCOMPARE(f.host.calls,
                 (QStringList{"page@100", "browser@150", "detail@200", "settings@250", "fade@300"}));
        // Asking for the fade does not end the masked phase: 700 ms after fade@300 the cascade
        // still waits for the window to report the fade's end.
        QVERIFY(f.cascade.maskedStartup());
        QVERIFY(!f.cascade.networkStarted());

        f.fadeEnds();
        // The first five entries are the pre-warm. Both new ones carry 1000, so they were made
        // directly within startNetwork() and not scheduled.
        QCOMPARE(f.host.calls.mid(5), (QStringList{"profile@1000", "modal@1000"}));
        QVERIFY(!f.cascade.maskedStartup());
        QVERIFY(f.cascade.networkStarted());

        // The profile answer lists the playlists once per sign-in.
        f.cascade.onProfileFetched();
        f.cascade.onProfileFetched();
        // The clock has not moved between the two answers, so a second listing would carry the
        // same stamp and raise this count to 2.
        QCOMPARE(f.host.calls.count(QStringLiteral("playlists@1000")), 1);
    }

    // A step the window spreads over several turns: the next step waits for
    // its last part, then follows it after the usual pause.
    void aStepInPartsHoldsTheNextUntilItsLastPart()
    {
        Fixture f;
        f.host.holdSteps = true;
        f.cascade.onVersionFetched(offer(QStringLiteral("4.2.0")));
        f.clock.advance(1000);
        QCOMPARE(f.host.calls, (QStringList{"page@100", "browser@150"}));
        QCOMPARE(f.host.held.size(), 1);
        // Takes the browser step's callback out and calls it at time 1000. The pause counts from
        // this end and not from the start at 150, so the next step is due at 1050.
        f.host.held.takeFirst()();
        // One millisecond short of the pause, at 1049, nothing may have been added yet.
        f.clock.advance(49);
        QCOMPARE(f.host.calls.size(), 2);
        f.clock.advance(1);
        QCOMPARE(f.host.calls.last(), QStringLiteral("detail@1050"));
        f.host.held.takeFirst()();
        f.clock.advance(50);
        QCOMPARE(f.host.calls.last(), QStringLiteral("settings@1100"));
        // No fade while the settings dialog is still being built.
        f.clock.advance(1000);
        QCOMPARE(f.host.fades, 0);
        QVERIFY(f.cascade.prewarmRunning());
        f.host.held.takeFirst()();
        // The pre-warm counts as over once the settings step reports its end, before the fade that
        // follows 50 ms later.
        QVERIFY(!f.cascade.prewarmRunning());
        f.clock.advance(50);
        QCOMPARE(f.host.calls.last(), QStringLiteral("fade@2150"));
    }

    void schedulingTwiceStartsOnePrewarm()
    {
        Fixture f;
        f.cascade.schedulePrewarm();
        f.clock.advance(1000);
        // A second chain would start at time 0 as well and give another page@100, so the count
        // shows it.
        QCOMPARE(f.host.calls.count(QStringLiteral("page@100")), 1);
        QCOMPARE(f.host.fades, 1);
    }

    void versionAnswerBeforeOrAfterTheFadeReleasesTheNetworkOnce_data()
    {
        QTest::addColumn<bool>("answerAfterFade");
        QTest::addColumn<bool>("failure");
        QTest::newRow("answer before the fade") << false << false;
        QTest::newRow("answer after the fade") << true << false;
        // A failed check must release the network like an answer does, or an unreachable version
        // service would block the start.
        QTest::newRow("failure after the fade") << true << true;
    }
    void versionAnswerBeforeOrAfterTheFadeReleasesTheNetworkOnce()
    {
        QFETCH(bool, answerAfterFade);
        QFETCH(bool, failure);
        Fixture f;
        // Plays the row's outcome. 4.1.0 is older than the running 4.2.0, so the successful answer
        // brings no update offer into play.
        const auto answer = [&] {
            if (failure)
                f.cascade.onVersionFailed(QStringLiteral("The service did not answer."));
            else
                f.cascade.onVersionFetched(offer(QStringLiteral("4.1.0")));
        };
        if (!answerAfterFade)
            answer();
        f.clock.advance(300);
        f.fadeEnds();
        // The network start needs both the end of the fade and a version answer. If the fade ends
        // first the start is marked deferred, and the answer alone then releases it without a
        // second fade report.
        QCOMPARE(f.host.profileFetches, answerAfterFade ? 0 : 1);
        QCOMPARE(f.cascade.networkDeferred(), answerAfterFade);
        if (answerAfterFade)
            answer();
        QCOMPARE(f.host.profileFetches, 1);
        QVERIFY(!f.cascade.networkDeferred());

        // A second answer in the same run changes nothing.
        f.cascade.onVersionFetched(offer(QStringLiteral("4.9.0")));
        f.fadeEnds();
        QCOMPARE(f.host.profileFetches, 1);
    }

    void forcedOfferGivesTheGateAndNeverTheNetwork()
    {
        Fixture f;
        f.clock.advance(300);
        f.fadeEnds();
        // The fade has already ended, so the start is waiting on this answer; a forced offer leads
        // to the gate and the dialog instead of releasing it.
        f.cascade.onVersionFetched(offer(QStringLiteral("5.0.0"), true));
        QVERIFY(f.cascade.forcedUpdate());
        QVERIFY(f.host.calls.contains(QStringLiteral("gate@300")));
        QCOMPARE(f.host.dialogs, 1);
        QCOMPARE(f.host.profileFetches, 0);
        // A fade report and a failed check would each release a waiting start in other runs; after
        // a forced offer neither does, nor does time passing.
        f.fadeEnds();
        f.cascade.onVersionFailed(QStringLiteral("late failure"));
        f.clock.advance(5000);
        QCOMPARE(f.host.profileFetches, 0);
    }

    void forcedOfferWhileHiddenShowsTheDialogAtTheNextShow()
    {
        Fixture f;
        f.host.visible = false;
        f.cascade.onVersionFetched(offer(QStringLiteral("5.0.0"), true));
        QCOMPARE(f.host.dialogs, 0);
        QVERIFY(f.cascade.updateDialogPending());
        f.host.visible = true;
        f.cascade.onWindowShown();
        // Moving on by 0 ms runs just the steps due now, so the dialog must follow the show
        // without a delay.
        f.clock.advance(0);
        QCOMPARE(f.host.dialogs, 1);
        // The first show used up the pending dialog, so hiding and showing the window again does
        // not repeat it.
        f.cascade.onWindowShown();
        f.clock.advance(0);
        QCOMPARE(f.host.dialogs, 1);
    }

    void optionalOfferIsShownOnceAfterThePlaylistList()
    {
        Fixture f;
        // 4.10.0 is newer than 4.2.0 only when the parts are compared as numbers; as plain text it
        // would sort before it.
        f.cascade.onVersionFetched(offer(QStringLiteral("4.10.0")));
        QVERIFY(f.cascade.newerVersionSeen());
        QVERIFY(!f.cascade.forcedUpdate());
        f.clock.advance(300);
        f.fadeEnds();
        QCOMPARE(f.host.profileFetches, 1);
        QCOMPARE(f.host.dialogs, 0);

        f.cascade.onPlaylistsListed();
        // The playlists were listed at 300 and the offer follows 600 ms later, so it is still
        // absent at 899 and appears at 900.
        f.clock.advance(599);
        QCOMPARE(f.host.dialogs, 0);
        f.clock.advance(1);
        QCOMPARE(f.host.calls.last(), QStringLiteral("dialog 4.10.0@900"));
        // Retries and edits list the playlists again; the offer stays shown once.
        f.cascade.onPlaylistsListed();
        f.cascade.onPlaylistsListed();
        f.clock.advance(2000);
        QCOMPARE(f.host.dialogs, 1);
    }

    void disabledUpdaterComparesNothing()
    {
        Fixture f;
        // The offer is both newer and forced, so only the disabled flag can keep it from acting;
        // the answer still releases the network.
        f.cascade.onVersionFetched(offer(QStringLiteral("9.0.0"), true, false));
        QVERIFY(!f.cascade.newerVersionSeen());
        QVERIFY(!f.cascade.forcedUpdate());
        f.clock.advance(300);
        f.fadeEnds();
        QCOMPARE(f.host.profileFetches, 1);
    }

    void unreachableServiceHaltsTheCascade_data()
    {
        QTest::addColumn<bool>("maintenance");
        QTest::newRow("unreachable") << false;
        QTest::newRow("maintenance") << true;
    }
    void unreachableServiceHaltsTheCascade()
    {
        QFETCH(bool, maintenance);
        Fixture f;
        // At 150 the page and browser steps have run and the detail step is still queued, so the
        // report arrives in the middle of the pre-warm.
        f.clock.advance(150);
        if (maintenance)
            f.cascade.onBackendMaintenance();
        else
            f.cascade.onBackendUnreachable();
        QVERIFY(f.cascade.startupHalted());
        QCOMPARE(f.host.calls.last(),
                 QStringLiteral("%1@150").arg(maintenance ? "maintenance" : "unreachable"));

        // The pre-warm finishes without a fade; a late fade or version answer
        // starts nothing.
        f.clock.advance(1000);
        QCOMPARE(f.host.fades, 0);
        f.fadeEnds();
        f.cascade.onVersionFetched(offer(QStringLiteral("4.2.0")));
        QCOMPARE(f.host.profileFetches, 0);

        // A second report changes nothing.
        const int calls = int(f.host.calls.size());
        f.cascade.onBackendUnreachable();
        QCOMPARE(f.host.calls.size(), calls);
    }

    void reportsOutsideTheMaskedStartupChangeNothing()
    {
        Fixture f;
        f.cascade.onVersionFetched(offer(QStringLiteral("4.2.0")));
        f.clock.advance(300);
        f.fadeEnds();
        // startNetwork() has ended the masked phase, so a report this late no longer halts
        // anything.
        f.cascade.onBackendUnreachable();
        QVERIFY(!f.cascade.startupHalted());
    }

    void signingInAgainRunsTheCascadeAgainOnTheBuiltPage()
    {
        Fixture f;
        f.cascade.onVersionFetched(offer(QStringLiteral("4.2.0")));
        f.clock.advance(300);
        f.fadeEnds();
        f.cascade.onProfileFetched();

        f.cascade.resetForSignIn();
        // Unless this is cleared, the once-per-sign-in rule would swallow the listing after the
        // second profile answer.
        QVERIFY(!f.cascade.playlistsRequested());
        f.host.calls.clear();
        // No new version check is started: the answer from the first run still stands, so the
        // network starts as soon as the second fade ends.
        f.cascade.beginMasked();
        f.cascade.schedulePrewarm();
        f.clock.advance(1000);
        // The page exists: its build is completed and the logo fades 50 ms later.
        QCOMPARE(f.host.calls, (QStringList{"complete@400", "fade@450"}));
        f.fadeEnds();
        f.cascade.onProfileFetched();
        // The second run began at 300 and the clock moved on by 1000, hence 1300; the two entries
        // skipped are complete and fade.
        QCOMPARE(f.host.calls.mid(2), (QStringList{"profile@1300", "playlists@1300"}));
    }
};

QTEST_APPLESS_MAIN(TestStartupCascade)
#include "tst_startupcascade.moc"
