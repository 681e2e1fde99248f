// The playlist form against the account service on loopback: field checks,
// the API switch and its gate, saving in add and edit mode, failures and the
// way the dialog fits its host.
#include "core/config/PlaylistMode.h"
#include "core/secrets/SecretStore.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "support/AccountTestFixture.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "ui/pages/dashboard/PlaylistFormDialog.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using xui::PlaylistFormDialog;

namespace {

// Holds get.php, username and password together, the three parts apiGate expects of an API capable
// address. A test that types it into a new form therefore finds the switch turned on.
const QString kApiUrl = QStringLiteral("http://tv.example.com/get.php?username=u&password=p&type=m3u_plus");

// Each test builds its own, so requests, messages and windows don't carry over from one test to
// the next. The account comes first among the members and is destroyed after the window that may
// hold widgets using it.
struct FormFixture
{
    testsupport::AccountTestFixture account;
    QWidget window;
    xui::LayerHost *host = nullptr;
    QStringList messages;

    explicit FormFixture(QSize size = QSize(1100, 760))
    {
        // Switched before the client gets its token, so use of the secret store from that call on
        // goes to the file backend.
        secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File);
        account.client->setAccessToken(QStringLiteral("token"));
        window.resize(size);
        // The window is the parent and deletes the host. Tests that show the form pass this same
        // window to the dialog.
        host = new xui::LayerHost(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        // Error messages over the form are noted and dismissed.
        auto *timer = new QTimer(&window);
        // exec() blocks the test in a nested event loop, but timers still fire there. Polling is
        // how a message opened during a save gets closed without the test's help.
        timer->setInterval(15);
        QObject::connect(timer, &QTimer::timeout, &window, [this] {
            if (host->layers().isEmpty())
                return;
            // A layer of another kind gives null from the cast and is left open.
            auto *message = qobject_cast<xui::MessageDialog *>(host->layers().last());
            if (!message || message->property("answered").toBool())
                return;
            // Set before done(), so a message that is still listed as a layer on the next tick is
            // not recorded twice.
            message->setProperty("answered", true);
            // Title and text share one entry, as in "Could not add playlist|The name is taken.",
            // so a single comparison covers both.
            messages.append(message->windowTitle() + QLatin1Char('|') + message->messageLabel()->text());
            message->done(0);
        });
        timer->start();
    }

    // Runs the form modally; `act` runs once it shows.
    int run(PlaylistFormDialog &form, const std::function<void()> &act)
    {
        // The zero timer can only fire once exec() has started its loop. As exec() blocks, `act`
        // has to close the form itself or start a save that ends in the form closing. With the
        // form as context, the call is dropped if the form is gone.
        QTimer::singleShot(0, &form, act);
        return form.exec();
    }
};

// A stored playlist with API support on and no lock password. The id 11 ends up in the request
// path, /v1/playlists/11, while the public id is the key for the locally stored switch. Tests
// change single fields on the returned copy.
ApiClient::Playlist existing(const QString &url = kApiUrl)
{
    ApiClient::Playlist p;
    p.id = 11;
    p.publicId = QStringLiteral("pl_eleven");
    p.name = QStringLiteral("Living room");
    p.url = url;
    p.notes = QStringLiteral("Family");
    p.apiSupport = true;
    return p;
}

} // namespace

// Tests that need focus, saving or layout go through run(), with the fixture's window as parent.
// Those that only check how the fields affect each other leave the form unshown and read its state
// straight after each setter.
class tst_PlaylistFormDialog : public QObject
{
    Q_OBJECT

private slots:
    // A name of spaces alone counts as empty, and one save attempt marks both fields rather than
    // stopping at the first.
    void blankFieldsShowBothErrors()
    {
        FormFixture f;
        testsupport::LogCapture log;
        PlaylistFormDialog form(f.account.client.get(), &f.window);
        const int result = f.run(form, [&] {
            form.nameInput()->setText(QStringLiteral("   "));
            // Focus starts on the address, so finding it on the name afterwards proves that the
            // blocked save moved it to the first field in error.
            form.urlInput()->edit()->setFocus();
            form.saveButtonWidget()->click();
            QCOMPARE(form.nameInput()->errorText(), QStringLiteral("Name cannot be empty."));
            QCOMPARE(form.urlInput()->errorText(), QStringLiteral("Playlist URL cannot be empty."));
            QCOMPARE(QApplication::focusWidget(), form.nameInput()->edit());
            QVERIFY(!form.isBusy());
            // A blocked save leaves the form open and idle, so the test has to end exec() itself.
            form.done(0);
        });
        QCOMPARE(result, 0);
        QCOMPARE(log.count(QStringLiteral("Playlist form · save blocked · validation")), 1);
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/playlists")), 0);
    }

