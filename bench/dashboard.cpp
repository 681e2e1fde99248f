// Dashboard with 200 playlists: the first render of the list (cards built,
// laid out and painted), a theme change while the list shows, and a re-list
// of the same ids (cards reused). Prints the median of several runs of each.

#include "BenchSupport.h"
#include "backend/ApiClient.h"
#include "core/secrets/SecretStore.h"
#include "kit/theme/ThemeSelection.h"
#include "support/TestHome.h"
#include "ui/pages/dashboard/DashboardPage.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kPlaylists = 200;
constexpr int kRuns = 5;

QList<ApiClient::Playlist> playlists()
{
    QList<ApiClient::Playlist> list;
    for (int i = 1; i <= kPlaylists; ++i) {
        ApiClient::Playlist p;
        p.id = i;
        p.publicId = QStringLiteral("pl_bench_%1").arg(i);
        p.name = QStringLiteral("Playlist number %1").arg(i);
        p.url = QStringLiteral("http://provider.example.com/get.php?username=u%1&password=p").arg(i);
        p.notes = i % 2 ? QStringLiteral("Family favourites, updated every week") : QString();
        p.apiSupport = i % 3 != 0;
        list.append(p);
    }
    return list;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs `step` and paints the window; milliseconds of wall time.
template <typename Step> double timed(QWidget &window, Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    window.repaint();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
    testsupport::TestHome home;
    ApiClient::UserFull user;
    user.id = 7;
    ApiClient::cacheUser(user);
    ApiClient client;
    const QList<ApiClient::Playlist> list = playlists();

    std::vector<double> first, themeChange, relist;
    for (int run = 0; run < kRuns; ++run) {
        theme::previewThemeSelection(QStringLiteral("light"));
        auto page = std::make_unique<DashboardPage>(&client);
        page->resize(1680, 960);
        page->show();
        QCoreApplication::processEvents();
        first.push_back(timed(*page, [&] { page->onPlaylistsListed(list); }));
        themeChange.push_back(timed(*page, [] { theme::previewThemeSelection(QStringLiteral("dark")); }));
        relist.push_back(timed(*page, [&] { page->onPlaylistsListed(list); }));
    }
    std::printf("dashboard_first_render_200: %.1f ms\n", median(first));
    std::printf("dashboard_theme_change_200: %.1f ms\n", median(themeChange));
    std::printf("dashboard_relist_same_ids_200: %.1f ms\n", median(relist));
    return 0;
}
