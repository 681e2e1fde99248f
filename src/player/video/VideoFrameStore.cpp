/*
 * Hands I420 pictures from the thread that writes them to those that show them, through its own
 * one or two buffers or through a picture lent by its owner. negotiate() fixes the layout, then
 * backPlanes() or lend() supplies the pixels, deliver() publishes them and viewLocked() describes
 * what can be shown. One mutex guards the state, and a lent picture is given back only after that
 * mutex is released. The front version marks changes of the buffers, while the serial counts only
 * pictures delivered without being discarded.
 */
#include "player/video/VideoFrameStore.h"

#include <utility>

namespace player {

VideoFrameStore::VideoFrameStore(bool singleBuffer)
    : m_singleBuffer(singleBuffer)
{}

VideoFrameStore::~VideoFrameStore()
{
    giveBack(m_lent);
}

void VideoFrameStore::giveBack(LentPicture &picture)
{
    // The callback is taken out before it is called, so one picture is not given back twice. A
    // picture without a callback is simply reset.
    if (picture.giveBack)
        std::exchange(picture.giveBack, nullptr)();
    picture = LentPicture();
}

I420Layout VideoFrameStore::negotiate(const QSize &buffer, const QSize &picture, const QSize &offered,
                                      bool lent)
{
    const I420Layout layout = I420Layout::forSize(buffer.width(), buffer.height());
    LentPicture before;
    QMutexLocker lock(&m_mutex);
    // The old loan is moved aside here, so that its callback runs after the unlock below.
    std::swap(before, m_lent);
    // Lending needs single-buffer mode; otherwise the request is ignored and buffers are
    // allocated.
    m_lends = lent && m_singleBuffer;
    m_layout = layout;
    m_offered = offered.isValid() ? offered : buffer;
    m_picture = picture.width() > 0 && picture.height() > 0 ? picture : QSize(layout.width, layout.height);
    m_sourceAspect = 0.0f;
    m_geometryChecked = false;
    // Allocated at their exact size: growing a QByteArray rounds its block
    // up (a 1080p picture of 3 MiB would take 4).
    const auto sized = [](QByteArray &buffer, int size) {
        // A block that already fits is kept with its old pixels, and a new one is uninitialised;
        // clearing m_hasFrame below keeps either from being shown.
        if (buffer.size() != size || buffer.capacity() != size)
            buffer = QByteArray(size, Qt::Uninitialized);
    };
    if (m_lends)
        m_back = QByteArray();
    else
        sized(m_back, layout.bufferSize());
    if (m_singleBuffer)
        m_front = QByteArray();
    else
        sized(m_front, layout.bufferSize());
    m_hasFrame = false;
    m_writing = false;
    // Makes an image converted from the earlier buffer count as out of date in
    // PaintedPicture::convertLatest().
    ++m_frontVersion;
    lock.unlock();
    giveBack(before);
    return layout;
}

bool VideoFrameStore::lend(LentPicture picture)
{
    QMutexLocker lock(&m_mutex);
    // Both chroma pitches must be equal because the view carries a single one for U and V. Rows
    // may be padded: a 1920-wide layout accepts a luma pitch of 2048 but not 1900.
    const bool fits = m_lends && picture.size == QSize(m_layout.width, m_layout.height) &&
                      picture.pitches[0] >= m_layout.width && picture.pitches[1] >= m_layout.chromaPitch &&
                      picture.pitches[2] == picture.pitches[1] && picture.planes[0] && picture.planes[1] &&
                      picture.planes[2];
    if (fits) {
        std::swap(picture, m_lent);
        m_writing = false;
    }
    lock.unlock();
    // The picture before this one, or this one when it does not fit.
    giveBack(picture);
    return fits;
}

void VideoFrameStore::backPlanes(void **planes)
{
    // Only this thread resizes or swaps the back buffer, so its address is
    // stable until the next deliver().
    {
        QMutexLocker lock(&m_mutex);
        // With a single buffer, viewLocked() reports this as beingWritten and conversions hold
        // off; with two buffers the view ignores it.
        m_writing = true;
    }
    uchar *base = reinterpret_cast<uchar *>(m_back.data());
    planes[0] = base;
    planes[1] = base + m_layout.uOffset();
    planes[2] = base + m_layout.vOffset();
}

I420Layout VideoFrameStore::backLayout() const
{
    QMutexLocker lock(&m_mutex);
    // Also true while lending, when there is no back buffer, and after clearFrame(): the caller
    // then gets a default layout.
    if (m_layout.bufferSize() <= 0 || m_back.size() < m_layout.bufferSize())
        return {};
    return m_layout;
}

void VideoFrameStore::writeEnded()
{
    QMutexLocker lock(&m_mutex);
    m_writing = false;
}

bool VideoFrameStore::deliver()
{
    QMutexLocker lock(&m_mutex);
    if (!m_singleBuffer)
        std::swap(m_back, m_front);
    m_writing = false;
    // Moves on even for a discarded picture, since the buffers changed; the serial and m_hasFrame
    // do not.
    ++m_frontVersion;
    if (m_discard)
        return false;
    m_hasFrame = true;
    ++m_serial;
    return true;
}

void VideoFrameStore::clearFrame()
{
    // A 1080p picture is 3 MiB per buffer; a stopped player of a page that
    // stays open would keep both for nothing. The layout stays, so the
    // render pass finds no picture to draw (the buffers are too small).
    QByteArray back;
    // Declared outside the locked scope, so the memory is freed after the mutex is released.
    QByteArray front;
    LentPicture lent;
    {
        QMutexLocker lock(&m_mutex);
        m_hasFrame = false;
        m_writing = false;
        std::swap(back, m_back);
        std::swap(front, m_front);
        std::swap(lent, m_lent);
        ++m_frontVersion;
    }
    giveBack(lent);
}

bool VideoFrameStore::needsGeometryCheck() const
{
    QMutexLocker lock(&m_mutex);
    return !m_geometryChecked;
}

bool VideoFrameStore::confirmGeometry(const QSize &picture, double sampleAspect)
{
    QMutexLocker lock(&m_mutex);
    m_geometryChecked = true;
    // Without a usable size, the negotiated one stays.
    const QSize size = picture.width() > 0 && picture.height() > 0 ? picture : m_picture;
    float aspect = 0.0f;
    // The sample aspect stretches the width: 1440x1080 at 4:3 samples gives 1440 * 1.333 / 1080,
    // about 1.78. Zero or less counts as square.
    if (size.width() > 0 && size.height() > 0)
        aspect = float(size.width() * (sampleAspect > 0.0 ? sampleAspect : 1.0) / size.height());
    // negotiate() resets the source aspect to 0, so the first check after it reports a change
    // whenever the size is known.
    const bool changed = size != m_picture || aspect != m_sourceAspect;
    m_picture = size;
    m_sourceAspect = aspect;
    return changed;
}

void VideoFrameStore::setSuspended(bool suspended)
{
    QMutexLocker lock(&m_mutex);
    m_suspended = suspended;
}

void VideoFrameStore::setDiscardFrames(bool discard)
{
    QMutexLocker lock(&m_mutex);
    m_discard = discard;
}

void VideoFrameStore::blank()
{
    QMutexLocker lock(&m_mutex);
    // The buffers and the version stay, and the next picture that is not discarded shows again.
    m_hasFrame = false;
}

void VideoFrameStore::setAspect(float aspect)
{
    QMutexLocker lock(&m_mutex);
    m_aspect = aspect;
}

void VideoFrameStore::setAdjustEnabled(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_adjust.setEnabled(on);
}

void VideoFrameStore::setAdjustOption(int option, double value)
{
    QMutexLocker lock(&m_mutex);
    m_adjust.setOption(option, value);
}

void VideoFrameStore::setColor(const QString &colorSpace, const QString &colorRange)
{
    QMutexLocker lock(&m_mutex);
    m_adjust.setColor(colorSpace, colorRange);
    // With no standard named, viewLocked() picks the matrix by picture size instead of the one
    // just stored.
    m_matrixBySize = colorSpace.isEmpty();
}

QSize VideoFrameStore::videoSize() const
{
    QMutexLocker lock(&m_mutex);
    // A default QSize is -1x-1, which callers get as 0x0.
    return m_picture.isValid() ? m_picture : QSize(0, 0);
}

QSize VideoFrameStore::offeredSize() const
{
    QMutexLocker lock(&m_mutex);
    return m_offered;
}

bool VideoFrameStore::hasFrame() const
{
    QMutexLocker lock(&m_mutex);
    return m_hasFrame;
}

quint64 VideoFrameStore::deliveredCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_serial;
}

