/*
 * Puts a detail page on top of a loaded session and lets a test decide when the page's timed steps
 * run. The PageFixture constructor opens the playlist and spins the event loop until the session
 * finishes or fails, so `loaded` has to be checked before the page is used. Tests then call
 * clock.advanceTo to run due steps and use the row builders to get rows that match the provider's
 * catalogue.
 */
#pragma once

#include "DetailTestKit.h"
#include "session/PlaylistSession.h"
#include "support/TestHome.h"
#include "support/XtreamStandIn.h"
#include "ui/pages/detail/DetailPage.h"

#include <QTest>

#include <memory>

// A detail page over a real session: the Xtream stand-in on loopback, a full
// load into the playlist's SQLite database, and the page's waits on a clock
// of the test's own.
namespace detailtest {

inline const QString kPlaylistId = QStringLiteral("pl_detail");

// The page's clock: elapsed time is what the test says, scheduled steps run
// when the test advances past them.
struct FakeClock
{
    struct Step
    {
        qint64 at;
        std::function<void()> run;
    };
    qint64 now = 0;
    QList<Step> steps;

    // The callbacks hold a pointer to this clock, so it must stay at the same address and outlive
    // the page that uses them.
    xui::DetailPage::Timings timings()
    {
        xui::DetailPage::Timings t;
        t.elapsedMs = [this] { return now; };
        t.schedule = [this](int ms, std::function<void()> step) {
            steps.append({now + ms, std::move(step)});
        };
        return t;
    }
    // Time jumps to t before any step runs. During advanceTo(100), a step scheduled with delay 0
    // is due at once and runs in the same call, while one with delay 10 is set for 110 and waits.
    // Due steps run in the order they were added.
    void advanceTo(qint64 t)
    {
        now = t;
        for (;;) {
            auto it = std::find_if(steps.begin(), steps.end(), [&](const Step &s) { return s.at <= now; });
            if (it == steps.end())
                break;
            // Copied out and erased before the call, because the step may schedule another one,
            // and appending to the list would invalidate the iterator.
            auto run = it->run;
            steps.erase(it);
            run();
        }
    }
};

struct PageFixture
{
    explicit PageFixture(const testsupport::XtreamCatalogueSpec &spec = smallSpec())
        : provider(spec)
        , session(nullptr)
    {
        app::PlaylistSession::Timings t;
        // Drops the length of each pause but still goes through the event loop, so the load stays
        // asynchronous without the waiting.
        t.schedulePause = [](int, std::function<void()> step) { QTimer::singleShot(0, step); };
        session.setTimings(t);
        bool done = false;
        QObject::connect(&session, &app::PlaylistSession::finished, [&done] { done = true; });
        QObject::connect(&session, &app::PlaylistSession::failed, [&done] { done = true; });
        CloudPlaylist p;
        p.id = 1;
        p.publicId = kPlaylistId;
        p.name = QStringLiteral("Detail");
        p.url = provider.playlistUrl();
        session.open(p, true);
        // Both outcomes set done, so the client and the database are checked as well.
        loaded = QTest::qWaitFor([&] { return done; }, 30000) && session.xtreamClient() && session.database();
        page = std::make_unique<xui::DetailPage>();
        // Set before the session, so steps the page schedules from then on land on the test's
        // clock.
        page->setTimings(clock.timings());
        page->setSession(&session);
        page->resize(1280, 800);
    }

    static testsupport::XtreamCatalogueSpec smallSpec()
    {
        testsupport::XtreamCatalogueSpec s;
        s.liveStreams = 2;
        s.movies = 4;
        s.series = 2;
        s.seasonsPerSeries = 3;
        s.episodesPerSeason = 4;
        return s;
    }

    storage::ContentRow movieRow(int index, const QString &icon = QString()) const
    {
        storage::ContentRow row;
        row.kind = QStringLiteral("movie");
        row.id = provider.catalogue().movieStreamId(index);
        row.name = provider.catalogue().movieName(index);
        row.containerExtension = QStringLiteral("mp4");
        row.icon = icon;
        return row;
    }

    storage::ContentRow seriesRow(int index, const QString &icon = QString()) const
    {
        storage::ContentRow row;
        row.kind = QStringLiteral("series");
        row.id = provider.catalogue().seriesId(index);
        row.seriesId = row.id;
        row.name = provider.catalogue().seriesName(index);
        row.icon = icon;
        return row;
    }

    // Declaration order matters: the home exists before the provider and session are built, and on
    // destruction the page goes before the clock and session it points to.
    testsupport::TestHome home;
    testsupport::XtreamStandIn provider;
    app::PlaylistSession session;
    FakeClock clock;
    std::unique_ptr<xui::DetailPage> page;
    bool loaded = false;
};

} // namespace detailtest
