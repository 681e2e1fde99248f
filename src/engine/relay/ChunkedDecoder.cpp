#include "engine/relay/ChunkedDecoder.h"

#include <algorithm>
#include <utility>

namespace net {

namespace {

// No real server sends a chunk size line (or a trailer line) past a few dozen
// bytes.
constexpr int kMaxChunkLineBytes = 1024;
// A trailer carries a checksum or a signature: a few fields. A server that
// sends trailer lines without end never ends its body.
constexpr int kMaxTrailerLines = 32;

} // namespace

bool ChunkedDecoder::feed(const QByteArray &in, QByteArray &out)
{
    qsizetype at = 0;
    while (at < in.size() && m_state != State::Done) {
        switch (m_state) {
        case State::Size:
        case State::DataEnd:
        case State::Trailer: {
            const qsizetype end = in.indexOf('\n', at);
            m_line += in.mid(at, end < 0 ? -1 : end - at);
            if (m_line.size() > kMaxChunkLineBytes)
                return false;
            if (end < 0)
                return true;
            at = end + 1;
            QByteArray line = std::exchange(m_line, {}).trimmed();
            if (m_state == State::DataEnd) {
                if (!line.isEmpty())
                    return false;
                m_state = State::Size;
            } else if (m_state == State::Trailer) {
                if (line.isEmpty())
                    m_state = State::Done;
                else if (++m_trailerLines > kMaxTrailerLines)
                    return false;
            } else {
                const qsizetype semicolon = line.indexOf(';');
                bool ok = false;
                m_left = (semicolon < 0 ? line : line.left(semicolon)).trimmed().toLongLong(&ok, 16);
                if (!ok || m_left < 0)
                    return false;
                m_state = m_left == 0 ? State::Trailer : State::Data;
            }
            break;
        }
        case State::Data: {
            const qsizetype take = std::min<qint64>(m_left, in.size() - at);
            out += in.mid(at, take);
            at += take;
            m_left -= take;
            if (m_left == 0)
                m_state = State::DataEnd;
            break;
        }
        case State::Done:
            break;
        }
    }
    return true;
}

} // namespace net
