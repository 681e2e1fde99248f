#include "core/net/BodyInflater.h"

#include <zlib.h>

#include <algorithm>

namespace net {

namespace {

// Window bits: 15 with 32 added takes a gzip or a zlib header; -15 is a bare
// deflate stream, which some servers send for "deflate".
constexpr int kWrappedWindow = 15 + 32;
constexpr int kRawWindow = -15;

// Whether `bytes` may begin a gzip member (its first one or two bytes).
bool startsMember(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return true;
    if (bytes.size() == 1)
        return bytes.at(0) == '\x1f';
    return bytes.startsWith(QByteArray("\x1f\x8b", 2));
}

} // namespace

struct BodyInflater::Stream
{
    z_stream z{};
    bool open = false;

    bool init(int windowBits)
    {
        end();
        z = z_stream{};
        open = inflateInit2(&z, windowBits) == Z_OK;
        return open;
    }
    void end()
    {
        if (open)
            inflateEnd(&z);
        open = false;
    }
    ~Stream() { end(); }
};

BodyInflater::BodyInflater()
    : m_stream(std::make_unique<Stream>())
{
    m_stream->init(kWrappedWindow);
}

BodyInflater::~BodyInflater() = default;

void BodyInflater::append(const QByteArray &coded)
{
    if (m_ended)
        return;
    if (m_memberEnded && m_coded.isEmpty() && !startsMember(coded))
        return; // after the last member: not the body's
    m_coded += coded;
}

bool BodyInflater::hasPending() const
{
    return !m_ended && (!m_coded.isEmpty() || m_outputWaits);
}

bool BodyInflater::produce(QByteArray &out, qint64 maxBytes)
{
    if (!m_stream->open)
        return false;
    if (!m_started && m_coded.size() >= 2)
        m_gzip = m_coded.startsWith(QByteArray("\x1f\x8b", 2));
    while (hasPending() && maxBytes > 0) {
        const qsizetype old = out.size();
        const qsizetype room = qsizetype(std::min<qint64>(maxBytes, 64 * 1024));
        out.resize(old + room);
        z_stream &z = m_stream->z;
        z.next_in = reinterpret_cast<Bytef *>(m_coded.data());
        z.avail_in = uInt(m_coded.size());
        z.next_out = reinterpret_cast<Bytef *>(out.data() + old);
        z.avail_out = uInt(room);
        const int result = inflate(&z, Z_NO_FLUSH);
        const qsizetype produced = room - qsizetype(z.avail_out);
        out.resize(old + produced);
        const qsizetype used = m_coded.size() - qsizetype(z.avail_in);
        if (result == Z_DATA_ERROR && !m_started && !m_raw && produced == 0) {
            // "deflate" sent without its zlib header: start again as a bare stream.
            m_raw = true;
            if (!m_stream->init(kRawWindow))
                return false;
            continue;
        }
        m_coded.remove(0, used);
        m_started = m_started || used > 0;
        if (result == Z_STREAM_END) {
            m_outputWaits = false;
            maxBytes -= produced;
            if (m_gzip) {
                // gzip allows members one after the other, each a stream of
                // its own; bytes that start no member are not the body's.
                m_memberEnded = true;
                if (!startsMember(m_coded))
                    m_coded.clear();
                if (inflateReset(&z) != Z_OK)
                    return false;
                continue;
            }
            m_ended = true;
            m_coded.clear();
            return true;
        }
        if (used > 0)
            m_memberEnded = false;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return false;
        m_outputWaits = z.avail_out == 0;
        maxBytes -= produced;
        if (produced == 0 && used == 0)
            break; // needs more input
    }
    return true;
}

} // namespace net
