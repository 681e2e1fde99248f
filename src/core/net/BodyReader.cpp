/*
 * Turns the wire bytes that follow an answer's head into body bytes. The constructor settles the
 * framing and whether an inflater stands in the way; take() strips the framing and passes the rest
 * straight to the queue or into the inflater, from which inflate() moves it on slice by slice. A
 * coded body therefore needs both calls, and complete() stays false while the inflater still holds
 * anything.
 */
#include "core/net/BodyReader.h"

#include "core/net/BodyInflater.h"
#include "core/net/ByteQueue.h"

#include <algorithm>

namespace net {

namespace {

bool isCoded(const QByteArray &encoding)
{
    const QByteArray coding = encoding.trimmed().toLower();
    return coding == "gzip" || coding == "x-gzip" || coding == "deflate";
}

} // namespace

BodyReader::BodyReader(const http_head::HeadReader &head, bool inflate)
{
    const int status = head.status();
    bool lengthOk = false;
    const qint64 length = head.header("Content-Length").toLongLong(&lengthOk);
    // Chunked framing wins over a length sent beside it. A length that does not parse or is
    // negative counts as absent.
    if (head.header("Transfer-Encoding").toLower().contains("chunked")) {
        m_framing = Framing::Chunked;
    } else if (lengthOk && length >= 0) {
        m_framing = Framing::Length;
        m_left = length;
        m_announced = length;
    } else if (status == 204 || status == 304) {
        m_framing = Framing::Empty;
    } else {
        m_framing = Framing::Close;
    }
    if (inflate && isCoded(head.header("Content-Encoding")))
        m_inflater = std::make_unique<BodyInflater>();
}

BodyReader::~BodyReader() = default;

bool BodyReader::take(QByteArray &wire, qint64 room, ByteQueue &out)
{
    // Chunk framing only takes bytes away, so what is taken from the wire
    // bounds what reaches the buffer.
    const qsizetype count =
        m_inflater ? wire.size() : qsizetype(std::min<qint64>(wire.size(), std::max<qint64>(room, 0)));
    QByteArray taken = wire.left(count);
    wire.remove(0, count);
    QByteArray decoded;
    switch (m_framing) {
    case Framing::Chunked:
        if (!m_chunked.feed(taken, decoded))
            return false;
        break;
    case Framing::Length:
        // With 10 bytes left and 25 taken, 10 pass on and 15 are dropped, for `wire` has already
        // lost all 25.
        decoded = taken.left(qsizetype(std::min<qint64>(m_left, taken.size())));
        m_left -= decoded.size();
        break;
    case Framing::Close:
        decoded = std::move(taken);
        break;
    case Framing::Empty:
        break;
    }
    if (m_inflater) {
        m_inflater->append(decoded);
    } else {
        // Coded bytes are not counted here: inflate() counts them once they are inflated.
        m_received += decoded.size();
        out.append(std::move(decoded));
    }
    return true;
}

bool BodyReader::inflate(qint64 room, ByteQueue &out)
{
    if (!m_inflater)
        return true;
    QByteArray inflated;
    if (!m_inflater->produce(inflated, room))
        return false;
    m_received += inflated.size();
    out.append(std::move(inflated));
    return true;
}

bool BodyReader::hasPending() const
{
    return m_inflater && m_inflater->hasPending();
}

bool BodyReader::complete() const
{
    // The framing may have ended while the inflater still waits for room, so this is asked first.
    if (hasPending())
        return false;
    switch (m_framing) {
    case Framing::Length:
        return m_left == 0;
    case Framing::Chunked:
        return m_chunked.finished();
    case Framing::Empty:
        return true;
    case Framing::Close:
        // Only the socket can tell this end, so the caller decides it through endsAtClose().
        return false;
    }
    return false;
}

qint64 BodyReader::total() const
{
    return m_inflater || m_framing != Framing::Length ? -1 : m_announced;
}

} // namespace net
