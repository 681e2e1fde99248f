#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace player {

// The small borderless window that floats above other windows and hosts a
// player while the user works elsewhere. It has no title bar: dragging the
// video moves it, dragging within 8 px of an edge resizes it keeping the
// video's proportions, a double-click asks for fullscreen, and Escape or a
// close asks to return the player to its page. Released edges near a screen
// edge snap to it; position and size are remembered in "pip/pos" and
// "pip/size".
//
// The main window creates one per entry into picture-in-picture, re-parents
// the player into it and calls setContent; the window never re-parents the
// player and only emits signals for close, Escape and double-click, so the
// main window decides. Whoever deletes the window moves the player out first.
// GUI thread only.
class PipWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PipWindow(QWidget *parent = nullptr);
    ~PipWindow() override;

    // The hosted widget (already a child) fills the window and reports its
    // pointer to the window; null clears.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    // Sizes and places the window from the settings.
    void restoreSavedGeometry();
    void retranslateUi();

    double aspect() const { return m_aspect; }
    bool isGestureActive() const { return m_pressed; }
    Qt::CursorShape edgeCursor() const { return m_edgeCursor; }

signals:
    void closeRequested();
    void fullscreenRequested();
    void escapePressed();
    // The cursor the content should show for the edge under the pointer.
    void edgeCursorChanged(Qt::CursorShape shape);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int edgeAt(const QPoint &point) const;
    void updateCursor(int edges);
    void applyDrag(const QPoint &global);
    void applyResize(const QPoint &global);
    void snapToScreen();
    void saveGeometryNow();

    QPointer<QWidget> m_content;
    int m_dragEdges = 0;
    bool m_pressed = false;
    bool m_closing = false;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    double m_aspect;
    Qt::CursorShape m_edgeCursor = Qt::ArrowCursor;
};

} // namespace player
