// The player's chrome under load: opening the episode picker on a season of
// 2000 episodes, and the pointer moving over the player 600 times while the
// chrome hides and comes back. Prints the time on the GUI thread.
//
// Run on an X server: xvfb-run -a env QT_QPA_PLATFORM=xcb bench/player_chrome
#include "BenchSupport.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "player/video/VideoSurface.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>

using namespace player;

namespace {

QList<PlaylistSeasonGroup> bigSeason(int episodes)
{
    PlaylistSeasonGroup season;
    season.label = QStringLiteral("Season 1");
    for (int i = 1; i <= episodes; ++i)
        season.episodes.append(
            {i, i, QStringLiteral("Episode title number %1 of the long running show").arg(i)});
    return {season};
}

double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(p * values.size())));
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestHome home;
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "player_chrome: run on an X server (xvfb-run -a with QT_QPA_PLATFORM=xcb)\n");
        return 2;
    }
    QWidget window;
    window.resize(1920, 1080);
    auto *player = new Player(Player::Config::makeForDetailPage(), &window);
    player->setSurfaceOpenForTesting([](const QString &, const QString &, const QStringList &) {});
    PlayerChromeWidgets *chrome = PlayerChromeWidgets::install(player);
    window.show();
    player->setDisplayMode(Player::Fullscreen);
    // Let the window come up and the video widget make its GL context first.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    auto measure = [&](const char *tag) {
        // Opening the picker on 2000 episodes, until the first frame is painted.
        QElapsedTimer build;
        build.start();
        chrome->setEpisodePlaylist(bigSeason(2000));
        std::printf("%spicker_rows_build: %.1f ms\n", tag, build.nsecsElapsed() / 1e6);
        chrome->setCurrentEpisode(1000);
        QList<double> opens;
        for (int round = 0; round < 5; ++round) {
            const double cpu = bench::threadCpuSeconds();
            chrome->toggleEpisodePicker();
            QApplication::processEvents();
            chrome->episodePicker()->repaint();
            opens.append((bench::threadCpuSeconds() - cpu) * 1000.0);
            chrome->episodePicker()->hide();
            QApplication::processEvents();
        }
        std::printf("%spicker_open_first: %.1f ms\n", tag, opens.first());
        std::printf("%spicker_open_median: %.1f ms\n", tag, percentile(opens, 0.5));

        // 600 pointer moves over a player whose chrome is hidden before each one:
        // the move shows the chrome (last animation frame applied at once) and the
        // bars are drawn. Two figures per move: the chrome's own work (the move,
        // the opacity and painting both bars into an image), and the whole frame
        // on screen, which adds the window's composition (through software
        // OpenGL on this machine, since the window holds the video widget).
        QImage canvas(player->width(), 420, QImage::Format_ARGB32_Premultiplied);
        QList<double> own;
        QList<double> frames;
        for (int i = 0; i < 600; ++i) {
            player->hideChromeNow();
            player->setChromeOpacity(0.0);
            QApplication::processEvents();
            const QPointF at(200 + (i % 40) * 30, 300 + (i % 7) * 40);
            const double cpu = bench::threadCpuSeconds();
            QMouseEvent move(QEvent::MouseMove, at, player->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(player, &move);
            player->setChromeOpacity(1.0);
            chrome->topChrome()->render(&canvas);
            chrome->controlBar()->render(&canvas, QPoint(0, 164));
            own.append((bench::threadCpuSeconds() - cpu) * 1000.0);
            // One frame with both bars, as the event loop paints the updates
            // of one turn together.
            const double frame = bench::threadCpuSeconds();
            const QRegion bars = QRegion(chrome->topChrome()->geometry()) | chrome->controlBar()->geometry();
            window.repaint(bars.translated(player->pos()));
            frames.append((bench::threadCpuSeconds() - frame) * 1000.0 + own.last());
        }
        auto mean = [](const QList<double> &values) {
            double sum = 0;
            for (double v : values)
                sum += v;
            return sum / values.size();
        };
        std::printf("%schrome_show_mean: %.2f ms\n", tag, mean(own));
        std::printf("%schrome_show_p95: %.2f ms\n", tag, percentile(own, 0.95));
        std::printf("%schrome_show_max: %.2f ms\n", tag, percentile(own, 1.0));
        std::printf("%schrome_show_frame_mean: %.2f ms\n", tag, mean(frames));
        std::printf("%schrome_show_frame_p95: %.2f ms\n", tag, percentile(frames, 0.95));
        std::printf("%schrome_bars_visible: %d count\n", tag, chrome->controlBar()->isVisible() ? 1 : 0);
    };
    // As a viewer has it: the video widget is part of the window. On this
    // machine's software OpenGL every frame of such a window is composed
    // through GL, which dominates the frame figures (the chrome's own work is
    // chrome_show_*).
    measure("");
    // The chrome's own cost: the same with the video widget hidden, so the
    // window paints through the raster backing store.
    player->surface()->hide();
    chrome->setEpisodePlaylist({});
    QApplication::processEvents();
    measure("raster_");
    return 0;
}
