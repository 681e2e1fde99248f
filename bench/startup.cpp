// Cold start of the main window against the account stand-in, with the real
// pages: the time to the first painted sign-in page, and from a stored token
// to the first painted dashboard (its start-up logo) and to the answered
// playlist list; the time from a sign-in to the network start and the list.
// While the masked start-up runs, a 1 ms probe timer measures how long the GUI
// thread was away from its event loop; each gap is charged to the pre-warm
// step that began last, and each step's own run time is measured too. The
// longest single GUI event while the probe runs is timed as well and named on
// stderr (its receiver's class, its event type and the step it came in).
// The account lists two playlists, one of them locked, as the demo's does.
// Goals: no step stalls the GUI thread for 50 ms or more; the player warm-up
// takes under 300 ms. Run under a display (xcb or offscreen).

#include "BenchSupport.h"
#include "core/secrets/SecretStore.h"
#include "kit/widgets/TextField.h"
#include "support/AccountTestFixture.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/TotpDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// Notes when a page of the given class paints for the first time.
class FirstPaint : public QObject
{
public:
    FirstPaint(const char *className, const QElapsedTimer *clock)
        : m_className(className)
        , m_clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    qint64 at = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (at < 0 && event->type() == QEvent::Paint && watched->inherits(m_className))
            at = m_clock->elapsed();
        return false;
    }

private:
    const char *m_className;
    const QElapsedTimer *m_clock;
};

// The gaps between ticks of a 1 ms timer: how long the GUI thread was busy
// without returning to the event loop. Each gap is charged to the steps that
// began during it (steps that run in one tick share its stall), or else to
// the step that began last, whose queued work it then was.
class StallProbe : public QObject
{
public:
    StallProbe()
    {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0) {
                const qint64 gap = now - m_last;
                m_longestNs = std::max(m_longestNs, gap);
                const QStringList charged = m_begun.isEmpty() ? QStringList{m_step} : m_begun;
                for (const QString &step : charged) {
                    qint64 &stepLongest = m_stepLongestNs[step];
                    stepLongest = std::max(stepLongest, gap);
                }
            }
            m_begun.clear();
            m_last = now;
        });
    }
    void start()
    {
        m_longestNs = 0;
        m_last = -1;
        m_step = QStringLiteral("before pre-warm");
        m_stepLongestNs.clear();
        m_begun.clear();
        m_clock.start();
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return double(m_longestNs) / 1e6;
    }
    void stepBegan(const QString &step)
    {
        m_step = step;
        m_begun.append(step);
    }
    // -1 when the step never ran while the probe was on.
    double stepLongestMs(const QString &step) const
    {
        return m_stepLongestNs.contains(step) ? double(m_stepLongestNs.value(step)) / 1e6 : -1.0;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_longestNs = 0;
    QString m_step;
    QStringList m_begun; // steps begun since the last tick
    QHash<QString, qint64> m_stepLongestNs;
};

// The application that times each event the GUI thread's event loop hands
// out, while switched on: not those sent from inside another event, and not
// one that ran an event loop of its own (a modal run), whose time is that of
// the events its loop handed out, which are timed themselves.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    struct Longest
    {
        double ms = -1;
        QByteArray receiver;
        int type = 0;
        QString step;
    };
    bool timing = false;
    QString step; // the step begun last, named with the longest event
    Longest longest;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const int level = QThread::currentThread()->loopLevel();
        if (!timing || QThread::currentThread() != thread() || level <= m_busyLevel)
            return QApplication::notify(receiver, event);
        const int outerLevel = m_busyLevel;
        const bool outerRanLoop = m_ranLoop;
        m_busyLevel = level;
        m_ranLoop = false;
        const int type = event->type();
        const QByteArray receiverClass = receiver->metaObject()->className();
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (!m_ranLoop && ms > longest.ms)
            longest = {ms, receiverClass, type, step};
        m_busyLevel = outerLevel;
        m_ranLoop = outerRanLoop || outerLevel >= 0;
        return handled;
    }

