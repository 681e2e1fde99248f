// The import of the earlier desktop application's accounts, against the
// account stand-in over loopback: the rows and their server texts, the
// playlist address each account becomes, the strictly sequential creates and
// their outcomes, the blocked Escape while an import runs, and the main
// window's offer from a real accounts folder. Pictures in a light and a dark
// theme go to shell-screens/<theme>/legacy-import-*.png.
#include "core/config/PlaylistMode.h"
#include "core/legacy/LegacyImport.h"
#include "core/secrets/SecretStore.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/theme/ThemeSelection.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/PlainToolTip.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"
#include "session/offline/OfflineMode.h"
#include "support/AccountTestFixture.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "ui/dialogs/UpdateDialog.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/LegacyImportDialog.h"
#include "ui/shell/WelcomeDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>

using iptv::legacy_import::LegacyAccount;
using testsupport::AccountAnswer;
using xui::LegacyImportDialog;
using RowState = LegacyImportDialog::RowState;

namespace {

// The macro is a string literal that the compiler joins with "/shell-screens". Only pictures()
// writes there, below a folder named after the theme key.
const QString kScreens = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/shell-screens");
// The same path serves the list (GET) and the create (POST), so a count by path alone equals the
// creates only where nothing asks for the list, as in the tests that show the dialog without the
// main window.
const QString kCreatePath = QStringLiteral("/v1/playlists");

// The default password "p" matters to addedFailedAdded(), which searches the log for
// "password=p&". The /tmp path is only text in the struct; no such file is written here.
LegacyAccount account(const QString &name, const QString &server, const QString &user = QStringLiteral("u"),
                      const QString &pass = QStringLiteral("p"))
{
    return LegacyAccount{name, server, user, pass, QStringLiteral("/tmp/%1.json").arg(name)};
}

QList<LegacyAccount> accounts(int count)
{
    QList<LegacyAccount> list;
    for (int i = 1; i <= count; ++i)
        list.append(
            account(QStringLiteral("Account %1").arg(i), QStringLiteral("provider%1.example:8080").arg(i)));
    return list;
}

// The public id given here is the one the test can later ask playlist_mode about, so each handler
// derives it from its call number to keep the playlists apart.
AccountAnswer created(int id, const QString &publicId)
{
    return AccountAnswer::data(
        QJsonObject{{QStringLiteral("playlist"), testsupport::AccountStandIn::samplePlaylist(id, publicId)}},
        201);
}

// Tells lists from creates by the method, which a count by path cannot do once the main window
// asks for its playlists as well.
int countOf(const testsupport::AccountStandIn &standIn, const QByteArray &method)
{
    int count = 0;
    for (const testsupport::HttpRequest &r : standIn.requests(QStringLiteral("/v1/playlists")))
        count += r.method == method ? 1 : 0;
    return count;
}

// A body that is not a JSON object gives an empty object, whose fields read as "" or 0, so a
// malformed request fails the comparison in the test instead of stopping the program.
QJsonObject body(const testsupport::HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// APPDATA pointed at a folder of the test home for as long as it lives.
struct AppDataFolder
{
    // The variable holds for the whole process, so the object must exist before the code under
    // test looks for the folder and must outlive that use. path is set in the initialiser list
    // because accountsDir() already needs it in the body.
    explicit AppDataFolder(const QString &root)
        : path(root + QStringLiteral("/appdata"))
    {
        qputenv("APPDATA", path.toUtf8());
        QDir().mkpath(accountsDir());
    }
    // Removes the variable, so that a later test does not find the accounts of this one.
    ~AppDataFolder() { qunsetenv("APPDATA"); }
    QString accountsDir() const { return path + QStringLiteral("/TessivoDesk/Accounts"); }
    void write(const QString &name, const QByteArray &content) const
    {
        QFile file(accountsDir() + QLatin1Char('/') + name);
        // QVERIFY leaves a function by a plain return, so this helper has to be void. A failure
        // marks the test as failed but returns only from write(), not from its caller.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Two usable accounts (one behind a byte-order mark), a file that is no
    // JSON and one without a password.
    void writeFixture() const
    {
        // The three leading bytes are the UTF-8 byte-order mark, which a JSON parser does not take
        // as part of the document. The "&" in the password makes
        // successfulImportReloadsThePlaylists() prove the encoding as well: it must arrive as
        // s%26cret.
        write(QStringLiteral("a-home.json"),
              QByteArray("\xEF\xBB\xBF") +
                  R"({"Account": "Home", "Server": "host:8080/", "Username": "ada", "Password": "s&cret"})");
        // The letters in front of the file names fix their order, so the tests can expect "Home"
        // before "Office" with the two unusable files between or around them left out.
        write(QStringLiteral("b-broken.json"), "{ not json");
        write(QStringLiteral("c-incomplete.json"),
              R"({"Server": "http://other.example", "Username": "bob"})");
        // Uses other key names than a-home.json (name, url, user, pass in place of Account,
        // Server, Username, Password). Both sets must be understood for the two accounts to be
        // offered.
        write(QStringLiteral("d-office.json"),
              R"({"name": "Office", "url": "https://tv.example.com/", "user": "grace", "pass": "hopper"})");
    }

    QString path;
};

struct Fixture
{
    testsupport::AccountTestFixture account;
    QWidget window;
    xui::LayerHost *host = nullptr;
    std::unique_ptr<LegacyImportDialog> dialog;

    Fixture()
    {
        window.resize(1000, 760);
        host = new xui::LayerHost(&window);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs))
            qWarning("the test window was never exposed");
        QApplication::setActiveWindow(&window);
    }
    // The dialog was built with the window and the account's client, so it has to be gone before
    // either of them is destroyed.
    ~Fixture() { dialog.reset(); }

    // A null api means the fixture's own client, so a dialog without any client cannot be made
    // through here. A second call destroys the dialog of the first, after which the earlier
    // pointer and its rows must not be used.
    LegacyImportDialog *open(const QList<LegacyAccount> &list, ApiClient *api = nullptr)
    {
        dialog = std::make_unique<LegacyImportDialog>(api ? api : account.client.get(), list, &window);
        dialog->show();
        return dialog.get();
    }
    // Gives a reference into the dialog's own list, not a copy, so asking again after an import
    // step shows the new state. It is valid only while that dialog is open in the fixture.
    const LegacyImportDialog::Row &row(int i) const { return dialog->rows().at(i); }
};

} // namespace

class tst_LegacyImportDialog : public QObject
{
    Q_OBJECT

private slots:
    // Chosen before the first test creates an account, so that secrets go to the file backend and
    // not to the key store of the machine running the tests.
    void initTestCase() { secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File); }
    // Qt Test calls this after each test function and data row, failed ones included.
    // offerOncePerInstallation() could stop at a failed check while offline mode is on, and the
    // tests after it would then run offline.
    void cleanup() { app::OfflineMode::instance()->setActive(false); }

    void serverTexts_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("base");
        QTest::newRow("no scheme, trailing slash") << "host:8080/"
                                                   << "host:8080"
                                                   << "http://host:8080";
        // Outer blanks and all three trailing slashes go, while the port stays in both texts.
        QTest::newRow("blanks and several slashes") << "  http://tv.example.com:25461/// "
                                                    << "tv.example.com:25461"
                                                    << "http://tv.example.com:25461";
        // A given https is kept, and no default port is written into either text.
        QTest::newRow("https without port") << "https://tv.example.com/"
                                            << "tv.example.com"
                                            << "https://tv.example.com";
        QTest::newRow("a path stays in the base") << "http://tv.example.com/iptv/"
                                                  << "tv.example.com"
                                                  << "http://tv.example.com/iptv";
        // With no host to show, the display text is the trimmed input "://". The base loses the
        // trailing slashes too, which leaves ":".
        QTest::newRow("no host") << "  ://  "
                                 << "://"
                                 << ":";
    }
    void serverTexts()
    {
        QFETCH(QString, server);
        QFETCH(QString, display);
        QFETCH(QString, base);
        QCOMPARE(LegacyImportDialog::serverDisplayText(server), display);
        QCOMPARE(LegacyImportDialog::serverBase(server), base);
    }

