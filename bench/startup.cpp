// Cold start of the main window against the account stand-in: the time to the
// first painted sign-in page, the time from a sign-in to the network start
// (pre-warm, logo fade, version check) and to the playlist list, the same
// from a stored token, and the longest stall of the GUI thread while the
// masked start-up runs after the first paint (a 1 ms probe timer; every gap above its period is a
// stall). Goal: no stall above 50 ms. Run under a display (xcb or offscreen).

#include "BenchSupport.h"
#include "core/secrets/SecretStore.h"
#include "support/AccountTestFixture.h"
#include "ui/kit/widgets/TextField.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/TotpDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <cstdio>

namespace {

// Notes when the watched widget paints for the first time.
class FirstPaint : public QObject
{
public:
    qint64 at = -1;
    const QElapsedTimer *clock = nullptr;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && at < 0)
            at = clock->elapsed();
        return false;
    }
};

// The longest gap between ticks of a 1 ms timer: how long the GUI thread was
// busy without returning to the event loop.
class StallProbe : public QObject
{
public:
    StallProbe()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0)
                m_longestNs = std::max(m_longestNs, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longestNs = 0;
        m_last = -1;
        m_clock.start();
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return double(m_longestNs) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_longestNs = 0;
};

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
    double firstPaintMs = -1;
    double toNetworkMs = -1;
    double toPlaylistsMs = -1;
    double longestStallMs = -1;
};

Run measure(bool storedToken)
{
    Run run;
    testsupport::AccountTestFixture account;
    if (storedToken)
        account.client->setAccessToken(QStringLiteral("token-abc"));
    StallProbe probe;
    QElapsedTimer clock;
    FirstPaint paint;
    paint.clock = &clock;
    // A returning user: no first-run welcome over the start.
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    clock.start();
    AppWindow window;
    run.constructMs = double(clock.nsecsElapsed()) / 1e6;
    window.setQuitFunction([] {});
    window.installEventFilter(&paint);
    window.show();
    if (!waitFor([&] { return paint.at >= 0 && window.firstPageChosen(); }))
        return run;
    run.firstPaintMs = double(paint.at);
    // From here on the window is up: every stall is one the user could see.
    probe.start();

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
    run.longestStallMs = probe.stop();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumivex Player"));
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);

    const Run signIn = measure(false);
    std::printf("startup_window_construction: %.1f ms\n", signIn.constructMs);
    std::printf("startup_first_paint_signin: %.1f ms\n", signIn.firstPaintMs);
    std::printf("startup_signin_to_network_start: %.1f ms\n", signIn.toNetworkMs);
    std::printf("startup_signin_to_playlist_request: %.1f ms\n", signIn.toPlaylistsMs);
    std::printf("startup_signin_longest_gui_stall: %.1f ms\n", signIn.longestStallMs);

    const Run stored = measure(true);
    std::printf("startup_first_paint_dashboard: %.1f ms\n", stored.firstPaintMs);
    std::printf("startup_token_to_playlist_request: %.1f ms\n", stored.toPlaylistsMs);
    std::printf("startup_token_longest_gui_stall: %.1f ms\n", stored.longestStallMs);
    return signIn.toPlaylistsMs < 0 || stored.toPlaylistsMs < 0 ? 1 : 0;
}