private:
    int m_busyLevel = -1;   // the loop level of the event being timed
    bool m_ranLoop = false; // whether that event ran an event loop of its own
};

TimedApplication *timedApp()
{
    return static_cast<TimedApplication *>(QCoreApplication::instance());
}

// The pre-warm steps in the order they run. A step built in parts over
// several turns reports each part under its name.
const QStringList &stepNames()
{
    static const QStringList names{QStringLiteral("playlist page"),   QStringLiteral("browser"),
                                   QStringLiteral("browser panes"),   QStringLiteral("detail page"),
                                   QStringLiteral("player warm-up"),  QStringLiteral("detail player warm-up"),
                                   QStringLiteral("settings dialog"), QStringLiteral("page geometry"),
                                   QStringLiteral("video surfaces"),  QStringLiteral("logo fade"),
                                   QStringLiteral("modal stack")};
    return names;
}

QByteArray figureName(const char *prefix, const QString &step, const char *suffix)
{
    QString name = step;
    name.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return QByteArray(prefix) + name.toLatin1() + suffix;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Run
{
    double constructMs = -1;
    double firstPaintMs = -1; // of the first page: sign-in, or the dashboard with a stored token
    double toNetworkMs = -1;
    double toPlaylistsMs = -1;
    double toListedMs = -1;
    double longestStallMs = -1;
    TimedApplication::Longest longestEvent;
    QHash<QString, double> stepRunMs;   // each step's own run time (its longest part)
    QHash<QString, double> stepStallMs; // the longest gap charged to each step
};

Run measure(bool storedToken)
{
    Run run;
    testsupport::AccountTestFixture account;
    // As the demo's account: one of the playlists is locked, so the offline
    // copy of the list hashes its password.
    QJsonObject locked = testsupport::AccountStandIn::samplePlaylist(2, QStringLiteral("pl_locked"));
    locked.insert(QStringLiteral("lock_password"), QStringLiteral("1234"));
    account.standIn.answer(
        "GET", QStringLiteral("/v1/playlists"),
        testsupport::AccountAnswer::data(QJsonObject{
            {QStringLiteral("playlists"),
             QJsonArray{testsupport::AccountStandIn::samplePlaylist(1, QStringLiteral("pl_one")), locked}}}));
    if (storedToken)
        account.client->setAccessToken(QStringLiteral("token-abc"));
    StallProbe probe;
    QElapsedTimer clock;
    // A returning user: no first-run welcome over the start.
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    FirstPaint paint(storedToken ? "DashboardPage" : "LoginWindow", &clock);
    clock.start();
    AppWindow window;
    run.constructMs = double(clock.nsecsElapsed()) / 1e6;
    window.setQuitFunction([] {});
    QHash<QString, qint64> began;
    window.setStartupStepObserver([&](const char *step, bool begin) {
        const QString name = QString::fromLatin1(step);
        if (begin) {
            timedApp()->step = name;
            probe.stepBegan(name);
            began.insert(name, clock.nsecsElapsed());
        } else if (began.contains(name)) {
            const double ms = double(clock.nsecsElapsed() - began.value(name)) / 1e6;
            run.stepRunMs.insert(name, std::max(ms, run.stepRunMs.value(name, 0.0)));
        }
    });
    bool listed = false;
    QObject::connect(window.apiClient(), &ApiClient::playlistsListed, &window, [&] { listed = true; });
    // From the first paint on the window is up: every stall is one the user
    // could see.
    bool probing = false;
    QTimer startProbe;
    startProbe.setInterval(0);
    QObject::connect(&startProbe, &QTimer::timeout, &window, [&] {
        if (paint.at >= 0 && !probing) {
            probing = true;
            probe.start();
            timedApp()->longest = {};
            timedApp()->step = QStringLiteral("before pre-warm");
            timedApp()->timing = true;
            startProbe.stop();
        }
    });
    startProbe.start();
    window.show();
    if (!waitFor([&] { return paint.at >= 0 && window.firstPageChosen(); }))
        return run;
    run.firstPaintMs = double(paint.at);

    QElapsedTimer sinceSignIn;
    sinceSignIn.start();
    if (!storedToken) {
        window.loginPage()->emailField()->setText(QStringLiteral("ada@example.org"));
        window.loginPage()->passwordField()->setText(QStringLiteral("correct horse"));
        QTest::keyClick(window.loginPage()->passwordField()->edit(), Qt::Key_Return);
    }
    if (!waitFor([&] { return window.cascade().networkStarted(); }))
        return run;
    run.toNetworkMs = double(sinceSignIn.elapsed());
    if (!waitFor([&] { return account.standIn.requestCount(QStringLiteral("/v1/playlists")) >= 1; }))
        return run;
    run.toPlaylistsMs = double(sinceSignIn.elapsed());
    if (!waitFor([&] { return listed; }))
        return run;
    run.toListedMs = double(storedToken ? clock.elapsed() : sinceSignIn.elapsed());
    // The list's own handling (the cards, the offline copy) runs in the event
    // that delivered it; the probe sees that gap at its next ticks.
    QElapsedTimer afterList;
    afterList.start();
    waitFor([&] { return afterList.elapsed() >= 150; });
    run.longestStallMs = probe.stop();
    timedApp()->timing = false;
    run.longestEvent = timedApp()->longest;
    for (const QString &step : stepNames())
        run.stepStallMs.insert(step, probe.stepLongestMs(step));
    return run;
}

void printSteps(const char *prefix, const Run &run)
{
    for (const QString &step : stepNames()) {
        bench::printFigure(figureName(prefix, step, "_run").constData(), run.stepRunMs.value(step, -1), "ms");
        bench::printFigure(figureName(prefix, step, "_longest_gui_stall").constData(),
                           run.stepStallMs.value(step, -1), "ms");
    }
}

void printLongestEvent(const char *name, const Run &run)
{
    bench::printFigure(name, run.longestEvent.ms, "ms");
    std::fprintf(stderr, "%s: %s, event type %d, during \"%s\"\n", name,
                 run.longestEvent.receiver.constData(), run.longestEvent.type,
                 qPrintable(run.longestEvent.step));
}

} // namespace

