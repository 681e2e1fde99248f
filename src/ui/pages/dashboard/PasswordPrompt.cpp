/*
 * Runs a message dialog with a password field in it and blocks in exec() until the user decides.
 */
#include "ui/pages/dashboard/PasswordPrompt.h"

#include "kit/layers/MessageDialog.h"
#include "kit/widgets/TextField.h"

#include <QLineEdit>

namespace dashboard_prompt {

std::optional<QString> password(QWidget *parent, const QString &title, const QString &richMessage,
                                const QString &fieldLabel, const QString &confirmLabel)
{
    xui::MessageDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setVariant(xui::MessageDialog::Warning);
    dialog.setMessageRichText(true);
    dialog.setMessage(richMessage);
    dialog.setButtons(xui::MessageDialog::ConfirmCancel);
    dialog.setConfirmLabel(confirmLabel);
    auto *field = new xui::TextField(fieldLabel);
    field->setEchoMode(QLineEdit::Password);
    dialog.setContentWidget(field);
    // Return ends the dialog with 1, the same result that is read as confirmation below.
    QObject::connect(field->edit(), &QLineEdit::returnPressed, &dialog, [&dialog] { dialog.done(1); });
    field->edit()->setFocus();
    if (dialog.exec() != 1)
        return std::nullopt;
    // The text is handed over untrimmed and may be empty; a confirmed empty string is not the same
    // as nullopt.
    return field->text();
}

} // namespace dashboard_prompt
