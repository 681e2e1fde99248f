// Opening a playlist from the dashboard: the lock prompt and the provider
// account check against the Xtream Codes provider on loopback.
#include "DashboardFixture.h"

#include "core/config/PlaylistMode.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/TextField.h"
#include "session/offline/PlaylistListCache.h"
#include "support/XtreamStandIn.h"
#include "ui/pages/dashboard/AccountRefusal.h"
#include "ui/pages/dashboard/PlaylistCard.h"
#include "ui/pages/dashboard/PlaylistCarousel.h"
#include "xtreamcodes/parse/ValueParser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

using testsupport::XtreamStandIn;

namespace {

// A dashboard listing one API playlist of the provider stand-in (id 1).
struct OpenFixture : DashboardFixture
{
    // As a member of the derived struct, the provider is built after the dashboard and goes away
    // before it. The list naming its URL can therefore be served only in the constructor body
    // below, not by the base.
    XtreamStandIn provider;

    // An empty `url` selects the provider's own address, and an empty `lock` leaves the playlist
    // without a lock password.
    explicit OpenFixture(const QString &url = {}, const QString &lock = {})
    {
        QJsonArray list;
        list.append(playlistJson(1, QStringLiteral("Living room"),
                                 url.isEmpty() ? provider.playlistUrl() : url, lock));
        serveList(list);
        QVERIFY(loadList());
    }

    // Starts from the provider's current account and replaces four fields, so that the others,
    // such as the user name, stay valid. It has to be called before the playlist is opened. The
    // default message is the text that the refusal tests expect to find quoted.
    void setAccount(int auth, const QString &status, std::optional<QDateTime> expiry = std::nullopt,
                    const QString &message = QStringLiteral("Welcome"))
    {
        testsupport::XtreamAccount account = provider.account();
        account.auth = auth;
        account.status = status;
        account.expiry = expiry;
        account.message = message;
        provider.setAccount(account);
    }

    // Looked up on each call instead of being kept, so a test never holds on to a card that the
    // carousel has since replaced.
    xui::PlaylistCard *card() const { return page->playlistCarousel()->cardForId(1); }
};

} // namespace

// Most tests open a playlist by id and watch playlistOpened, whose arguments are the playlist, a
// flag and the provider session. An open that goes ahead ends in this signal, and a refused one in
// a dialog that answerDialogs records. The lock is asked first, then the provider account is
// checked, and that check is skipped for M3U playlists and offline.
class tst_DashboardOpen : public QObject
{
    Q_OBJECT

private slots:
    // The rule is 500 ms minus the time already spent, but never below zero: 100 ms leaves 400,
    // 500 leaves 0, and 800 would give -300 and is held at 0.
    void delayRule_data()
    {
        QTest::addColumn<qint64>("answeredAfter");
        QTest::addColumn<qint64>("delay");
        QTest::newRow("answer at 100 ms waits until 500 ms") << qint64(100) << qint64(400);
        QTest::newRow("answer at 500 ms acts at once") << qint64(500) << qint64(0);
        QTest::newRow("answer at 800 ms acts at once") << qint64(800) << qint64(0);
    }

    void delayRule()
    {
        QFETCH(qint64, answeredAfter);
        QFETCH(qint64, delay);
        // Any start other than zero will do. It makes sure that the rule works with the difference
        // of the two times and not with the end time alone.
        const qint64 started = 1'000'000;
        QCOMPARE(account_check::remainingDelay(started, started + answeredAfter), delay);
    }

    void activeAccountOpens()
    {
        OpenFixture f;
        // Lower case with a space on both sides: the status has to be recognised regardless of
        // case and surrounding blanks.
        f.setAccount(1, QStringLiteral(" active "));
        QSignalSpy opened(f.page, &DashboardPage::playlistOpened);
        QElapsedTimer clock;
        // Started before the call, so the measured time includes all of the check.
        clock.start();
        f.page->openPlaylistById(1);
        // Tested right after the call, before any events run, so the card has to show the check
        // from the click on.
        QVERIFY(f.card()->isValidating());
        // isVisibleTo() asks whether the spinner would show if the card did, so the result does
        // not depend on the card being scrolled into view.
        QVERIFY(f.card()->validatingSpinner()->isVisibleTo(f.card()));
        QTRY_COMPARE(opened.size(), 1);
        // The spinner shows for at least 500 ms, however fast the provider is.
        QVERIFY(clock.elapsed() >= 500);
        QVERIFY(!f.card()->isValidating());
        // The flag is true after a successful provider check. The M3U and offline opens further
        // down carry false.
        QCOMPARE(opened.first().at(1).toBool(), true);
        const auto session = opened.first().at(2).value<xtreamcodes::GeneralInformation>();
        QCOMPARE(session.userInfo.username.value_or(QString()), QStringLiteral("user"));
        const auto playlist = opened.first().at(0).value<ApiClient::Playlist>();
        QCOMPARE(playlist.id, 1);
        QVERIFY(playlist.apiSupport);
        // One entry with no action name: the check costs a single account request and loads no
        // channels or categories.
        QCOMPARE(f.provider.actions(), QStringList{QString()});
    }

