#pragma once

#include "player/video/I420Layout.h"
#include "player/video/PictureAdjust.h"

#include <QByteArray>
#include <QMutex>
#include <QSize>

#include <functional>

namespace player {

// The pictures and drawing state that libVLC's video output thread and the
// GUI thread share, without any graphics calls.
//
// Owned by the video widget. Drawn with OpenGL, two buffers of one I420
// picture each: libVLC decodes into the back buffer, delivery swaps the two
// (never copies), and the render pass reads the front buffer while it
// uploads the planes. Painted without OpenGL, one buffer: each picture is
// converted for painting as soon as it is delivered (PaintedPicture), so no
// second one is kept for a later render pass. Painted pictures of the
// player's own video output need no buffer at all: the store is lent the
// decoder's picture itself (lend()) and keeps it, in place of a copy, until
// the next one comes, so that it can be converted again while paused (a new
// size, a changed setting). One mutex guards everything
// except the back buffer's bytes, which only the output thread touches
// between a negotiation and the next swap; the render pass holds the mutex
// while it reads the front buffer, so a swap waits for it and vice versa.
class VideoFrameStore
{
public:
    // What the render pass needs; valid only while the mutex is held.
    struct View
    {
        // A picture marked, not suspended, sizes above 0: the planes are set.
        bool convertible = false;
        // And its geometry checked: it is drawn.
        bool drawable = false;
        const uchar *y = nullptr;
        const uchar *u = nullptr;
        const uchar *v = nullptr;
        I420Layout layout;   // the buffers' geometry
        QSize visible;       // what is drawn: the whole buffer
        float aspect = 0.0f; // display aspect; 0 only before any negotiation
        PictureAdjust adjust;
        quint64 serial = 0; // counts marked deliveries
        // Changes whenever the front buffer may hold other bytes.
        quint64 frontVersion = 0;
        // With one buffer: libVLC is writing the next picture into it.
        bool beingWritten = false;
    };

    // A picture of libVLC's own, read where it is: planes of an I420
    // picture of `size` (both chroma planes with pitches[1]), unchanged until
    // `giveBack` is called, which the store does exactly once.
    struct LentPicture
    {
        const uchar *planes[3] = {};
        int pitches[3] = {};
        QSize size;
        std::function<void()> giveBack;
    };

    // `singleBuffer`: one picture buffer, read only between a delivery and
    // the next picture's write (the painted path).
    explicit VideoFrameStore(bool singleBuffer = false);
    ~VideoFrameStore();
    VideoFrameStore(const VideoFrameStore &) = delete;
    VideoFrameStore &operator=(const VideoFrameStore &) = delete;

    // --- libVLC's video output thread ---
    // Format negotiation: `buffer` is the size the widget answered, into
    // which libVLC scales the whole picture; `picture` the stream's own
    // picture size when libVLC knows it already (invalid: the buffer's);
    // `offered` the decoder's buffer size libVLC offered (invalid: the
    // answered one). Sizes both buffers and clears the marked picture.
    // `lent`: the pictures come lent (one buffer stores only): no buffer is
    // sized.
    I420Layout negotiate(const QSize &buffer, const QSize &picture, const QSize &offered = QSize(),
                         bool lent = false);
    // The next picture, lent in place of a copy into the back buffer (only
    // after a negotiation for lent pictures); deliver() then shows it. The
    // one lent before is given back. A picture of another size than the
    // one negotiated is given back at once, and false returned.
    bool lend(LentPicture picture);
    // Plane addresses inside the back buffer; the next picture is being
    // written into it until writeEnded() or deliver().
    void backPlanes(void **planes);
    // The layout of the back buffer; empty (width 0) when it holds none,
    // before a negotiation or after clearFrame().
    I420Layout backLayout() const;
    // libVLC has written the picture (its unlock, before the display).
    void writeEnded();
    // Swaps the buffers; returns true when the picture is to be shown (and so
    // was marked), false while frames are discarded.
    bool deliver();
    // libVLC stopped its output: nothing is marked any more, and both
    // buffers are given back (a stopped player holds no pictures; the next
    // negotiation sizes them anew).
    void clearFrame();
    // True while the picture geometry of the current negotiation has not been
    // checked on the GUI thread yet; such pictures are not drawn.
    bool needsGeometryCheck() const;

    // --- GUI thread ---
    // The picture geometry libVLC reports once pictures flow: the stream's
    // picture size (invalid: keep the one known) and its sample aspect (0:
    // square pixels). The buffer is drawn at that picture's display aspect.
    // Marks the geometry as checked either way; true when it changed.
    bool confirmGeometry(const QSize &picture, double sampleAspect);
    void setSuspended(bool suspended);
    void setDiscardFrames(bool discard);
    void blank();
    void setAspect(float aspect);
    void setAdjustEnabled(bool on);
    void setAdjustOption(int option, double value);
    // An empty colour space follows the picture: BT.601 for SD, BT.709 for
    // HD (PictureAdjust::matrixForSize); "601", "709" and "2020" are kept
    // whatever the picture.
    void setColor(const QString &colorSpace, const QString &colorRange);
    // The stream's picture size (0x0 before the first negotiation).
    QSize videoSize() const;
    // The decoder's buffer size offered in the last negotiation.
    QSize offeredSize() const;
    bool hasFrame() const;
    // Pictures marked for display so far.
    quint64 deliveredCount() const;
    // Bytes the store's own picture buffers hold.
    qsizetype heldBytes() const;
    // Bytes of the picture lent by libVLC that the store keeps from it.
    qsizetype lentBytes() const;
    bool isSuspended() const;
    bool isDiscarding() const;
    float aspect() const;
    PictureAdjust adjust() const;

    // The render pass takes the mutex for as long as it reads the front buffer.
    QMutex &mutex() { return m_mutex; }
    View viewLocked() const;

private:
    // The buffer the render pass and the painted conversion read.
    const QByteArray &shownBuffer() const { return m_singleBuffer ? m_back : m_front; }
    // Gives back the lent picture; called without the mutex held.
    static void giveBack(LentPicture &picture);

    const bool m_singleBuffer;
    mutable QMutex m_mutex;
    QByteArray m_back;
    QByteArray m_front;
    bool m_lends = false;
    LentPicture m_lent;
    bool m_hasFrame = false;
    bool m_writing = false;
    bool m_discard = false;
    bool m_suspended = false;
    I420Layout m_layout;
    QSize m_picture;
    QSize m_offered;
    float m_aspect = 0.0f;       // chosen by the user; 0 for the picture's own
    float m_sourceAspect = 0.0f; // the picture's own, sample aspect included
    bool m_geometryChecked = false;
    PictureAdjust m_adjust;
    bool m_matrixBySize = true;
    quint64 m_serial = 0;
    quint64 m_frontVersion = 0;
};

} // namespace player
