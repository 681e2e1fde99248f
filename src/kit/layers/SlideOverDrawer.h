#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

namespace xui {

// The dimming layer behind an open drawer; painted at the scrim token times
// its level. Parts of it can be left out, so that what lies there (a playing
// video) shows and takes clicks as if it were above the scrim.
class DrawerScrim : public QWidget
{
    Q_OBJECT

public:
    explicit DrawerScrim(QWidget *parent = nullptr);

    // Returns whether the level changed by enough to repaint.
    bool setLevel(double level);
    double level() const { return m_level; }

    // The area (in the scrim's coordinates) the scrim leaves out; empty: it
    // covers its whole rectangle.
    void setUncovered(const QRegion &area);
    QRegion uncovered() const { return m_uncovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyMask();

    double m_level = 0.0;
    QRegion m_uncovered;
};

// A panel that slides in over its host (the parent widget) from the left or
// right edge, with an optional scrim and an optional soft edge shadow. It
// closes on Escape, on a click on the scrim or, without scrim, on a press
// anywhere outside it. Video players under the drawer are kept above the scrim
// and asked for fresh frames when the drawer has slid in and when it closes: a
// player that is the host's own child is stacked over the scrim, and one that
// lies deeper inside a page (where the scrim cannot be stacked under it) is
// left out of the scrim wherever it shows.
// GUI thread only.
class SlideOverDrawer : public QFrame
{
    Q_OBJECT

public:
    enum Side { Right = 0, Left = 1 };

    // How the drawer recognises and refreshes video players, which live in a
    // library above the kit: the player library installs both functions.
    struct PlayerHooks
    {
        // Whether the widget is a player that is connecting, playing, paused
        // or buffering.
        std::function<bool(QWidget *)> isActivePlayer;
        // Asks the player to present fresh frames.
        std::function<void(QWidget *, int)> primeVideoFrames;
    };
    static void setPlayerHooks(PlayerHooks hooks);

    explicit SlideOverDrawer(QWidget *host);

    void setOpenDuration(int ms);
    void setCloseDuration(int ms);
    void setMinimumDrawerWidth(int px);
    void setWidthRatio(double ratio);
    double widthRatio() const { return m_widthRatio; }
    void setSide(Side side);
    Side side() const { return m_side; }
    void setBackdropScrimEnabled(bool enabled);
    void setEdgeShadowEnabled(bool enabled);
    QWidget *geometryHost() const;
    QWidget *content() const { return m_content; }
    QVBoxLayout *contentLayout() const { return m_contentLayout; }
    DrawerScrim *scrim() const { return m_scrim; }
    QLabel *edgeShadow() const { return m_edgeShadow; }
    bool isOpen() const { return m_open; }
    bool isCapturing() const { return m_capturing; }
    bool isSliding() const;
    int drawerWidth() const;

    void layoutGeometry();
    void syncEdgeShadowGeometry();
    void refreshShadowPixmap(int height);
    void beginOutsideClickCapture();
    void endOutsideClickCapture();
    void handleCapturedOutsidePress(QObject *watched, QMouseEvent *event);

public slots:
    void openDrawer();
    void closeDrawer();

signals:
    void opened();
    void closed();
    void aboutToClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QWidget *> activePlayers() const;
    void keepPlayersAboveScrim();
    void primePlayers();
    void onSlideStep(const QVariant &value);
    void onSlideFinished();

    DrawerScrim *m_scrim = nullptr;
    QLabel *m_edgeShadow = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QPropertyAnimation *m_slide = nullptr;
    int m_shadowHeight = 0;
    int m_openDuration = 200;
    int m_closeDuration = 150;
    double m_widthRatio = 0.5;
    int m_minimumWidth = 360;
    Side m_side = Right;
    bool m_open = false;
    bool m_scrimEnabled = false;
    bool m_edgeShadowEnabled = true;
    bool m_capturing = false;
    // The last captured press that began inside the drawer (compared by
    // identity only, never dereferenced later).
    const QMouseEvent *m_insidePress = nullptr;
    quint64 m_insidePressTime = 0;
};

} // namespace xui
