#pragma once

#include "backend/ApiClient.h"
#include "ui/kit/layers/LayerWidget.h"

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
    Mode currentMode() const { return mode; }
    void setInitial(const ApiClient::Playlist &playlist);
    ApiClient::Playlist result() const;
    bool wasSaved() const { return saved; }
    bool isBusy() const { return busy; }
    bool isAdvancedOpen() const { return advancedOpen; }
    bool urlSupportsApi() const;
    void onSaveClicked();
    void retranslateUi();
    // The height that shows the whole form (set by fitToContent), so the
    // layer host sizes the card to its content.
    QSize sizeHint() const override;

    TextField *nameInput() const { return nameField; }
    TextField *urlInput() const { return urlField; }
    TextField *notesInput() const { return notesField; }
    TextField *lockInput() const { return lockField; }
    Button *generateButtonWidget() const { return generateButton; }
    Button *advancedToggle() const { return advancedButton; }
    QWidget *apiCardWidget() const { return apiCard; }
    ToggleSwitch *apiSwitch() const { return apiToggle; }
    Button *saveButtonWidget() const { return saveButton; }
    Button *cancelButtonWidget() const { return cancelButton; }
    Text *savedText() const { return savedLabel; }
    DialogHeader *header() const { return headerWidget; }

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

    Mode mode = Mode::Add;
    int editingId = 0;
    ApiClient::Playlist initial;
    ApiClient *client = nullptr;

    DialogHeader *headerWidget = nullptr;
    TextField *nameField = nullptr;
    TextField *urlField = nullptr;
    TextField *notesField = nullptr;
    TextField *lockField = nullptr;
    Button *generateButton = nullptr;
    QAction *revealAction = nullptr;
    bool lockRevealed = false;
    Button *advancedButton = nullptr;
    QWidget *advancedSection = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *footer = nullptr;
    bool advancedOpen = false;
    QWidget *apiCard = nullptr;
    ToggleSwitch *apiToggle = nullptr;
    Text *apiTitle = nullptr;
    Text *apiDescription = nullptr;
    bool urlSupportedApi = false;
    Button *saveButton = nullptr;
    Button *cancelButton = nullptr;
    QWidget *savedIndicator = nullptr;
    QLabel *savedIcon = nullptr;
    Text *savedLabel = nullptr;
    QGraphicsOpacityEffect *savedOpacity = nullptr;
    QTimer *savedHideTimer = nullptr;
    QTimer *closeTimer = nullptr;
    bool busy = false;
    bool saved = false;
    bool fitting = false;
    int fittedHeight = 0;
    QMetaObject::Connection successConnection;
    QMetaObject::Connection failureConnection;
};

} // namespace xui
