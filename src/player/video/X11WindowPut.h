#pragma once

#include <QPoint>
#include <QtGlobal>

namespace player {

class X11SharedImage;

// Puts shared images onto one X window at a time, for a video widget that
// shows its pictures without the window's backing store (VlcVideoWidget).
// Knows, for the window it last put to, whether the window's pixels are laid
// out as QImage::Format_RGB32 (a true-colour visual of 8-bit channels, 32
// bits a pixel) and holds the graphics context it puts through. GUI thread.
class X11WindowPut
{
public:
    X11WindowPut() = default;
    ~X11WindowPut();
    X11WindowPut(const X11WindowPut &) = delete;
    X11WindowPut &operator=(const X11WindowPut &) = delete;

    // Puts `image` at `at` in `window`; false, and nothing sent, when the
    // window's pixels are laid out otherwise.
    bool put(quint32 window, const QPoint &at, X11SharedImage &image);

private:
    void forgetWindow();

    quint32 m_window = 0;
    bool m_fits = false;
    quint8 m_depth = 0;
    quint32 m_gc = 0;
};

} // namespace player
