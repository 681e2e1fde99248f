// The dashboard page against the account service on loopback: its panes,
// the list and its offline copy, refresh, list failures with retry and
// offline mode, the start-up logo and the add button.
#include "DashboardFixture.h"

#include "backend/EndpointResolver.h"
#include "core/i18n/Language.h"
#include "kit/KitTheme.h"
#include "kit/widgets/AttentionBeacon.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/GuidanceArrow.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "session/offline/PlaylistListCache.h"
#include "support/LogCapture.h"
#include "ui/pages/dashboard/ListFailureText.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"

#include "storage/PlaylistDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>

using xui::PlaylistCard;
using xui::PlaylistCarousel;

namespace {

// The code is "refused" for every kind and the status is 403 for BackendError, 503 for the rest,
// Unreachable included. Callers vary just the kind and the message, so a test on the result should
// not lean on the other two fields.
ApiClient::Error errorOf(ApiClient::Error::Kind kind, const QString &message = {})
{
    ApiClient::Error error;
    error.kind = kind;
    error.message = message;
    error.code = QStringLiteral("refused");
    error.httpStatus = kind == ApiClient::Error::BackendError ? 403 : 503;
    return error;
}

// Fills in just the id, public id and name; the other fields keep their defaults. The public id
// has the same "pl_<id>" form that the sync tests use to reach a playlist's file.
ApiClient::Playlist cachedPlaylist(int id)
{
    ApiClient::Playlist p;
    p.id = id;
    p.publicId = QStringLiteral("pl_%1").arg(id);
    p.name = QStringLiteral("Cached %1").arg(id);
    return p;
}

// Reads the widget's own hidden flag rather than isVisible(), so a child that was not hidden
// itself counts as shown even while its pane or window is hidden. A check on a button therefore
// says nothing about its pane, which is why tests check the pane separately.
bool shown(QWidget *widget)
{
    return !widget->isHidden();
}

// Records in the playlist's file a full sync that ended `minutesAgo` minutes
// (and some seconds) ago, as the sync does.
bool markSynced(const QString &publicId, int minutesAgo)
{
    storage::PlaylistDb db;
    if (!db.open(1, publicId))
        return false;
    // The extra 20 s keep the age inside the wanted minute: for 2 minutes the sync lies 140 s
    // back, so it still reads as 2 min until another 40 s have passed. 60LL makes the product
    // 64-bit before it is scaled to milliseconds.
    const bool ok = db.markFullSync(QDateTime::currentMSecsSinceEpoch() - (60LL * minutesAgo + 20) * 1000);
    db.close();
    return ok;
}

// A write of the person's (the tab last shown), which is no sync.
bool writeWithoutSync(const QString &publicId, const QString &tab)
{
    storage::PlaylistDb db;
    if (!db.open(1, publicId))
        return false;
    const bool ok = db.setLastActiveTab(tab);
    db.close();
    return ok;
}

} // namespace

