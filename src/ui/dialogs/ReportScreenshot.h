#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>

class QWidget;

// The window picture attached to an issue report.
namespace xui::report_screenshot {

// The current picture of a surface that a widget grab cannot read (video
// drawn with OpenGL) and where it lies in window coordinates.
struct SurfacePicture
{
    QRect area;
    QImage image;
};

// Draws each picture scaled into its area over the grab; null pictures and
// empty areas are skipped. The painter's hints are smooth while drawing.
void composite(QPixmap &grab, const QList<SurfacePicture> &pictures);

// The pictures of every visible, non-empty OpenGL widget below the window
// that draws with OpenGL (QOpenGLWidget::grabFramebuffer), the player's
// video surfaces among them.
QList<SurfacePicture> surfacePictures(QWidget *window);

// The window as it looks without `hidden` (the layer host carrying the report
// dialog and its scrim): hides it, grabs the window, composites the surface
// pictures and shows it again when it was visible. Null without a window.
QPixmap capture(QWidget *window, QWidget *hidden);

} // namespace xui::report_screenshot