    void slowAnswerIsActedOnWhenItComes_data()
    {
        // One delay on each side of the 500 ms minimum, so that both ways of ending the wait are
        // covered.
        QTest::addColumn<int>("delayMs");
        QTest::newRow("100 ms") << 100;
        QTest::newRow("800 ms") << 800;
    }

    void slowAnswerIsActedOnWhenItComes()
    {
        QFETCH(int, delayMs);
        OpenFixture f;
        testsupport::XtreamFault fault;
        fault.delayMs = delayMs;
        f.provider.setFault(QString(), fault);
        QSignalSpy opened(f.page, &DashboardPage::playlistOpened);
        QElapsedTimer clock;
        clock.start();
        f.page->openPlaylistById(1);
        // At 300 ms neither row may have opened. The 100 ms answer is already in and is being held
        // back until 500 ms, while the 800 ms answer has not come yet.
        QTest::qWait(300);
        QCOMPARE(opened.size(), 0);
        QVERIFY(f.card()->isValidating());
        QTRY_COMPARE(opened.size(), 1);
        // The later of the two limits decides: 500 ms for the row with 100, and 800 ms for the row
        // with 800.
        QVERIFY(clock.elapsed() >= std::max(500, delayMs));
    }

    void refusals_data()
    {
        QTest::addColumn<int>("auth");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("expiry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // setAccount sends "Welcome" by default. Rows that add this suffix expect the provider's
        // text to be quoted after the app's own sentence.
        const QString provider = QStringLiteral("\n\nProvider message: Welcome");
        // The status here is "Active", so the refusal comes from the auth value alone, which has
        // to win over a good status. The expected text has no provider message, although one was
        // sent.
        QTest::newRow("auth false")
            << 0 << "Active" << false << "Credentials rejected"
            << "The provider rejected this playlist's username and password.\n\nOpen the "
               "playlist's edit menu and double-check the credentials, or contact your "
               "provider if you believe they should still work.";
        QTest::newRow("expired without date")
            << 1 << "Expired" << false << "Subscription expired"
            << "Renew with your provider, then come back and try again." + provider;
        // The row holds just the start of the sentence, because a date follows it. The test checks
        // the remaining parts one by one.
        QTest::newRow("expired with date") << 1 << "EXPIRED" << true << "Subscription expired"
                                           << "Your subscription ended on ";
        QTest::newRow("banned")
            << 1 << "Banned" << false << "Account banned"
            << "The provider has permanently banned this account.\n\nContact your provider to "
               "find out why. We can't open the playlist while the account is in this state." +
                   provider;
        // Padded and in lower case, like the "EXPIRED" row above: refusing states are matched as
        // loosely as the active one.
        QTest::newRow("disabled")
            << 1 << " disabled " << false << "Account disabled"
            << "The provider has temporarily disabled this account.\n\nThis usually clears "
               "once the provider re-enables it. Try again later, or contact them if it "
               "persists." +
                   provider;
        // A status that is not recognised is refused, not let through, and its text is quoted to
        // the user.
        QTest::newRow("unknown status") << 1 << "Paused" << false << "Account not active"
                                        << "The provider returned an unexpected status (\"Paused\") for this "
                                           "account, so we can't open the playlist right now." +
                                               provider;
        // With nothing to quote, the sentence drops the brackets instead of showing an empty pair
        // of quotes.
        QTest::newRow("empty status") << 1 << "" << false << "Account not active"
                                      << "The provider returned an unexpected status for this account, so we "
                                         "can't open the playlist right now." +
                                             provider;
    }

    void refusals()
    {
        QFETCH(int, auth);
        QFETCH(QString, status);
        QFETCH(bool, expiry);
        QFETCH(QString, title);
        QFETCH(QString, message);
        OpenFixture f;
        f.setAccount(auth, status,
                     expiry ? std::optional<QDateTime>(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC))
                            : std::nullopt);
        // Installed before opening, since the refusal dialog waits for an answer. The result code
        // makes no difference to what is checked here.
        f.answerDialogs([](xui::MessageDialog *) { return 0; });
        QSignalSpy opened(f.page, &DashboardPage::playlistOpened);
        f.page->openPlaylistById(1);
        QTRY_COMPARE(f.seen.size(), 1);
        // A card left in its checking state after a refusal would keep its spinner.
        QVERIFY(!f.card()->isValidating());
        QCOMPARE(opened.size(), 0);
        // The fixture records "title|message". None of the expected texts contains a bar, so the
        // first and last parts are the two halves.
        const QStringList parts = f.seen.first().split(QLatin1Char('|'));
        QCOMPARE(parts.first(), title);
        if (expiry) {
            // A whole-text comparison would depend on how the date is written out, so the opening
            // words, the year and the advice to renew are checked separately.
            QVERIFY2(parts.last().startsWith(message), qPrintable(parts.last()));
            QVERIFY(parts.last().contains(QStringLiteral("2026")));
            QVERIFY(parts.last().contains(QStringLiteral("Renew with your provider")));
        } else {
            QCOMPARE(parts.last(), message);
        }
    }

