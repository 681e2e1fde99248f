// The playlist page while a 200k-item provider playlist loads: the page is
// shown, follows the session's progress signals and ends on its summary;
// a 1 ms ticker on the GUI thread measures the longest stall of the event
// loop. Then the sync changes dialog is built with 2000 entries.
#include "BenchSupport.h"
#include "core/secrets/SecretStore.h"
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

int main(int argc, char **argv)
{
    // The live pane draws its player with OpenGL: run under an X server (xvfb-run).
    QApplication app(argc, argv);
    testsupport::TestHome home;
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);

    testsupport::XtreamCatalogueSpec spec;
    spec.liveCategories = 500;
    spec.vodCategories = 1000;
    spec.seriesCategories = 300;
    spec.liveStreams = 60000;
    spec.movies = 110000;
    spec.series = 30000;
    testsupport::XtreamStandIn provider(spec);
    provider.catalogue().liveStreamsJson();
    provider.catalogue().vodStreamsJson();
    provider.catalogue().seriesJson();

    xui::PlaylistDetailPage page(nullptr);
    page.resize(1400, 900);
    page.show();
    app::PlaylistSession::Timings timings;
    timings.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
    page.playlistSession()->setTimings(timings);

    QEventLoop loop;
    bool failed = false;
    QObject::connect(page.playlistSession(), &app::PlaylistSession::finished, &loop, [&] {
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    QObject::connect(page.playlistSession(), &app::PlaylistSession::failed, &loop, [&](const QString &message) {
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
    const qint64 setPlaylistMs = stalls.restartMs();
    loop.exec();
    const qint64 loadMs = clock.elapsed();
    stalls.stop();
    if (failed || page.phase() != xui::PlaylistDetailPage::Phase::Summary)
        return 1;
    const qint64 longestStallMs = stalls.longestGapNs() / 1000000;

    // Entering the browser over the full database.
    QElapsedTimer enter;
    enter.start();
    page.enterBrowser();
    const qint64 enterMs = enter.elapsed();
    page.releaseActivePlaylist();

    storage::SyncContentDiff diff;
    for (int i = 0; i < 1000; ++i) {
        diff.movies.added.append({QStringLiteral("Added movie %1").arg(i), QString()});
        diff.movies.removed.append({QStringLiteral("Removed movie %1").arg(i), QString()});
    }
    QElapsedTimer dialogClock;
    dialogClock.start();
    {
        xui::SyncChangesDialog dialog(&page);
        dialog.setContent(diff, true);
        dialog.adjustSize();
    }
    const qint64 dialogMs = dialogClock.elapsed();

    std::printf("items: %d count\n", spec.liveStreams + spec.movies + spec.series);
    std::printf("page_load_to_summary: %lld ms\n", static_cast<long long>(loadMs));
    std::printf("page_set_playlist_call: %lld ms\n", static_cast<long long>(setPlaylistMs));
    std::printf("page_longest_gui_stall_during_load: %lld ms\n", static_cast<long long>(longestStallMs));
    std::printf("page_enter_browser: %lld ms\n", static_cast<long long>(enterMs));
    std::printf("sync_changes_dialog_2000_entries: %lld ms\n", static_cast<long long>(dialogMs));
    return 0;
}
