// The Parental control pane of the settings dialog: it acts at once, without
// Apply, on the device-wide parental password and the category locks.
#include "ui/shell/settings/SettingsDialog.h"

#include "backend/ApiClient.h"
#include "core/log/LogCategories.h"
#include "core/parental/ParentalLocks.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/TextField.h"
#include "ui/shell/AppWindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace xui {

namespace {
// Three seconds, for all toasts of this pane.
constexpr int kToastMs = 3000;
} // namespace

// Puts two widgets into the same card: the rows with the action buttons and the form for entering
// a password. One of them is shown at a time; startParentalEdit() switches to the form and
// refreshParentalState() back to the rows.
QWidget *SettingsDialog::buildParentalPane()
{
    Section *card = nullptr;
    QWidget *content = newPaneContent(&card, QStringLiteral(":/icons/lock.svg"));
    m_cards.append({card, QT_TR_NOOP("Parental control")});

    m_parentalButtons = new QWidget(this);
    auto *buttons = new QVBoxLayout(m_parentalButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    m_parentalSet = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, this);
    addRow(
        buttons, QT_TR_NOOP("Parental password"),
        QT_TR_NOOP("Lock categories behind a password. It is kept only on this device and applies to every "
                   "playlist."),
        m_parentalSet, false, nullptr);
    // A child of m_parentalButtons, so it disappears with the rows while the form is open. Its own
    // visibility depends on whether a password exists.
    m_parentalExtra = new QWidget(m_parentalButtons);
    auto *extra = new QVBoxLayout(m_parentalExtra);
    extra->setContentsMargins(0, 0, 0, 0);
    extra->setSpacing(0);
    m_parentalSend = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, this);
    m_parentalRemove = new Button(QString(), Button::Variant::Text, Button::Size::Small, this);
    addRow(extra, QT_TR_NOOP("Email my password"),
           QT_TR_NOOP("Send the password to your account email if you forget it."), m_parentalSend, true,
           nullptr);
    addRow(extra, QT_TR_NOOP("Remove protection"),
           QT_TR_NOOP("Clear the password and unlock every category."), m_parentalRemove, true, nullptr);
    buttons->addWidget(m_parentalExtra);
    card->bodyLayout()->addWidget(m_parentalButtons);

    m_parentalForm = new QWidget(this);
    auto *form = new QVBoxLayout(m_parentalForm);
    form->setContentsMargins(20, 12, 20, 12);
    form->setSpacing(12);
    m_currentPassword = new TextField(QString(), m_parentalForm);
    m_newPassword = new TextField(QString(), m_parentalForm);
    m_confirmPassword = new TextField(QString(), m_parentalForm);
    for (TextField *field : {m_currentPassword, m_newPassword, m_confirmPassword}) {
        field->setEchoMode(QLineEdit::Password);
        form->addWidget(field);
    }
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addStretch(1);
    m_parentalCancel = new Button(QString(), Button::Variant::Text, Button::Size::Small, m_parentalForm);
    m_parentalSave = new Button(QString(), Button::Variant::Filled, Button::Size::Small, m_parentalForm);
    line->addWidget(m_parentalCancel);
    line->addWidget(m_parentalSave);
    form->addLayout(line);
    // An explicit hide() keeps the form hidden when the dialog around it is shown.
    m_parentalForm->hide();
    card->bodyLayout()->addWidget(m_parentalForm);

    connect(m_parentalSet, &QPushButton::clicked, this, &SettingsDialog::startParentalEdit);
    connect(m_parentalSave, &QPushButton::clicked, this, &SettingsDialog::onParentalSubmit);
    // Cancelling needs no code of its own, since the refresh empties the fields and brings the
    // rows back.
    connect(m_parentalCancel, &QPushButton::clicked, this, &SettingsDialog::refreshParentalState);
    connect(m_parentalSend, &QPushButton::clicked, this, &SettingsDialog::onParentalEmail);
    connect(m_parentalRemove, &QPushButton::clicked, this, &SettingsDialog::onParentalRemove);
    // Has to come last: it touches the buttons, the fields and both containers created above.
    refreshParentalState();
    return scrollPaneOf(content);
}

// Returns the pane to its resting state, matched to whether a password is set. It runs after the
// build, on Cancel and after every successful change.
void SettingsDialog::refreshParentalState()
{
    // The dialog can be built in parts, so this pane may not exist yet. m_parentalSet stands for
    // all its widgets.
    if (!m_parentalSet)
        return;
    const bool set = parental::hasPassword();
    m_parentalSet->setText(set ? tr("Change") : tr("Set password"));
    m_parentalExtra->setVisible(set);
    // Typed passwords and old error texts must not be left in the fields when the form closes.
    for (TextField *field : {m_currentPassword, m_newPassword, m_confirmPassword}) {
        field->setText(QString());
        field->setError(QString());
    }
    m_parentalForm->hide();
    m_parentalButtons->show();
}

