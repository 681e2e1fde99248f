#pragma once

#include "backend/ApiClient.h"
#include "kit/layers/LayerWidget.h"

#include <QMetaObject>

class QAction;
class QGraphicsOpacityEffect;
class QLabel;
class QScrollArea;
class QTimer;

namespace xui {

class Button;
class DialogHeader;
class Text;
class TextField;
class ToggleSwitch;

// The in-window dialog in which the user adds a playlist to the account or
// edits one: name, playlist URL, notes, whether the provider API is used and
// an optional lock password. It checks the required fields, sends the
// playlist through the account-service client, keeps the API choice only on
// this machine (per playlist), shows the service's failure and closes itself
// 600 ms after a confirmed save. The dashboard runs it modally and owns it
// for one run; the client is not owned. GUI thread only.
class PlaylistFormDialog : public LayerWidget
{
    Q_OBJECT

public:
    enum class Mode : qint32 { Add = 0, Edit = 1 };
    static constexpr int kCloseDelayMs = 600;

    PlaylistFormDialog(ApiClient *client, QWidget *parent = nullptr);

    void setMode(Mode mode);
    Mode currentMode() const { return m_mode; }
    void setInitial(const ApiClient::Playlist &playlist);
    ApiClient::Playlist result() const;
    bool wasSaved() const { return m_saved; }
    bool isBusy() const { return m_busy; }
    bool isAdvancedOpen() const { return m_advancedOpen; }
    bool urlSupportsApi() const;
    void onSaveClicked();
    void retranslateUi();
    // The height that shows the whole form (set by fitToContent), so the
    // layer host sizes the card to its content.
    QSize sizeHint() const override;

    TextField *nameInput() const { return m_nameField; }
    TextField *urlInput() const { return m_urlField; }
    TextField *notesInput() const { return m_notesField; }
    TextField *lockInput() const { return m_lockField; }
    Button *generateButtonWidget() const { return m_generateButton; }
    Button *advancedToggle() const { return m_advancedButton; }
    QWidget *apiCardWidget() const { return m_apiCard; }
    ToggleSwitch *apiSwitch() const { return m_apiToggle; }
    Button *saveButtonWidget() const { return m_saveButton; }
    Button *cancelButtonWidget() const { return m_cancelButton; }
    Text *savedText() const { return m_savedLabel; }
    DialogHeader *header() const { return m_headerWidget; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onApiSuccess(const ApiClient::Playlist &playlist);
    void onApiFail(const ApiClient::Error &error);
    void setBusy(bool on);
    void updateSaveLabel();
    void flashSaved();
    void updateApiGate();
    void toggleLockReveal();
    void updateLockRevealIcon();
    void setAdvancedOpen(bool open);
    void fitToContent();
    void openGenerator();
    void dropRequestConnections();
    void closeAccepted();

    Mode m_mode = Mode::Add;
    int m_editingId = 0;
    ApiClient::Playlist m_initial;
    ApiClient *m_client = nullptr;

    DialogHeader *m_headerWidget = nullptr;
    TextField *m_nameField = nullptr;
    TextField *m_urlField = nullptr;
    TextField *m_notesField = nullptr;
    TextField *m_lockField = nullptr;
    Button *m_generateButton = nullptr;
    QAction *m_revealAction = nullptr;
    bool m_lockRevealed = false;
    Button *m_advancedButton = nullptr;
    QWidget *m_advancedSection = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_footer = nullptr;
    bool m_advancedOpen = false;
    QWidget *m_apiCard = nullptr;
    ToggleSwitch *m_apiToggle = nullptr;
    Text *m_apiTitle = nullptr;
    Text *m_apiDescription = nullptr;
    bool m_urlSupportedApi = false;
    Button *m_saveButton = nullptr;
    Button *m_cancelButton = nullptr;
    QWidget *m_savedIndicator = nullptr;
    QLabel *m_savedIcon = nullptr;
    Text *m_savedLabel = nullptr;
    QGraphicsOpacityEffect *m_savedOpacity = nullptr;
    QTimer *m_savedHideTimer = nullptr;
    QTimer *m_closeTimer = nullptr;
    bool m_busy = false;
    bool m_saved = false;
    bool m_fitting = false;
    int m_fittedHeight = 0;
    QMetaObject::Connection m_successConnection;
    QMetaObject::Connection m_failureConnection;
};

} // namespace xui
