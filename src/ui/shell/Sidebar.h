#pragma once

#include "backend/ApiClient.h"
#include "kit/layers/SlideOverDrawer.h"

#include <QImage>

class QPushButton;

namespace xui {

class IconButton;
class Link;
class Text;
class Avatar;

// The main window's side menu: slides in from the left (from the right,
// right to left) over the window's
// content with a dimming scrim, shows the signed-in user and offers the
// top-level destinations. It acts on nothing itself: every entry closes the
// menu first and then emits its signal, so a receiver always finds the menu
// closed. The avatar picture is downloaded on the menu's own network manager;
// only the answer for the newest wanted address is applied, and pictures are
// decoded at the size shown (oversized ones are refused) so a hostile
// address cannot make the menu decode a huge image. GUI thread only.
class Sidebar : public SlideOverDrawer
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 272;
    static constexpr double kWidthRatio = 0.21;
    static constexpr int kAvatarSide = 56;
    // Pictures above this many bytes or pixels a side are not decoded.
    static constexpr qint64 kAvatarMaxBytes = 4 * 1024 * 1024;
    static constexpr int kAvatarMaxSide = 4096;

    explicit Sidebar(QWidget *host);

    void setUser(const ApiClient::UserFull &user);
    void setPlaylistsActionVisible(bool visible);
    void retranslateUi();

    // Read access for the shell and for tests.
    QPushButton *playlistsItem() const { return m_playlistsItem; }
    QPushButton *settingsItem() const { return m_settingsItem; }
    QPushButton *speedTestItem() const { return m_speedTestItem; }
    QPushButton *multiScreenItem() const { return m_multiScreenItem; }
    QPushButton *logsItem() const { return m_logsItem; }
    QPushButton *logoutItem() const { return m_logoutItem; }
    Link *rateAppLink() const { return m_rateAppLink; }
    Link *reportIssueLink() const { return m_reportIssueLink; }
    IconButton *themeButton() const { return m_themeButton; }
    IconButton *closeButton() const { return m_closeButton; }
    Text *nameLabel() const { return m_nameLabel; }
    Text *emailLabel() const { return m_emailLabel; }
    QImage avatarImage() const;
    QString avatarInitials() const;
    QString pendingAvatarUrl() const { return m_pendingAvatarUrl; }

public slots:
    void toggleSidebar();

signals:
    void playlistsTriggered();
    void multiScreenTriggered();
    void speedTestTriggered();
    void settingsTriggered();
    void appearanceTriggered();
    void logsTriggered();
    void logoutTriggered();
    void reportIssueTriggered();
    void rateAppTriggered();

protected:
    void changeEvent(QEvent *event) override;

private:
    void followLayoutDirection();
    void buildHeader();
    void buildMenu();
    void buildFooter();
    void refreshAvatarIdentity();
    void fetchRemoteAvatar(const QString &url);
    // Closes the menu, then emits.
    void closeThen(void (Sidebar::*signal)());

    QVBoxLayout *m_contentColumn = nullptr;
    IconButton *m_closeButton = nullptr;
    Avatar *m_avatarView = nullptr;
    Text *m_nameLabel = nullptr;
    Text *m_emailLabel = nullptr;
    QPushButton *m_playlistsItem = nullptr;
    QPushButton *m_settingsItem = nullptr;
    QPushButton *m_speedTestItem = nullptr;
    QPushButton *m_multiScreenItem = nullptr;
    QPushButton *m_logsItem = nullptr;
    QPushButton *m_logoutItem = nullptr;
    Link *m_rateAppLink = nullptr;
    Link *m_reportIssueLink = nullptr;
    QPushButton *m_appNameButton = nullptr;
    Text *m_versionLabel = nullptr;
    QPushButton *m_aboutButton = nullptr;
    IconButton *m_themeButton = nullptr;
    QString m_pendingAvatarUrl;
    QString m_firstName;
    QString m_lastName;
    QString m_email;
    QString m_avatarUrl;
};

} // namespace xui
