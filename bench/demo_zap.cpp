// Channel zapping by keyboard against the demo provider: a channel list
// beside the player, as the live page lays them out, and 20 presses of the
// Down key, each waiting for the new channel's first picture. Per change the
// time from the key press to the first presented frame; over the run the
// longest time the GUI thread spent on one event, drawing apart (with
// software OpenGL under Xvfb a render pass takes its own tens of
// milliseconds, which the video path benchmark measures).
// Goals: each first frame under 1500 ms, the median under 800 ms, no GUI
// stall over 50 ms.
//
// Usage: demo_zap [--changes N]   (run under xvfb-run with QT_QPA_PLATFORM=xcb)

#include "BenchSupport.h"
#include "DemoServices.h"
#include "player/engine/config/VlcEngineConfig.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLoggingCategory>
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

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!measuring || m_depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        const bool drawing = type == QEvent::UpdateRequest || type == QEvent::Paint ||
                             type == QEvent::Expose || type == QEvent::UpdateLater;
        const char *className = receiver->metaObject()->className();
        QElapsedTimer t;
        t.start();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (!drawing && ms > longestMs) {
            longestMs = ms;
            longestWhat = QByteArray(className) + " event " + QByteArray::number(type);
        }
        return result;
    }

private:
    int m_depth = 0;
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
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
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "demo_zap: run on an X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)\n");
        return 1;
    }
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\nplayer.warning=false"));

    demo::DemoServices services(demo::DemoCatalogueSize{}, 0);
    demo::DemoProvider &provider = services.provider();
    const QList<int> channels = provider.firstChannelsOfFirstCategory(changes + 1);
    // Making the clips is ffmpeg's time, not zapping: done before the clock runs.
    provider.warmLiveClips(channels);
    provider.waitForWarmUp();

    QWidget page;
    auto *layout = new QHBoxLayout(&page);
    auto *list = new QListWidget(&page);
    list->setFixedWidth(300);
    for (int index : channels)
        list->addItem(provider.catalogue().liveName(index));
    Player player(Player::Config::makeForLivePreview(), &page);
    player::PlayerChromeWidgets::install(&player);
    layout->addWidget(list);
    layout->addWidget(&player, 1);
    page.resize(1280, 540);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        std::fprintf(stderr, "demo_zap: window not shown\n");
        return 1;
    }
    player.setDisplayMode(Player::Embedded);
    QObject::connect(list, &QListWidget::currentRowChanged, &player, [&](int row) {
        if (row < 0)
            return;
        player::PlaybackContext context;
        context.url = QStringLiteral("%1/live/%2/%3/%4.ts")
                          .arg(provider.base(), demo::kProviderUser, demo::kProviderPassword)
                          .arg(provider.catalogue().liveStreamId(channels.at(row)));
        context.title = list->item(row)->text();
        player.play(context);
    });

    double frameAt = -1;
    QElapsedTimer sincePress;
    QObject::connect(&player, &Player::framePresented, &player, [&] {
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
    frameAt = -1;
    sincePress.start();
    list->setCurrentRow(0);
    bench::printFigure("demo_zap_first_channel_first_frame", waitFrame(), "ms");
    QTest::qWait(500);

    app.measuring = true;
    QList<double> frames;
    int missed = 0;
    for (int i = 0; i < changes; ++i) {
        frameAt = -1;
        sincePress.start();
        QTest::keyClick(list, Qt::Key_Down);
        const double ms = waitFrame();
        if (ms < 0)
            ++missed;
        else
            frames.append(ms);
        QTest::qWait(300);
    }
    app.measuring = false;
    player.shutdownEngine();

    bench::printFigure("demo_zap_changes", double(changes), "count");
    bench::printFigure("demo_zap_missed_frames", double(missed), "count");
    bench::printFigure("demo_zap_first_frame_median", median(frames), "ms");
    bench::printFigure("demo_zap_first_frame_max",
                       frames.isEmpty() ? -1 : *std::max_element(frames.cbegin(), frames.cend()), "ms");
    bench::printFigure("demo_zap_gui_longest_event", app.longestMs, "ms");
    std::fprintf(stderr, "demo_zap: longest event %s\n", app.longestWhat.constData());
    return 0;
}
