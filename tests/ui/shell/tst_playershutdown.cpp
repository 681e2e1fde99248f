// The order in which quitting stops the players, and what closing the window
// does for each combination of settings and state.
#include "ui/shell/CloseDecision.h"
#include "ui/shell/PlayerShutdown.h"

#include <QStringList>
#include <QTest>

namespace {

// A player that writes every call into a shared journal.
class RecordingPlayer : public ShellPlayer
{
public:
    // By default a running player with a live engine. The pair false, true describes one whose
    // engine is already down.
    RecordingPlayer(QString name, QStringList *journal, bool running = true, bool engineDown = false)
        : m_name(std::move(name))
        , m_journal(journal)
        , m_running(running)
        , m_engineDown(engineDown)
    {}

    // A shut-down engine overrides the running flag, so a player stops counting as running as soon
    // as shutdownEngine() has been called on it.
    bool isRunning() const override { return m_running && !m_engineDown; }
    bool isEngineShutDown() const override { return m_engineDown; }
    void blackOutFrame() override { note("blackout"); }
    void stopPlaybackSync() override { note("stop"); }
    void shutdownEngine() override
    {
        note("shutdown");
        // Kept as state and not only noted, so that isEngineShutDown() answers truthfully if the
        // code under test asks again after the call.
        m_engineDown = true;
    }
    void setRenderSuspended(bool suspended) override { note(suspended ? "suspend" : "unsuspend"); }
    void primeVideoFrames(int count) override { note(QStringLiteral("prime%1").arg(count)); }

private:
    // An entry is the action, a space and the name, such as "stop watched" or "prime2 live".
    void note(const QString &what) { m_journal->append(what + ' ' + m_name); }

    QString m_name;
    // Not owned. All players of a test write into the same list, which is what makes the order
    // between different players visible, so the list must be declared before them and outlive
    // them.
    QStringList *m_journal;
    bool m_running;
    bool m_engineDown;
};

} // namespace

class TestPlayerShutdown : public QObject
{
    Q_OBJECT

private slots:
    void primaryPlayerGoesFirstInEveryPhase()
    {
        QStringList journal;
        // The first in the tree is hidden: the first running one is primary.
        RecordingPlayer hidden("hidden", &journal, false);
        RecordingPlayer watched("watched", &journal);
        RecordingPlayer tile("tile", &journal);
        RecordingPlayer finished("finished", &journal, false, true);
        // The two functions stand for processing events and for flushing; they write into the same
        // journal, so their place between the player calls is checked too.
        shell::shutdownAllPlayers(
            {&hidden, &watched, &tile, &finished}, [&] { journal << "events"; }, [&] { journal << "flush"; });
        // The primary is blacked out first, with its own flush and two event passes, before the
        // others get theirs. Then every live player is stopped before the first engine is shut
        // down, and twelve event passes follow. Within a phase the order is watched, hidden, tile:
        // the primary moves to the front and the rest keep the order given. The finished player
        // has no entry, while the hidden one goes through all phases although it is not running.
        const QStringList expected{
            "blackout watched", "flush",     "events",           "events",          "blackout hidden",
            "blackout tile",    "flush",     "events",           "events",          "stop watched",
            "stop hidden",      "stop tile", "shutdown watched", "shutdown hidden", "shutdown tile",
            "events",           "events",    "events",           "events",          "events",
            "events",           "events",    "events",           "events",          "events",
            "events",           "events",
        };
        QCOMPARE(journal, expected);
    }

    void withoutRunningPlayersOnlyTheEventPassesRun()
    {
        QStringList journal;
        RecordingPlayer finished("finished", &journal, false, true);
        shell::shutdownAllPlayers({&finished}, [&] { journal << "events"; }, {});
        // The same sixteen passes as in the full run, 2 + 2 + 12, even though there is nothing to
        // black out or stop. No flush appears, and none was supplied.
        QCOMPARE(journal, QStringList(16, QStringLiteral("events")));
    }

    void trayHideSuspendsAndShowResumesRunningPlayersOnly()
    {
        QStringList journal;
        RecordingPlayer live("live", &journal);
        RecordingPlayer hidden("hidden", &journal, false);
        // Both calls return how many players they acted on: one of the two here.
        QCOMPARE(shell::suspendPlayersForTrayHide({&live, &hidden}), 1);
        QCOMPARE(shell::resumePlayersAfterTrayShow({&live, &hidden}), 1);
        // Resuming lifts the suspension first and then asks for two frames. The player that was
        // not running gets no call in either direction.
        QCOMPARE(journal, (QStringList{"suspend live", "unsuspend live", "prime2 live"}));
    }

    void closeDecision_data()
    {
        QTest::addColumn<bool>("closeToTray");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("restarting");
        QTest::addColumn<bool>("updating");
        QTest::addColumn<bool>("quitRequested");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("mainPages");
        QTest::addColumn<int>("action");
        // The actions travel through the table as int, so a mismatch is printed as a number:
        // compare it with the order of the enum.
        const int hide = int(shell::CloseAction::HideToTray);
        const int ask = int(shell::CloseAction::ConfirmQuit);
        const int quit = int(shell::CloseAction::Quit);
        //                                     tray-set confirm restart update quitReq tray  main
        QTest::newRow("dashboard asks") << false << true << false << false << false << true << true << ask;
        // Confirmation is on, yet the window closes without a question because the main pages are
        // not showing.
        QTest::newRow("sign-in or gate never asks")
            << false << true << false << false << false << true << false << quit;
        QTest::newRow("confirmation off")
            << false << false << false << false << false << true << true << quit;
        QTest::newRow("hides to the tray") << true << true << false << false << false << true << true << hide;
        // Hiding depends on the setting and on a tray being there, not on the page that is open.
        QTest::newRow("hides from the sign-in page")
            << true << false << false << false << false << true << false << hide;
        // This fallback outranks the two conditions for asking: confirmation is off and no main
        // page is open, and the question still comes.
        QTest::newRow("no tray: asks instead of hiding")
            << true << false << false << false << false << false << false << ask;
        // With both settings on, this row and the next two each set one flag that alone is enough
        // to skip hiding and asking.
        QTest::newRow("tray quit never asks")
            << true << true << false << false << true << true << true << quit;
        QTest::newRow("restart never hides or asks")
            << true << true << true << false << false << true << true << quit;
        QTest::newRow("update never hides or asks")
            << true << true << false << true << false << true << true << quit;
    }
    void closeDecision()
    {
        QFETCH(bool, closeToTray);
        QFETCH(bool, confirm);
        QFETCH(bool, restarting);
        QFETCH(bool, updating);
        QFETCH(bool, quitRequested);
        QFETCH(bool, tray);
        QFETCH(bool, mainPages);
        QFETCH(int, action);
        // Some columns have shorter names than the fields they fill: confirm, tray and mainPages
        // become confirmBeforeQuit, trayAvailable and onMainPages. All are bool, so a mix-up would
        // compile.
        shell::CloseInputs in;
        in.closeToTray = closeToTray;
        in.confirmBeforeQuit = confirm;
        in.restarting = restarting;
        in.updating = updating;
        in.quitRequested = quitRequested;
        in.trayAvailable = tray;
        in.onMainPages = mainPages;
        QCOMPARE(int(shell::decideClose(in)), action);
    }
};

// Runs without any application object, so nothing tested here may need widgets or an event loop;
// event processing comes in as a plain function.
QTEST_APPLESS_MAIN(TestPlayerShutdown)
#include "tst_playershutdown.moc"