// Apart from the _data slots, each slot builds its own DashboardFixture, so page and account state
// start afresh. A slot ending in _data supplies the rows for the slot of the same name without
// that ending, and QFETCH looks the columns up by name, so a renamed column must change in both.
// The Q_OBJECT class lives in a .cpp, which is why the .moc is included at the end.
class tst_DashboardPage : public QObject
{
    Q_OBJECT

private slots:
    void listFromTheServiceBecomesCards()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(3));
        // The spy has to exist before the load, since it records just what is emitted after it is
        // made.
        QSignalSpy first(f.page, &DashboardPage::firstPlaylistsShown);
        QVERIFY(f.loadList());
        QVERIFY(shown(f.page->listPaneWidget()));
        QVERIFY(!shown(f.page->loadingPaneWidget()));
        QCOMPARE(f.page->playlistCarousel()->cardList().size(), 3);
        QCOMPARE(f.page->countText()->text(), QStringLiteral("You have 3 playlists in total."));
        QVERIFY(shown(f.page->addButton()));
        QCOMPARE(first.size(), 1);
        QCOMPARE(f.page->playlistEntries().size(), 3);
        // Entries are pairs of id and name in list order, so index 1 holds playlist 2.
        QCOMPARE(f.page->playlistEntries().at(1), std::make_pair(2, QStringLiteral("Playlist 2")));
        // The offline copy is written on every list.
        QCOMPARE(app::playlist_list_cache::load(DashboardFixture::kUserId).size(), 3);

        // A refresh spins both buttons until the answer; the first-shown
        // signal never comes again.
        f.serveList(DashboardFixture::playlistsJson(1));
        // The new answer is set before the refresh is triggered. The two spinning checks follow
        // without a return to the event loop, so the reply cannot have been handled yet; the
        // QTRY_COMPARE after them lets it in.
        f.page->triggerRefresh();
        QVERIFY(f.page->listRefreshButtonWidget()->isSpinning());
        QVERIFY(f.page->emptyRefreshButtonWidget()->isSpinning());
        QTRY_COMPARE(f.page->playlistCarousel()->cardList().size(), 1);
        QVERIFY(!f.page->listRefreshButtonWidget()->isSpinning());
        QCOMPARE(f.page->countText()->text(), QStringLiteral("You have 1 playlist in total."));
        QCOMPARE(app::playlist_list_cache::load(DashboardFixture::kUserId).size(), 1);
        QCOMPARE(first.size(), 1);
    }

    // A dashboard left open: the card's "Synced ... ago" follows the clock.
    // The playlist's last sync ended two minutes before the list came; moving
    // it 32 minutes further back is the clock running on while the page
    // stays shown.
    void syncAgeFollowsTheClockWhileShown()
    {
        // The setting is static on the carousel and outlives the fixture, so it is set before the
        // page is built and put back to 0 at the end for the tests that follow.
        PlaylistCarousel::setSyncAgeRefreshForTesting(50);
        DashboardFixture f;
        QVERIFY(markSynced(QStringLiteral("pl_1"), 2));
        f.serveList(DashboardFixture::playlistsJson(1));
        QVERIFY(f.loadList());
        PlaylistCard *card = f.page->playlistCarousel()->cardForId(1);
        QVERIFY(card);
        QCOMPARE(card->syncLabel()->text(), QStringLiteral("Synced 2 min ago"));
        QVERIFY(markSynced(QStringLiteral("pl_1"), 34));
        // Nothing tells the page that the file has changed. The label has to move from 2 to 34
        // minutes through the carousel's own periodic refresh, hence a polling check with a
        // generous limit.
        QTRY_COMPARE_WITH_TIMEOUT(card->syncLabel()->text(), QStringLiteral("Synced 34 min ago"), 10000);
        // Hidden, the page reads nothing; shown again, it is up to date at once.
        f.window.hide();
        QVERIFY(markSynced(QStringLiteral("pl_1"), 61));
        f.window.show();
        // A plain QCOMPARE gives the event loop no turn, so the label must be renewed within
        // show() itself and not at the next periodic refresh. The sync is 61 min 20 s old, which
        // is shown as one whole hour.
        QCOMPARE(card->syncLabel()->text(), QStringLiteral("Synced 1 h ago"));
        PlaylistCarousel::setSyncAgeRefreshForTesting(0);
    }

    // Watching and leaving a playlist writes its file (the last tab, the
    // position) without syncing it: the card still tells the last sync's
    // age, and a file that never finished a sync was never synced.
    void syncAgeIsTheLastSyncsNotTheLastWrites_data()
    {
        QTest::addColumn<int>("syncedMinutesAgo"); // below 0: never synced
        QTest::addColumn<QString>("shown");
        // 125 minutes and 20 seconds is 2 h 5 min; the label gives whole hours, and the spare five
        // minutes keep the age well clear of the lower boundary.
        QTest::newRow("synced 2 h ago") << 125 << QStringLiteral("Synced 2 h ago");
        QTest::newRow("never synced") << -1 << QStringLiteral("Never synced");
    }

    void syncAgeIsTheLastSyncsNotTheLastWrites()
    {
        QFETCH(int, syncedMinutesAgo);
        // This local hides the helper function shown() for the rest of the slot, so pane checks
        // with that helper cannot be added here without renaming one of them.
        QFETCH(QString, shown);
        PlaylistCarousel::setSyncAgeRefreshForTesting(50);
        DashboardFixture f;
        // With -1 the sync mark is skipped, and the tab write below is what puts the file there.
        // The card then meets a file that exists but holds no finished sync.
        if (syncedMinutesAgo >= 0)
            QVERIFY(markSynced(QStringLiteral("pl_1"), syncedMinutesAgo));
        // Written after the sync mark, so the file's last write is seconds old while its last sync
        // is 2 h old. A card that went by the write time would show a fresh age and fail.
        QVERIFY(writeWithoutSync(QStringLiteral("pl_1"), QStringLiteral("live")));
        f.serveList(DashboardFixture::playlistsJson(1));
        QVERIFY(f.loadList());
        PlaylistCard *card = f.page->playlistCarousel()->cardForId(1);
        QVERIFY(card);
        QCOMPARE(card->syncLabel()->text(), shown);
        // Another such write while the page is shown changes nothing.
        QVERIFY(writeWithoutSync(QStringLiteral("pl_1"), QStringLiteral("movie")));
        // Hiding and showing makes the page read the sync age again, so the next check sees a
        // newly read value and not the label left from before the write.
        f.window.hide();
        f.window.show();
        QCOMPARE(card->syncLabel()->text(), shown);
        PlaylistCarousel::setSyncAgeRefreshForTesting(0);
    }

    // A locked playlist's password is hashed for the offline copy with a
    // deliberately slow hash; the page shows the cards without waiting for it,
    // and the copy still keeps the lock, verifiable offline.
    void lockedPlaylistIsHashedOffTheWindowThread()
    {
        DashboardFixture f;
        QJsonArray list = DashboardFixture::playlistsJson(2);
        // The last argument is the lock password in plain text, as the service delivers it; the
        // checks below look for its hash in the copy.
        list.append(DashboardFixture::playlistJson(3, QStringLiteral("Family"), {}, QStringLiteral("4321")));
        f.serveList(list);
        // The counter belongs to the whole process, so hashes made earlier may already be in it.
        // Taking its value before the load and comparing afterwards isolates this list.
        const int hashedOnWindowThread = app::playlist_list_cache::guiThreadHashCount();
        QVERIFY(f.loadList());
        QCOMPARE(f.page->playlistCarousel()->cardList().size(), 3);

        // No wait stands between loadList() and this read, so what it returns must already include
        // the third playlist with its hashed lock.
        const QList<CloudPlaylist> stored = app::playlist_list_cache::load(DashboardFixture::kUserId);
        QCOMPARE(stored.size(), 3);
        // An encoded Argon2 hash carries its own random salt and differs from run to run, so it
        // cannot be compared with a fixed text. The prefix shows that the plain password was not
        // stored, and the verify calls show that the hash belongs to it.
        QVERIFY(stored.at(2).lockPassword.startsWith(QLatin1String("$argon2")));
        QVERIFY(
            app::playlist_list_cache::verifyLockPassword(stored.at(2).lockPassword, QStringLiteral("4321")));
        // The wrong password guards against a verify that accepts everything, which the check
        // above alone would let pass.
        QVERIFY(
            !app::playlist_list_cache::verifyLockPassword(stored.at(2).lockPassword, QStringLiteral("1234")));
        // Both verify calls above ran on this thread too, so this also requires that
        // guiThreadHashCount() leaves verification out and counts hashing alone.
        QCOMPARE(app::playlist_list_cache::guiThreadHashCount(), hashedOnWindowThread);
    }

    void emptyListShowsGuidance()
    {
        DashboardFixture f;
        f.serveList(QJsonArray());
        QSignalSpy empty(f.page, &DashboardPage::playlistListEmptyDetected);
        QVERIFY(f.loadList());
        QVERIFY(shown(f.page->emptyPaneWidget()));
        QVERIFY(shown(f.page->beaconWidget()));
        QVERIFY(f.page->beaconWidget()->isRunning());
        QVERIFY(shown(f.page->guidanceArrowWidget()));
        QCOMPARE(empty.size(), 1);
        // Unlike firstPlaylistsShown, the empty signal comes again with each empty list, so a
        // receiver must cope with repeats.
        QVERIFY(f.loadList());
        QCOMPARE(empty.size(), 2);

        // The add button keeps 32 px from the content's edges; the arrow
        // stays inside the content.
        QWidget *content = f.page->contentWidget();
        QPushButton *fab = f.page->addButton();
        // QRect::right() is left + width - 1, so 1 is added to get the true edge. In a content 700
        // px wide the edge must lie at 668, where right() gives 667.
        QCOMPARE(fab->geometry().right() + 1, content->width() - 32);
        QCOMPARE(fab->geometry().bottom() + 1, content->height() - 32);
        f.window.resize(700, 420);
        QTRY_COMPARE(fab->geometry().right() + 1, content->width() - 32);
        // The small window is the tight case for the arrow, which must keep at least 16 px from
        // the left edge and not rise above the top.
        QVERIFY(f.page->guidanceArrowWidget()->x() >= 16);
        QVERIFY(f.page->guidanceArrowWidget()->y() >= 0);
        // The beacon has to follow the button through the resize, as the two share a centre.
        QCOMPARE(f.page->beaconWidget()->geometry().center(), fab->geometry().center());
    }

    void failureTable_data()
    {
        // The kind travels as an int, so the enum needs no meta-type declaration for QFETCH; the
        // slot casts it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("cached");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<bool>("offline");
        using E = ApiClient::Error;
        // Across the rows, offline is offered when a copy exists and the failure is not a refusal.
        // Retry depends on the kind alone: a refusal gets neither button, even with a copy.
        QTest::newRow("unreachable, cached") << int(E::Unreachable) << true << "Couldn't reach the server"
                                             << "Check your connection and try again." << true << true;
        QTest::newRow("server error, none cached")
            << int(E::ServerError) << false << "Something went wrong on the server"
            << "Please try again in a moment." << true << false;
        // For a refusal this column holds the service's own message, not the final body text; the
        // slot passes it through displayMessage() to get what the page should show.
        QTest::newRow("refusal, cached") << int(E::BackendError) << true << "Couldn't load your playlists"
                                         << "Access denied by the service." << false << false;
        QTest::newRow("maintenance, cached")
            << int(E::Maintenance) << true << "Under maintenance"
            << "The service is briefly down for maintenance. Please try again shortly." << true << true;
    }

    void failureTable()
    {
        QFETCH(int, kind);
        QFETCH(bool, cached);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(bool, retry);
        QFETCH(bool, offline);
        DashboardFixture f;
        // The copy has to be there before the failure is delivered, because the page decides then
        // whether to offer offline mode.
        if (cached)
            QVERIFY(app::playlist_list_cache::save({cachedPlaylist(1)}));
        f.page->startLoading();
        // The failure is handed straight to the page, without a request. Each kind gets the same
        // service message, so the rows with fixed texts also prove that the page drops that
        // message for them.
        f.page->onPlaylistsFailed(
            errorOf(ApiClient::Error::Kind(kind), QStringLiteral("Access denied by the service.")));
        QVERIFY(shown(f.page->errorPaneWidget()));
        QVERIFY(!shown(f.page->loadingPaneWidget()));
        QVERIFY(!shown(f.page->addButton()));
        QCOMPARE(f.page->errorTitleText()->text(), title);
        // The expected text comes from displayMessage() on an equal error, code and status
        // included, so the test does not fix how that function words it.
        if (kind == ApiClient::Error::BackendError)
            QCOMPARE(f.page->errorBodyText()->text(),
                     ApiClient::Error(errorOf(ApiClient::Error::BackendError, message)).displayMessage());
        else
            QCOMPARE(f.page->errorBodyText()->text(), message);
        QCOMPARE(shown(f.page->retryButtonWidget()), retry);
        QCOMPARE(shown(f.page->offlineButtonWidget()), offline);

        // A language change keeps the screen as it is.
        i18n::load(QStringLiteral("en-US"));
        QCOMPARE(f.page->errorTitleText()->text(), title);
        QCOMPARE(shown(f.page->retryButtonWidget()), retry);
    }

    // The connection and maintenance screens of the main window stay
    // retryable after a language change.
    void startScreensKeepTryAgain_data()
    {
        QTest::addColumn<bool>("maintenance");
        QTest::newRow("connection") << false;
        QTest::newRow("maintenance") << true;
    }

    void startScreensKeepTryAgain()
    {
        QFETCH(bool, maintenance);
        DashboardFixture f;
        if (maintenance)
            f.page->showMaintenanceError();
        else
            f.page->showConnectionError();
        // The title is taken from the page and not written out, since the point is that the text
        // before and after the language change is the same, whichever screen is up.
        const QString title = f.page->errorTitleText()->text();
        QVERIFY(shown(f.page->retryButtonWidget()));
        i18n::load(QStringLiteral("en-US"));
        QCOMPARE(f.page->errorTitleText()->text(), title);
        QVERIFY(shown(f.page->retryButtonWidget()));
    }

    void serviceFailureShowsTheErrorScreen()
    {
        DashboardFixture f;
        f.account.standIn.answer("GET", QStringLiteral("/v1/playlists"),
                                 testsupport::AccountAnswer::error(500, QStringLiteral("internal")));
        // loadList() returns true although the service answered with an error: it reports that the
        // load came to an end, not that a list arrived. The outcome has to be read from the panes.
        QVERIFY(f.loadList());
        QVERIFY(shown(f.page->errorPaneWidget()));
        QCOMPARE(f.page->errorTitleText()->text(), QStringLiteral("Something went wrong on the server"));
        QVERIFY(shown(f.page->retryButtonWidget()));
        QCOMPARE(f.page->lastFailureKind(), int(ApiClient::Error::ServerError));
    }

    void maintenanceRetriesOnTheSameServer()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(2));
        // The failure is given to the page directly while the service is already set to deliver
        // two playlists, so the retry below can succeed.
        f.page->onPlaylistsFailed(errorOf(ApiClient::Error::Maintenance));
        QSignalSpy failover(f.account.client.get(), &ApiClient::failoverReady);
        QSignalSpy loading(f.page, &DashboardPage::loadingStarted);
        // The fixture may already have asked for the account, so the test counts the difference:
        // exactly one more request after the retry.
        const int meBefore = f.account.standIn.requestCount(QStringLiteral("/v1/account/me"));
        f.page->retryButtonWidget()->click();
        // Checked right after the click, so the signal and the loading pane must come within the
        // click itself, before a reply is handled.
        QCOMPARE(loading.size(), 1);
        QVERIFY(shown(f.page->loadingPaneWidget()));
        QTRY_VERIFY(shown(f.page->listPaneWidget()));
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/account/me")), meBefore + 1);
        // No failover signal means the retry stayed with the current server; maintenance is no
        // reason to look for another one.
        QCOMPARE(failover.size(), 0);
        QCOMPARE(f.page->playlistCarousel()->cardList().size(), 2);
    }

    void connectionRetryRunsFailover()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(2));
        const QByteArray config =
            "{\"api_servers\":[{\"id\":4,\"host\":\"" + f.account.standIn.base().toUtf8() + "\"}]}";
        QVERIFY(f.account.client->resolver()->applyConfig(config, QStringLiteral("test")));
        f.page->showConnectionError();
        QSignalSpy failover(f.account.client.get(), &ApiClient::failoverReady);
        f.page->retryButtonWidget()->click();
        QTRY_COMPARE(failover.size(), 1);
        // The signal's first argument tells whether failover found a working server; the next test
        // meets the false case.
        QCOMPARE(failover.first().first().toBool(), true);
        QTRY_VERIFY(shown(f.page->listPaneWidget()));
    }

    void failedFailoverShowsTheConnectionScreen()
    {
        DashboardFixture f;
        // A listed server that refuses connections.
        QVERIFY(f.account.client->resolver()->applyConfig(
            "{\"api_servers\":[{\"id\":5,\"host\":\"http://127.0.0.1:9\"}]}", QStringLiteral("test")));
        f.page->showConnectionError();
        QSignalSpy failover(f.account.client.get(), &ApiClient::failoverReady);
        f.page->retryButtonWidget()->click();
        // Waits up to 15 s instead of the default 5 s, as the signal comes only once the attempt
        // on the listed server has failed.
        QTRY_COMPARE_WITH_TIMEOUT(failover.size(), 1, 15000);
        QCOMPARE(failover.first().first().toBool(), false);
        QVERIFY(shown(f.page->errorPaneWidget()));
        QCOMPARE(f.page->errorTitleText()->text(), QStringLiteral("Couldn't reach the server"));
        QVERIFY(shown(f.page->retryButtonWidget()));
    }

    void continueOfflineShowsTheCachedList()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(3));
        // This load also writes the offline copy from which the three cards come back later in the
        // test.
        QVERIFY(f.loadList());
        // Made after the first list was shown, so the spy must stay at 0: neither the offline list
        // nor the return to the service counts as a first showing.
        QSignalSpy first(f.page, &DashboardPage::firstPlaylistsShown);

        // The override replaces the answer for every request, so the cards that appear after the
        // click cannot come from a new list.
        f.account.standIn.answerAll(testsupport::AccountAnswer::stalled());
        f.page->onPlaylistsFailed(errorOf(ApiClient::Error::Unreachable));
        QVERIFY(shown(f.page->offlineButtonWidget()));
        f.page->offlineButtonWidget()->click();
        QVERIFY(app::OfflineMode::instance()->isActive());
        QVERIFY(shown(f.page->listPaneWidget()));
        QCOMPARE(f.page->playlistCarousel()->cardList().size(), 3);
        QCOMPARE(f.page->subtitleText()->text(),
                 QStringLiteral("Offline mode. Showing your saved playlists from cache."));
        QCOMPARE(f.page->subtitleText()->tone(), xui::Text::Tone::Warning);
        QVERIFY(!shown(f.page->addButton()));
        QVERIFY(!f.page->listRefreshButtonWidget()->isEnabled());
        QCOMPARE(first.size(), 0);

        // A list that arrives again ends offline mode.
        f.account.standIn.clearAnswerAll();
        QVERIFY(f.loadList());
        QVERIFY(!app::OfflineMode::instance()->isActive());
        QCOMPARE(f.page->subtitleText()->text(),
                 QStringLiteral("Manage and switch between your saved sources."));
        QCOMPARE(f.page->subtitleText()->tone(), xui::Text::Tone::Secondary);
        QVERIFY(shown(f.page->addButton()));
        QVERIFY(f.page->listRefreshButtonWidget()->isEnabled());
        QCOMPARE(first.size(), 0);
    }

    void continueOfflineWithAnEmptyCopy()
    {
        DashboardFixture f;
        // An empty copy still counts as a copy: the offline button is offered, whereas the table
        // row without a copy does not get it.
        QVERIFY(app::playlist_list_cache::save({}));
        f.page->showConnectionError();
        QVERIFY(shown(f.page->offlineButtonWidget()));
        f.page->enterOfflineMode();
        QVERIFY(shown(f.page->emptyPaneWidget()));
        // The beacon and the arrow lead to the add button, which is hidden offline, so the empty
        // pane must appear without them.
        QVERIFY(!shown(f.page->beaconWidget()));
        QVERIFY(!shown(f.page->guidanceArrowWidget()));
        QVERIFY(!shown(f.page->addButton()));
        QVERIFY(!f.page->emptyRefreshButtonWidget()->isEnabled());
    }

    void fadeWithoutLogoGoesStraightToLoading()
    {
        DashboardFixture f;
        QSignalSpy faded(f.page, &DashboardPage::startupLogoFadedOut);
        f.page->fadeOutStartupLogo();
        // With no logo to fade, the signal is emitted inside the call itself, so whoever waits for
        // it must be connected beforehand.
        QCOMPARE(faded.size(), 1);
        QVERIFY(shown(f.page->loadingPaneWidget()));
        QCOMPARE(f.page->loadingText()->text(), QStringLiteral("Loading playlists…"));
        // Lets the event loop run for 50 ms, so that a second signal from a timer or a queued call
        // would show up in the count.
        QTest::qWait(50);
        QCOMPARE(faded.size(), 1);
    }

    void logoFadesThenLoads()
    {
        DashboardFixture f;
        f.page->showStartupLogo();
        QVERIFY(f.page->isStartupLogoVisible());
        // The logo is placed in the page's own coordinates and must cover all of it, also after
        // the resize below.
        QCOMPARE(f.page->startupLogoWidget()->geometry(), f.page->rect());
        f.window.resize(1300, 700);
        QTRY_COMPARE(f.page->startupLogoWidget()->geometry(), f.page->rect());
        QSignalSpy faded(f.page, &DashboardPage::startupLogoFadedOut);
        f.page->fadeOutStartupLogo();
        // While a logo is up the signal must wait for the end of the fade, so it is still absent
        // right after the call, in contrast to the case without a logo.
        QCOMPARE(faded.size(), 0);
        QTRY_COMPARE(faded.size(), 1);
        QVERIFY(!f.page->isStartupLogoVisible());
        QVERIFY(shown(f.page->loadingPaneWidget()));
    }

    void errorReplacesTheLogoAtOnce()
    {
        DashboardFixture f;
        f.page->showStartupLogo();
        f.page->showMaintenanceError();
        // No event loop runs between the two calls and this check, so the error screen has to
        // remove the logo outright and not fade it.
        QVERIFY(!f.page->isStartupLogoVisible());
        QVERIFY(shown(f.page->errorPaneWidget()));
    }

    void addButtonTurnsOnHover()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(1));
        QVERIFY(f.loadList());
        QPushButton *fab = f.page->addButton();
        // The hover events are sent straight to the button, so the result does not depend on where
        // the real pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(fab, &enter);
        QTRY_COMPARE(f.page->fabTurn(), 90.0);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(fab, &leave);
        // The short wait lets the turn start back from 90 without reaching 0, so that the second
        // enter catches it midway.
        QTest::qWait(40);
        QApplication::sendEvent(fab, &enter);
        // The turn goes on from where it was, not from 0.
        QVERIFY(f.page->fabTurn() > 0.0);
        QTRY_COMPARE(f.page->fabTurn(), 90.0);
    }

    void sectionTitleFollowsTheAccent()
    {
        DashboardFixture f;
        const QString text = f.page->sectionTitleLabel()->text();
        // The words are looked for separately, because the label's text also holds the accent
        // colour and markup may stand between them.
        QVERIFY(text.contains(QStringLiteral("Your ")));
        QVERIFY(text.contains(QStringLiteral("Playlists")));
        QVERIFY(text.contains(QString::fromLatin1(xui::kit::accent())));
    }
};

int main(int argc, char *argv[])
{
    // The application object must exist before a widget is created and outlive the tests, so it is
    // declared first. qExec() returns the number of failed tests, which becomes the exit code.
    QApplication app(argc, argv);
    tst_DashboardPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dashboardpage.moc"
