#pragma once

#include "kit/layers/LayerHost.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QEventLoop;

namespace xui {

// The base of every dialog: a card that the layer host of its window shows
// above the window content. It is created without a parent and gets the host
// as parent only while presented; whoever creates it owns and deletes it.
// Results travel through done(): 1 is accepted, every other value rejected.
// exec() blocks in a local event loop and returns 0 at once when the anchor's
// window has no host. GUI thread only.
class LayerWidget : public QWidget
{
    Q_OBJECT

public:
    // Returns the card colour text in the theme in force when asked.
    using SurfaceFunction = QString (*)();

    explicit LayerWidget(QWidget *anchor = nullptr);
    ~LayerWidget() override;

    int exec();
    void setVisible(bool visible) override;

    // Whether a click on the host's scrim closes the layer (with 0).
    virtual bool closesOnBackdropClick() const;

    // Emits the close signals and ends a running loop; the host calls it when
    // the layer has left its stack.
    void finalizeClosed();
    void fadeIn();
    void fadeOut(const std::function<void()> &completion);

    void setLayerOpacity(double opacity);
    double layerOpacity() const { return m_layerOpacity; }
    void setSurface(SurfaceFunction surface);
    void setBackdropEnabled(bool enabled);
    bool backdropEnabled() const { return m_backdropEnabled; }
    bool resolveHost();

    LayerHost *host() const { return m_host; }
    QWidget *anchor() const { return m_anchor; }
    int result() const { return m_result; }
    bool userMoved() const { return m_userMoved; }
    void setUserMoved(bool moved) { m_userMoved = moved; }

public slots:
    virtual void done(int result);
    void accept();
    void reject();

signals:
    void finished(int result);
    void accepted();
    void rejected();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;

    // The child whose area starts a drag; null: the layer cannot be dragged.
    QWidget *dragHandle = nullptr;

private:
    void repaintHost(const QRect &area = QRect());
    LayerHost *lookUpHost() const;

    QPointer<LayerHost> m_host;
    QPointer<QWidget> m_anchor;
    QEventLoop *m_loop = nullptr;
    int m_result = 0;
    bool m_backdropEnabled = true;
    bool m_closing = false;
    double m_layerOpacity = 0.0;
    SurfaceFunction m_surface = nullptr;
    bool m_dragging = false;
    bool m_userMoved = false;
    QPoint m_pressGlobal;
    QPoint m_pressPos;
};

} // namespace xui