// Opens the form both for a first password and for a change. The current password is asked for
// only when there is one, and the focus goes to the first field that is visible.
void SettingsDialog::startParentalEdit()
{
    const bool set = parental::hasPassword();
    m_currentPassword->setVisible(set);
    for (TextField *field : {m_currentPassword, m_newPassword, m_confirmPassword}) {
        field->setText(QString());
        field->setError(QString());
    }
    m_parentalButtons->hide();
    m_parentalForm->show();
    (set ? m_currentPassword : m_newPassword)->edit()->setFocus();
}

// Checks the current password, then the new one, then its repetition, and stops at the first
// failure with the error on the field concerned. The form stays open with its text until all three
// pass.
void SettingsDialog::onParentalSubmit()
{
    // Read before setPassword(), after which a password exists in either case; the log line and
    // the toast still need to tell the two apart.
    const bool creating = !parental::hasPassword();
    if (!creating && !parental::verify(m_currentPassword->text())) {
        m_currentPassword->setError(tr("Incorrect current password"));
        return;
    }
    // Clears the messages of an earlier attempt, so that a corrected field does not keep its
    // error.
    m_newPassword->setError(QString());
    m_confirmPassword->setError(QString());
    const QString password = m_newPassword->text();
    if (password.isEmpty()) {
        m_newPassword->setError(tr("Enter a password"));
        return;
    }
    // Compared exactly as typed, without trimming: "abc" and "abc" with a space after it do not
    // match.
    if (m_confirmPassword->text() != password) {
        m_confirmPassword->setError(tr("Passwords do not match"));
        return;
    }
    parental::setPassword(password);
    // The log records that the password changed, not what it is.
    qCInfo(lcUi).noquote() << QStringLiteral("parental password %1")
                                  .arg(creating ? QStringLiteral("set") : QStringLiteral("updated"));
    refreshParentalState();
    Toast::show(this, creating ? tr("Parental password set") : tr("Parental password updated"),
                Toast::Success, kToastMs);
}

// Asks the server to mail the stored password to the account. The request returns at once, and its
// outcome arrives later through one of two signals of the ApiClient.
void SettingsDialog::onParentalEmail()
{
    if (!parental::hasPassword())
        return;
    QWidget *top = anchor() ? anchor()->window() : window();
    auto *mainWindow = qobject_cast<AppWindow *>(top);
    // Null when the top window is no AppWindow or has no client; both cases end in the sign-in
    // message.
    ApiClient *api = mainWindow ? mainWindow->apiClient() : nullptr;
    if (!api) {
        Toast::show(this, tr("You need to be signed in to do that."), Toast::Error, kToastMs);
        return;
    }
    // The reply can arrive after the dialog is gone. The connections have the dialog as their
    // context and end with it, and the guarded pointer is checked again before a toast is shown on
    // it.
    QPointer<SettingsDialog> self(this);
    connect(
        api, &ApiClient::parentalPasswordEmailSent, this,
        [self] {
            if (self)
                Toast::show(self, tr("Sent. Check your email for your parental password."), Toast::Success,
                            kToastMs);
        },
        Qt::SingleShotConnection);
    connect(
        api, &ApiClient::parentalPasswordEmailFailed, this,
        [self](const ApiClient::Error &error) {
            if (self)
                Toast::show(self, error.displayMessage(), Toast::Error, kToastMs);
        },
        Qt::SingleShotConnection);
    // Sent after both signals are connected, so that even an immediate reply finds its handler.
    api->requestParentalPasswordEmail(parental::password());
    Toast::show(this, tr("Sending your parental password to your email..."), Toast::Info, kToastMs);
    qCInfo(lcAuth).noquote() << QStringLiteral("parental password email requested");
}

// Removes the protection after asking for the password once more. Cancelling or a wrong entry
// leaves the password and the locks as they were.
void SettingsDialog::onParentalRemove()
{
    if (!parental::hasPassword())
        return;
    MessageDialog::PromptOptions options;
    options.label = tr("Parental password");
    options.password = true;
    options.confirmLabel = tr("Remove");
    const std::optional<QString> entry =
        MessageDialog::prompt(this, tr("Remove parental protection"),
                              tr("Enter your parental password to remove it and unlock every category."),
                              MessageDialog::Warning, options);
    // No value means the prompt was dismissed, which ends quietly. An empty entry is a value and
    // goes on to the check below.
    if (!entry)
        return;
    if (!parental::verify(*entry)) {
        MessageDialog::error(this, tr("Wrong password"), tr("The password is incorrect."));
        return;
    }
    // Password and locks are stored apart, so both have to be cleared to keep the promise that
    // every category is unlocked.
    parental::clearPassword();
    parental::clearAllLocks();
    qCInfo(lcUi).noquote() << QStringLiteral("parental password removed");
    // With the password gone this hides the email and remove rows and turns the button back to
    // "Set password".
    refreshParentalState();
    Toast::show(this, tr("Parental protection removed"), Toast::Success, kToastMs);
}

} // namespace xui