qsizetype VideoFrameStore::heldBytes() const
{
    QMutexLocker lock(&m_mutex);
    // Counts allocated blocks only; borrowed memory is in lentBytes().
    return m_back.capacity() + m_front.capacity();
}

qsizetype VideoFrameStore::lentBytes() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_lent.giveBack)
        return 0;
    // Rounded up for odd heights: 1081 rows have 541 chroma rows.
    const qsizetype chromaRows = (m_lent.size.height() + 1) / 2;
    return qsizetype(m_lent.pitches[0]) * m_lent.size.height() +
           2 * qsizetype(m_lent.pitches[1]) * chromaRows;
}

bool VideoFrameStore::isSuspended() const
{
    QMutexLocker lock(&m_mutex);
    return m_suspended;
}

bool VideoFrameStore::isDiscarding() const
{
    QMutexLocker lock(&m_mutex);
    return m_discard;
}

float VideoFrameStore::aspect() const
{
    QMutexLocker lock(&m_mutex);
    return m_aspect;
}

PictureAdjust VideoFrameStore::adjust() const
{
    QMutexLocker lock(&m_mutex);
    return m_adjust;
}

// The caller holds the mutex, as this takes no lock. The plane pointers refer to the live buffer,
// not to a copy, so they are good only while nothing replaces or frees it.
VideoFrameStore::View VideoFrameStore::viewLocked() const
{
    View v;
    v.layout = m_layout;
    v.visible = QSize(m_layout.width, m_layout.height);
    // An aspect that was set wins over the checked source aspect, which wins over the plain ratio
    // of the picture's size.
    if (m_aspect > 0.0f)
        v.aspect = m_aspect;
    else if (m_sourceAspect > 0.0f)
        v.aspect = m_sourceAspect;
    else if (m_picture.width() > 0 && m_picture.height() > 0)
        v.aspect = float(m_picture.width()) / float(m_picture.height());
    v.adjust = m_adjust;
    if (m_matrixBySize) {
        const QSize size = m_picture.width() > 0 && m_picture.height() > 0 ? m_picture : v.visible;
        // Changes the view's copy only, so m_adjust keeps the matrix it was given.
        v.adjust.setMatrix(PictureAdjust::matrixForSize(size.width(), size.height()));
    }
    v.serial = m_serial;
    v.frontVersion = m_frontVersion;
    v.beingWritten = m_singleBuffer && m_writing;
    // False after clearFrame(), when the layout remains but the pixels are gone.
    const bool held = m_lends ? m_lent.giveBack != nullptr : shownBuffer().size() >= m_layout.bufferSize();
    v.convertible = !m_suspended && m_hasFrame && m_layout.width > 0 && m_layout.height > 0 && held;
    v.drawable = v.convertible && m_geometryChecked;
    if (v.convertible && m_lends) {
        v.y = m_lent.planes[0];
        v.u = m_lent.planes[1];
        v.v = m_lent.planes[2];
        // The lender's rows may be longer than the negotiated ones, so readers must step by these
        // pitches.
        v.layout.lumaPitch = m_lent.pitches[0];
        v.layout.chromaPitch = m_lent.pitches[1];
    } else if (v.convertible) {
        const uchar *base = reinterpret_cast<const uchar *>(shownBuffer().constData());
        v.y = base;
        v.u = base + m_layout.uOffset();
        v.v = base + m_layout.vOffset();
    }
    return v;
}

} // namespace player
