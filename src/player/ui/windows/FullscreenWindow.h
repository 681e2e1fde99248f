#pragma once

#include <QPointer>
#include <QWidget>

namespace player {

// The borderless top-level window that hosts a player widget over a whole
// screen. Its owner (the main window for a page's player, the multi-screen
// window for a tile) creates it without parent, gives it the screen's
// geometry, re-parents the player into it, calls setContent and shows it;
// a close from the system only emits closeRequested, and the owner ends
// fullscreen, moves the player out and deletes the window. Where a window
// manager runs that knows the fullscreen state, the window is shown in that
// state, so the manager puts it over the whole screen of its geometry above
// its panels; without one, the geometry the owner gave is all it needs.
// GUI thread only.
class FullscreenWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FullscreenWindow(QWidget *parent = nullptr);
    ~FullscreenWindow() override;

    // The hosted widget (already a child) fills the window; null clears. It
    // keeps filling it whenever the window's size changes and whenever
    // something else resizes it, in whatever order the window is shown and
    // resized.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    void setVisible(bool visible) override;

signals:
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fillWithContent();

    QPointer<QWidget> m_content;
};

} // namespace player
