// The sign-in page against the signing account-service stand-in: input
// checks, the progress display, failure titles, the two-factor round trip and
// the browser sign-ins as far as the page takes part in them.
#include "core/i18n/Language.h"
#include "core/secrets/SecretStore.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "support/AccountBrowser.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestFixture.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "ui/shell/LoginWindow.h"
#include "ui/shell/TotpDialog.h"

#include <QAction>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using testsupport::AccountAnswer;
using xui::TotpDialog;

namespace {

// A window like the main one: the page fills it and a layer host rides on top.
struct PageFixture
{
    // Declaration order matters here: the page works on the client held by account, and members
    // are destroyed in reverse, so window and its children go before the client does. page and
    // host are plain pointers because window owns both as Qt children.
    testsupport::AccountTestFixture account;
    QWidget window;
    LoginWindow *page = nullptr;
    xui::LayerHost *host = nullptr;

    // The host is created after the page and stays out of the layout, so it is stacked above the
    // page instead of sharing space with it. The window is really shown, since later checks such
    // as isVisible() are false for children of a hidden window.
    PageFixture()
    {
        window.resize(1200, 680);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new LoginWindow(account.client.get(), &window);
        layout->addWidget(page);
        host = new xui::LayerHost(&window);
        window.show();
        // Running out of time gives a warning only, and the test goes on, so a later visibility
        // failure may have its cause here.
        if (!QTest::qWaitForWindowExposed(&window, testsupport::kWindowWaitMs))
            qWarning("the test window was never exposed");
    }

    ApiClient *client() const { return account.client.get(); }

    // Replaces both texts outright without simulating typing and does not submit. The caller still
    // has to press Return, click the button or call onSubmit().
    void fill(const QString &email, const QString &password)
    {
        page->emailField()->setText(email);
        page->passwordField()->setText(password);
    }

    // At least one login request must have arrived, because last() needs a non-empty list;
    // validation() checks the count first. A body that is not a JSON object comes back as an empty
    // object.
    QJsonObject lastLoginBody() const
    {
        return QJsonDocument::fromJson(account.standIn.requests(QStringLiteral("/v1/auth/login")).last().body)
            .object();
    }
};

// Answers the message layers the page shows (they block in a loop of their
// own): records each title and message with the page's state at that moment
// and closes it.
class MessageAnswerer : public QObject
{
public:
    // One answered message. pageBusy is sampled while the message is still open, which lets a test
    // check that the page went idle before showing it.
    struct Seen
    {
        QString title;
        QString message;
        bool pageBusy = false;
        bool plainText = false;
    };

    // A timer is needed because a message blocks the test's own statement in a nested event loop.
    // The timer keeps firing inside that loop, so poll() can close the message and let the
    // statement return. The answerer keeps a reference to the fixture, so declare it after the
    // fixture.
    MessageAnswerer(PageFixture &fixture)
        : m_fixture(fixture)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { poll(); });
        timer->start(5);
    }

    QList<Seen> seen;

private:
    // Looks through the host's current layers, records each message not handled before and closes
    // it. Layers that are not a MessageDialog are left open.
    void poll()
    {
        for (xui::LayerWidget *layer : m_fixture.host->layers()) {
            auto *message = qobject_cast<xui::MessageDialog *>(layer);
            // A closed message may still be listed at the next tick, and without this check it
            // would be recorded twice and spoil the counts in the tests.
            if (!message || m_answered.contains(message))
                continue;
            m_answered.append(message);
            // The state has to be read before done(), which ends the message's loop and lets the
            // page carry on.
            seen.append({message->windowTitle(), message->messageLabel()->text(), m_fixture.page->isBusy(),
                         message->messageLabel()->textFormat() == Qt::PlainText});
            message->done(0);
        }
    }

    PageFixture &m_fixture;
    // QPointer entries turn null when their dialog is deleted, so a later dialog that happens to
    // get the same address is not taken for one already answered.
    QList<QPointer<xui::MessageDialog>> m_answered;
};

// Builds an error to emit by hand through loginFailed. fromBackend follows from the kind: it is
// true for BackendError and false for kinds such as Unreachable. Without a message argument the
// text stays empty, so the page has to supply its own wording.
ApiClient::Error makeError(ApiClient::Error::Kind kind, const QString &code, const QString &message = {})
{
    ApiClient::Error error;
    error.kind = kind;
    error.code = code;
    error.message = message;
    error.fromBackend = kind == ApiClient::Error::BackendError;
    return error;
}

