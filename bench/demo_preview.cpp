// One live preview playing in the real window: the main window signs in with
// the demo account, opens the Xtream playlist from the dashboard, starts the
// first channel of the live list in the pane's player (Enter on its row) and
// lets it play for 30 s while nothing else happens. Over that time: the CPU
// time of the window's (GUI) thread as a share of one core, the share of the
// time it spent inside events, the longest event (drawing included: input
// waits for it as much as for anything else) and how many events took 50 ms
// or more; pictures presented; and what the window painted besides the
// video per presented picture (paint events and pixels of widgets other than
// the video's own render widget), the repaint that the picture rate drives.
// Goals: the window thread under 25 % of a core; no event of 50 ms or more.
//
// With DEMO_PREVIEW_TRACE set, the widgets that painted most are listed on
// stderr (class, object name, paints, pixels).
//
// Usage: demo_preview [--seconds N]   (run under xvfb-run with QT_QPA_PLATFORM=xcb)

#include "BenchSupport.h"
#include "DemoApp.h"
#include "DemoServices.h"
#include "DemoWindowBench.h"
#include "player/ui/Player.h"
#include "player/video/VideoSurface.h"
#include "support/TestHome.h"
#include "ui/pages/browse/CategoryBrowserView.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/live/LivePane.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"
#include "ui/shell/TotpDialog.h"

#include <QApplication>
#include <QHash>
#include <QPaintEvent>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <algorithm>

using player::Player;

namespace {

// Times every outermost event of the GUI thread and counts what is painted.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool measuring = false;
    QWidget *video = nullptr; // the render widget whose own repaints are left out
    double longestMs = 0;
    QByteArray longestWhat;
    QByteArrayList slowWhat;
    int slowEvents = 0;
    double busyMs = 0;
    qint64 otherPaints = 0;
    qint64 otherPixels = 0;
    struct Painted
    {
        qint64 paints = 0;
        qint64 pixels = 0;
    };
    QHash<QByteArray, Painted> painted;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!measuring || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (event->type() == QEvent::Paint && receiver->isWidgetType() && receiver != video)
            countPaint(static_cast<QWidget *>(receiver), static_cast<QPaintEvent *>(event));
        if (m_trace && event->type() != QEvent::Paint) {
            QByteArray seen =
                receiver->metaObject()->className() + QByteArray(":") + QByteArray::number(event->type());
            if (receiver->isWidgetType())
                seen += "(" + receiver->objectName().toUtf8() + ")";
            m_recent.append(seen);
            if (m_recent.size() > 40)
                m_recent.removeFirst();
        }
        if (m_depth > 0) {
            if (!m_trace || event->type() != QEvent::Paint)
                return QApplication::notify(receiver, event);
            // Traced: each widget's own paint is timed, so a slow repaint
            // shows what its drawing cost apart from the window's flush.
            QElapsedTimer paint;
            paint.start();
            if (m_firstPaintNs < 0)
                m_firstPaintNs = m_eventClock.nsecsElapsed();
            const bool result = QApplication::notify(receiver, event);
            m_lastPaintEndNs = m_eventClock.nsecsElapsed();
            const double ms = double(paint.nsecsElapsed()) / 1e6;
            m_eventPaintMs += ms;
            m_eventPaints += "=" + QByteArray::number(ms, 'f', 1) + "ms";
            return result;
        }
        QByteArray what = receiver->metaObject()->className();
        if (receiver->parent())
            what += QByteArray(" of ") + receiver->parent()->metaObject()->className();
        QElapsedTimer &t = m_eventClock;
        t.start();
        m_eventPaints.clear();
        m_eventPaintMs = 0;
        m_firstPaintNs = -1;
        m_lastPaintEndNs = -1;
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        busyMs += ms;
        if (ms >= 50) {
            ++slowEvents;
            // Traced: when it began on the monotonic clock, to find it in a
            // profile taken beside the run (perf record -k mono).
            const QByteArray began =
                m_trace ? " at " + QByteArray::number(double(t.msecsSinceReference()) / 1000.0, 'f', 3) + " s"
                        : QByteArray();
            slowWhat.append(what + " event " + QByteArray::number(event->type()) + began + " " +
                            QByteArray::number(ms, 'f', 0) + " ms" +
                            (m_eventPaints.isEmpty()
                                 ? QByteArray()
                                 : " painted in " + QByteArray::number(m_eventPaintMs, 'f', 1) + " ms" +
                                       (m_trace ? phases() : QByteArray()) + ":" +
                                       m_eventPaints.left(m_trace ? 2000 : 300)) +
                            (m_trace ? "\n   before: " + m_recent.join(' ') : QByteArray()));
        }
        if (ms > longestMs) {
            longestMs = ms;
            longestWhat = what + " event " + QByteArray::number(event->type());
        }
        return result;
    }

