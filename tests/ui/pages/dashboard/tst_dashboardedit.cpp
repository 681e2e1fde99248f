// Adding, editing and deleting playlists from the dashboard against the
// account service on loopback, and the gate on deleting a playlist's
// settings.
#include "DashboardFixture.h"

#include "core/config/PlaylistMode.h"
#include "core/parental/ParentalLocks.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "ui/pages/dashboard/PlaylistFormDialog.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// The search goes through the whole tree below `host` and takes hidden toasts too. A count of 1
// therefore covers the life of the page, so tests that count toasts start from a fresh fixture.
QList<xui::Toast *> toasts(QWidget *host)
{
    return host->findChildren<xui::Toast *>();
}

} // namespace

// Each test builds its own DashboardFixture, then calls the page's slots or emits a card's signals
// directly instead of going through menus. Dialogs and forms block the call that opens them, so
// whatever is to answer them has to be set up before that call.
class tst_DashboardEdit : public QObject
{
    Q_OBJECT

private slots:
    void deleteAnnouncesTheOrphanedCacheFirst()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(3));
        QVERIFY(f.loadList());
        // The timer behind answerDialogs fires inside the dialog's own event loop, so it has to
        // run before onDeleteRequested is called. Result 1 confirms the deletion.
        f.answerDialogs([](xui::MessageDialog *) { return 1; });
        // -1 means the signal never came. The slot below stores the length of the list at the
        // moment of the signal, which a spy alone could not tell afterwards.
        int cardsWhenAnnounced = -1;
        QSignalSpy orphaned(f.page, &DashboardPage::playlistCacheOrphaned);
        connect(f.page, &DashboardPage::playlistCacheOrphaned, this,
                [&] { cardsWhenAnnounced = int(f.page->listedPlaylists().size()); });

        f.page->onDeleteRequested(2);
        // No waiting is needed here: onDeleteRequested returns after the confirmation has been
        // answered.
        QCOMPARE(f.seen.size(), 1);
        QVERIFY(f.seen.first().startsWith(QStringLiteral("Delete playlist|Are you sure you want to delete "
                                                         "<b>Playlist 2</b>?")));
        // The answer of the service is still outstanding, since no events have run since the
        // dialog closed. The card stays in place, marked as deleting.
        QVERIFY(f.page->playlistCarousel()->cardForId(2)->isDeleting());
        QTRY_COMPARE(orphaned.size(), 1);
        // The signal carries the public id, while the request counted below is addressed by the
        // numeric id 2.
        QCOMPARE(orphaned.first().first().toString(), QStringLiteral("pl_2"));
        // Three entries during the signal and two after it show the order: the page announces the
        // cache first and drops the playlist from its list second. A listener can still look the
        // playlist up while it handles the signal.
        QCOMPARE(cardsWhenAnnounced, 3);
        QCOMPARE(f.page->listedPlaylists().size(), 2);
        QVERIFY(!f.page->playlistCarousel()->cardForId(2));
        QCOMPARE(f.page->countText()->text(), QStringLiteral("You have 2 playlists in total."));
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/playlists/2")), 1);
    }

    void deletingTheLastShowsTheEmptyPane()
    {
        DashboardFixture f;
        // The service never lists a playlist without a valid public id; one
        // kept from elsewhere has no cache to announce.
        ApiClient::Playlist only;
        // The public id is left unset. The playlist is handed straight to the page, so no list
        // request is involved.
        only.id = 5;
        only.name = QStringLiteral("Only");
        f.page->onPlaylistsListed({only});
        f.answerDialogs([](xui::MessageDialog *) { return 1; });
        QSignalSpy orphaned(f.page, &DashboardPage::playlistCacheOrphaned);
        QSignalSpy empty(f.page, &DashboardPage::playlistListEmptyDetected);
        f.page->onDeleteRequested(5);
        QTRY_COMPARE(empty.size(), 1);
        // isHidden() looks at the pane's own state, so the check does not depend on whether its
        // parents are showing.
        QVERIFY(!f.page->emptyPaneWidget()->isHidden());
        // This is read after the list was found empty. A signal sent before the removal, as in the
        // test above, would already be in the spy.
        QCOMPARE(orphaned.size(), 0);
    }

    void failedDeleteRestoresTheCard()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(2));
        QVERIFY(f.loadList());
        // The wildcard covers the numeric id in the path. Just the DELETE is scripted to fail, so
        // the list itself still loads.
        f.account.standIn.answer("DELETE", QStringLiteral("/v1/playlists/*"),
                                 testsupport::AccountAnswer::error(409, QStringLiteral("conflict"),
                                                                   QStringLiteral("Playlist is busy.")));
        // The same answer serves two dialogs in this test: 1 confirms the deletion and later
        // closes the failure notice.
        f.answerDialogs([](xui::MessageDialog *) { return 1; });
        QSignalSpy orphaned(f.page, &DashboardPage::playlistCacheOrphaned);
        f.page->onDeleteRequested(1);
        // The mark is set as soon as the deletion is confirmed, before the refusal arrives.
        // Without this check, the later test for a cleared mark could pass on a card that was
        // never marked.
        QVERIFY(f.page->playlistCarousel()->cardForId(1)->isDeleting());
        // Entry 0 is the confirmation and entry 1 the failure notice, which comes once the 409 has
        // been received.
        QTRY_COMPARE(f.seen.size(), 2);
        QVERIFY(f.seen.at(1).startsWith(QStringLiteral("Delete failed|")));
        QVERIFY(!f.page->playlistCarousel()->cardForId(1)->isDeleting());
        // Both playlists are still listed and no cache was announced as orphaned, so a listener
        // has no reason to drop data of a playlist that still exists.
        QCOMPARE(f.page->listedPlaylists().size(), 2);
        QCOMPARE(orphaned.size(), 0);
    }

    void deleteCancelledChangesNothing()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(2));
        QVERIFY(f.loadList());
        // Result 0 declines the confirmation.
        f.answerDialogs([](xui::MessageDialog *) { return 0; });
        f.page->onDeleteRequested(1);
        QCOMPARE(f.seen.size(), 1);
        QVERIFY(!f.page->playlistCarousel()->cardForId(1)->isDeleting());
        QTest::qWait(50);
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/playlists/1")), 0);
    }

    void offlineRefusesChanges_data()
    {
        QTest::addColumn<QString>("action");
        // Qt Test stores a plain literal as a QString in the row, which matches the column type
        // and the QFETCH below.
        QTest::newRow("add") << "add";
        QTest::newRow("edit") << "edit";
        QTest::newRow("delete") << "delete";
    }

    void offlineRefusesChanges()
    {
        QFETCH(QString, action);
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(2));
        QVERIFY(f.loadList());
        // The switch comes after the list has loaded, so there are cards to edit and delete. The
        // fixture's destructor turns offline mode off again for the next row.
        app::OfflineMode::instance()->setActive(true);
        if (action == QLatin1String("add"))
            f.page->onAddPlaylist();
        else if (action == QLatin1String("edit"))
            f.page->onEditRequested(1);
        else
            f.page->onDeleteRequested(1);
        // The refusal comes before any form or confirmation opens. No dialog answer is installed
        // here, so a dialog that did open would have nothing to close it.
        QVERIFY(f.host->layers().isEmpty());
        const QList<xui::Toast *> shown = toasts(f.page);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->text(), QStringLiteral("Not available in offline mode."));
        // This holds for all three rows. For "delete" it shows that the refusal comes before the
        // card is marked.
        QVERIFY(!f.page->playlistCarousel()->cardForId(1)->isDeleting());
    }

    void addReloadsAndScrollsToTheEnd()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(5));
        QVERIFY(f.loadList());
        // The page still shows five cards at this point. The sixth exists just in the new answer,
        // so it can appear only if the page asks for the list again after saving.
        f.serveList(DashboardFixture::playlistsJson(6));
        // Queued before onAddPlaylist because that call blocks while the form is open; the zero
        // timer then fires in the form's event loop.
        QTimer::singleShot(0, &f.window, [&f] {
            // value(0) gives a null pointer when no layer is open, and the cast gives null for any
            // other kind of layer. QVERIFY then leaves the lambda before the form is used.
            auto *form = qobject_cast<xui::PlaylistFormDialog *>(f.host->layers().value(0));
            QVERIFY(form);
            QVERIFY(f.page->isAddDialogOpen());
            form->nameInput()->setText(QStringLiteral("Bedroom"));
            form->urlInput()->setText(QStringLiteral("http://tv.example.com/list.m3u"));
            form->saveButtonWidget()->click();
        });
        f.page->onAddPlaylist();
        // The flag was true inside the lambda and has to be false again once the form has closed.
        QVERIFY(!f.page->isAddDialogOpen());
        const QList<xui::Toast *> shown = toasts(f.page);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->text(), QStringLiteral("\"Bedroom\" has been added to your list."));
        QTRY_COMPARE(f.page->playlistCarousel()->cardList().size(), 6);
        QScrollBar *bar = f.page->playlistCarousel()->scroller()->horizontalScrollBar();
        // The cards have to overflow the window. With a maximum of 0 the comparison below would
        // hold as 0 == 0 without any scrolling.
        QVERIFY(bar->maximum() > 0);
        // Retried, because the position may reach the end some time after the cards have appeared.
        QTRY_COMPARE(bar->value(), bar->maximum());
    }

    void editCancelledStillShowsTheStoredMode()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(2));
        QVERIFY(f.loadList());
        // The starting value has to be true, so that the false found after the form closes is a
        // real change.
        QVERIFY(f.page->playlistCarousel()->cardForId(1)->playlist().apiSupport);
        // Loading the list has already added to this count, so the test compares with it instead
        // of with a fixed number.
        const int listsBefore = f.account.standIn.requestCount(QStringLiteral("/v1/playlists"));
        QTimer::singleShot(0, &f.window, [&f] {
            auto *form = qobject_cast<xui::PlaylistFormDialog *>(f.host->layers().value(0));
            QVERIFY(form);
            QCOMPARE(form->nameInput()->text(), QStringLiteral("Playlist 1"));
            // The mode is stored by some other way while the form is open.
            iptv::playlist_mode::setApiSupport(QStringLiteral("pl_1"), false);
            // Rejecting closes the form without saving, so the changed mode can't come from the
            // form's own fields.
            form->reject();
        });
        f.page->onEditRequested(1);
        // The page takes over the stored mode on the cancelled path as well. A card left at true
        // would open the playlist in the wrong mode.
        QVERIFY(!f.page->playlistCarousel()->cardForId(1)->playlist().apiSupport);
        // Leaves time for a stray list request to arrive. The unchanged count shows that the new
        // mode came from local storage, not from a reload.
        QTest::qWait(50);
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/playlists")), listsBefore);
    }

    void savedEditReloads()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(2));
        QVERIFY(f.loadList());
        // The PATCH answer and the new list have to be in place before onEditRequested, because
        // saving and reloading start from inside that call.
        f.account.standIn.answer(
            "PATCH", QStringLiteral("/v1/playlists/*"),
            testsupport::AccountAnswer::data(
                QJsonObject{{QStringLiteral("playlist"), DashboardFixture::playlistJson(1, "Renamed")}}));
        QJsonArray renamed = DashboardFixture::playlistsJson(2);
        renamed[0] = DashboardFixture::playlistJson(1, QStringLiteral("Renamed"));
        f.serveList(renamed);
        QTimer::singleShot(0, &f.window, [&f] {
            auto *form = qobject_cast<xui::PlaylistFormDialog *>(f.host->layers().value(0));
            QVERIFY(form);
            form->nameInput()->setText(QStringLiteral("Renamed"));
            form->saveButtonWidget()->click();
        });
        f.page->onEditRequested(1);
        QTRY_COMPARE(f.page->playlistCarousel()->cardForId(1)->playlist().name, QStringLiteral("Renamed"));
        // The new name alone does not show that the reload has ended, so the test also waits for
        // the carousel to be usable and then checks that the refresh button has stopped.
        QTRY_VERIFY(f.page->playlistCarousel()->isEnabled());
        QVERIFY(!f.page->listRefreshButtonWidget()->isSpinning());
    }

    // An M3U playlist whose guide came with the account, renamed in the edit
    // form: the update sends back the guide and stream values the account
    // holds, which the form does not show.
    void renameKeepsTheAccountsGuideSettings()
    {
        DashboardFixture f;
        QJsonObject guided = DashboardFixture::playlistJson(1, QStringLiteral("Living room"),
                                                            QStringLiteral("http://tv.example.com/list.m3u"));
        guided.insert(QStringLiteral("api_support"), false);
        guided.insert(QStringLiteral("epg_url"), QStringLiteral("http://guide.example.com/epg.xml.gz"));
        guided.insert(QStringLiteral("epg_source"), QStringLiteral("external"));
        guided.insert(QStringLiteral("stream_format"), QStringLiteral("m3u8"));
        guided.insert(QStringLiteral("epg_refresh_hours"), 12);
        // A negative shift, so that losing the sign on the way through the form would be noticed.
        guided.insert(QStringLiteral("epg_shift_hours"), -2);
        f.serveList(QJsonArray{guided});
        QVERIFY(f.loadList());
        // A copy that differs in the name alone; it serves both as the PATCH answer and as the
        // reloaded list.
        QJsonObject renamed = guided;
        renamed.insert(QStringLiteral("name"), QStringLiteral("Kitchen"));
        f.account.standIn.answer(
            "PATCH", QStringLiteral("/v1/playlists/*"),
            testsupport::AccountAnswer::data(QJsonObject{{QStringLiteral("playlist"), renamed}}));
        f.serveList(QJsonArray{renamed});
        QTimer::singleShot(0, &f.window, [&f] {
            auto *form = qobject_cast<xui::PlaylistFormDialog *>(f.host->layers().value(0));
            QVERIFY(form);
            form->nameInput()->setText(QStringLiteral("Kitchen"));
            form->saveButtonWidget()->click();
        });
        f.page->onEditRequested(1);
        QTRY_COMPARE(f.page->playlistCarousel()->cardForId(1)->playlist().name, QStringLiteral("Kitchen"));

        // Requests are looked up by path, whatever their method, so the updates are picked out
        // here. Exactly one is expected: a second could overwrite the first.
        QList<testsupport::HttpRequest> patches;
        for (const testsupport::HttpRequest &request :
             f.account.standIn.requests(QStringLiteral("/v1/playlists/1")))
            if (request.method == "PATCH")
                patches.append(request);
        QCOMPARE(patches.size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(patches.first().body).object();
        QCOMPARE(sent.value(QStringLiteral("name")).toString(), QStringLiteral("Kitchen"));
        QCOMPARE(sent.value(QStringLiteral("epg_url")).toString(),
                 QStringLiteral("http://guide.example.com/epg.xml.gz"));
        QCOMPARE(sent.value(QStringLiteral("epg_source")).toString(), QStringLiteral("external"));
        QCOMPARE(sent.value(QStringLiteral("stream_format")).toString(), QStringLiteral("m3u8"));
        // toInt() gives 0 for a missing key or a value that is not a number, so neither 12 here
        // nor -2 below can match by accident.
        QCOMPARE(sent.value(QStringLiteral("epg_refresh_hours")).toInt(), 12);
        QCOMPARE(sent.value(QStringLiteral("epg_shift_hours")).toInt(), -2);
    }

    // Deleting a playlist's settings removes its parental locks: with a
    // parental password set, the password is asked first.
    void deleteSettingsAsksForTheParentalPassword()
    {
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(1));
        QVERIFY(f.loadList());
        QSignalSpy requested(f.page, &DashboardPage::deleteSettingsRequested);
        xui::PlaylistCard *card = f.page->playlistCarousel()->cardForId(1);

        // Without a parental password the request passes at once and no prompt appears. The
        // password is not part of the fixture, so the test sets its starting state itself.
        parental::setPassword(QString());
        emit card->deleteSettingsRequested(1, QStringLiteral("pl_1"));
        QCOMPARE(requested.size(), 1);

        parental::setPassword(QStringLiteral("4321"));
        // The handler below holds this list by reference and takes one entry per prompt: first a
        // wrong password, then the right one.
        QStringList typed = {QStringLiteral("0000"), QStringLiteral("4321")};
        f.answerDialogs([&typed](xui::MessageDialog *dialog) {
            // Nothing left to type: the prompt is cancelled.
            if (dialog->windowTitle() != QLatin1String("Parental password") || typed.isEmpty())
                return 0;
            // takeFirst() needs a list that is not empty, which the condition above makes sure of.
            dialog->findChild<xui::TextField *>()->setText(typed.takeFirst());
            return 1;
        });
        emit card->deleteSettingsRequested(1, QStringLiteral("pl_1"));
        // One request from the pass without a password and one from this pass. The wrong attempt
        // added none.
        QCOMPARE(requested.size(), 2);
        QCOMPARE(requested.last().at(1).toString(), QStringLiteral("pl_1"));
        // The three dialogs are the prompt answered with 0000, the notice about the wrong
        // password, and the prompt answered with 4321.
        QCOMPARE(f.seen.size(), 3);
        QVERIFY(f.seen.at(1).startsWith(QStringLiteral("Wrong password|")));

        // The answering timer is still running and sees this change through its reference, so the
        // next prompt is cancelled. Installing a second handler would leave two timers competing
        // for the same dialogs.
        typed = {};
        f.seen.clear();
        emit card->deleteSettingsRequested(1, QStringLiteral("pl_1"));
        QCOMPARE(requested.size(), 2);
        // Cleared so that the password does not stay set for whatever runs next.
        parental::setPassword(QString());
    }

    // Online both cache requests pass straight through. Offline, deleting the
    // cache still does, but a reload is refused: it would clear the offline
    // copy and then could not fetch it again.
    void cacheRequests_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("online") << false;
        QTest::newRow("offline") << true;
    }
    void cacheRequests()
    {
        QFETCH(bool, offline);
        DashboardFixture f;
        f.serveList(DashboardFixture::playlistsJson(1));
        QVERIFY(f.loadList());
        // Set after loading, so that the card exists in both rows.
        app::OfflineMode::instance()->setActive(offline);
        QSignalSpy reload(f.page, &DashboardPage::reloadCacheRequested);
        QSignalSpy cache(f.page, &DashboardPage::deleteCacheRequested);
        xui::PlaylistCard *card = f.page->playlistCarousel()->cardForId(1);
        emit card->reloadCacheRequested(1, QStringLiteral("pl_1"));
        emit card->deleteCacheRequested(1, QStringLiteral("pl_1"));
        // Compared without waiting: the page passes on or refuses the request while the card's
        // signal is being handled.
        QCOMPARE(reload.size(), offline ? 0 : 1);
        QCOMPARE(cache.size(), 1);
        QCOMPARE(cache.first().at(1).toString(), QStringLiteral("pl_1"));
        QVERIFY(f.host->layers().isEmpty());
        const QList<xui::Toast *> shown = toasts(f.page);
        // Offline there is one toast for the refused reload; the cache deletion adds none.
        QCOMPARE(shown.size(), offline ? 1 : 0);
        if (offline)
            QCOMPARE(shown.first()->text(), QStringLiteral("Not available in offline mode."));
    }
};

int main(int argc, char *argv[])
{
    // The fixtures create widgets, which need a QApplication to exist first.
    QApplication app(argc, argv);
    tst_DashboardEdit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dashboardedit.moc"
