// Channel zapping by keyboard with the real interface against the demo
// provider: the main window signs in with the demo account, opens the Xtream
// playlist from the dashboard, and in the live pane's channel list a person
// presses Down and Enter 20 times, each time waiting for the new channel's
// first picture in the pane's player, then pausing 600, 300 or 100 ms before
// the next change. Per change the time from the Enter key press to the first
// presented frame (median and longest per pause; the unnamed figures are the
// 300 ms pause); over the run the longest time the GUI
// thread spent on one event, drawing apart (with software OpenGL under Xvfb
// a render pass takes its own tens of milliseconds, which the video path
// benchmark measures); and how long the pane's release of its player takes
// while the last channel plays, as when the page is left.
// Goals: at every pause each first frame under 1500 ms and the median under
// 500 ms; no GUI stall over 50 ms.
//
// Usage: demo_zap [--changes N]   (run under xvfb-run with QT_QPA_PLATFORM=xcb)

#include "BenchSupport.h"
#include "DemoApp.h"
#include "DemoServices.h"
#include "DemoWindowBench.h"
#include "core/secrets/SecretStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/widgets/Button.h"
#include "player/ui/Player.h"
#include "support/TestHome.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/TotpDialog.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSettings>
#include <QTest>
#include <QThread>

using player::Player;

namespace {

// The longest outermost event the GUI thread handled, drawing left out.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool measuring = false;
    double longestMs = 0;
    QByteArray longestWhat;
    // Drawing apart: a render pass that waits (on the picture's lock, on
    // the X server) shows here.
    double longestDrawingMs = 0;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!measuring || m_depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        const bool drawing = type == QEvent::UpdateRequest || type == QEvent::Paint ||
                             type == QEvent::Expose || type == QEvent::UpdateLater;
        // A timer is named by its owner: which timer held the thread is the question.
        QByteArray className = receiver->metaObject()->className();
        if (receiver->parent())
            className += QByteArray(" of ") + receiver->parent()->metaObject()->className();
        QElapsedTimer t;
        t.start();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (drawing)
            longestDrawingMs = std::max(longestDrawingMs, ms);
        if (!drawing && ms > longestMs) {
            longestMs = ms;
            longestWhat = className + " event " + QByteArray::number(type);
        }
        return result;
    }

private:
    int m_depth = 0;
};

// The pauses after a picture before the next channel is asked for.
constexpr int kPausesAfterPicture[] = {600, 300, 100};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

int fail(const char *what)
{
    std::fprintf(stderr, "demo_zap: %s\n", what);
    return 1;
}

// The live pane of the demo's Xtream playlist, opened as a person would; or null.
xui::LivePane *openLivePane(AppWindow &window)
{
    xui::PlaylistDetailPage *page = bench::openDemoPlaylist(window, "demo_zap");
    return page ? page->browser()->livePane() : nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    TimingApplication app(argc, argv);
    int changes = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--changes"))
            changes = std::max(1, args[i + 1].toInt());
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return fail("run on an X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)");
    bench::quietDemoProcess();

    // The clips are made before the clock runs, as the demo makes them before its window opens.
    demo::DemoServices services(home.path(), home.path() + QStringLiteral("/clips"));
    if (!services.prepareClips())
        return fail("the demo's clips could not be made");

    // A returning user: no first-run welcome over the window.
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    AppWindow window;
    window.setQuitFunction([] {});
    demo::app::prefillSignIn(&window);
    QElapsedTimer opening;
    opening.start();
    xui::LivePane *pane = openLivePane(window);
    if (!pane)
        return fail("the demo playlist did not open");
    bench::printFigure("demo_zap_sign_in_to_live_list", double(opening.elapsed()), "ms");
    auto *list = pane->channelList();
    if (!QTest::qWaitFor([&] { return list->count() > changes; }, 20000))
        return fail("the live list has too few channels");
    Player *player = pane->inlinePlayer();

    double frameAt = -1;
    QElapsedTimer sincePress;
    QObject::connect(player, &Player::framePresented, player, [&] {
        if (frameAt < 0)
            frameAt = double(sincePress.nsecsElapsed()) / 1e6;
    });
    auto waitFrame = [&] {
        if (!QTest::qWaitFor([&] { return frameAt >= 0; }, 10000))
            std::fprintf(stderr, "demo_zap: no frame within 10 s\n");
        return frameAt;
    };

    // The first channel builds the video widget's GPU resources once per
    // process; zapping is measured from the next one on.
    list->setFocus();
    list->setCurrentRow(0);
    frameAt = -1;
    sincePress.start();
    QTest::keyClick(list, Qt::Key_Return);
    bench::printFigure("demo_zap_first_channel_first_frame", waitFrame(), "ms");
    QTest::qWait(500);

    // A person zapping waits a moment after each picture, a quick one hardly
    // at all: every change is measured at each pause after the picture.
    app.measuring = true;
    QList<double> frames300;
    int missed = 0;
    for (const int pauseMs : kPausesAfterPicture) {
        QList<double> frames;
        for (int i = 0; i < changes; ++i) {
            if (list->currentRow() + 1 >= list->count())
                list->setCurrentRow(0);
            QTest::keyClick(list, Qt::Key_Down);
            frameAt = -1;
            sincePress.start();
            QTest::keyClick(list, Qt::Key_Return);
            const double ms = waitFrame();
            if (qEnvironmentVariableIsSet("DEMO_ZAP_TRACE"))
                std::fprintf(stderr, "demo_zap: pause %d ms change %d picture after %.1f ms\n", pauseMs, i,
                             ms);
            if (ms < 0)
                ++missed;
            else
                frames.append(ms);
            QTest::qWait(pauseMs);
        }
        const QByteArray row = "demo_zap_after_" + QByteArray::number(pauseMs) + "ms_first_frame_";
        bench::printFigure((row + "median").constData(), median(frames), "ms");
        bench::printFigure((row + "max").constData(),
                           frames.isEmpty() ? -1 : *std::max_element(frames.cbegin(), frames.cend()), "ms");
        if (pauseMs == 300)
            frames300 = frames;
    }
    app.measuring = false;
    const int playedRow = list->currentRow();
    // Leaving the page releases the pane's player while its channel plays.
    QElapsedTimer release;
    release.start();
    pane->releasePlayback();
    const double releaseMs = double(release.nsecsElapsed()) / 1e6;

    bench::printFigure("demo_zap_changes", double(changes), "count");
    bench::printFigure("demo_zap_last_row", double(playedRow), "row");
    bench::printFigure("demo_zap_missed_frames", double(missed), "count");
    bench::printFigure("demo_zap_first_frame_median", median(frames300), "ms");
    bench::printFigure("demo_zap_first_frame_max",
                       frames300.isEmpty() ? -1 : *std::max_element(frames300.cbegin(), frames300.cend()),
                       "ms");
    bench::printFigure("demo_zap_release_playing_channel", releaseMs, "ms");
    bench::printFigure("demo_zap_gui_longest_event", app.longestMs, "ms");
    bench::printFigure("demo_zap_gui_longest_drawing_event", app.longestDrawingMs, "ms");
    std::fprintf(stderr, "demo_zap: longest event %s\n", app.longestWhat.constData());
    return 0;
}