    // Credentials are percent-encoded, so that "&", "#", "=" or a blank in
    // them cannot cut or extend the query.
    void playlistUrls_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "host:8080/"
                               << "ada"
                               << "pw"
                               << "http://host:8080/get.php?username=ada&password=pw&type=m3u_plus&output=ts";
        QTest::newRow("ampersand and blank")
            << "http://tv.example"
            << "a&b"
            << "p w"
            << "http://tv.example/get.php?username=a%26b&password=p%20w&type=m3u_plus&output=ts";
        // "#" would start the fragment and cut off the rest of the query, and many servers read
        // "+" as a blank, so it has to travel as %2B.
        QTest::newRow("hash, equals and plus")
            << "http://tv.example"
            << "u=1"
            << "p#+x"
            << "http://tv.example/get.php?username=u%3D1&password=p%23%2Bx&type=m3u_plus&output=ts";
    }
    void playlistUrls()
    {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, pass);
        QFETCH(QString, url);
        const QString built = LegacyImportDialog::playlistUrl(server, user, pass);
        QCOMPARE(built, url);
        // Reading the finished address back must return the original credentials. Had "a&b" gone
        // in unencoded, the user name would come back as "a" and "b" would be a parameter of its
        // own.
        const QUrlQuery query(QUrl(built).query());
        QCOMPARE(query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded), user);
        QCOMPARE(query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), pass);
        QCOMPARE(query.queryItemValue(QStringLiteral("type")), QStringLiteral("m3u_plus"));
    }

    void layoutAndRows()
    {
        Fixture f;
        LegacyImportDialog *dialog =
            f.open({account(QStringLiteral("<b>Home</b>"), QStringLiteral("host:8080/"))});
        QCOMPARE(dialog->objectName(), QStringLiteral("LegacyImportDialog"));
        // The fixture's window is 1000 pixels wide, so it is the dialog's own limits that are
        // measured and not a lack of room.
        QVERIFY(dialog->width() >= 480 && dialog->width() <= 560);
        QCOMPARE(dialog->header()->titleLabel()->text(), QStringLiteral("Import from Tessivo Desk"));
        QVERIFY(!dialog->header()->closeButton()->isHidden());
        QCOMPARE(dialog->importButton()->text(), QStringLiteral("Import"));
        QVERIFY(dialog->importButton()->isDefault());
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
        const LegacyImportDialog::Row &row = f.row(0);
        QCOMPARE(row.card->objectName(), QStringLiteral("LegacyImportRow"));
        QVERIFY(row.toggle->isChecked());
        // Before an import a row shows its toggle but no outcome; the status text and icon appear
        // only once the row is worked on.
        QVERIFY(row.statusText->isHidden());
        QVERIFY(row.statusIcon->isHidden());
        QCOMPARE(row.state, RowState::Pending);
        // The texts of the earlier application's files show as plain text.
        const QList<xui::Text *> texts = row.card->findChildren<xui::Text *>();
        // The card's texts are found by position: the name has to stay the first Text in the card
        // and the server the second. The tags remain in text() because nothing strips them;
        // PlainText is what keeps them from being rendered.
        QCOMPARE(texts.at(0)->text(), QStringLiteral("<b>Home</b>"));
        QCOMPARE(texts.at(0)->textFormat(), Qt::PlainText);
        QCOMPARE(texts.at(1)->text(), QStringLiteral("host:8080"));
    }

    void importButtonFollowsTheToggles()
    {
        Fixture f;
        LegacyImportDialog *empty = f.open({});
        QVERIFY(empty->rows().isEmpty());
        QVERIFY(!empty->importButton()->isEnabled());

        // Replaces the empty dialog, so the pointer "empty" is no longer valid from here on.
        LegacyImportDialog *dialog = f.open(accounts(3));
        QVERIFY(dialog->importButton()->isEnabled());
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(f.row(i).toggle, Qt::LeftButton);
        // Rows start switched on, so one click on each of the three brings the count from 3 to 0
        // and disables the button. The next click, on the middle row, brings it back to 1.
        QCOMPARE(dialog->selectedCount(), 0);
        QVERIFY(!dialog->importButton()->isEnabled());
        QTest::mouseClick(f.row(1).toggle, Qt::LeftButton);
        QCOMPARE(dialog->selectedCount(), 1);
        QVERIFY(dialog->importButton()->isEnabled());
    }

    void longListsScroll_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("scrolls");
        // Five and six rows are the two sides of the limit: up to five the list stands in the
        // dialog directly, from six on it is put in a scroll area.
        QTest::newRow("five") << 5 << false;
        QTest::newRow("six") << 6 << true;
        QTest::newRow("twelve") << 12 << true;
    }
    void longListsScroll()
    {
        QFETCH(int, count);
        QFETCH(bool, scrolls);
        Fixture f;
        LegacyImportDialog *dialog = f.open(accounts(count));
        auto *scroll = dialog->findChild<QScrollArea *>();
        // For a short list there must be no scroll area at all, not merely one without a scroll
        // bar, so the pointer itself is compared.
        QCOMPARE(scroll != nullptr, scrolls);
        if (scrolls) {
            QCOMPARE(scroll->widget(), dialog->listWidget());
            QCOMPARE(scroll->maximumHeight(), LegacyImportDialog::kMaxListHeight);
            QVERIFY(scroll->height() <= LegacyImportDialog::kMaxListHeight);
            QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
    }

    // Added, Failed, Added: each row shows its outcome, the failure keeps the
    // service's sentence, the totals are (2, 3) and the button reads "Done".
    void addedFailedAdded()
    {
        Fixture f;
        std::atomic<int> calls{0};
        f.account.standIn.answer("POST", kCreatePath, [&calls](const testsupport::HttpRequest &) {
            // Calls count from 1, so the second account is refused, while the first and third
            // become pl_1 with id 11 and pl_3 with id 13. No playlist pl_2 ever exists.
            const int n = ++calls;
            if (n == 2)
                return AccountAnswer::error(422, QStringLiteral("invalid_url"),
                                            QStringLiteral("That playlist address is not reachable."));
            return created(10 + n, QStringLiteral("pl_%1").arg(n));
        });
        // Starts before the dialog opens, so that the lines of the whole import are caught,
        // including any that could carry an address with its password.
        testsupport::LogCapture log;
        LegacyImportDialog *dialog = f.open(accounts(3));
        QSignalSpy completed(dialog, &LegacyImportDialog::importsCompleted);
        QTest::mouseClick(dialog->importButton(), Qt::LeftButton);
        // These checks follow the click without a return to the event loop, so the dialog must
        // lock its controls within the click itself and not when the first answer arrives.
        QVERIFY(dialog->isImporting());
        QVERIFY(dialog->importButton()->isLoading());
        QVERIFY(!dialog->cancelButton()->isEnabled());
        QVERIFY(dialog->header()->closeButton()->isHidden());
        QVERIFY(!f.row(0).toggle->isEnabled());

        QTRY_COMPARE(completed.size(), 1);
        // The signal carries the successes first and then the rows tried: 2 of 3. A failure in the
        // middle must not end the run, or the third row would stay Pending.
        QCOMPARE(completed.at(0).at(0).toInt(), 2);
        QCOMPARE(completed.at(0).at(1).toInt(), 3);
        QCOMPARE(f.row(0).state, RowState::Added);
        QCOMPARE(f.row(1).state, RowState::Failed);
        QCOMPARE(f.row(2).state, RowState::Added);
        QCOMPARE(f.row(0).statusText->text(), QStringLiteral("Added"));
        QCOMPARE(f.row(0).statusText->tone(), xui::Text::Tone::Success);
        QCOMPARE(f.row(1).statusText->text(), QStringLiteral("Failed"));
        QCOMPARE(f.row(1).statusText->tone(), xui::Text::Tone::Danger);
        // The service's sentence is outside text, so it is expected in the form plainToolTip()
        // gives it and not as the raw string.
        QCOMPARE(f.row(1).statusText->toolTip(),
                 xui::plainToolTip(QStringLiteral("That playlist address is not reachable.")));
        QVERIFY(f.row(0).statusIcon->isVisible());
        QVERIFY(f.row(1).statusIcon->isVisible());
        QVERIFY(!f.row(1).statusIcon->pixmap().isNull());
        QCOMPARE(dialog->importButton()->text(), QStringLiteral("Done"));
        QVERIFY(dialog->importButton()->isEnabled());
        QVERIFY(!dialog->importButton()->isLoading());
        QVERIFY(dialog->cancelButton()->isHidden());
        QVERIFY(dialog->header()->closeButton()->isHidden());

        // Created playlists are used through the provider API from now on.
        QVERIFY(iptv::playlist_mode::apiSupport(QStringLiteral("pl_1"), false));
        QVERIFY(iptv::playlist_mode::apiSupport(QStringLiteral("pl_3"), false));
        QVERIFY(log.contains(QStringLiteral("legacy import: finished 2 of 3")));
        QVERIFY(log.contains(QStringLiteral("legacy import: create failed for")));
        // The log never carries a password.
        for (const QString &line : log.messages())
            QVERIFY2(!line.contains(QStringLiteral("password=p&")), qPrintable(line));

        // The same button now has a second meaning: after the import it closes the dialog as
        // accepted. That completed still has one entry afterwards shows the click did not start
        // another import.
        QSignalSpy accepted(dialog, &xui::LayerWidget::accepted);
        QTest::mouseClick(dialog->importButton(), Qt::LeftButton);
        QTRY_COMPARE(accepted.size(), 1);
        QCOMPARE(completed.size(), 1);
    }

    // One request at a time, in list order, with the fields the service
    // expects; Escape does nothing while a request is out.
    void strictlySequentialAndEscapeBlocked()
    {
        Fixture f;
        std::atomic<int> calls{0};
        f.account.standIn.answer("POST", kCreatePath, [&calls](const testsupport::HttpRequest &) {
            const int n = ++calls;
            AccountAnswer answer = created(20 + n, QStringLiteral("seq_%1").arg(n));
            // Only the first answer is held back until release(). This keeps the dialog in the
            // middle of an import for as long as the checks below need.
            answer.hold = n == 1;
            return answer;
        });
        QList<LegacyAccount> list = accounts(3);
        list[0].username = QStringLiteral("a&b");
        list[0].password = QStringLiteral("p w");
        LegacyImportDialog *dialog = f.open(list);
        QSignalSpy completed(dialog, &LegacyImportDialog::importsCompleted);
        QSignalSpy finished(dialog, &xui::LayerWidget::finished);
        QTest::mouseClick(dialog->importButton(), Qt::LeftButton);

        QVERIFY(f.account.standIn.waitForRequests(1));
        // Gives a second create time to arrive if the dialog sent them in parallel. Without the
        // wait, a count of 1 could just mean that the next request was still on its way.
        QTest::qWait(300);
        QCOMPARE(f.account.standIn.requestCount(kCreatePath), 1);
        QCOMPARE(f.row(0).state, RowState::Adding);
        QCOMPARE(f.row(0).statusText->text(), QStringLiteral("Adding..."));
        QCOMPARE(f.row(1).state, RowState::Pending);

        // Escape, Cancel and Import are all tried while the first request is out. None may finish
        // the dialog, and the total of three requests below shows that the extra Import click sent
        // nothing more.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->importButton(), Qt::LeftButton);
        QCOMPARE(finished.size(), 0);
        QVERIFY(dialog->isImporting());

        // Lets the held answer go; the second and third are not held, so the import then runs to
        // its end by itself.
        f.account.standIn.server().release();
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toInt(), 3);
        QCOMPARE(completed.at(0).at(1).toInt(), 3);

        const QList<testsupport::HttpRequest> requests = f.account.standIn.requests(kCreatePath);
        QCOMPARE(requests.size(), 3);
        // Request i has to carry the name of account i, which proves the order as well as the
        // fields.
        for (int i = 0; i < 3; ++i) {
            const QJsonObject sent = body(requests.at(i));
            QCOMPARE(sent.value(QStringLiteral("name")).toString(), list.at(i).name);
            QCOMPARE(sent.value(QStringLiteral("epg_source")).toString(), QStringLiteral("internal"));
            QCOMPARE(sent.value(QStringLiteral("stream_format")).toString(), QStringLiteral("ts"));
            // toInt() gives 0 for a missing field or a string, so this passes only if the hours
            // are sent as a JSON number.
            QCOMPARE(sent.value(QStringLiteral("epg_refresh_hours")).toInt(), 24);
        }
        QCOMPARE(body(requests.at(0)).value(QStringLiteral("url")).toString(),
                 QStringLiteral("http://provider1.example:8080/get.php?username=a%26b&password=p%20w"
                                "&type=m3u_plus&output=ts"));

        // Once finished, Escape ends the dialog with 0 again.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(dialog->result(), 0);
    }

    // Only the second of three selected: the others stay Pending and are
    // not counted.
    void onlySelectedRowsAreSent()
    {
        Fixture f;
        LegacyImportDialog *dialog = f.open(accounts(3));
        QSignalSpy completed(dialog, &LegacyImportDialog::importsCompleted);
        // Rows start selected, so a click switches a row off; only row 1 is left to import.
        QTest::mouseClick(f.row(0).toggle, Qt::LeftButton);
        QTest::mouseClick(f.row(2).toggle, Qt::LeftButton);
        QTest::mouseClick(dialog->importButton(), Qt::LeftButton);
        QTRY_COMPARE(completed.size(), 1);
        // The second number counts the selected rows and not the whole list, so the result is (1,
        // 1) and not (1, 3).
        QCOMPARE(completed.at(0).at(0).toInt(), 1);
        QCOMPARE(completed.at(0).at(1).toInt(), 1);
        QCOMPARE(f.row(0).state, RowState::Pending);
        QCOMPARE(f.row(1).state, RowState::Added);
        QCOMPARE(f.row(2).state, RowState::Pending);
        QVERIFY(f.row(0).statusText->isHidden());
        QCOMPARE(f.account.standIn.requestCount(kCreatePath), 1);
    }

    void withoutAClientImportDoesNothing()
    {
        Fixture f;
        // Built by hand because Fixture::open() would put its own client in place of the null one.
        f.dialog = std::make_unique<LegacyImportDialog>(nullptr, accounts(2), &f.window);
        f.dialog->show();
        QTest::mouseClick(f.dialog->importButton(), Qt::LeftButton);
        // The click must leave the dialog as it was, neither running nor finished, so that it can
        // still be cancelled.
        QVERIFY(!f.dialog->isImporting());
        QVERIFY(!f.dialog->isFinished());
        QCOMPARE(f.row(0).state, RowState::Pending);
    }

    void cancelAndCloseEndWithZero_data()
    {
        QTest::addColumn<int>("way");
        // The numbers choose the branch in the test: 0 clicks Cancel, 1 the header's close button
        // and 2 presses Escape. All three must end as rejected, with no create sent.
        QTest::newRow("cancel") << 0;
        QTest::newRow("close button") << 1;
        QTest::newRow("escape") << 2;
    }
    void cancelAndCloseEndWithZero()
    {
        QFETCH(int, way);
        Fixture f;
        LegacyImportDialog *dialog = f.open(accounts(2));
        QSignalSpy rejected(dialog, &xui::LayerWidget::rejected);
        if (way == 0)
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else if (way == 1)
            dialog->header()->closeButton()->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_COMPARE(rejected.size(), 1);
        QCOMPARE(f.account.standIn.requestCount(kCreatePath), 0);
    }

    // The main window's offer, from a real accounts folder.
    void offerOncePerInstallation()
    {
        testsupport::AccountTestFixture account;
        AppDataFolder appData(account.home.path());
        appData.writeFixture();
        // Marks the welcome step as done, so that its dialog does not get in the way of the import
        // offer.
        QSettings().setValue(QString::fromLatin1(xui::WelcomeDialog::kOnboardingDoneKey), true);
        testsupport::LogCapture log;
        AppWindow window;
        // Replaces the quit action with nothing, so that the window cannot end the test program.
        window.setQuitFunction([] {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QTRY_VERIFY(window.firstPageChosen());

        QList<QStringList> shown; // the names of each offered dialog's rows
        // Plays the user: every 20 ms it looks for an offered dialog, notes the names in its rows
        // and cancels it. It works from the event loop, so it runs during the waits of the test
        // below.
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, this, [&] {
            for (LegacyImportDialog *dialog : window.findChildren<LegacyImportDialog *>()) {
                if (!dialog->isVisible() || dialog->property("answered").toBool())
                    continue;
                // A cancelled dialog may still be visible at the next tick. The mark keeps it from
                // being noted twice, which would make shown.size() 2 for a single offer.
                dialog->setProperty("answered", true);
                QStringList names;
                for (const LegacyImportDialog::Row &row : dialog->rows())
                    names.append(row.name);
                shown.append(names);
                dialog->cancelButton()->click();
            }
        });
        watcher.start();

        // Offline: nothing is offered and the question stays open.
        app::OfflineMode::instance()->setActive(true);
        window.maybeShowLegacyImport();
        // Five ticks of the watcher, enough for it to notice a dialog that should not be there.
        QTest::qWait(100);
        QVERIFY(shown.isEmpty());
        QVERIFY(!window.legacyImportChecked());
        QVERIFY(!QSettings().value(QStringLiteral("import/legacy_prompted")).toBool());

        app::OfflineMode::instance()->setActive(false);
        const int listsBefore = account.standIn.requestCount(QStringLiteral("/v1/playlists"));
        window.maybeShowLegacyImport();
        QTRY_COMPARE(shown.size(), 1);
        // Four files give two rows: b-broken.json is no JSON and c-incomplete.json has no
        // password, so both are left out.
        QCOMPARE(shown.at(0), (QStringList{QStringLiteral("Home"), QStringLiteral("Office")}));
        QVERIFY(window.legacyImportChecked());
        // The answer is stored in the settings as well as in the window, which is what holds the
        // offer back in the next run.
        QVERIFY(QSettings().value(QStringLiteral("import/legacy_prompted")).toBool());
        QVERIFY(log.contains(QStringLiteral("legacy import: prompting for 2 account(s)")));

        // Cancelled without a success: the list is not reloaded; a second
        // empty list in this run offers nothing.
        window.maybeShowLegacyImport();
        QTest::qWait(200);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(account.standIn.requestCount(QStringLiteral("/v1/playlists")), listsBefore);
        watcher.stop();

        // Nor does the next run of the program.
        AppWindow nextRun;
        // A second window in the same process reads the same settings and so stands for a new
        // start of the program. It counts the question as settled without opening a dialog.
        nextRun.maybeShowLegacyImport();
        QVERIFY(nextRun.legacyImportChecked());
        QTest::qWait(100);
        QVERIFY(nextRun.findChildren<LegacyImportDialog *>().isEmpty());
    }

    // After an import with a success the playlist list is asked for again,
    // so that the dashboard shows the new playlists; the fixture's accounts
    // reach the service with their addresses built from the files.
    void successfulImportReloadsThePlaylists()
    {
        testsupport::AccountTestFixture account;
        AppDataFolder appData(account.home.path());
        appData.writeFixture();
        QSettings().setValue(QString::fromLatin1(xui::WelcomeDialog::kOnboardingDoneKey), true);
        AppWindow window;
        window.setQuitFunction([] {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs));
        QTRY_VERIFY(window.firstPageChosen());
        std::atomic<int> calls{0};
        // Set only after the first page is chosen, and for POST alone, so the playlist list keeps
        // its usual answer.
        account.standIn.answer("POST", kCreatePath, [&calls](const testsupport::HttpRequest &) {
            const int n = ++calls;
            return created(30 + n, QStringLiteral("imp_%1").arg(n));
        });

        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, this, [&] {
            // The stand-in offers a newer version once the list is back: put away.
            for (xui::UpdateDialog *update : window.findChildren<xui::UpdateDialog *>())
                if (update->isVisible())
                    update->done(0);
            for (LegacyImportDialog *dialog : window.findChildren<LegacyImportDialog *>()) {
                if (!dialog->isVisible())
                    continue;
                // Both branches click the same button: first to start the import, then, once it
                // reads "Done", to close the dialog. While the import runs neither applies and the
                // watcher waits for the next tick.
                if (!dialog->isImporting() && !dialog->isFinished())
                    dialog->importButton()->click();
                else if (dialog->isFinished())
                    dialog->importButton()->click();
            }
        });
        watcher.start();
        // Taken after the first page has loaded, so the one additional GET expected below can only
        // belong to the reload after the import.
        const int listsBefore = countOf(account.standIn, "GET");
        window.maybeShowLegacyImport();
        QTRY_COMPARE(countOf(account.standIn, "POST"), 2);
        QTRY_COMPARE(countOf(account.standIn, "GET"), listsBefore + 1);
        QList<testsupport::HttpRequest> creates;
        for (const testsupport::HttpRequest &r : account.standIn.requests(kCreatePath))
            if (r.method == "POST")
                creates.append(r);
        QCOMPARE(body(creates.at(0)).value(QStringLiteral("url")).toString(),
                 QStringLiteral(
                     "http://host:8080/get.php?username=ada&password=s%26cret&type=m3u_plus&output=ts"));
        QCOMPARE(
            body(creates.at(1)).value(QStringLiteral("url")).toString(),
            QStringLiteral(
                "https://tv.example.com/get.php?username=grace&password=hopper&type=m3u_plus&output=ts"));
        watcher.stop();
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("themeKey");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void pictures()
    {
        QFETCH(QString, themeKey);
        Fixture f;
        // The theme is set before the dialog is opened and applies to the whole program, which is
        // why the test goes back to light at its end.
        theme::previewThemeSelection(themeKey);
        f.window.setAutoFillBackground(true);
        std::atomic<int> calls{0};
        f.account.standIn.answer("POST", kCreatePath, [&calls](const testsupport::HttpRequest &) {
            const int n = ++calls;
            // The second create fails and the third is held, so with the fourth row switched off
            // the running picture shows all four states at once: Added, Failed, Adding and
            // Pending.
            if (n == 2)
                return AccountAnswer::error(422, QStringLiteral("invalid_url"),
                                            QStringLiteral("Not reachable."));
            AccountAnswer answer = created(40 + n, QStringLiteral("pic_%1").arg(n));
            answer.hold = n == 3;
            return answer;
        });
        QList<LegacyAccount> list{
            account(QStringLiteral("Living room"), QStringLiteral("http://tv.example.com:25461/")),
            account(QStringLiteral("Old provider"), QStringLiteral("old.example.net")),
            account(QStringLiteral("Sports"), QStringLiteral("https://sports.example.org")),
            account(QStringLiteral("Holiday flat"), QStringLiteral("10.0.0.5:8000"))};
        LegacyImportDialog *dialog = f.open(list);
        // The dialog fades in; a picture taken before full opacity would show it half transparent.
        QTRY_COMPARE(dialog->layerOpacity(), 1.0);
        const QString folder = kScreens + QLatin1Char('/') + themeKey;
        // Saving a picture does not create folders, so the theme's folder has to exist first.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(f.window.grab().save(folder + QStringLiteral("/legacy-import-choosing.png")));

        QTest::mouseClick(f.row(3).toggle, Qt::LeftButton);
        QTest::mouseClick(dialog->importButton(), Qt::LeftButton);
        // Row 2 reaches Adding only after the first two answers are in, and the held third answer
        // then keeps it there while the picture is taken.
        QTRY_COMPARE(f.row(2).state, RowState::Adding);
        QTest::qWait(100);
        QVERIFY(f.window.grab().save(folder + QStringLiteral("/legacy-import-running.png")));
        f.account.standIn.server().release();
        QTRY_VERIFY(dialog->isFinished());
        QTest::qWait(100);
        QVERIFY(f.window.grab().save(folder + QStringLiteral("/legacy-import-done.png")));
        theme::previewThemeSelection(QStringLiteral("light"));
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(tst_LegacyImportDialog)
#include "tst_legacyimportdialog.moc"
