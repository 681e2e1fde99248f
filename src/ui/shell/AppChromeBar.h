#pragma once

#include <QList>
#include <QWidget>

class QSpacerItem;

#include <utility>

namespace xui {

class Button;
class IconButton;
class RotatingIcon;

// The thin bar along the top of the main window: the menu button that opens
// the side menu on the left and, while a playlist is open, a switcher button
// on the right that shows the playlist's name and opens the playlist menu.
// While the open playlist updates in the background a small spinning icon
// takes the place of the switcher's icon. The window's optional capture
// button sits at the trailing end, in the bar's own row, so it covers no page
// and stays under the window's drawers and dialogs. The bar only reports the
// user's choices; the main window feeds it the list and performs the switch,
// the exit and the side menu. GUI thread only.
class AppChromeBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPlaylistButtonMaxWidth = 280;
    static constexpr int kPlaylistIconSide = 14;
    static constexpr int kSpinnerX = 14;
    static constexpr int kCaptureGap = 8;
    // The capture button matches the menu button.
    static constexpr int kCaptureSide = 32;

    explicit AppChromeBar(QWidget *parent = nullptr);

    // Keeps the list and the current id and shows the current playlist's
    // name on the switcher, or hides the switcher when there is no such
    // entry or its name is empty.
    void setPlaylists(const QList<std::pair<int, QString>> &playlists, int currentId);
    void setSyncActive(bool active);
    void showPlaylistMenu();
    void retranslateUi();
    void applyMenuButtonIcon();
    void applyPlaylistButtonIcon();
    void positionSyncSpinner();
    // Places the window's capture button after the switcher (the bar takes
    // it as its child).
    void setCaptureButton(QWidget *button);

    // The width a playlist name is elided to on the switcher.
    static int elideWidth(int maximumWidth, int iconWidth);

    IconButton *menuButton() const { return m_menuButton; }
    Button *playlistButton() const { return m_playlistButton; }
    RotatingIcon *syncIndicator() const { return m_syncIndicator; }
    bool isSyncActive() const { return m_syncActive; }
    int currentId() const { return m_currentId; }

signals:
    void menuRequested();
    void switchPlaylistRequested(int playlistId);
    void exitPlaylistRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void renderSyncPixmap();
    void syncCaptureGap();

    IconButton *m_menuButton = nullptr;
    Button *m_playlistButton = nullptr;
    RotatingIcon *m_syncIndicator = nullptr;
    QWidget *m_captureButton = nullptr;
    QSpacerItem *m_captureGap = nullptr;
    QList<std::pair<int, QString>> m_playlists;
    int m_currentId = -1;
    bool m_syncActive = false;
};

} // namespace xui
