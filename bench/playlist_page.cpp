// The playlist page while a 200k-item provider playlist loads: the page is
// shown, follows the session's progress signals and ends on its summary;
// a 1 ms ticker on the GUI thread measures the longest stall of the event
// loop. Then the sync changes dialog is built with 2000 entries.
// Run under an X server (xvfb-run): the live pane draws its player with
// OpenGL. The argument "dialog" measures the dialog alone.
#include "BenchSupport.h"
#include "core/secrets/SecretStore.h"
#include "kit/layers/LayerHost.h"
#include "session/PlaylistSession.h"
#include "support/TestHome.h"
#include "support/XtreamStandIn.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/pages/dashboard/SyncChangesDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

bool measureLoad(xui::PlaylistDetailPage &page)
{
    testsupport::XtreamCatalogueSpec spec;
    spec.liveCategories = 500;
    spec.vodCategories = 1000;
    spec.seriesCategories = 300;
    spec.liveStreams = 60000;
    spec.movies = 110000;
    spec.series = 30000;
    testsupport::XtreamStandIn provider(spec);
    // Called ahead of the clock with the results unused, so the work of these first calls stays
    // out of the load time.
    provider.catalogue().liveStreamsJson();
    provider.catalogue().vodStreamsJson();
    provider.catalogue().seriesJson();

    app::PlaylistSession::Timings timings;
    // Drops the requested delay and runs each step from a zero timer. The figures then hold work
    // rather than waiting, while the steps still return to the event loop in between.
    timings.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    page.playlistSession()->setTimings(timings);

    QEventLoop loop;
    bool failed = false;
    // Quitting through a zero timer lets the other handlers of the signal run first, and still
    // works if the signal comes before exec(), when a direct quit() would be lost. With the loop
    // as context, the connection ends with this function although the page lives on.
    QObject::connect(page.playlistSession(), &app::PlaylistSession::finished, &loop,
                     [&] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
    QObject::connect(page.playlistSession(), &app::PlaylistSession::failed, &loop,
                     [&](const QString &message) {
                         std::fprintf(stderr, "open failed: %s\n", qPrintable(message));
                         failed = true;
                         loop.quit();
                     });

    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.publicId = QStringLiteral("bench_page");
    playlist.name = QStringLiteral("Bench");
    playlist.url = provider.playlistUrl();

    bench::EventLoopGapMeter stalls(1);
    QElapsedTimer clock;
    clock.start();
    stalls.start();
    page.setPlaylist(playlist, true);
    // Read before the loop starts, so the time the call itself blocks is reported apart from the
    // stalls during the load.
    const qint64 setPlaylistMs = stalls.restartMs();
    loop.exec();
    const qint64 loadMs = clock.elapsed();
    stalls.stop();
    if (failed || page.phase() != xui::PlaylistDetailPage::Phase::Summary)
        return false;
    // Whole milliseconds, rounded down: a gap of 16700000 ns prints as 16.
    const qint64 longestStallMs = stalls.longestGapNs() / 1000000;

    QElapsedTimer enter;
    enter.start();
    // Only the call is timed; the event loop does not run before the reading, so painting queued
    // by it is not included.
    page.enterBrowser();
    const qint64 enterMs = enter.elapsed();
    page.releaseActivePlaylist();

    std::printf("items: %d count\n", spec.liveStreams + spec.movies + spec.series);
    std::printf("page_load_to_summary: %lld ms\n", static_cast<long long>(loadMs));
    std::printf("page_set_playlist_call: %lld ms\n", static_cast<long long>(setPlaylistMs));
    std::printf("page_longest_gui_stall_during_load: %lld ms\n", static_cast<long long>(longestStallMs));
    std::printf("page_enter_browser: %lld ms\n", static_cast<long long>(enterMs));
    return true;
}

// Builds a diff of 1000 added and 1000 removed movies and takes two readings from one clock, so
// the second figure contains the first.
void measureDialog(xui::PlaylistDetailPage &page)
{
    storage::SyncContentDiff diff;
    for (int i = 0; i < 1000; ++i) {
        diff.movies.added.append({QStringLiteral("Added movie %1").arg(i), QString()});
        diff.movies.removed.append({QStringLiteral("Removed movie %1").arg(i), QString()});
    }
    QElapsedTimer clock;
    clock.start();
    qint64 contentMs = 0;
    qint64 shownMs = 0;
    {
        xui::SyncChangesDialog dialog(&page);
        dialog.setContent(diff, true);
        // Covers constructing the dialog as well as filling it.
        contentMs = clock.elapsed();
        // Presented on the window's layer host, laid out and painted once,
        // then closed.
        QTimer::singleShot(0, &dialog, [&] {
            // The timer was queued before exec(), so this runs inside the dialog's own loop.
            // repaint() draws at once, where update() would only queue the drawing and the reading
            // would miss it; accept() then ends exec().
            dialog.repaint();
            shownMs = clock.elapsed();
            dialog.accept();
        });
        dialog.exec();
    }
    const qint64 dialogMs = shownMs;
    std::printf("sync_changes_dialog_content_2000_entries: %lld ms\n", static_cast<long long>(contentMs));
    std::printf("sync_changes_dialog_2000_entries_shown: %lld ms\n", static_cast<long long>(dialogMs));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    testsupport::TestHome home;
    // Set before the page is built, so that the page finds the file backend from the start.
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);

    xui::PlaylistDetailPage page(nullptr);
    page.resize(1400, 900);
    // The sync dialog is presented on this host, so it has to exist before measureDialog().
    new xui::LayerHost(&page);
    page.show();
    const bool dialogOnly = argc > 1 && qstrcmp(argv[1], "dialog") == 0;
    // A failed load ends the run with 1 before the dialog is measured; with "dialog" as argument
    // the load is skipped.
    if (!dialogOnly && !measureLoad(page))
        return 1;
    measureDialog(page);
    return 0;
}
