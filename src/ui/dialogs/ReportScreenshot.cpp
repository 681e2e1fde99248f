/*
 * Takes a picture of a window in two passes, because a plain widget grab misses OpenGL content.
 * capture() grabs the window, surfacePictures() reads the framebuffers of its OpenGL widgets, and
 * composite() paints them over the grab.
 */
#include "ui/dialogs/ReportScreenshot.h"

#include "kit/draw/RenderHintsGuard.h"

#include <QOpenGLWidget>
#include <QPainter>
#include <QWidget>
#include <private/qwidget_p.h>

namespace xui::report_screenshot {

void composite(QPixmap &grab, const QList<SurfacePicture> &pictures)
{
    if (grab.isNull())
        return;
    QPainter painter(&grab);
    ui::RenderHintsGuard guard(&painter);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const SurfacePicture &picture : pictures) {
        if (picture.image.isNull() || picture.area.isEmpty())
            continue;
        // The source is the whole image in its own pixels, so a 200x100 framebuffer shrinks into a
        // 100x50 area on a 2x display.
        painter.drawImage(QRectF(picture.area), picture.image, QRectF(picture.image.rect()));
    }
}

QList<SurfacePicture> surfacePictures(QWidget *window)
{
    QList<SurfacePicture> pictures;
    if (!window)
        return pictures;
    for (QOpenGLWidget *surface : window->findChildren<QOpenGLWidget *>()) {
        if (!surface->isVisible() || surface->size().isEmpty())
            continue;
        // A surface that paints into the window like any widget (a video
        // player without OpenGL) is in the window's grab already.
        if (!QWidgetPrivate::get(surface)->renderToTexture)
            continue;
        // mapTo() gives window coordinates however deeply the surface is nested.
        pictures.append(
            {QRect(surface->mapTo(window, QPoint(0, 0)), surface->size()), surface->grabFramebuffer()});
    }
    return pictures;
}

QPixmap capture(QWidget *window, QWidget *hidden)
{
    if (!window)
        return {};
    // Remembered so that a widget that was already hidden is not shown afterwards.
    const bool wasVisible = hidden && hidden->isVisible();
    if (wasVisible)
        hidden->hide();
    QPixmap grab = window->grab();
    composite(grab, surfacePictures(window));
    if (wasVisible)
        hidden->show();
    return grab;
}

} // namespace xui::report_screenshot
