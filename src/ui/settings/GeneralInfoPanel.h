#pragma once

#include "xtreamcodes/records/GeneralInformation.h"

#include <QDateTime>
#include <QWidget>

class QTimer;

namespace xui {

class IconButton;
class Section;
class Text;

// The "General info" tab: what the provider reported about the account and its
// server when the playlist was opened, read-only, with a reveal button for the
// password (masked by default) and a server clock that runs on the local clock
// while the tab is visible. Provider texts are shown as plain text.
class GeneralInfoPanel : public QWidget
{
    Q_OBJECT

public:
    explicit GeneralInfoPanel(QWidget *parent = nullptr);

    void setApi(bool api) { m_api = api; }
    void setAccount(const xtreamcodes::UserInfo &user, const xtreamcodes::ServerInfo &server);
    void refresh();
    void retranslateUi();

    enum Value {
        Status,
        Username,
        Password,
        Expires,
        Created,
        Trial,
        MaxConnections,
        Formats,
        Host,
        HttpPort,
        HttpsPort,
        Timezone,
        ServerTime,
        ValueCount
    };
    Text *value(Value which) const { return m_values[which]; }
    IconButton *revealButton() const { return m_reveal; }
    QWidget *messageBox() const { return m_messageBox; }
    Text *messageBody() const { return m_messageBody; }
    QTimer *clockTimer() const { return m_timer; }

public slots:
    void tickServerClock();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyReveal();
    void paintRevealIcon();

    bool m_api = true;
    xtreamcodes::UserInfo m_user;
    xtreamcodes::ServerInfo m_server;
    QString m_password;
    QDateTime m_serverTime;
    qint64 m_takenAtMs = 0;
    QTimer *m_timer = nullptr;

    Section *m_accountCard = nullptr;
    Section *m_serverCard = nullptr;
    Text *m_labels[ValueCount] = {};
    Text *m_values[ValueCount] = {};
    IconButton *m_reveal = nullptr;
    QWidget *m_messageDivider = nullptr;
    QWidget *m_messageBox = nullptr;
    Text *m_messageTitle = nullptr;
    Text *m_messageBody = nullptr;
};

} // namespace xui
