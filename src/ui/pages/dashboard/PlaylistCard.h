#pragma once

#include "backend/ApiClient.h"

#include <QDateTime>
#include <QFrame>
#include <QPixmap>

class QLabel;
class QPropertyAnimation;

namespace shadow {
class CachedShadow;
}

namespace xui {

class Badge;
class GradientDivider;
class IconButton;
class PlaylistMenu;
class Spinner;
class Text;

// The dashboard's tile for one playlist of the account: a letter avatar, the
// name, an API/M3U badge, a lock badge for a password-protected playlist, the
// notes and how long ago the playlist's local database was last written. A
// left click asks to open the playlist; the menu button and the context menu
// offer edit, cache and delete actions. The dashboard marks a card while it
// checks the provider account (validating) or deletes the playlist
// (deleting); in both states the card reports no clicks. It paints its own
// rounded body over a drop shadow shared by every card. The carousel owns it.
// GUI thread only.
class PlaylistCard : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(qreal pressProgress READ pressProgress WRITE setPressProgress)

public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 280;
    // Presses this close around the menu button open the menu.
    static constexpr int kMenuSlop = 8;

    explicit PlaylistCard(QWidget *parent = nullptr);

    void setPlaylist(const ApiClient::Playlist &playlist);
    const ApiClient::Playlist &playlist() const { return m_playlist; }
    int playlistId() const { return m_playlist.id; }

    void setValidating(bool on);
    bool isValidating() const { return m_validating; }
    void setDeleting(bool on);
    bool isDeleting() const { return m_deleting; }
    bool isPressed() const { return m_pressed; }

    void refreshSyncTime();
    void retranslateUi();
    QString formatSyncAge(const QDateTime &t) const;
    // The sync-age text for `t` seen at `now` (the rule behind formatSyncAge).
    static QString formatSyncAgeAt(const QDateTime &t, const QDateTime &now);
    void showMenu();
    void ensureMenu();
    static void ensureShadowsReady();

    qreal pressProgress() const { return m_pressProgress; }
    void setPressProgress(qreal progress);

    // The avatar's letter and colour for a name (the rules of rebuildAvatar).
    static QString avatarLetter(const QString &name);
    static QColor avatarColor(const QString &name);

    // Parts, for the dashboard's tests and pictures.
    IconButton *menuButton() const { return m_menuButton; }
    PlaylistMenu *menu() const { return m_menu; }
    Badge *kindBadge() const { return m_kindBadge; }
    // Null until the card first needs them.
    QFrame *lockBadge() const { return m_lockBadge; }
    QFrame *deletingBadge() const { return m_deletingBadge; }
    QWidget *deletingOverlay() const { return m_deletingOverlay; }
    Spinner *validatingSpinner() const { return m_validatingSpinner; }
    Spinner *deletingSpinner() const { return m_deletingSpinner; }
    Text *nameLabel() const { return m_name; }
    Text *notesLabel() const { return m_notes; }
    Text *syncLabel() const { return m_sync; }
    QLabel *avatarLabel() const { return m_avatar; }
    shadow::CachedShadow *shadowEffect() const { return m_shadow; }

signals:
    void clicked(int playlistId);
    void editRequested(int playlistId);
    void reloadCacheRequested(int playlistId, const QString &publicId);
    void deleteCacheRequested(int playlistId, const QString &publicId);
    void deleteSettingsRequested(int playlistId, const QString &publicId);
    void deleteRequested(int playlistId);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildTree();
    void updateKindBadge();
    void rebuildAvatar();
    void updateNotesDisplay();
    void placeLockBadge();
    void updateLockBadge();
    void positionDeletingBadge();
    void applyCursor();
    void animateHover(bool in);
    void animatePress(bool down);
    void applyShadows();
    void ensureLockBadge();
    void ensureDeletingBadge();

    ApiClient::Playlist m_playlist;
    bool m_hasPlaylist = false;
    bool m_pressed = false;
    bool m_validating = false;
    bool m_deleting = false;
    qreal m_pressProgress = 0.0;

    shadow::CachedShadow *m_shadow = nullptr;
    QPropertyAnimation *m_hoverAnimation = nullptr;
    QPropertyAnimation *m_pressAnimation = nullptr;
    PlaylistMenu *m_menu = nullptr;

    QWidget *m_content = nullptr;
    IconButton *m_menuButton = nullptr;
    QLabel *m_avatar = nullptr;
    Text *m_name = nullptr;
    GradientDivider *m_innerDivider = nullptr;
    GradientDivider *m_footerDivider = nullptr;
    Text *m_notes = nullptr;
    Spinner *m_validatingSpinner = nullptr;
    Text *m_sync = nullptr;
    Badge *m_kindBadge = nullptr;
    QFrame *m_lockBadge = nullptr;
    QLabel *m_lockIcon = nullptr;
    QFrame *m_deletingBadge = nullptr;
    Spinner *m_deletingSpinner = nullptr;
    Text *m_deletingText = nullptr;
    QWidget *m_deletingOverlay = nullptr;
};

} // namespace xui
