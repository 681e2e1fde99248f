#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace xui {

class LayerWidget;

// The in-window stage of the layer system: a transparent child that covers its
// parent and holds the stack of presented layers. Only the top layer shows;
// behind it the host paints a scrim over the window and a ring around the
// card. It sizes and centres layers, moves focus into the top one and back,
// and closes the top layer on Escape or (when the layer allows it) on a click
// on the scrim. One host per top-level window, found through forWidget(). It
// never owns a layer. GUI thread only.
class LayerHost : public QWidget
{
    Q_OBJECT

public:
    explicit LayerHost(QWidget *parent);
    ~LayerHost() override;

    // The host registered for the widget's top-level window, or null.
    static LayerHost *forWidget(QWidget *widget);

    void present(LayerWidget *layer);
    void dismiss(LayerWidget *layer);
    void recenterLayer(LayerWidget *layer);
    void layoutLayer(LayerWidget *layer);
    void centerOnly(LayerWidget *layer);
    void recomputeScrim();
    void syncGeometry();

    const QList<LayerWidget *> &layers() const { return m_stack; }
    double scrimLevel() const { return m_scrimLevel; }
    bool overlayDimmed() const { return m_dimmed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void forgetDestroyed(QObject *object);
    void queueTopClose();
    void focusLayer(LayerWidget *layer);
    void hideWhenIdle();

    QList<LayerWidget *> m_stack;
    QVariantAnimation *m_scrimAnimation = nullptr;
    double m_scrimLevel = 0.0;
    double m_scrimTarget = 0.0;
    bool m_dimmed = false;
    QPointer<QWidget> m_savedFocus;
    QPointer<QWidget> m_window;
};

} // namespace xui