private:
    // Traced: the time before the first widget paint (the layout and the
    // backing store's preparation) and after the last (the window's flush).
    QByteArray phases() const
    {
        if (m_firstPaintNs < 0)
            return {};
        return " (first paint at " + QByteArray::number(m_firstPaintNs / 1e6, 'f', 1) +
               " ms, last ended at " + QByteArray::number(m_lastPaintEndNs / 1e6, 'f', 1) + " ms)";
    }

    void countPaint(QWidget *widget, QPaintEvent *event)
    {
        qint64 pixels = 0;
        for (const QRect &r : event->region())
            pixels += qint64(r.width()) * r.height();
        ++otherPaints;
        otherPixels += pixels;
        if (m_trace) {
            const QRect b = event->region().boundingRect();
            m_eventPaints += QByteArray(" ") + widget->metaObject()->className() + "(" +
                             QByteArray::number(b.width()) + "x" + QByteArray::number(b.height()) + ")";
        }
        Painted &p = painted[QByteArray(widget->metaObject()->className()) + " '" +
                             widget->objectName().toUtf8() + "'"];
        ++p.paints;
        p.pixels += pixels;
        if (m_trace && p.paints % 100 == 1) {
            QByteArray chain;
            for (QWidget *w = widget; w; w = w->parentWidget())
                chain += QByteArray(" < ") + w->metaObject()->className();
            const QRect b = event->region().boundingRect();
            std::fprintf(stderr, "demo_preview: paint %s rect=%d,%d %dx%d%s\n",
                         widget->metaObject()->className(), b.x(), b.y(), b.width(), b.height(),
                         chain.constData());
        }
    }

    int m_depth = 0;
    QElapsedTimer m_eventClock; // the current outermost event's
    qint64 m_firstPaintNs = -1;
    qint64 m_lastPaintEndNs = -1;
    // The widgets (and their painted bounds) the current event painted, traced.
    QByteArray m_eventPaints;
    double m_eventPaintMs = 0; // their own drawing time, traced
    QByteArrayList m_recent;
    const bool m_trace = qEnvironmentVariableIsSet("DEMO_PREVIEW_TRACE");
};

int fail(const char *what)
{
    std::fprintf(stderr, "demo_preview: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    testsupport::applyApplicationIdentity();
    TimingApplication app(argc, argv);
    int seconds = 30;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds"))
            seconds = std::max(1, args[i + 1].toInt());
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return fail("run on an X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)");
    bench::quietDemoProcess();

    demo::DemoServices services(home.path(), home.path() + QStringLiteral("/clips"));
    if (!services.prepareClips())
        return fail("the demo's clips could not be made");

    // A returning user: no first-run welcome over the window.
    QSettings().setValue(QStringLiteral("app/onboarding_done"), true);
    AppWindow window;
    window.setQuitFunction([] {});
    demo::app::prefillSignIn(&window);
    xui::PlaylistDetailPage *page = bench::openDemoPlaylist(window, "demo_preview");
    if (!page)
        return fail("the demo playlist did not open");
    xui::LivePane *pane = page->browser()->livePane();
    auto *list = pane->channelList();
    if (!QTest::qWaitFor([&] { return list->count() > 0; }, 20000))
        return fail("the live list is empty");
    Player *player = pane->inlinePlayer();

    qint64 frames = 0;
    QObject::connect(player, &Player::framePresented, player, [&] { ++frames; });
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return frames > 0; }, 30000))
        return fail("no picture of the channel within 30 s");
    // The first picture and the settling of the page after it are left out.
    QTest::qWait(1000);

    app.video = player->surface()->renderWidget();
    const qint64 framesBefore = frames;
    const double cpuBefore = bench::threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    app.measuring = true;
    QTest::qWait(seconds * 1000);
    app.measuring = false;
    const double wallS = double(wall.nsecsElapsed()) / 1e9;
    const double cpuS = bench::threadCpuSeconds() - cpuBefore;
    const qint64 shown = frames - framesBefore;

    bench::printFigure("demo_preview_seconds", wallS, "s");
    bench::printFigure("demo_preview_frames_presented", double(shown), "count");
    bench::printFigure("demo_preview_window_thread_cpu", 100.0 * cpuS / wallS, "%");
    bench::printFigure("demo_preview_window_thread_busy", 100.0 * app.busyMs / 1000.0 / wallS, "%");
    bench::printFigure("demo_preview_longest_event", app.longestMs, "ms");
    bench::printFigure("demo_preview_events_over_50ms", double(app.slowEvents), "count");
    bench::printFigure("demo_preview_other_paints_per_frame", shown ? double(app.otherPaints) / shown : -1,
                       "count");
    bench::printFigure("demo_preview_other_pixels_per_frame", shown ? double(app.otherPixels) / shown : -1,
                       "px");
    std::fprintf(stderr, "demo_preview: longest event %s\n", app.longestWhat.constData());
    for (const QByteArray &slow : std::as_const(app.slowWhat))
        std::fprintf(stderr, "demo_preview: slow event %s\n", slow.constData());
    if (qEnvironmentVariableIsSet("DEMO_PREVIEW_TRACE")) {
        QList<QPair<qint64, QByteArray>> order;
        for (auto it = app.painted.cbegin(); it != app.painted.cend(); ++it)
            order.append({it->pixels, it.key()});
        std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (qsizetype i = 0; i < std::min<qsizetype>(order.size(), 25); ++i) {
            const auto &p = app.painted.value(order[i].second);
            std::fprintf(stderr, "demo_preview: painted %s paints=%lld pixels=%lld\n",
                         order[i].second.constData(), p.paints, p.pixels);
        }
    }
    pane->releasePlayback();
    return 0;
}
