#pragma once

#include <QGraphicsOpacityEffect>
#include <QPixmap>
#include <QPoint>

namespace player {

// The opacity effect of an overlay that lies over the video, which also keeps
// what the overlay drew. A translucent overlay is composed again over every
// new picture under it; drawn directly, each of those passes runs the paint
// events of the overlay and of every widget in it. Through this effect the
// overlay is drawn from the picture it kept, and painted anew only when the
// overlay itself changes: when Qt marks it or a widget inside it for
// repainting (new text, hover, a moving handle), or its size or the screen's
// pixel ratio changes. Below full opacity the kept picture is faded, so a
// fade does not repaint the overlay either. GUI thread only.
class KeptOverlayEffect : public QGraphicsOpacityEffect
{
    Q_OBJECT

public:
    explicit KeptOverlayEffect(QObject *parent = nullptr);

protected:
    void draw(QPainter *painter) override;

private:
    bool keptIsCurrent(const QPainter *painter) const;

    QPixmap m_kept;
    QPoint m_offset;
};

} // namespace player
