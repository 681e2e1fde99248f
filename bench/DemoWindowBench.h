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

#include <QElapsedTimer>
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

// Shows the window, signs in with the pre-filled demo account when the
// sign-in page shows (a returning user finds the dashboard at once) and
// opens the demo's Xtream playlist from the dashboard into its browser,
// waiting up to `loadTimeoutMs` for its load. The page in the browser phase,
// or null with the step that failed on stderr, after `program`. A given
// `sinceCardClick` is started at the click on the playlist's card.
inline xui::PlaylistDetailPage *openDemoPlaylist(AppWindow &window, const char *program,
                                                 int loadTimeoutMs = 120000,
                                                 QElapsedTimer *sinceCardClick = nullptr)
{
    const auto failed = [program](const char *what) -> xui::PlaylistDetailPage * {
        std::fprintf(stderr, "%s: %s\n", program, what);
        return nullptr;
    };
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) ||
        !QTest::qWaitFor([&] { return window.firstPageChosen() && window.windowOpacity() == 1.0; }, 20000))
        return failed("the window did not show its first page");
    if (window.pageStack()->currentWidget() == window.loginPage()) {
        if (!QTest::qWaitFor([&] { return window.loginPage()->submitButton()->isEnabled(); }, 10000))
            return failed("the sign-in button stayed disabled");
        QTest::mouseClick(window.loginPage()->submitButton(), Qt::LeftButton);
    }
    // The dashboard is made at sign-in.
    DashboardPage *dashboard = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                dashboard = window.dashboardPage();
                return dashboard && window.pageStack()->currentWidget() == dashboard &&
                       !dashboard->playlistCarousel()->cardList().isEmpty();
            },
            30000))
        return failed("no dashboard with playlists");
    xui::PlaylistCard *card = dashboard->playlistCarousel()->cardList().first();
    if (sinceCardClick)
        sinceCardClick->start();
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    using Phase = xui::PlaylistDetailPage::Phase;
    if (!QTest::qWaitFor(
            [&] {
                xui::PlaylistDetailPage *page = window.playlistPage();
                return page && (page->phase() == Phase::Summary || page->phase() == Phase::Browser);
            },
            loadTimeoutMs))
        return failed("the playlist did not load");
    xui::PlaylistDetailPage *page = window.playlistPage();
    if (page->phase() == Phase::Summary)
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return page->phase() == Phase::Browser && page->browser(); }, 20000))
        return failed("the playlist's browser did not open");
    return page;
}

} // namespace bench
