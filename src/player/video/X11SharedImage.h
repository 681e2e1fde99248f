#pragma once

#include <QImage>
#include <QSize>

#include <memory>
#include <optional>

struct xcb_connection_t;

namespace player {

// An RGB image in memory the X server shares (MIT-SHM), so that a picture
// converted into it can be put onto a window without another copy on the
// window thread: the server reads the pixels straight from it.
//
// The server reads the memory after a put has been sent, not during it: an
// image put must not be written again before waitUntilRead() has returned.
// put() and waitUntilRead() may run on different threads as long as the
// caller orders them (the painted picture's mutexes do).
class X11SharedImage
{
public:
    // Null where the display does not share memory with this process (not
    // X11, no MIT-SHM, a display on another machine) or the memory could not
    // be had.
    static std::unique_ptr<X11SharedImage> make(const QSize &size);
    // Whether the program's display takes shared images at all. GUI thread.
    static bool available();
    // The connection available() found; null before, or where there is none.
    static xcb_connection_t *connection();
    ~X11SharedImage();
    X11SharedImage(const X11SharedImage &) = delete;
    X11SharedImage &operator=(const X11SharedImage &) = delete;

    // The image over the shared memory. Written in place: a copy of it made
    // anywhere would make the next write detach from the shared memory
    // (holds() tells).
    QImage &image() { return m_image; }
    // Whether `image` still is the shared memory (not detached from it).
    bool holds(const QImage &image) const;

    // Sends the whole image to `window` (of `depth` bits) at `at`, through
    // `gc`, and asks the server to confirm it has read it.
    void put(quint32 window, quint32 gc, quint8 depth, const QPoint &at);
    // Returns once the server has read what was put last.
    void waitUntilRead();

private:
    X11SharedImage(xcb_connection_t *connection, quint32 segment, uchar *memory, const QSize &size);

    xcb_connection_t *const m_connection;
    const quint32 m_segment;
    uchar *const m_memory;
    QImage m_image;
    // The sequence number of the request whose reply says the last put has
    // been read.
    std::optional<unsigned> m_readConfirmation;
};

} // namespace player
