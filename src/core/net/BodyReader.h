#pragma once

#include "core/net/ChunkedDecoder.h"
#include "core/net/HttpHead.h"

#include <QByteArray>

#include <memory>

namespace net {

class BodyInflater;
class ByteQueue;

// The body of one HTTP/1.1 answer after its head: its framing (a length,
// chunks, or the connection's close) and, where the reader asked for it, its
// gzip or deflate coding. Bytes pass into the consumer's buffer no further
// than the room given, so what waits is never more than one slice of the
// wire; whether the framing's end came tells a whole body from a cut one.
class BodyReader
{
public:
    // `inflate`: the reader asked for a coding itself, so a coded body is
    // inflated here.
    BodyReader(const http_head::HeadReader &head, bool inflate);
    ~BodyReader();
    BodyReader(const BodyReader &) = delete;
    BodyReader &operator=(const BodyReader &) = delete;

    // Takes from the front of `wire` what fits in `room` (a coded body all of
    // it: it waits in the inflater); false on a malformed body.
    bool take(QByteArray &wire, qint64 room, ByteQueue &out);
    // Inflates waiting coded bytes, at most `room` of them; false on a
    // damaged stream.
    bool inflate(qint64 room, ByteQueue &out);

    bool inflating() const { return bool(m_inflater); }
    // Coded bytes wait for room.
    bool hasPending() const;
    // The framing's end came and nothing waits.
    bool complete() const;
    // The body ends when its connection closes.
    bool endsAtClose() const { return m_framing == Framing::Close; }
    // Body bytes put in the consumer's buffer so far.
    qint64 received() const { return m_received; }
    // The size to show progress against: the announced length of a body
    // passed as it came; -1 otherwise.
    qint64 total() const;

private:
    enum class Framing { Length, Chunked, Close, Empty };

    Framing m_framing = Framing::Close;
    qint64 m_left = 0; // of a body with a length
    qint64 m_announced = -1;
    ChunkedDecoder m_chunked;
    std::unique_ptr<BodyInflater> m_inflater;
    qint64 m_received = 0;
};

} // namespace net