    // The gate wants get.php, username and password, in any case and any order. "any order" has
    // the path /x and get.php at the very end, so the whole address is searched; "no password" has
    // two of the three parts and fails.
    void apiGate_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("capable");
        QTest::newRow("lower case") << kApiUrl << true;
        QTest::newRow("capitals") << "HTTP://TV/GET.PHP?USERNAME=A&PASSWORD=B" << true;
        QTest::newRow("any order") << "http://tv/x?password=b&username=a&get.php" << true;
        QTest::newRow("no password") << "http://tv/get.php?username=a" << false;
        QTest::newRow("plain m3u") << "http://tv/list.m3u" << false;
    }

    // Runs once per row. The check, the card, the switch and the result must all agree, so an
    // address that fails the gate can't be saved with API support on.
    void apiGate()
    {
        QFETCH(QString, url);
        QFETCH(bool, capable);
        FormFixture f;
        PlaylistFormDialog form(f.account.client.get());
        form.urlInput()->setText(url);
        QCOMPARE(form.urlSupportsApi(), capable);
        QCOMPARE(form.apiCardWidget()->isEnabled(), capable);
        QCOMPARE(form.apiSwitch()->isChecked(), capable);
        QCOMPARE(form.result().apiSupport, capable);
    }

    // The switch follows the address only until it is set by hand: off for the plain list, on for
    // the capable address, then off by choice and still off after more typing.
    void userChoiceSurvivesTyping()
    {
        FormFixture f;
        PlaylistFormDialog form(f.account.client.get());
        form.urlInput()->setText(QStringLiteral("http://tv/list.m3u"));
        QVERIFY(!form.apiSwitch()->isChecked());
        form.urlInput()->setText(kApiUrl);
        QVERIFY(form.apiSwitch()->isChecked());
        form.apiSwitch()->setChecked(false);
        // The added parameter makes this a real text change to another capable address, which
        // would turn the switch on again if the choice were forgotten.
        form.urlInput()->setText(kApiUrl + QStringLiteral("&output=ts"));
        QVERIFY(!form.apiSwitch()->isChecked());
    }

    // In edit mode the stored flag wins over the address: the card is enabled because the address
    // is capable, yet the switch stays off. The advanced part opens only once the initial data has
    // a lock password, and setInitial() may be called again to load new data.
    void editOfACapablePlaylistKeepsItsStoredFlag()
    {
        FormFixture f;
        PlaylistFormDialog form(f.account.client.get());
        form.setMode(PlaylistFormDialog::Mode::Edit);
        ApiClient::Playlist p = existing();
        p.apiSupport = false;
        form.setInitial(p);
        QVERIFY(!form.apiSwitch()->isChecked());
        QVERIFY(form.apiCardWidget()->isEnabled());
        QVERIFY(!form.isAdvancedOpen());
        p.lockPassword = QStringLiteral("1234");
        form.setInitial(p);
        QVERIFY(form.isAdvancedOpen());
    }

    // Only the local switch changed: stored here, nothing sent, accepted
    // without a confirmed save.
    void editOfOnlyTheSwitchStaysLocal()
    {
        FormFixture f;
        // Stored as on beforehand, so reading off at the end can only come from this save.
        iptv::playlist_mode::setApiSupport(QStringLiteral("pl_eleven"), true);
        PlaylistFormDialog form(f.account.client.get(), &f.window);
        form.setMode(PlaylistFormDialog::Mode::Edit);
        form.setInitial(existing());
        const int result = f.run(form, [&] {
            form.apiSwitch()->setChecked(false);
            form.saveButtonWidget()->click();
            // Even without a request the form turns busy and shows its success text for a while,
            // then accepts itself, which is why nothing here calls done().
            QVERIFY(form.isBusy());
            QCOMPARE(form.savedText()->text(), QStringLiteral("Updated successfully"));
        });
        QCOMPARE(result, 1);
        QVERIFY(!form.wasSaved());
        QCOMPARE(iptv::playlist_mode::apiSupport(QStringLiteral("pl_eleven"), true), false);
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/playlists/11")), 0);
    }

    // Clearing the lock from "1234" to empty must reach the service as an explicit null. Saving by
    // the Return key in the lock field is covered on the way.
    void editSendsChangesAndEmptyLockAsNull()
    {
        FormFixture f;
        PlaylistFormDialog form(f.account.client.get(), &f.window);
        form.setMode(PlaylistFormDialog::Mode::Edit);
        ApiClient::Playlist p = existing();
        p.lockPassword = QStringLiteral("1234");
        form.setInitial(p);
        // Registered before the form runs, since the save sends its request from inside exec().
        // The wildcard matches /v1/playlists/11.
        f.account.standIn.answer("PATCH", QStringLiteral("/v1/playlists/*"),
                                 testsupport::AccountAnswer::data(QJsonObject{
                                     {QStringLiteral("playlist"), testsupport::AccountStandIn::samplePlaylist(
                                                                      11, QStringLiteral("pl_eleven"))}}));
        const int result = f.run(form, [&] {
            form.notesInput()->setText(QStringLiteral("Family and friends"));
            form.lockInput()->setText(QString());
            QTest::keyClick(form.lockInput()->edit(), Qt::Key_Return);
            QVERIFY(form.isBusy());
            // A second click while the request is out does nothing.
            form.saveButtonWidget()->click();
        });
        QCOMPARE(result, 1);
        QVERIFY(form.wasSaved());
        // Still one request after Return and the extra click.
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/playlists/11")), 1);
        const QJsonObject body =
            QJsonDocument::fromJson(
                f.account.standIn.requests(QStringLiteral("/v1/playlists/11")).first().body)
                .object();
        QCOMPARE(body.value(QStringLiteral("notes")).toString(), QStringLiteral("Family and friends"));
        // A missing key reads as undefined and a JSON null as null, so the two checks together
        // show that the key was sent and is null.
        QVERIFY(body.contains(QStringLiteral("lock_password")));
        QVERIFY(body.value(QStringLiteral("lock_password")).isNull());
    }

    // The client's signals reach every listener, so the form must compare ids: news about playlist
    // 12 may not end the save of playlist 11.
    void repliesForOtherPlaylistsAreIgnored()
    {
        FormFixture f;
        // The request gets no reply, which leaves the signals emitted by hand as the only outcome
        // the form can see.
        f.account.standIn.answer("PATCH", QStringLiteral("/v1/playlists/*"),
                                 testsupport::AccountAnswer::stalled());
        PlaylistFormDialog form(f.account.client.get(), &f.window);
        form.setMode(PlaylistFormDialog::Mode::Edit);
        form.setInitial(existing());
        const int result = f.run(form, [&] {
            form.nameInput()->setText(QStringLiteral("Kitchen"));
            form.saveButtonWidget()->click();
            QVERIFY(form.isBusy());
            ApiClient::Playlist other = existing();
            other.id = 12;
            emit f.account.client->playlistUpdated(other);
            emit f.account.client->playlistUpdateFailed(12, ApiClient::Error());
            // About three ticks of the 15 ms message timer, enough for a wrongly shown error to be
            // noted.
            QTest::qWait(50);
            QVERIFY(form.isBusy());
            QVERIFY(!form.wasSaved());
            QVERIFY(f.messages.isEmpty());
            ApiClient::Playlist mine = existing();
            emit f.account.client->playlistUpdated(mine);
            QVERIFY(form.wasSaved());
        });
        QCOMPARE(result, 1);
    }

    // QJsonObject keeps its keys sorted, so name comes before url although url is written first
    // here. The form joins the details with line breaks in that order.
    void validationDetailsInKeyOrder()
    {
        FormFixture f;
        f.account.standIn.answer(
            "POST", QStringLiteral("/v1/playlists"),
            testsupport::AccountAnswer::error(
                422, QStringLiteral("validation_failed"), QStringLiteral("Invalid input"),
                QJsonObject{{QStringLiteral("url"), QStringLiteral("The URL is not valid.")},
                            {QStringLiteral("name"), QStringLiteral("The name is taken.")}}));
        PlaylistFormDialog form(f.account.client.get(), &f.window);
        const int result = f.run(form, [&] {
            form.nameInput()->setText(QStringLiteral("Kitchen"));
            // Passes the form's own check, which rejects this field only when blank in these
            // tests, so the refusal has to come from the service.
            form.urlInput()->setText(QStringLiteral("nonsense"));
            form.saveButtonWidget()->click();
            QTRY_COMPARE(f.messages.size(), 1);
            // The message is noted before it is dismissed, so the form may need a moment longer to
            // become idle. It then stays open with the typed text kept for another try.
            QTRY_VERIFY(!form.isBusy());
            QCOMPARE(form.nameInput()->text(), QStringLiteral("Kitchen"));
            form.done(0);
        });
        QCOMPARE(result, 0);
        QCOMPARE(f.messages.first(),
                 QStringLiteral("Could not add playlist|The name is taken.\nThe URL is not valid."));
    }

    void addStoresTheSwitchForTheNewPlaylist()
    {
        FormFixture f;
        PlaylistFormDialog form(f.account.client.get(), &f.window);
        QSignalSpy created(f.account.client.get(), &ApiClient::playlistCreated);
        const int result = f.run(form, [&] {
            QCOMPARE(QApplication::focusWidget(), form.nameInput()->edit());
            form.nameInput()->setText(QStringLiteral("  Bedroom  "));
            form.urlInput()->setText(kApiUrl);
            // Has to follow the address, because typing a capable one turns the switch on.
            form.apiSwitch()->setChecked(false);
            form.saveButtonWidget()->click();
            QCOMPARE(form.saveButtonWidget()->text(), QStringLiteral("Adding…"));
        });
        QCOMPARE(result, 1);
        QVERIFY(form.wasSaved());
        QCOMPARE(created.size(), 1);
        QCOMPARE(form.result().name, QStringLiteral("Bedroom"));
        // The stand-in answers with the playlist "pl_two".
        QCOMPARE(iptv::playlist_mode::apiSupport(QStringLiteral("pl_two"), true), false);
        const QJsonObject body =
            QJsonDocument::fromJson(f.account.standIn.requests(QStringLiteral("/v1/playlists")).first().body)
                .object();
        QCOMPARE(body.value(QStringLiteral("name")).toString(), QStringLiteral("Bedroom"));
        // An empty lock is left out when adding, whereas an edit that clears one sends null.
        QVERIFY(!body.contains(QStringLiteral("lock_password")));
    }

    // Between the confirmed save and the delayed close, Escape still rejects with 0. Callers
    // therefore have to ask wasSaved() and not rely on the result code.
    void escapeAfterTheSaveStillReportsIt()
    {
        FormFixture f;
        f.account.standIn.answer("PATCH", QStringLiteral("/v1/playlists/*"),
                                 testsupport::AccountAnswer::data(QJsonObject{
                                     {QStringLiteral("playlist"), testsupport::AccountStandIn::samplePlaylist(
                                                                      11, QStringLiteral("pl_eleven"))}}));
        PlaylistFormDialog form(f.account.client.get(), &f.window);
        form.setMode(PlaylistFormDialog::Mode::Edit);
        form.setInitial(existing());
        const int result = f.run(form, [&] {
            form.nameInput()->setText(QStringLiteral("Kitchen"));
            form.saveButtonWidget()->click();
            QTRY_VERIFY(form.wasSaved());
            form.reject();
        });
        QCOMPARE(result, 0);
        QVERIFY(form.wasSaved());
        // Waits past the moment of the delayed close, to show that it does no harm to a form
        // already closed.
        QTest::qWait(PlaylistFormDialog::kCloseDelayMs + 100);
        QCOMPARE(form.result().name, QStringLiteral("Kitchen"));
    }

    // The lock password opens the advanced part, which makes the form taller than the 500 pixel
    // window.
    void tallFormScrollsInALowHost()
    {
        FormFixture f(QSize(1000, 500));
        PlaylistFormDialog form(f.account.client.get(), &f.window);
        form.setMode(PlaylistFormDialog::Mode::Edit);
        ApiClient::Playlist p = existing();
        p.lockPassword = QStringLiteral("1234");
        form.setInitial(p);
        const int result = f.run(form, [&] {
            // 500 − 32 = 468: the height is capped to the host with 32 pixels left over in all.
            QCOMPARE(form.height(), 468);
            form.done(0);
        });
        QCOMPARE(result, 0);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_PlaylistFormDialog test;
    // qExec() returns the number of failed tests, so the process exits with 0 only when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playlistformdialog.moc"