    // An account answer whose message or status is megabytes long (under
    // the answer's 4 MiB bound): each is cut to its field's bound as the
    // answer is read, so the refusal dialog lays out a few sentences and
    // shows at once instead of holding the window for a minute.
    void providerTextsAreCutWhenRead_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownEnd"); // how the dialog's sentence ends
        // Decimal millions on purpose: 4 * 1,000,000 is 4,000,000 bytes of one-byte letters, below
        // the 4,194,304 of 4 MiB, which leaves room for the rest of the answer.
        constexpr qsizetype kMB = 1000 * 1000;
        for (const int mb : {1, 4}) {
            const QString message(mb * kMB, u'm');
            // The account is banned, so the dialog quotes the message. The expected end is the
            // app's lead-in followed by exactly the first kMaxMessageLength letters.
            QTest::addRow("message of %d MB", mb)
                << QStringLiteral("Banned") << message << QStringLiteral("Account banned")
                << QStringLiteral("\n\nProvider message: ") + message.left(xtreamcodes::kMaxMessageLength);
            const QString status(mb * kMB, u's');
            // A run of one letter is no known status, so it takes the path that quotes the status.
            // The cut falls inside the quotes, and the sentence after it has to remain whole.
            QTest::addRow("status of %d MB", mb)
                << status << QStringLiteral("Welcome") << QStringLiteral("Account not active")
                << QStringLiteral("status (\"%1\") for this account, so we can't open the playlist right "
                                  "now.\n\nProvider message: Welcome")
                       .arg(status.left(xtreamcodes::kMaxShortTextLength));
        }
    }

    void providerTextsAreCutWhenRead()
    {
        QFETCH(QString, status);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, shownEnd);
        OpenFixture f;
        f.setAccount(1, status, std::nullopt, message);
        message = QString();
        status = QString();
        f.answerDialogs([](xui::MessageDialog *) { return 0; });
        QSignalSpy opened(f.page, &DashboardPage::playlistOpened);
        f.page->openPlaylistById(1);
        // The long limit lets a slow run reach the checks below, which then report the size of the
        // text instead of a plain timeout.
        QTRY_COMPARE_WITH_TIMEOUT(f.seen.size(), 1, 60000);
        QCOMPARE(opened.size(), 0);
        // Split at the first bar, so that everything after the title counts as shown text.
        const qsizetype bar = f.seen.first().indexOf(QLatin1Char('|'));
        QCOMPARE(f.seen.first().left(bar), title);
        const QString shown = f.seen.first().mid(bar + 1);
        // The sentence and the provider's text at its bound: about 1,200
        // characters at the most.
        QVERIFY2(shown.size() < 1500,
                 qPrintable(QStringLiteral("the dialog laid out %1 characters").arg(shown.size())));
        // The end is what shows the cut: a text that was too long or too short would not finish
        // with the expected words. On failure the last 120 characters are enough to see why.
        QVERIFY2(shown.endsWith(shownEnd), qPrintable(shown.right(120)));
    }

    void providerFailureIsMasked()
    {
        OpenFixture f;
        testsupport::XtreamFault fault;
        // The account request itself fails with a server error, so there is no account state to
        // judge and the dialog speaks of the server instead.
        fault.status = 500;
        f.provider.setFault(QString(), fault);
        f.answerDialogs([](xui::MessageDialog *) { return 0; });
        QSignalSpy opened(f.page, &DashboardPage::playlistOpened);
        f.page->openPlaylistById(1);
        QTRY_COMPARE(f.seen.size(), 1);
        QVERIFY(f.seen.first().startsWith(QStringLiteral("Couldn't reach server|We couldn't verify")));
        // The account request carries the login in its URL, and error texts often quote the URL.
        // The password must not reach the dialog that way.
        QVERIFY2(!f.seen.first().contains(QStringLiteral("password=pass")), qPrintable(f.seen.first()));
        QCOMPARE(opened.size(), 0);
        QVERIFY(!f.card()->isValidating());
    }

    void pageGoneDuringTheCheck()
    {
        // Held by pointer so that the fixture can be torn down at a chosen point, after the page
        // is gone.
        auto f = std::make_unique<OpenFixture>();
        testsupport::XtreamFault fault;
        // Keeps the check pending, so the page is certain to be deleted in the middle of it.
        fault.neverAnswer = true;
        f->provider.setFault(QString(), fault);
        f->page->openPlaylistById(1);
        // Waits until the request has reached the provider; deleting the page earlier would test a
        // check that had not really started.
        QTRY_COMPARE(f->provider.requestCount(), 1);
        // Deleting a child widget takes it out of its parent, so the window will not delete it
        // again. The pointer in the fixture is stale from here on and must not be used.
        delete f->page;
        // Longer than the 500 ms minimum, so a delayed step still aimed at the deleted page would
        // run now.
        QTest::qWait(600);
        // Carries out pending deleteLater() calls while the fixture still exists. No comparison
        // follows: the test passes by getting to its end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.reset();
    }

    void emptyUserNameNeedsNoRequest()
    {
        // The user name parameter is present but has no value, so the playlist is refused as
        // invalid, although it has a password.
        OpenFixture f(QStringLiteral("http://127.0.0.1:9/get.php?username=&password=p"));
        f.answerDialogs([](xui::MessageDialog *) { return 0; });
        f.page->openPlaylistById(1);
        QTRY_COMPARE(f.seen.size(), 1);
        QVERIFY(f.seen.first().startsWith(QStringLiteral("Invalid playlist|")));
        // The early way out has to leave the card idle as well, just like a refusal by the
        // provider.
        QVERIFY(!f.card()->isValidating());
        QCOMPARE(f.provider.requestCount(), 0);
    }

    void m3uAndOfflineOpenAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("stored mode m3u") << "stored";
        QTest::newRow("offline") << "offline";
    }

    void m3uAndOfflineOpenAtOnce()
    {
        QFETCH(QString, how);
        OpenFixture f;
        // Two separate reasons for skipping the provider: the playlist is stored as M3U, or the
        // app is offline while the playlist stays an API one.
        if (how == QLatin1String("stored"))
            iptv::playlist_mode::setApiSupport(QStringLiteral("pl_1"), false);
        else
            app::OfflineMode::instance()->setActive(true);
        QSignalSpy opened(f.page, &DashboardPage::playlistOpened);
        f.page->onCardClicked(1);
        // Compared without waiting: with no account to check, the 500 ms minimum does not apply
        // and the signal comes during the click.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(1).toBool(), false);
        const auto playlist = opened.first().at(0).value<ApiClient::Playlist>();
        // Offline the playlist keeps its API mode even though the flag above is false, so a
        // listener must not take one for the other.
        QCOMPARE(playlist.apiSupport, how == QLatin1String("offline"));
        const auto session = opened.first().at(2).value<xtreamcodes::GeneralInformation>();
        // An unset auth value tells an empty session apart from one in which the provider answered
        // with 0.
        QVERIFY(!session.userInfo.auth.has_value());
        QCOMPARE(f.provider.requestCount(), 0);
        // An id that is not listed gives a null pointer, and clicking it does nothing: the count
        // below stays at 1.
        QVERIFY(f.page->findById(99) == nullptr);
        f.page->onCardClicked(99);
        QCOMPARE(opened.size(), 1);
    }

    void lockAsksUntilRight()
    {
        OpenFixture f({}, QStringLiteral("Secret"));
        // Stored as M3U so that the playlist opens right after the lock, with no provider check to
        // wait for.
        iptv::playlist_mode::setApiSupport(QStringLiteral("pl_1"), false);
        // Wrong case, then a trailing space, then the exact word: the lock compares the text as
        // typed, without trimming it.
        QStringList typed = {QStringLiteral("secret"), QStringLiteral("Secret "), QStringLiteral("Secret")};
        f.answerDialogs([&typed](xui::MessageDialog *dialog) {
            // The notices about a wrong password are closed here without using up an entry, so
            // each prompt gets the next attempt.
            if (dialog->windowTitle() != QLatin1String("Unlock playlist"))
                return 0;
            dialog->findChild<xui::TextField *>()->setText(typed.takeFirst());
            return 1;
        });
        QSignalSpy opened(f.page, &DashboardPage::playlistOpened);
        f.page->openPlaylistById(1);
        QCOMPARE(opened.size(), 1);
        // Three prompts with a notice after each of the two wrong attempts. The prompts are
        // entries 0, 2 and 4, and the notices 1 and 3.
        QCOMPARE(f.seen.size(), 5);
        QVERIFY(f.seen.at(1).startsWith(QStringLiteral("Wrong password|")));
        QVERIFY(f.seen.at(3).startsWith(QStringLiteral("Wrong password|")));
    }

    void lockCancelStopsQuietly()
    {
        // The playlist stays in API mode here, so the request count of 0 below shows that the lock
        // comes before the provider check.
        OpenFixture f({}, QStringLiteral("Secret"));
        f.answerDialogs([](xui::MessageDialog *) { return 0; });
        QSignalSpy opened(f.page, &DashboardPage::playlistOpened);
        f.page->openPlaylistById(1);
        QCOMPARE(opened.size(), 0);
        // A cancelled prompt is not treated as a wrong password: no notice follows and the prompt
        // does not come back.
        QCOMPARE(f.seen.size(), 1);
        QCOMPARE(f.provider.requestCount(), 0);
        QVERIFY(f.seen.first().contains(QStringLiteral("Enter the password to open <b>Living room</b>")));
    }

    // Offline, the lock is checked against the hash the offline copy keeps.
    void offlineLockChecksTheHash()
    {
        // The plain fixture is enough, because the list comes from the offline copy and no
        // provider takes part.
        DashboardFixture f;
        ApiClient::Playlist locked;
        locked.id = 3;
        locked.publicId = QStringLiteral("pl_3");
        // Markup in the name, to see whether the prompt shows it as text.
        locked.name = QStringLiteral("<i>Kids</i>");
        locked.lockPassword = QStringLiteral("1234");
        // The copy has to be saved before offline mode is entered, since that is where the page
        // then gets its list.
        QVERIFY(app::playlist_list_cache::save({locked}));
        f.page->showConnectionError();
        f.page->enterOfflineMode();
        QVERIFY(f.page->findById(3));
        // The clear password went into save(), but what comes back is something else, so it is not
        // kept readable in the copy.
        QVERIFY(f.page->findById(3)->lockPassword != QLatin1String("1234"));
        f.answerDialogs([](xui::MessageDialog *dialog) {
            dialog->findChild<xui::TextField *>()->setText(QStringLiteral("1234"));
            return 1;
        });
        QSignalSpy opened(f.page, &DashboardPage::playlistOpened);
        f.page->openPlaylistById(3);
        // The prompt takes the clear password, so a plain comparison with the stored value would
        // fail and the playlist would not open.
        QCOMPARE(opened.size(), 1);
        // The prompt sets the name in bold and so is rich text. The name has to be escaped, or its
        // own tags would be applied instead of shown.
        QVERIFY(f.seen.first().contains(QStringLiteral("&lt;i&gt;Kids&lt;/i&gt;")));
    }
};

int main(int argc, char *argv[])
{
    // Has to exist before the first fixture creates its window, and it outlives the test object
    // declared after it.
    QApplication app(argc, argv);
    tst_DashboardOpen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dashboardopen.moc"
