#pragma once

#include "backend/ApiClient.h"
#include "kit/layers/LayerWidget.h"

#include <QMetaObject>
#include <QPixmap>
#include <QPointer>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace xui {

class Button;
class DialogHeader;
class IconButton;
class Text;
class TextField;

// The in-window form that reports a problem with the application to the
// maker's support service: a subject, a message, an optional screenshot of
// the window and the application's in-memory log (masked again and bounded
// to 3 MB), sent through the account-service client. It says plainly that
// the report goes to the maker, not to the playlist provider. exec() returns
// 1 after a successful send, 0 when cancelled or closed; a click on the
// backdrop does not close it. The client is not owned. GUI thread only.
class ReportIssueDialog : public LayerWidget
{
    Q_OBJECT

public:
    static constexpr int kSubjectMinimum = 10;
    static constexpr int kSubjectMaximum = 150;
    static constexpr int kMessageMinimum = 30;
    static constexpr int kMessageMaximum = 2000;
    static constexpr int kWidth = 520;
    static constexpr int kWarningWrapWidth = 418;
    static constexpr char kSupportAddress[] = "support@lumivex.app";

    ReportIssueDialog(ApiClient *client, QWidget *parent);

    TextField *subjectField() const { return m_subject; }
    QPlainTextEdit *messageEdit() const { return m_message; }
    QLabel *subjectCounter() const { return m_subjectCounter; }
    QLabel *messageCounter() const { return m_messageCounter; }
    QLabel *warningText() const { return m_warningText; }
    Button *attachButton() const { return m_attachButton; }
    QPushButton *thumbnailButton() const { return m_thumbnailButton; }
    IconButton *removeButton() const { return m_removeButton; }
    Button *cancelButton() const { return m_cancelButton; }
    Button *sendButton() const { return m_sendButton; }
    const QPixmap &screenshot() const { return m_screenshot; }
    bool isBusy() const { return m_busy; }

    void captureScreenshot();
    void openScreenshotPreview();
    void clearScreenshot();
    void onSendClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onSent();
    void onFailed(const ApiClient::Error &error);
    void retranslateUi();
    void updateAttachmentUi();
    void updateSendEnabled();
    void updateWarningText();
    void refreshCounters();
    void setBusy(bool busy);
    void fitToContent();
    void renderAttachIcon();
    void dropResultConnections();

    QPointer<ApiClient> m_client;
    DialogHeader *m_header = nullptr;
    TextField *m_subject = nullptr;
    Text *m_messageCaption = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QLabel *m_subjectCounter = nullptr;
    QLabel *m_messageCounter = nullptr;
    QFrame *m_warning = nullptr;
    QLabel *m_warningIcon = nullptr;
    QLabel *m_warningText = nullptr;
    QWidget *m_footer = nullptr;
    Button *m_attachButton = nullptr;
    QPushButton *m_thumbnailButton = nullptr;
    IconButton *m_removeButton = nullptr;
    QPixmap m_screenshot;
    Button *m_cancelButton = nullptr;
    Button *m_sendButton = nullptr;
    bool m_busy = false;
    bool m_fitting = false;
    bool m_focusedOnce = false;
    QMetaObject::Connection m_sentConnection;
    QMetaObject::Connection m_failedConnection;
};

} // namespace xui
