#pragma once

#include "backend/ApiClient.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;

namespace xui {
class Button;
class Link;
class OAuthButton;
class SplitLayout;
class Spinner;
class Text;
class TextField;
class TotpDialog;
} // namespace xui

// The sign-in page: e-mail and password (with a six-digit two-factor code
// when the account asks for one), or Google or Apple in the browser. It only
// collects input, shows progress and failures and emits signedIn when the
// account service accepts a sign-in; every request goes through the ApiClient
// the main window owns (not owned here). The page reacts to the client's
// sign-in signals whoever started the request. Three members make its whole
// state: busy, the browser provider under way and whether its browser step is
// still open; the progress display is a pure function of them. The password
// is cleared after a successful sign-in and when the page is prepared for a
// return, so it never waits in a hidden page. GUI thread only.
class LoginWindow : public QWidget
{
    Q_OBJECT

public:
    enum Provider { NoProvider = 0, Google = 1, Apple = 2 };

    LoginWindow(ApiClient *api, QWidget *parent = nullptr);
    ~LoginWindow() override;

    void retranslateUi();
    // Clears the password and hides it again; the main window calls it on
    // the way back to the sign-in page.
    void prepareForReturn();
    QSize minimumSizeHint() const override;

    // Read access for the shell and for tests.
    bool isBusy() const { return m_busy; }
    int oauthProvider() const { return m_oauthProvider; }
    bool isOAuthPending() const { return m_oauthPending; }
    bool isPasswordVisible() const { return m_passwordVisible; }
    xui::SplitLayout *splitLayout() const { return m_split; }
    xui::TextField *emailField() const { return m_emailField; }
    xui::TextField *passwordField() const { return m_passwordField; }
    xui::Button *submitButton() const { return m_submitButton; }
    xui::OAuthButton *googleButton() const { return m_googleButton; }
    xui::OAuthButton *appleButton() const { return m_appleButton; }
    xui::Spinner *oauthSpinner() const { return m_oauthSpinner; }
    xui::Text *oauthStatusText() const { return m_oauthStatusText; }
    xui::Link *oauthCancelLink() const { return m_oauthCancelLink; }
    xui::Link *forgotLink() const { return m_forgotLink; }
    xui::Link *signUpLink() const { return m_signUpLink; }
    xui::Link *homeLink() const { return m_homeLink; }
    QAction *passwordToggle() const { return m_passwordToggle; }
    xui::TotpDialog *totpDialog() const { return m_totpDialog.data(); }

signals:
    void signedIn(const ApiClient::UserFull &user);

public slots:
    void onSubmit();
    void onLoginSucceeded(const ApiClient::UserFull &user);
    void onLoginFailed(const ApiClient::Error &error);
    void onTotpRequired();

private:
    QWidget *buildFormColumn();
    void togglePasswordVisibility();
    void applyPasswordToggleIcon();
    void applyLogo();
    void applyAppleIcon();
    void applySpinnerColor();
    void setBusy(bool busy);
    void setOAuthPending(bool pending);
    void startBrowserSignIn(Provider provider);
    void cancelBrowserSignIn();
    void onBrowserSignInCancelled();
    void openTotpDialog();
    void closeTotpDialog(int result);
    void refreshLoginProgressUi();

    ApiClient *m_api = nullptr;
    xui::SplitLayout *m_split = nullptr;
    xui::Text *m_titleText = nullptr;
    xui::Text *m_signUpPrompt = nullptr;
    xui::Text *m_dividerText = nullptr;
    xui::TextField *m_emailField = nullptr;
    xui::TextField *m_passwordField = nullptr;
    xui::Button *m_submitButton = nullptr;
    xui::OAuthButton *m_googleButton = nullptr;
    xui::OAuthButton *m_appleButton = nullptr;
    xui::Spinner *m_oauthSpinner = nullptr;
    xui::Text *m_oauthStatusText = nullptr;
    xui::Link *m_oauthCancelLink = nullptr;
    xui::Link *m_forgotLink = nullptr;
    xui::Link *m_signUpLink = nullptr;
    xui::Link *m_homeLink = nullptr;
    QLabel *m_logo = nullptr;
    QAction *m_passwordToggle = nullptr;
    QPointer<xui::TotpDialog> m_totpDialog;
    bool m_passwordVisible = false;
    bool m_busy = false;
    int m_oauthProvider = NoProvider;
    bool m_oauthPending = false;
};
