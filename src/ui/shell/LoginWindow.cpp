/*
 * Builds the sign-in page and turns the client's answers into page state. A sign-in starts from
 * the e-mail form in onSubmit or from a provider button in startBrowserSignIn; both set the page
 * busy, and one of the client's signals ends that state. m_busy, m_oauthProvider and
 * m_oauthPending together describe the attempt under way, and refreshLoginProgressUi derives the
 * submit button and the browser status row from them. When a second factor is asked for, the code
 * dialog repeats the login with the texts still in the form. Success clears the password and emits
 * signedIn.
 */
#include "ui/shell/LoginWindow.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/KitTheme.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/Spinner.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "ui/shell/ProductWebsite.h"
#include "ui/shell/SplitLayout.h"
#include "ui/shell/TotpDialog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace xui;

namespace {

// The error text in onSubmit spells out this number, so the two have to change together.
constexpr int kMinimumPasswordLength = 6;
constexpr int kLogoHeight = 44;
const QSize kSmallIcon(18, 18);

const QRegularExpression &emailPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"));
    return pattern;
}

const char *kindText(ApiClient::Error::Kind kind)
{
    // These words go to the log and stay untranslated. The switch has no default, so a kind
    // without a case of its own ends as "unknown".
    switch (kind) {
    case ApiClient::Error::Unreachable:
        return "unreachable";
    case ApiClient::Error::ServerError:
        return "server_error";
    case ApiClient::Error::BackendError:
        return "backend_error";
    case ApiClient::Error::Maintenance:
        return "maintenance";
    }
    return "unknown";
}

// The service's error code as a log value: as it stands when it is a plain
// word, quoted when it could break the line.
QString codeForLog(const QString &code)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]*$"));
    return plain.match(code).hasMatch() ? code : util::logValue(code);
}

