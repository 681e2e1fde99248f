#pragma once

#include <QByteArray>

namespace net {

// Decodes a chunked HTTP body as it arrives. The chunk size lines are
// bounded, and so is the trailer's count of lines, so a peer that never ends
// a line or its trailer costs no more than the bound;
// the data bytes pass through as they come. Whether the last chunk and its
// trailer arrived tells a whole body from one cut short.
class ChunkedDecoder
{
public:
    // Appends the data of `in` to `out`; false on a malformed body.
    bool feed(const QByteArray &in, QByteArray &out);
    bool finished() const { return m_state == State::Done; }

private:
    enum class State { Size, Data, DataEnd, Trailer, Done };
    State m_state = State::Size;
    QByteArray m_line;
    qint64 m_left = 0;
    int m_trailerLines = 0;
};

} // namespace net
