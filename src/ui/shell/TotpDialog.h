#pragma once

#include "kit/layers/LayerWidget.h"

namespace xui {

class Button;
class DialogHeader;
class TextField;

// Asks for the six-digit one-time code of an account with two-factor
// authentication. An in-window layer on the window's layer host; it never
// talks to the account service: its owner (the sign-in page) sends the code
// it emits and reports a rejection back through setError. While a code is
// out the field and both buttons are disabled. GUI thread only.
class TotpDialog : public LayerWidget
{
    Q_OBJECT

public:
    static constexpr int kCodeLength = 6;

    explicit TotpDialog(QWidget *parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // Ends the busy state and shows the message under the field; the code
    // the user typed stays so it can be corrected.
    void setError(const QString &message);
    // The field's text without surrounding white space.
    QString code() const;
    void retranslateUi();

    DialogHeader *header() const { return m_header; }
    TextField *codeField() const { return m_codeField; }
    Button *cancelButton() const { return m_cancelButton; }
    Button *verifyButton() const { return m_verifyButton; }

public slots:
    void onVerifyClicked();

signals:
    void submitted(const QString &code);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void cancel();

    DialogHeader *m_header = nullptr;
    TextField *m_codeField = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_verifyButton = nullptr;
    bool m_busy = false;
};

} // namespace xui
