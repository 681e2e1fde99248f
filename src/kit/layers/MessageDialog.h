#pragma once

#include "kit/layers/LayerWidget.h"

#include <optional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace xui {

class Button;

// The program's message box, question and one-line prompt, shown as a layer
// inside the window: a badge coloured by the variant, a title, a message, an
// optional content row and a footer of buttons. Escape and a click on the
// scrim answer 0. Title and message are plain text unless the caller asks for
// rich text on its own message (setMessageRichText). GUI thread only.
class MessageDialog : public LayerWidget
{
    Q_OBJECT

public:
    enum Variant { Info = 0, Success = 1, Warning = 2, Error = 3 };
    enum Buttons { Ok = 0, YesNo = 1, ConfirmCancel = 2 };

    struct PromptOptions
    {
        QString label;
        QString placeholder;
        QString helperText;
        QString text;
        int maxLength = 0;
        bool password = false;
        QString confirmLabel;
        QString cancelLabel;
    };

    explicit MessageDialog(QWidget *anchor = nullptr);

    void setVariant(Variant variant);
    Variant variant() const { return m_variant; }
    void setMessage(const QString &message);
    // Whether the message is markup written by the caller (never outside text).
    void setMessageRichText(bool rich);
    void setButtons(Buttons buttons);
    void setConfirmLabel(const QString &label);
    void setCancelLabel(const QString &label);
    void setConfirmEnabled(bool enabled);
    void setContentWidget(QWidget *widget);
    QString defaultTitleForVariant() const;

    bool closesOnBackdropClick() const override;

    Button *confirmButton() const { return m_confirmButton; }
    // The button that answers 0, as Escape does (none with Ok alone).
    Button *cancelButton() const { return m_cancelButton; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QWidget *footer() const { return m_footer; }
    QWidget *contentRow() const { return m_content; }

    static void info(QWidget *parent, const QString &title, const QString &message);
    static void success(QWidget *parent, const QString &title, const QString &message);
    static void warning(QWidget *parent, const QString &title, const QString &message);
    static void error(QWidget *parent, const QString &title, const QString &message);
    static bool confirm(QWidget *parent, const QString &title, const QString &message, Variant variant = Info,
                        const QString &confirmLabel = QString(), const QString &cancelLabel = QString());
    static bool confirmDestructive(QWidget *parent, const QString &title, const QString &message,
                                   const QString &phrase, const QString &confirmLabel = QString(),
                                   const QString &cancelLabel = QString());
    static std::optional<QString> prompt(QWidget *parent, const QString &title, const QString &message,
                                         Variant variant, const PromptOptions &options);
    static std::optional<QString> prompt(QWidget *parent, const QString &title, const QString &message,
                                         Variant variant = Info);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyVariant();
    void applyButtons();
    void retranslateUi();
    void showTitle();
    static void showMessage(QWidget *parent, Variant variant, const QString &title, const QString &message);

    Variant m_variant = Info;
    Buttons m_buttons = Ok;
    QString m_confirmLabel;
    QString m_cancelLabel;
    QVBoxLayout *m_rootLayout = nullptr;
    QHBoxLayout *m_bodyLayout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QWidget *m_content = nullptr;
    QHBoxLayout *m_contentLayout = nullptr;
    QWidget *m_footer = nullptr;
    QHBoxLayout *m_footerLayout = nullptr;
    Button *m_confirmButton = nullptr;
    Button *m_cancelButton = nullptr;
};

} // namespace xui
