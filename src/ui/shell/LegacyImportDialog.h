#pragma once

#include "core/legacy/LegacyImport.h"
#include "kit/layers/LayerWidget.h"

#include <QList>
#include <QMetaObject>

class ApiClient;
class QLabel;

namespace xui {

class Button;
class DialogHeader;
class Text;
class ToggleSwitch;

// Turns the provider accounts of the earlier desktop application into cloud
// playlists of the signed-in user. Lists the accounts with a switch each,
// then creates one playlist per selected account through the shared account
// client, strictly one request at a time, and shows each outcome in its row.
// The totals leave through importsCompleted. While an import runs the dialog
// cannot be closed (Escape included), so the totals always arrive and every
// created playlist is accounted for. The client is not owned. An in-window
// layer, movable by its header. GUI thread only.
class LegacyImportDialog : public LayerWidget
{
    Q_OBJECT

public:
    enum class RowState { Pending = 0, Adding = 1, Added = 2, Failed = 3 };

    struct Row
    {
        QString name;
        QString server;
        QString username;
        QString password;
        QString filePath;
        QWidget *card = nullptr;
        ToggleSwitch *toggle = nullptr;
        QLabel *statusIcon = nullptr;
        Text *statusText = nullptr;
        RowState state = RowState::Pending;
    };

    // Lists above this many rows scroll inside a box of kMaxListHeight.
    static constexpr int kMostUnscrolledRows = 5;
    static constexpr int kMaxListHeight = 360;

    LegacyImportDialog(ApiClient *api, const QList<iptv::legacy_import::LegacyAccount> &accounts,
                       QWidget *parent = nullptr);

    // What a row shows of its server: the host and port, or the trimmed text
    // when it names no host.
    static QString serverDisplayText(const QString &server);
    // The server with "http://" added when it has no scheme and without
    // trailing slashes.
    static QString serverBase(const QString &server);
    // The provider's M3U address for an account; the credentials are
    // percent-encoded so that "&", "#", "=" or blanks cannot change the query.
    static QString playlistUrl(const QString &server, const QString &username, const QString &password);

    int selectedCount() const;
    void updateImportButton();
    void retranslateUi();

    const QList<Row> &rows() const { return m_rows; }
    DialogHeader *header() const { return m_header; }
    Text *introText() const { return m_introText; }
    Button *cancelButton() const { return m_cancelButton; }
    Button *importButton() const { return m_importButton; }
    QWidget *listWidget() const { return m_list; }
    bool isImporting() const { return m_importing; }
    bool isFinished() const { return m_finished; }
    int succeeded() const { return m_succeeded; }
    int attempted() const { return m_attempted; }

public slots:
    void startImport();

signals:
    void importsCompleted(int succeeded, int total);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    QWidget *buildRow(int index, QWidget *parent);
    void processNext();
    void finishImport();
    void handleCreated();
    void handleFailed(const QString &message);
    void setRowStatus(int row, RowState state, const QString &text);
    void closeUnlessImporting();

    ApiClient *m_api = nullptr;
    QList<Row> m_rows;
    DialogHeader *m_header = nullptr;
    Text *m_introText = nullptr;
    QWidget *m_list = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_importButton = nullptr;
    bool m_importing = false;
    bool m_finished = false;
    int m_currentIndex = -1;
    int m_succeeded = 0;
    int m_attempted = 0;
    QMetaObject::Connection m_createdConnection;
    QMetaObject::Connection m_failedConnection;
};

} // namespace xui