QHBoxLayout *plainRow(int spacing)
{
    // The row has no parent yet; the column's layout takes it over in addLayout. Without margins
    // of its own, the gaps between rows come from the column's addSpacing calls alone.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

LoginWindow::LoginWindow(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("LoginWindow"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_split = new SplitLayout(this);

    // retranslateUi sets these texts again and addresses the features by position, so the order of
    // the addFeature calls must match its indexes 0, 1 and 2.
    m_split->setHeroText(tr("Your playlists,"), tr("anywhere."),
                         tr("Cloud-stored M3U playlists you can reach from any of your devices. No exports, "
                            "no re-pasting links."));
    m_split->addFeature(QStringLiteral(":/icons/cloud-upload.svg"), tr("One cloud, every device"),
                        tr("Save once, sign in anywhere. No re-pasting, no setup."));
    m_split->addFeature(QStringLiteral(":/icons/shield-check.svg"), tr("Built-in security"),
                        tr("Two-factor auth, OAuth, and active device control."));
    m_split->addFeature(QStringLiteral(":/icons/zap.svg"), tr("Fast, clean, private"),
                        tr("No ads, no tracking. Just your playlists."));

    // Creates the widgets that the slots and retranslateUi use without a null check, so it has to
    // run before the client is connected and the texts are set.
    m_split->setFormContent(buildFormColumn());
    m_split->setFormCornerWidget(new ThemeToggleButton(m_split, 36, 22));
    layout->addWidget(m_split);

    if (m_api) {
        connect(m_api, &ApiClient::loginSucceeded, this, &LoginWindow::onLoginSucceeded);
        connect(m_api, &ApiClient::loginFailed, this, &LoginWindow::onLoginFailed);
        connect(m_api, &ApiClient::totpRequired, this, &LoginWindow::onTotpRequired);
        connect(m_api, &ApiClient::googleSignInCancelled, this, &LoginWindow::onBrowserSignInCancelled);
        connect(m_api, &ApiClient::appleSignInCancelled, this, &LoginWindow::onBrowserSignInCancelled);
        // The browser's part is over but the login itself has not been answered yet. The page
        // stays busy, the status changes to "Signing in…" and the Cancel link disappears.
        connect(m_api, &ApiClient::googleSignInBrowserCompleted, this, [this] { setOAuthPending(false); });
        connect(m_api, &ApiClient::appleSignInBrowserCompleted, this, [this] { setOAuthPending(false); });
    }
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

LoginWindow::~LoginWindow()
{
    // The dialog rides on the window's layer host, not on the page.
    delete m_totpDialog.data();
}

QWidget *LoginWindow::buildFormColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("LoginFormColumn"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_logo = new QLabel(column);
    m_logo->setObjectName(QStringLiteral("LoginLogo"));
    // The logo is a pixmap drawn for one theme. It is drawn once here and again at each change of
    // appearance, as are the Apple icon, the spinner colour and the password eye below.
    applyLogo();
    theme::connectAppearance(m_logo, [this] { applyLogo(); });
    layout->addWidget(m_logo, 0, Qt::AlignLeft);
    layout->addSpacing(16);

    m_titleText = new Text(QString(), Text::Variant::HeadlineMedium, column);
    layout->addWidget(m_titleText);
    layout->addSpacing(8);

    auto *signUpRow = plainRow(4);
    m_signUpPrompt = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Secondary, column);
    m_signUpLink = new Link(QString(), Link::Regular, column);
    signUpRow->addWidget(m_signUpPrompt);
    signUpRow->addWidget(m_signUpLink);
    signUpRow->addStretch();
    layout->addLayout(signUpRow);
    layout->addSpacing(16);

    m_appleButton = new OAuthButton(QString(), QStringLiteral(":/icons/brand-apple.svg"), column);
    m_appleButton->setObjectName(QStringLiteral("AppleSignInButton"));
    applyAppleIcon();
    theme::connectAppearance(m_appleButton, [this] { applyAppleIcon(); });
    layout->addWidget(m_appleButton);
    layout->addSpacing(8);

    m_googleButton = new OAuthButton(QString(), QStringLiteral(":/icons/brand-google.svg"), column);
    m_googleButton->setObjectName(QStringLiteral("GoogleSignInButton"));
    layout->addWidget(m_googleButton);
    layout->addSpacing(8);

    auto *statusRow = plainRow(8);
    m_oauthSpinner = new Spinner(column, 22);
    m_oauthSpinner->setStrokeWidth(2.2);
    applySpinnerColor();
    theme::connectAppearance(m_oauthSpinner, [this] { applySpinnerColor(); });
    m_oauthStatusText = new Text(tr("Finish signing in in your browser."), Text::Variant::Caption,
                                 Text::Tone::Secondary, column);
    m_oauthCancelLink = new Link(QString(), Link::Regular, column);
    // The status row starts hidden; refreshLoginProgressUi shows it while a browser sign-in runs.
    m_oauthSpinner->hide();
    m_oauthStatusText->hide();
    m_oauthCancelLink->hide();
    statusRow->addWidget(m_oauthSpinner);
    statusRow->addWidget(m_oauthStatusText, 1);
    statusRow->addWidget(m_oauthCancelLink);
    layout->addLayout(statusRow);
    layout->addSpacing(16);

    auto *dividerRow = plainRow(12);
    m_dividerText = new Text(QString(), Text::Variant::Caption, Text::Tone::Secondary, column);
    dividerRow->addWidget(new Divider(column), 1);
    dividerRow->addWidget(m_dividerText);
    dividerRow->addWidget(new Divider(column), 1);
    layout->addLayout(dividerRow);
    layout->addSpacing(16);

    m_emailField = new TextField(QString(), column);
    m_emailField->setObjectName(QStringLiteral("EmailField"));
    layout->addWidget(m_emailField);
    layout->addSpacing(16);

    m_passwordField = new TextField(QString(), column);
    m_passwordField->setObjectName(QStringLiteral("PasswordField"));
    m_passwordField->setEchoMode(QLineEdit::Password);
    // The action gets an empty icon first because applyPasswordToggleIcon works on
    // m_passwordToggle and needs it to exist.
    m_passwordToggle = m_passwordField->addTrailingAction(QIcon());
    applyPasswordToggleIcon();
    theme::connectAppearance(m_passwordField, [this] { applyPasswordToggleIcon(); });
    layout->addWidget(m_passwordField);
    layout->addSpacing(12);

    auto *forgotRow = plainRow(0);
    m_forgotLink = new Link(QString(), Link::Regular, column);
    forgotRow->addWidget(m_forgotLink);
    forgotRow->addStretch();
    layout->addLayout(forgotRow);
    layout->addSpacing(12);

    m_submitButton = new Button(QString(), Button::Variant::Filled, Button::Size::Medium, column);
    m_submitButton->setObjectName(QStringLiteral("SignInButton"));
    m_submitButton->setDefault(true);
    layout->addWidget(m_submitButton);
    layout->addSpacing(16);

    auto *homeRow = plainRow(0);
    m_homeLink = new Link(QString(), Link::Regular, column);
    homeRow->addStretch();
    homeRow->addWidget(m_homeLink);
    homeRow->addStretch();
    layout->addLayout(homeRow);

    connect(m_submitButton, &QPushButton::clicked, this, &LoginWindow::onSubmit);
    // Return in either field takes the same path as the button, so validation and the busy check
    // live in onSubmit and not in the button's state.
    connect(m_emailField->edit(), &QLineEdit::returnPressed, this, &LoginWindow::onSubmit);
    connect(m_passwordField->edit(), &QLineEdit::returnPressed, this, &LoginWindow::onSubmit);
    connect(m_googleButton, &QPushButton::clicked, this, [this] { startBrowserSignIn(Google); });
    connect(m_appleButton, &QPushButton::clicked, this, [this] { startBrowserSignIn(Apple); });
    connect(m_oauthCancelLink, &QPushButton::clicked, this, &LoginWindow::cancelBrowserSignIn);
    connect(m_passwordToggle, &QAction::triggered, this, &LoginWindow::togglePasswordVisibility);
    connect(m_signUpLink, &QPushButton::clicked, this,
            [] { shell::website::open(QStringLiteral("/auth/sign-up")); });
    connect(m_forgotLink, &QPushButton::clicked, this,
            [] { shell::website::open(QStringLiteral("/auth/forgot-password")); });
    connect(m_homeLink, &QPushButton::clicked, this, [] { shell::website::open(); });
    return column;
}

void LoginWindow::applyLogo()
{
    m_logo->setPixmap(svg::renderToHeight(theme::logoAlias(), kLogoHeight));
}

void LoginWindow::applyAppleIcon()
{
    // Tinted with the text colour so that the mark stands out in each theme. The Google icon is
    // not tinted and keeps the colours of its file.
    m_appleButton->setIcon(QIcon(svg::tinted(QStringLiteral(":/icons/brand-apple.svg"),
                                             kit::color(theme::roles()->textPrimary), kSmallIcon)));
}

void LoginWindow::applySpinnerColor()
{
    m_oauthSpinner->setArcColor(kit::color(kit::accent()));
}

void LoginWindow::applyPasswordToggleIcon()
{
    // The icon shows what a click will do: the open eye while the password is hidden, the crossed
    // one while it is readable.
    const QString path =
        m_passwordVisible ? QStringLiteral(":/icons/eye-off.svg") : QStringLiteral(":/icons/eye.svg");
    m_passwordToggle->setIcon(
        QIcon(svg::tinted(path, kit::color(theme::roles()->textSecondary), kSmallIcon)));
}

void LoginWindow::togglePasswordVisibility()
{
    m_passwordVisible = !m_passwordVisible;
    m_passwordField->setEchoMode(m_passwordVisible ? QLineEdit::Normal : QLineEdit::Password);
    applyPasswordToggleIcon();
}

void LoginWindow::prepareForReturn()
{
    // The e-mail address stays in its field, so a returning user types only the password.
    m_passwordField->setText(QString());
    // Goes through the toggle so that the flag, the echo mode and the icon change together.
    if (m_passwordVisible)
        togglePasswordVisibility();
}

QSize LoginWindow::minimumSizeHint() const
{
    // By default a widget with a layout reports the minimum of its content. A zero hint lets the
    // surrounding layout make the page smaller than that.
    return QSize(0, 0);
}

void LoginWindow::onSubmit()
{
    if (m_busy)
        return;
    // Old errors go first, and both fields are then checked, so one attempt can show a problem in
    // each. An e-mail of "a@b" with the password "12345" marks both.
    m_emailField->setError(QString());
    m_passwordField->setError(QString());

    // Blanks around the address are dropped, as they often come with pasting. The password is
    // taken exactly as typed, since a blank can be part of it.
    const QString email = m_emailField->text().trimmed();
    const QString password = m_passwordField->text();
    bool valid = true;
    if (email.isEmpty()) {
        m_emailField->setError(tr("Email is required."));
        valid = false;
    } else if (!emailPattern().match(email).hasMatch()) {
        m_emailField->setError(tr("A valid email is required."));
        valid = false;
    }
    if (password.isEmpty()) {
        m_passwordField->setError(tr("Password is required."));
        valid = false;
    } else if (password.size() < kMinimumPasswordLength) {
        m_passwordField->setError(tr("Password must be at least 6 characters."));
        valid = false;
    }
    if (!valid) {
        qCDebug(lcAuth) << "client validation failed";
        return;
    }
    qCInfo(lcAuth) << "sign in attempt method=password";
    // Set before the request goes out, so that a second Return or click finds m_busy and stops at
    // the top. The empty third argument means that no second-factor code is sent yet.
    setBusy(true);
    if (m_api)
        m_api->login(email, password, QString());
}

void LoginWindow::setBusy(bool busy)
{
    // The submit button is missing from this list because its state also depends on the kind of
    // sign-in; refreshLoginProgressUi handles it. The homepage link stays usable.
    m_busy = busy;
    m_emailField->setDisabled(busy);
    m_passwordField->setDisabled(busy);
    m_googleButton->setEnabled(!busy);
    m_appleButton->setEnabled(!busy);
    m_forgotLink->setEnabled(!busy);
    m_signUpLink->setEnabled(!busy);
    refreshLoginProgressUi();
}

void LoginWindow::setOAuthPending(bool pending)
{
    m_oauthPending = pending;
    refreshLoginProgressUi();
}

void LoginWindow::startBrowserSignIn(Provider provider)
{
    if (m_busy)
        return;
    qCInfo(lcAuth) << (provider == Apple ? "apple sign in started" : "google sign in started");
    // Errors of the e-mail form say nothing about a sign-in in the browser.
    m_emailField->setError(QString());
    m_passwordField->setError(QString());
    // Provider and pending flag must be set before setBusy, which redraws the page from them. In
    // the other order the page would be drawn as a password sign-in, with the submit button
    // loading and no status row.
    m_oauthProvider = provider;
    m_oauthPending = true;
    setBusy(true);
    if (!m_api)
        return;
    if (provider == Apple)
        m_api->signInWithApple();
    else
        m_api->signInWithGoogle();
}

void LoginWindow::cancelBrowserSignIn()
{
    // Once the browser's part is complete there is nothing left to cancel. This asks the client to
    // stop and leaves the page as it is; the cancelled signal brings onBrowserSignInCancelled,
    // which frees the form.
    if (!m_oauthPending || !m_api)
        return;
    if (m_oauthProvider == Apple)
        m_api->cancelAppleSignIn();
    else
        m_api->cancelGoogleSignIn();
}

void LoginWindow::onBrowserSignInCancelled()
{
    qCInfo(lcAuth) << "oauth cancelled";
    m_oauthProvider = NoProvider;
    m_oauthPending = false;
    setBusy(false);
}

void LoginWindow::refreshLoginProgressUi()
{
    // Three states follow from this: idle, password sign-in (busy without a provider) and browser
    // sign-in (busy with one). A password sign-in shows its progress in the button, a browser
    // sign-in in the status row.
    const bool browser = m_busy && m_oauthProvider != NoProvider;
    if (!m_busy) {
        m_submitButton->setText(tr("Sign in"));
        m_submitButton->setLoading(false);
        m_submitButton->setEnabled(true);
    } else if (!browser) {
        m_submitButton->setText(tr("Signing in…"));
        // The loading state blocks clicks by itself.
        m_submitButton->setLoading(true);
    } else {
        // The button keeps its usual label and is merely disabled, as the spinner in the status
        // row already shows the progress. The idle branch enables it again.
        m_submitButton->setText(tr("Sign in"));
        m_submitButton->setLoading(false);
        m_submitButton->setEnabled(false);
    }

    if (browser) {
        m_oauthSpinner->show();
        m_oauthSpinner->start();
        m_oauthStatusText->setText(m_oauthPending ? tr("Finish signing in in your browser.")
                                                  : tr("Signing in…"));
        m_oauthStatusText->show();
        // Cancel is offered while the browser's part is open and goes away once
        // setOAuthPending(false) has run.
        m_oauthCancelLink->setVisible(m_oauthPending);
    } else {
        m_oauthSpinner->stop();
        m_oauthSpinner->hide();
        m_oauthStatusText->hide();
        m_oauthCancelLink->hide();
    }
}

void LoginWindow::onLoginSucceeded(const ApiClient::UserFull &user)
{
    qCInfo(lcAuth) << "sign in succeeded";
    m_oauthProvider = NoProvider;
    m_oauthPending = false;
    // The page is idle, the dialog closed and the password cleared before signedIn is emitted, so
    // a slot that hides or replaces the page finds it ready for a later return.
    setBusy(false);
    closeTotpDialog(1);
    // The password has done its work; it is not kept in a page the user
    // leaves now.
    prepareForReturn();
    emit signedIn(user);
}

void LoginWindow::onTotpRequired()
{
    qCInfo(lcAuth) << "totp required";
    m_oauthProvider = NoProvider;
    m_oauthPending = false;
    // The first step is answered, so the page leaves its busy state while the user looks up the
    // code. The fields keep their texts, which the code dialog needs for the second login.
    setBusy(false);
    openTotpDialog();
}

void LoginWindow::onLoginFailed(const ApiClient::Error &error)
{
    qCWarning(lcAuth).noquote() << QStringLiteral("sign in failed kind=%1 code=%2")
                                       .arg(QLatin1String(kindText(error.kind)), codeForLog(error.code));
    // Kept aside because the member is reset next and the title for a failed browser sign-in still
    // has to name the provider.
    const int provider = m_oauthProvider;
    m_oauthProvider = NoProvider;
    m_oauthPending = false;
    setBusy(false);

    // A wrong code is shown inside the open dialog, which stays for another try. Other failures
    // close the dialog first and then open a message box.
    if (error.code == QLatin1String("totp_invalid")) {
        if (m_totpDialog)
            m_totpDialog->setError(error.displayMessage());
        return;
    }
    closeTotpDialog(0);

    // The kind is tested before the code: a server error with the code "oauth_failed" is titled
    // "Server problem". What matches neither a kind nor a code gets the general title.
    QString title;
    if (error.kind == ApiClient::Error::ServerError)
        title = tr("Server problem");
    else if (error.kind == ApiClient::Error::Unreachable)
        title = tr("Connection problem");
    else if (error.code == QLatin1String("email_not_verified"))
        title = tr("Email not verified");
    else if (error.code == QLatin1String("oauth_failed") ||
             error.code == QLatin1String("oauth_invalid_token") ||
             error.code == QLatin1String("oauth_email_missing"))
        title = provider == Apple ? tr("Apple sign in failed") : tr("Google sign in failed");
    else
        title = tr("Sign in failed");
    MessageDialog::error(this, title, error.displayMessage());
}

void LoginWindow::openTotpDialog()
{
    // The client can ask for a code again while the dialog is open. The same dialog is then made
    // usable again, so that no second one is stacked on it.
    if (m_totpDialog) {
        m_totpDialog->setBusy(false);
        m_totpDialog->show();
        return;
    }
    auto *dialog = new TotpDialog(this);
    m_totpDialog = dialog;
    // The code is sent together with the address and password read from the fields at that moment;
    // the page holds no other copy of them. Clearing the password earlier would break this step.
    connect(dialog, &TotpDialog::submitted, this, [this](const QString &code) {
        if (m_api)
            m_api->login(m_emailField->text().trimmed(), m_passwordField->text(), code);
    });
    connect(dialog, &TotpDialog::rejected, this, [this, dialog] {
        // Deletion is deferred because this runs inside a signal of the dialog itself. The pointer
        // is cleared only if it still refers to this dialog and not to a newer one.
        dialog->deleteLater();
        if (m_totpDialog == dialog)
            m_totpDialog = nullptr;
    });
    dialog->show();
}

void LoginWindow::closeTotpDialog(int result)
{
    TotpDialog *dialog = m_totpDialog.data();
    if (!dialog)
        return;
    // Cleared before done(), so that whatever runs while the dialog closes already finds none
    // open. The local pointer keeps it reachable for the two calls below.
    m_totpDialog = nullptr;
    dialog->done(result);
    dialog->deleteLater();
}

void LoginWindow::retranslateUi()
{
    m_split->setHeroText(tr("Your playlists,"), tr("anywhere."),
                         tr("Cloud-stored M3U playlists you can reach from any of your devices. No exports, "
                            "no re-pasting links."));
    // The numbers are the positions in which the constructor added the features.
    m_split->setFeatureText(0, tr("One cloud, every device"),
                            tr("Save once, sign in anywhere. No re-pasting, no setup."));
    m_split->setFeatureText(1, tr("Built-in security"),
                            tr("Two-factor auth, OAuth, and active device control."));
    m_split->setFeatureText(2, tr("Fast, clean, private"), tr("No ads, no tracking. Just your playlists."));
    m_titleText->setText(tr("Sign in"));
    m_signUpPrompt->setText(tr("Don't have an account?"));
    m_signUpLink->setText(tr("Sign up"));
    m_appleButton->setText(tr("Sign in with Apple"));
    m_googleButton->setText(tr("Sign in with Google"));
    m_oauthCancelLink->setText(tr("Cancel"));
    m_dividerText->setText(tr("or continue with email"));
    m_emailField->setLabel(tr("Email address"));
    m_emailField->setPlaceholder(tr("you@example.com"));
    m_passwordField->setLabel(tr("Password"));
    m_passwordField->setPlaceholder(tr("Your password"));
    m_passwordToggle->setToolTip(tr("Show / hide password"));
    m_forgotLink->setText(tr("Forgot password?"));
    m_homeLink->setText(tr("Go to homepage"));
    // The submit button and the status line have texts that depend on the attempt under way, so
    // they are set there and not in this list. A language change in the middle of a sign-in keeps
    // the right wording.
    refreshLoginProgressUi();
}
