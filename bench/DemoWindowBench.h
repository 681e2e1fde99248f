#pragma once

// Steps of the benchmarks that drive the real main window against the demo's
// services, as a person would.

#include "core/secrets/SecretStore.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/widgets/Button.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistDetailPage.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/PageStack.h"

#include <QLoggingCategory>
#include <QTest>

#include <cstdio>

namespace bench {

// The process set-up of a real-window benchmark: secrets in a file of the
// test home, no sound output, and only the warnings that matter on stderr.
inline void quietDemoProcess()
{
    secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\nplayer.warning=false\nnetwork.warning=false"));
}

// Signs in with the pre-filled demo account and opens the demo's Xtream
// playlist from the dashboard; its page in the browser phase, or null with
// the step that failed on stderr, after `program`.
inline xui::PlaylistDetailPage *signInAndOpenDemoPlaylist(AppWindow &window, const char *program)
{
    const auto failed = [program](const char *what) -> xui::PlaylistDetailPage * {
        std::fprintf(stderr, "%s: %s\n", program, what);
        return nullptr;
    };
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) ||
        !QTest::qWaitFor(
            [&] {
                return window.firstPageChosen() && window.windowOpacity() == 1.0 &&
                       window.pageStack()->currentWidget() == window.loginPage();
            },
            10000))
        return failed("no sign-in page");
    QTest::mouseClick(window.loginPage()->submitButton(), Qt::LeftButton);
    // The dashboard is made at sign-in.
    DashboardPage *dashboard = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                dashboard = window.dashboardPage();
                return dashboard && window.pageStack()->currentWidget() == dashboard &&
                       !dashboard->playlistCarousel()->cardList().isEmpty();
            },
            20000))
        return failed("no dashboard with playlists");
    xui::PlaylistCard *card = dashboard->playlistCarousel()->cardList().first();
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    using Phase = xui::PlaylistDetailPage::Phase;
    if (!QTest::qWaitFor(
            [&] {
                xui::PlaylistDetailPage *page = window.playlistPage();
                return page && (page->phase() == Phase::Summary || page->phase() == Phase::Browser);
            },
            120000))
        return failed("the playlist did not load");
    xui::PlaylistDetailPage *page = window.playlistPage();
    if (page->phase() == Phase::Summary)
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return page->phase() == Phase::Browser && page->browser(); }, 10000))
        return failed("the playlist's browser did not open");
    return page;
}

} // namespace bench
