#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSize>

// Real encoded images for the image cache tests and benchmark.
namespace testimages {

// An opaque picture with a gradient and a frame, so encoders have real work.
inline QImage picture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(30, 90, 200));
    g.setColorAt(1, QColor(240, 180, 40));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::white, qMax(1, size.height() / 50)));
    p.drawRect(image.rect().adjusted(2, 2, -3, -3));
    p.end();
    return image;
}

// The left half fully transparent, the right half opaque red.
inline QImage halfTransparent(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0, 255, 0, 0)); // transparent, with a colour that must not show
    QPainter p(&image);
    p.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::red);
    p.end();
    return image;
}

inline QByteArray encode(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

inline QByteArray jpeg(const QSize &size)
{
    return encode(picture(size), "JPEG", 90);
}

inline QByteArray transparentPng(const QSize &size)
{
    return encode(halfTransparent(size), "PNG");
}

} // namespace testimages