// Whether the button shows the loading look.
bool loading(const LoginWindow *page)
{
    // This is narrower than the page being busy. During a browser sign-in the submit button is
    // disabled but does not load, so the two states are checked separately.
    return page->submitButton()->isLoading();
}

} // namespace

// Qt Test runs the private slots one after another and calls a slot once per row where a matching
// _data slot exists. The tests build a fresh PageFixture each time, so answers and counts do not
// carry over. Many of them emit client signals directly to put the page into a state without a
// full exchange with the service.
class tst_LoginWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the choice of the file backend is in place before the
    // first fixture creates its client.
    void initTestCase() { secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File); }

    // sentEmail is also the switch between the two outcomes. When it is empty the submit must be
    // refused without a request; otherwise it is the exact address expected in the request body.
    void validation_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<QString>("sentEmail");

        // Both fields are wrong at once, and both errors must show after a single submit. Five
        // characters is one short of the minimum.
        QTest::newRow("empty email, short password") << ""
                                                     << "12345"
                                                     << "Email is required."
                                                     << "Password must be at least 6 characters."
                                                     << "";
        // Three blanks trim down to nothing, so this counts as a missing address and not as a
        // malformed one.
        QTest::newRow("blank email") << "   "
                                     << "secret1"
                                     << "Email is required."
                                     << ""
                                     << "";
        QTest::newRow("no dot after the at") << "a@b"
                                             << "secret1"
                                             << "A valid email is required."
                                             << ""
                                             << "";
        QTest::newRow("blank inside") << "a b@c.d"
                                      << "secret1"
                                      << "A valid email is required."
                                      << ""
                                      << "";
        QTest::newRow("two ats") << "a@b@c.d"
                                 << "secret1"
                                 << "A valid email is required."
                                 << ""
                                 << "";
        QTest::newRow("empty password") << "ada@example.com"
                                        << ""
                                        << ""
                                        << "Password is required."
                                        << "";
        // The two leading blanks and the trailing blank and tab are dropped before checking and
        // sending, leaving the 15 characters of the address.
        QTest::newRow("trimmed email") << "  ada@example.com \t"
                                       << "secret1"
                                       << ""
                                       << ""
                                       << "ada@example.com";
        // The lower limit itself: six characters pass, where the five in the first row do not.
        QTest::newRow("six characters") << "ada@example.com"
                                        << "abcdef"
                                        << ""
                                        << ""
                                        << "ada@example.com";
        // Unlike the address, the password must not be trimmed. All 12 characters, outer blanks
        // included, have to reach the service, or a password with such blanks could never match.
        QTest::newRow("password with blanks as typed") << "ada@example.com"
                                                       << "  pass word "
                                                       << ""
                                                       << ""
                                                       << "ada@example.com";
    }

    // Submits with the Return key in the password field, checks both error texts, then follows
    // either the refused or the accepted path depending on sentEmail.
    void validation()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        QFETCH(QString, sentEmail);

        PageFixture f;
        QSignalSpy signedIn(f.page, &LoginWindow::signedIn);
        f.fill(email, password);
        QTest::keyClick(f.page->passwordField()->edit(), Qt::Key_Return);

        // The errors are compared without waiting, so the input checks have to run within the key
        // press itself.
        QCOMPARE(f.page->emailField()->errorText(), emailError);
        QCOMPARE(f.page->passwordField()->errorText(), passwordError);
        // A refused submit leaves the page idle and sends nothing, so the user can correct the
        // input at once.
        if (sentEmail.isEmpty()) {
            QVERIFY(!f.page->isBusy());
            QVERIFY(!loading(f.page));
            QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/auth/login")), 0);
            return;
        }
        // The busy state must be set by the time the key click returns. Only the waiting
        // comparison below runs the event loop until the answer is in.
        QVERIFY(f.page->isBusy());
        QTRY_COMPARE(signedIn.size(), 1);
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/auth/login")), 1);
        const QJsonObject body = f.lastLoginBody();
        QCOMPARE(body.value("email").toString(), sentEmail);
        QCOMPARE(body.value("password").toString(), password);
        // The key must be absent altogether, not merely empty, as long as no two-factor code has
        // been entered.
        QVERIFY(!body.contains("totp_code"));
    }

    // The shown errors go away with the next submit that passes.
    void errorsClearOnTheNextSubmit()
    {
        // The address has no dot after the at sign and the password has three characters, so both
        // fields fail. The corrected submit comes from the e-mail field, which shows that Return
        // works there too. The test ends with the request under way and does not wait for its
        // answer.
        PageFixture f;
        f.fill("a@b", "123");
        f.page->onSubmit();
        QVERIFY(f.page->emailField()->hasError());
        QVERIFY(f.page->passwordField()->hasError());
        f.fill("ada@example.com", "secret1");
        QTest::keyClick(f.page->emailField()->edit(), Qt::Key_Return);
        QVERIFY(!f.page->emailField()->hasError());
        QVERIFY(!f.page->passwordField()->hasError());
        QVERIFY(f.page->isBusy());
    }

    void signInWithoutTwoFactorEndsSignedIn()
    {
        PageFixture f;
        QSignalSpy signedIn(f.page, &LoginWindow::signedIn);
        f.fill("ada@example.com", "correct horse");
        QTest::mouseClick(f.page->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(signedIn.size(), 1);
        // The spy stores signal arguments as QVariant; the first argument of the first emission is
        // the signed-in user.
        const auto user = signedIn.first().first().value<ApiClient::UserFull>();
        QCOMPARE(user.email, QStringLiteral("ada@example.com"));
        QVERIFY(user.id > 0);
        QVERIFY(!f.page->isBusy());
        QVERIFY(f.page->submitButton()->isEnabled());
        QCOMPARE(f.page->submitButton()->text(), QStringLiteral("Sign in"));
        // The password does not wait in the page; the address stays.
        QCOMPARE(f.page->passwordField()->text(), QString());
        QCOMPARE(f.page->emailField()->text(), QStringLiteral("ada@example.com"));
    }

    // Keeps one login unanswered, tries to start others meanwhile, and then checks that the
    // service saw a single request.
    void returnWhileBusyIsIgnored()
    {
        PageFixture f;
        AccountAnswer held = AccountAnswer::data(
            QJsonObject{{"access_token", "tok"}, {"user", testsupport::AccountStandIn::defaultUser()}});
        // A held answer waits for release() on the server, so the busy state can be inspected
        // without racing the reply.
        held.hold = true;
        f.account.standIn.answer("POST", "/v1/auth/login", held);
        QSignalSpy signedIn(f.page, &LoginWindow::signedIn);
        f.fill("ada@example.com", "secret1");
        QTest::keyClick(f.page->emailField()->edit(), Qt::Key_Return);
        // Makes sure the request has reached the server before the state is examined and the
        // answer is released.
        QVERIFY(f.account.standIn.waitForRequests(1));

        // Password sign-in row of the progress table.
        QVERIFY(f.page->isBusy());
        QVERIFY(loading(f.page));
        QCOMPARE(f.page->submitButton()->text(), QStringLiteral("Signing in…"));
        QVERIFY(!f.page->emailField()->edit()->isEnabled());
        QVERIFY(!f.page->googleButton()->isEnabled());
        QVERIFY(!f.page->appleButton()->isEnabled());
        QVERIFY(!f.page->forgotLink()->isEnabled());
        QVERIFY(!f.page->signUpLink()->isEnabled());
        // The home link is the exception: it stays usable while the rest of the form is locked.
        QVERIFY(f.page->homeLink()->isEnabled());
        // A password sign-in shows its progress in the submit button; the separate spinner belongs
        // to the browser sign-ins.
        QVERIFY(f.page->oauthSpinner()->isHidden());

        // Calling onSubmit() directly gets past the disabled widgets, so the page itself has to
        // refuse a second submit. The click and the key press try the ways a user has.
        f.page->onSubmit();
        f.page->googleButton()->click();
        QTest::keyClick(f.page->passwordField()->edit(), Qt::Key_Return);
        f.account.standIn.server().release();
        QTRY_COMPARE(signedIn.size(), 1);
        QCOMPARE(f.account.standIn.requestCount(QStringLiteral("/v1/auth/login")), 1);
        QVERIFY(!loading(f.page));
    }

    // The four rows of the progress display, and a language change in the
    // middle of a browser sign-in.
    void browserProgress()
    {
        PageFixture f;
        // Collects the addresses the page asks to open, so the test can tell that the browser step
        // has started.
        testsupport::AccountUrlCatcher browser;
        testsupport::LogCapture log;

        // Idle.
        QVERIFY(f.page->submitButton()->isEnabled());
        QVERIFY(f.page->oauthSpinner()->isHidden());
        QVERIFY(f.page->oauthStatusText()->isHidden());
        QVERIFY(f.page->oauthCancelLink()->isHidden());

        // Browser open; the e-mail form's errors go.
        f.page->onSubmit();
        // Submitting the empty form is only preparation: it puts errors on the fields for the
        // Google click to clear.
        QVERIFY(f.page->emailField()->hasError());
        QTest::mouseClick(f.page->googleButton(), Qt::LeftButton);
        QVERIFY(!f.page->emailField()->hasError());
        QVERIFY(!f.page->passwordField()->hasError());
        QVERIFY(log.contains("google sign in started"));
        QTRY_COMPARE(browser.urls.size(), 1);
        // The getter is compared as an int, and QCOMPARE wants matching types on both sides, hence
        // the cast of the enum value.
        QCOMPARE(f.page->oauthProvider(), int(LoginWindow::Google));
        QVERIFY(f.page->isOAuthPending());
        // While the browser is open the button is locked but keeps its normal label and look.
        // Progress shows in the spinner, status text and cancel link instead.
        QVERIFY(!f.page->submitButton()->isEnabled());
        QVERIFY(!loading(f.page));
        QCOMPARE(f.page->submitButton()->text(), QStringLiteral("Sign in"));
        QVERIFY(f.page->oauthSpinner()->isVisible());
        QVERIFY(f.page->oauthSpinner()->isSpinning());
        QCOMPARE(f.page->oauthStatusText()->text(), QStringLiteral("Finish signing in in your browser."));
        QVERIFY(f.page->oauthCancelLink()->isVisible());

        // The texts are set again from the state on a language change.
        f.page->oauthStatusText()->setText(QStringLiteral("stale"));
        f.page->submitButton()->setText(QStringLiteral("stale"));
        // Loading the same language again is enough to trigger the refresh. The two stale texts
        // can only disappear if the page really writes them anew.
        i18n::load(QStringLiteral("en-US"));
        QCOMPARE(f.page->oauthStatusText()->text(), QStringLiteral("Finish signing in in your browser."));
        QCOMPARE(f.page->submitButton()->text(), QStringLiteral("Sign in"));
        QVERIFY(f.page->oauthCancelLink()->isVisible());

        // Cancel goes through the client, whose cancellation makes the page idle.
        QTest::mouseClick(f.page->oauthCancelLink(), Qt::LeftButton);
        // The wait allows the client's cancellation to arrive after the click. The checks below
        // then cover the whole return to idle, including the provider.
        QTRY_VERIFY(!f.page->isBusy());
        QVERIFY(log.contains("oauth cancelled"));
        QCOMPARE(f.page->oauthProvider(), int(LoginWindow::NoProvider));
        QVERIFY(f.page->oauthCancelLink()->isHidden());
        QVERIFY(f.page->oauthSpinner()->isHidden());
        QVERIFY(f.page->submitButton()->isEnabled());

        // Browser finishing: the browser step came back, the service is asked.
        QTest::mouseClick(f.page->appleButton(), Qt::LeftButton);
        QVERIFY(log.contains("apple sign in started"));
        QCOMPARE(f.page->oauthProvider(), int(LoginWindow::Apple));
        // Emitted by hand in place of a real return from the browser. From here cancelling is no
        // longer offered, but the page stays locked until the service answers.
        emit f.client()->appleSignInBrowserCompleted();
        QVERIFY(!f.page->isOAuthPending());
        QCOMPARE(f.page->oauthStatusText()->text(), QStringLiteral("Signing in…"));
        QVERIFY(f.page->oauthCancelLink()->isHidden());
        QVERIFY(f.page->oauthSpinner()->isSpinning());
        QVERIFY(!f.page->submitButton()->isEnabled());
        // The same reload in the second phase must give the other sentence, so the text has to
        // follow the current phase and not just the provider.
        i18n::load(QStringLiteral("en-US"));
        QCOMPARE(f.page->oauthStatusText()->text(), QStringLiteral("Signing in…"));

        QSignalSpy signedIn(f.page, &LoginWindow::signedIn);
        // The page handles this signal directly, so signedIn has to be counted once as soon as the
        // emit returns.
        emit f.client()->loginSucceeded(ApiClient::UserFull{7, "Ada", "L", "ada@example.com", {}});
        QCOMPARE(signedIn.size(), 1);
        QVERIFY(!f.page->isBusy());
        QVERIFY(f.page->oauthSpinner()->isHidden());
        QVERIFY(f.page->submitButton()->isEnabled());
        // The Apple steps were only simulated by emitting signals, so the client is told to drop
        // any sign-in it still has under way before the fixture goes.
        f.client()->cancelAppleSignIn();
        f.client()->cancelGoogleSignIn();
    }

    // provider uses the page's numbers: 0 for none, 1 for Google and 2 for Apple. The rows also
    // fix the precedence, as the kind of error is looked at before its code.
    void failureTitles_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");

        using E = ApiClient::Error;
        // The code alone would give the title "Email not verified", as a later row shows, but a
        // server error must win over it.
        QTest::newRow("server error wins over the code")
            << 0 << int(E::ServerError) << "email_not_verified"
            << "Server problem"
            << "The server ran into a problem. Please try again in a moment.";
        QTest::newRow("unreachable") << 0 << int(E::Unreachable) << ""
                                     << "Connection problem"
                                     << "Couldn't reach the server. Check your connection and try again.";
        QTest::newRow("email not verified") << 0 << int(E::BackendError) << "email_not_verified"
                                            << "Email not verified"
                                            << "Please verify your email address before signing in.";
        QTest::newRow("oauth during apple") << 2 << int(E::BackendError) << "oauth_invalid_token"
                                            << "Apple sign in failed"
                                            << "Something went wrong. Please try again.";
        QTest::newRow("oauth during google") << 1 << int(E::BackendError) << "oauth_invalid_token"
                                             << "Google sign in failed"
                                             << "Something went wrong. Please try again.";
        // With no browser sign-in under way an OAuth code still needs a provider in its title, and
        // Google is the fallback. Only a pending Apple sign-in gives the Apple title.
        QTest::newRow("oauth during password") << 0 << int(E::BackendError) << "oauth_invalid_token"
                                               << "Google sign in failed"
                                               << "Something went wrong. Please try again.";
        QTest::newRow("oauth email missing, apple") << 2 << int(E::BackendError) << "oauth_email_missing"
                                                    << "Apple sign in failed"
                                                    << "Something went wrong. Please try again.";
        QTest::newRow("browser step failed, google") << 1 << int(E::BackendError) << "oauth_failed"
                                                     << "Google sign in failed"
                                                     << "Something went wrong. Please try again.";
        // This kind has its own sentence but no title of its own, so it falls back to the general
        // one.
        QTest::newRow("maintenance")
            << 0 << int(E::Maintenance) << ""
            << "Sign in failed"
            << "The service is briefly down for maintenance. Please try again shortly.";
    }

    // Starts the browser sign-in the row asks for, then emits the failure by hand, so no real
    // answer from the service is involved.
    void failureTitles()
    {
        QFETCH(int, provider);
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, message);

        PageFixture f;
        testsupport::AccountUrlCatcher browser;
        testsupport::LogCapture log;
        MessageAnswerer answerer(f);
        if (provider == LoginWindow::Google)
            f.page->googleButton()->click();
        else if (provider == LoginWindow::Apple)
            f.page->appleButton()->click();
        // For provider 0 no button was clicked, and this confirms that the page is in its idle
        // state.
        QCOMPARE(f.page->oauthProvider(), provider);

        // The emit returns only after the message was shown and closed by the answerer in the
        // nested loop. That is why the count can be compared without waiting.
        emit f.client()->loginFailed(makeError(ApiClient::Error::Kind(kind), code));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, title);
        QCOMPARE(answerer.seen.first().message, message);
        // The page is idle before the message shows, so a retry can follow.
        QVERIFY(!answerer.seen.first().pageBusy);
        QVERIFY(f.page->oauthSpinner()->isHidden());
        // Only the start of the entry is matched, because the kind after it differs from row to
        // row.
        QVERIFY(log.contains("auth", logger::Severity::Warning, "sign in failed kind="));
        f.client()->cancelAppleSignIn();
        f.client()->cancelGoogleSignIn();
    }

    // A wrong password from the stand-in: the service's own sentence under a
    // plain title; a code that could break the log line is quoted there.
    void serviceRejection()
    {
        // Three failures in a row on one page: a rejected password, a code with a line break in
        // it, and a sentence containing markup. The growing count in seen tells them apart.
        PageFixture f;
        testsupport::LogCapture log;
        MessageAnswerer answerer(f);
        f.account.standIn.answer("POST", "/v1/auth/login", AccountAnswer::error(401, "invalid_credentials"));
        f.fill("ada@example.com", "wrong-password");
        f.page->onSubmit();
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Sign in failed"));
        QCOMPARE(answerer.seen.first().message, QStringLiteral("Invalid email or password."));
        QVERIFY(log.contains("sign in failed kind=backend_error code=invalid_credentials"));
        QVERIFY(!f.page->isBusy());

        emit f.client()->loginFailed(makeError(ApiClient::Error::BackendError, "bad code\nkind=forged"));
        QTRY_COMPARE(answerer.seen.size(), 2);
        // The plain code earlier was logged without quotes. Here the line break must appear as a
        // backslash and an n inside quotes, or the rest of the code would start a line that reads
        // like a separate entry.
        QVERIFY(log.contains("code=\"bad code\\nkind=forged\""));

        // The service's own sentence shows as plain text, markup and all.
        f.account.standIn.answer(
            "POST", "/v1/auth/login",
            AccountAnswer::error(403, "account_locked", "<b>Locked</b> <a href='x'>here</a>"));
        // The fields are not filled again. A failed sign-in leaves address and password in place,
        // so this submit passes the checks and reaches the service.
        f.page->onSubmit();
        QTRY_COMPARE(answerer.seen.size(), 3);
        QCOMPARE(answerer.seen.last().message, QStringLiteral("<b>Locked</b> <a href='x'>here</a>"));
        // A label left on automatic format would detect the tags and render them as rich text,
        // with a clickable link.
        QVERIFY(answerer.seen.last().plainText);
    }

    // Three requests in all: without a code the service asks for one, 135791 is turned down in the
    // dialog, and 246810 signs in.
    void signInWithTwoFactorEndsSignedIn()
    {
        PageFixture f;
        // The function is run for each request, so one route can answer according to the code it
        // gets. A missing totp_code reads as an empty string and leads to the request for a code.
        f.account.standIn.answer("POST", "/v1/auth/login", [](const testsupport::HttpRequest &request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            const QString code = body.value("totp_code").toString();
            if (code.isEmpty())
                return AccountAnswer::error(401, "totp_required");
            if (code != QLatin1String("246810"))
                return AccountAnswer::error(401, "totp_invalid");
            return AccountAnswer::data(
                QJsonObject{{"access_token", "tok"}, {"user", testsupport::AccountStandIn::defaultUser()}});
        });
        QSignalSpy signedIn(f.page, &LoginWindow::signedIn);
        f.fill("ada@example.com", "secret1");
        f.page->onSubmit();
        QTRY_VERIFY(f.page->totpDialog());
        TotpDialog *dialog = f.page->totpDialog();
        QTRY_VERIFY(dialog->isVisible());
        // While the dialog waits for input the page counts as idle; checking a code makes the
        // dialog busy instead.
        QVERIFY(!f.page->isBusy());
        QCOMPARE(f.host->layers().size(), 1);

        // A wrong code: the dialog stays and says so, the code stays to edit.
        QTest::keyClicks(dialog->codeField()->edit(), "135791");
        QTest::keyClick(dialog->codeField()->edit(), Qt::Key_Return);
        QVERIFY(dialog->isBusy());
        QTRY_VERIFY(!dialog->isBusy());
        QCOMPARE(dialog->codeField()->errorText(), QStringLiteral("That two-factor code isn't right."));
        QCOMPARE(dialog->code(), QStringLiteral("135791"));
        QCOMPARE(f.page->totpDialog(), dialog);
        QCOMPARE(f.host->layers().size(), 1);
        QCOMPARE(signedIn.size(), 0);

        // The spy and the guarded pointer must be set up while the dialog exists, since a
        // successful code closes and later deletes it.
        QSignalSpy accepted(dialog, &xui::LayerWidget::accepted);
        QPointer<TotpDialog> watch(dialog);
        // The rejected code is still in the field, so new digits would be added to it without
        // this.
        dialog->codeField()->edit()->clear();
        QTest::keyClicks(dialog->codeField()->edit(), "246810");
        QTest::mouseClick(dialog->verifyButton(), Qt::LeftButton);
        QTRY_COMPARE(signedIn.size(), 1);
        QCOMPARE(accepted.size(), 1);
        // The page lets go of the dialog at once, but the object itself is deleted a little later,
        // which is why the next check waits.
        QCOMPARE(f.page->totpDialog(), nullptr);
        QTRY_VERIFY(watch.isNull());
        const QList<testsupport::HttpRequest> logins = f.account.standIn.requests("/v1/auth/login");
        QCOMPARE(logins.size(), 3);
        const QJsonObject last = QJsonDocument::fromJson(logins.last().body).object();
        QCOMPARE(last.value("totp_code").toString(), QStringLiteral("246810"));
        // The code travels together with the password, so the page must keep the password through
        // the whole round trip. It is cleared only after success, as the last check shows.
        QCOMPARE(last.value("password").toString(), QStringLiteral("secret1"));
        QCOMPARE(f.page->passwordField()->text(), QString());
    }

    // A rejected code is reported inside the dialog. With no dialog open the failure must be
    // dropped silently, with neither a message nor a new layer.
    void totpInvalidReachesOnlyAnOpenDialog()
    {
        PageFixture f;
        MessageAnswerer answerer(f);
        emit f.client()->loginFailed(makeError(ApiClient::Error::BackendError, "totp_invalid"));
        // Gives the answerer time for roughly ten polls at 5 ms each, so a message shown with a
        // delay would be noticed too.
        QTest::qWait(50);
        QCOMPARE(answerer.seen.size(), 0);
        QVERIFY(f.host->layers().isEmpty());
    }

    // A repeated request for a code must reset the open dialog and not stack a second one over it.
    void secondRequestReusesTheDialog()
    {
        PageFixture f;
        // Opening this dialog does not block, unlike a message, so it can be used as soon as the
        // emit returns.
        emit f.client()->totpRequired();
        TotpDialog *dialog = f.page->totpDialog();
        QVERIFY(dialog);
        // Puts the dialog in the state of checking a code, so the second request has something to
        // reset.
        dialog->setBusy(true);
        emit f.client()->totpRequired();
        QCOMPARE(f.page->totpDialog(), dialog);
        QVERIFY(!dialog->isBusy());
        QCOMPARE(f.host->layers().size(), 1);
    }

    // Another failure closes the dialog (rejected) before its message shows.
    void otherFailureClosesTheDialog()
    {
        PageFixture f;
        MessageAnswerer answerer(f);
        emit f.client()->totpRequired();
        // A guarded pointer, because the failure below leads to the dialog's deletion and the test
        // has to observe that.
        QPointer<TotpDialog> dialog = f.page->totpDialog();
        QSignalSpy rejected(dialog.data(), &xui::LayerWidget::rejected);
        // This blocks until the answerer has closed the message, so the rejection, the message and
        // the cleared pointer can all be checked right after it.
        emit f.client()->loginFailed(makeError(ApiClient::Error::Unreachable, QString()));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Connection problem"));
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(f.page->totpDialog(), nullptr);
        QTRY_VERIFY(dialog.isNull());
    }

    void lateAnswersAfterCancel_data()
    {
        QTest::addColumn<bool>("success");
        QTest::newRow("wrong code shows nothing") << false;
        QTest::newRow("success still signs in") << true;
    }

    // The user cancels while a code is out; the service's answer comes later.
    void lateAnswersAfterCancel()
    {
        // Both rows hold back the answer to the code, close the dialog meanwhile and then release
        // it. Only the kind of answer and its expected effect differ.
        QFETCH(bool, success);
        PageFixture f;
        MessageAnswerer answerer(f);
        testsupport::LogCapture log;
        AccountAnswer late =
            success ? AccountAnswer::data(QJsonObject{{"access_token", "tok"},
                                                      {"user", testsupport::AccountStandIn::defaultUser()}})
                    : AccountAnswer::error(401, "totp_invalid");
        late.hold = true;
        f.account.standIn.answer("POST", "/v1/auth/login", late);
        QSignalSpy signedIn(f.page, &LoginWindow::signedIn);
        f.fill("ada@example.com", "secret1");
        // Opening the dialog by signal skips the first login, so the request carrying the code is
        // the first one the server sees.
        emit f.client()->totpRequired();
        QPointer<TotpDialog> dialog = f.page->totpDialog();
        QTest::keyClicks(dialog->codeField()->edit(), "123456");
        QTest::keyClick(dialog->codeField()->edit(), Qt::Key_Return);
        QVERIFY(dialog->isBusy());
        QVERIFY(f.account.standIn.waitForRequests(1));
        // Cancel and the field are disabled while the code is out; the
        // header's close button still cancels.
        QVERIFY(!dialog->cancelButton()->isEnabled());
        QTest::mouseClick(dialog->header()->closeButton(), Qt::LeftButton);
        QVERIFY(log.contains("totp cancelled"));
        QCOMPARE(f.page->totpDialog(), nullptr);
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!f.page->isBusy());

        // A late wrong code has no visible effect, so this spy is what proves the answer arrived
        // before the checks for silence. It has to exist before the release.
        QSignalSpy failed(f.client(), &ApiClient::loginFailed);
        f.account.standIn.server().release();
        if (success) {
            // Closing the dialog does not withdraw the request: if the service accepts the code,
            // the user is signed in all the same.
            QTRY_COMPARE(signedIn.size(), 1);
        } else {
            QTRY_COMPARE(failed.size(), 1);
            QCOMPARE(signedIn.size(), 0);
        }
        QCOMPARE(answerer.seen.size(), 0);
        QVERIFY(f.host->layers().isEmpty());
        QVERIFY(!f.page->isBusy());
    }

    // Covers the show and hide action, the reset on returning to the page, and the addresses
    // behind the three links.
    void passwordToggleAndLinks()
    {
        PageFixture f;
        testsupport::AccountUrlCatcher browser;
        QLineEdit *password = f.page->passwordField()->edit();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(f.page->passwordToggle()->toolTip(), QStringLiteral("Show / hide password"));
        // Icons cannot be compared directly, so both states are rendered at the same size and
        // their pixels compared.
        const QImage hiddenIcon = f.page->passwordToggle()->icon().pixmap(18, 18).toImage();
        f.page->passwordToggle()->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QVERIFY(f.page->isPasswordVisible());
        QVERIFY(f.page->passwordToggle()->icon().pixmap(18, 18).toImage() != hiddenIcon);
        f.page->passwordToggle()->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Password);

        // The way back to the page clears the password and hides it again.
        f.page->passwordToggle()->trigger();
        // The password is visible and filled at this point, so prepareForReturn() has both to
        // undo. The address must survive.
        f.fill("ada@example.com", "secret1");
        f.page->prepareForReturn();
        QCOMPARE(password->text(), QString());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(f.page->emailField()->text(), QStringLiteral("ada@example.com"));

        QTest::mouseClick(f.page->signUpLink(), Qt::LeftButton);
        QTest::mouseClick(f.page->forgotLink(), Qt::LeftButton);
        QTest::mouseClick(f.page->homeLink(), Qt::LeftButton);
        // The addresses are stored in click order: sign-up at 0, forgotten password at 1 and home
        // at 2.
        QCOMPARE(browser.urls.size(), 3);
        QCOMPARE(browser.urls.at(0).scheme(), QStringLiteral("https"));
        QCOMPARE(browser.urls.at(0).path(), QStringLiteral("/auth/sign-up"));
        QCOMPARE(browser.urls.at(1).path(), QStringLiteral("/auth/forgot-password"));
        QCOMPARE(browser.urls.at(2).path(), QStringLiteral("/"));
        // The hosts are compared with each other, so the test does not depend on a particular
        // server name.
        QCOMPARE(browser.urls.at(2).host(), browser.urls.at(0).host());
    }

    void layoutOfTheForm()
    {
        PageFixture f;
        QCOMPARE(f.page->objectName(), QStringLiteral("LoginWindow"));
        // A zero hint means the page's contents do not keep the window from being made smaller.
        QCOMPARE(f.page->minimumSizeHint(), QSize(0, 0));
        // The Apple button stands above the Google button, both above the fields.
        QVERIFY(f.page->appleButton()->mapTo(f.page, QPoint()).y() <
                f.page->googleButton()->mapTo(f.page, QPoint()).y());
        QVERIFY(f.page->googleButton()->mapTo(f.page, QPoint()).y() <
                f.page->emailField()->mapTo(f.page, QPoint()).y());
        QCOMPARE(f.page->submitButton()->text(), QStringLiteral("Sign in"));
        QVERIFY(f.page->submitButton()->isDefault());
        QCOMPARE(f.page->emailField()->label()->text(), QStringLiteral("Email address"));
        QCOMPARE(f.page->passwordField()->edit()->placeholderText(), QStringLiteral("Your password"));
        QVERIFY(!f.page->appleButton()->icon().isNull());
        QVERIFY(!f.page->googleButton()->icon().isNull());
        auto *logo = f.page->findChild<QLabel *>(QStringLiteral("LoginLogo"));
        QVERIFY(logo);
        QVERIFY(!logo->pixmap().isNull());
        // The pixmap height is in device pixels, so it is divided by the pixel ratio: 88 pixels at
        // a ratio of 2 give the expected 44. Rounding absorbs fractional ratios.
        QCOMPARE(qRound(logo->pixmap().height() / logo->pixmap().devicePixelRatio()), 44);
    }
};

// Supplies main() with an application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_LoginWindow)
#include "tst_loginwindow.moc"
