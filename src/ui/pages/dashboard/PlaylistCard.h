#pragma once

#include "backend/ApiClient.h"
#include "core/util/FileStamp.h"
#include "ui/pages/dashboard/CardTextLine.h"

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
class IconButton;
class PlaylistMenu;
class Spinner;

// The dashboard's tile for one playlist of the account: a letter avatar, the
// name, an API/M3U badge, a lock badge for a password-protected playlist, the
// notes and how long ago the playlist's local database was last written. A
// left click asks to open the playlist; the menu button and the context menu
// offer edit, cache and delete actions. The dashboard marks a card while it
// checks the provider account (validating) or deletes the playlist
// (deleting); in both states the card reports no clicks. It paints its own
// rounded body over a drop shadow shared by every card, and paints the avatar,
// the three text lines and the two dividers itself as well: a long list holds
// hundreds of cards, and a child widget per text (each with its own style
// sheet) made building and restyling the list slow. Only what takes input or
// shows a state of its own is a child widget: the menu button, the kind badge
// and, when first needed, the lock badge, the spinners and the deleting
// overlay. The carousel owns it. GUI thread only.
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
    // The painted text lines, with the box each is drawn in (card
    // coordinates).
    const CardTextLine *nameLabel() const { return &m_name; }
    const CardTextLine *notesLabel() const { return &m_notes; }
    const CardTextLine *syncLabel() const { return &m_sync; }
    const QPixmap &avatarPixmap() const { return m_avatarPixmap; }
    QRect avatarGeometry() const;
    // The content area: the card above the footer's divider.
    QRect contentGeometry() const;
    shadow::CachedShadow *shadowEffect() const { return m_shadow; }

signals:
    void clicked(int playlistId);
    void editRequested(int playlistId);
    void reloadCacheRequested(int playlistId, const QString &publicId);
    void deleteCacheRequested(int playlistId, const QString &publicId);
    void deleteSettingsRequested(int playlistId, const QString &publicId);
    void deleteRequested(int playlistId);

protected:
    bool event(QEvent *event) override;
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
    void layoutTexts();
    void textsChanged();
    void ensureValidatingSpinner();
    void paintDividers(QPainter &painter) const;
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

    IconButton *m_menuButton = nullptr;
    QPixmap m_avatarPixmap;
    CardTextLine m_name{Text::Variant::TitleLarge, Text::Tone::Primary};
    CardTextLine m_notes{Text::Variant::LabelMedium, Text::Tone::Secondary};
    CardTextLine m_sync{Text::Variant::BodySmall, Text::Tone::Tertiary};
    // The playlist file's last full sync (ms since the epoch, 0: never) and
    // the stamps of the file and its log when it was read: any write (a
    // favourite, a position) changes them, and only then is it read again.
    struct SyncRead
    {
        util::FileStamp file;
        util::FileStamp log;
        bool operator==(const SyncRead &) const = default;
    };
    qint64 m_lastSyncMs = 0;
    SyncRead m_syncRead;
    QRect m_innerDivider;
    QRect m_footerDivider;
    int m_contentHeight = 0;
    Spinner *m_validatingSpinner = nullptr;
    Badge *m_kindBadge = nullptr;
    QFrame *m_lockBadge = nullptr;
    QLabel *m_lockIcon = nullptr;
    QFrame *m_deletingBadge = nullptr;
    Spinner *m_deletingSpinner = nullptr;
    Text *m_deletingText = nullptr;
    QWidget *m_deletingOverlay = nullptr;
};

} // namespace xui