int main(int argc, char **argv)
{
    TimedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumivex Player"));
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);

    const Run signIn = measure(false);
    bench::printFigure("startup_window_construction", signIn.constructMs, "ms");
    bench::printFigure("startup_cold_to_first_painted_signin_page", signIn.firstPaintMs, "ms");
    bench::printFigure("startup_signin_to_network_start", signIn.toNetworkMs, "ms");
    bench::printFigure("startup_signin_to_playlist_request", signIn.toPlaylistsMs, "ms");
    bench::printFigure("startup_signin_to_playlists_listed", signIn.toListedMs, "ms");
    bench::printFigure("startup_signin_longest_gui_stall", signIn.longestStallMs, "ms");
    printLongestEvent("startup_signin_longest_gui_event", signIn);
    printSteps("startup_signin_step_", signIn);

    const Run stored = measure(true);
    bench::printFigure("startup_cold_to_first_painted_dashboard", stored.firstPaintMs, "ms");
    bench::printFigure("startup_token_to_playlist_request", stored.toPlaylistsMs, "ms");
    bench::printFigure("startup_cold_to_dashboard_listed", stored.toListedMs, "ms");
    bench::printFigure("startup_token_longest_gui_stall", stored.longestStallMs, "ms");
    printLongestEvent("startup_token_longest_gui_event", stored);
    printSteps("startup_token_step_", stored);
    return signIn.toListedMs < 0 || stored.toListedMs < 0 ? 1 : 0;
}
