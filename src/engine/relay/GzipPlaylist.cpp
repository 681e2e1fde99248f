#include "engine/relay/GzipPlaylist.h"

#include "engine/relay/ContainerSniff.h"
#include "engine/relay/HlsPlaylist.h"
#include "engine/relay/RelayUpstream.h"

#include <QDeadlineTimer>

#include <zlib.h>

namespace net::gzip_playlist {

namespace {

using container_sniff::Container;

// zlib's inflation of a gzip file, its output within `bound` (+1 byte, to
// tell a file past it).
class Inflater
{
public:
    explicit Inflater(qint64 bound)
        : m_bound(bound)
    {
        // 16: a gzip header and trailer around the deflated data.
        m_ok = inflateInit2(&m_stream, 16 + MAX_WBITS) == Z_OK;
    }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    // False when the bytes are no gzip file. A gzip file may hold several
    // members one after another (gzip writes one per appended part): bytes
    // after a member's end start the next one.
    bool feed(const QByteArray &input)
    {
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
        m_stream.avail_in = uInt(input.size());
        while (m_ok && !past() && m_stream.avail_in > 0) {
            if (m_ended) {
                m_ok = inflateReset(&m_stream) == Z_OK;
                m_ended = false;
                continue;
            }
            char chunk[16 * 1024];
            m_stream.next_out = reinterpret_cast<Bytef *>(chunk);
            m_stream.avail_out = uInt(sizeof chunk);
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            m_output.append(chunk, qsizetype(sizeof chunk - m_stream.avail_out));
            if (result == Z_STREAM_END)
                m_ended = true;
            else if (result != Z_OK && result != Z_BUF_ERROR)
                m_ok = false;
        }
        return m_ok;
    }
    const QByteArray &output() const { return m_output; }
    // The bytes fed so far end at the end of a member.
    bool ended() const { return m_ended; }
    bool past() const { return m_output.size() > m_bound; }

private:
    z_stream m_stream{};
    qint64 m_bound;
    QByteArray m_output;
    bool m_ok = false;
    bool m_ended = false;
};

Unwrapped refused(relay::RefusalReason reason, http::NetFailure cause = http::NetFailure::None)
{
    Unwrapped unwrapped;
    unwrapped.reason = reason;
    unwrapped.cause = cause;
    return unwrapped;
}

} // namespace

Unwrapped read(relay_upstream::Transfer &body, const QByteArray &head, const std::function<bool()> &stopped,
               int waitMs, int sliceMs)
{
    using relay::RefusalReason;
    Inflater inflater(hls::kMaxPlaylistBytes);
    const std::size_t tags =
        container_sniff::tagBytes(std::string_view(head.constData(), size_t(head.size())));
    qint64 compressed = head.size();
    bool fine = inflater.feed(head.mid(qsizetype(tags)));
    const QDeadlineTimer deadline(waitMs);
    Container inside = Container::Undecided;
    // What the file holds, then, for a playlist, all of it.
    while (fine) {
        const bool whole = inflater.ended();
        if (inside == Container::Undecided) {
            const QByteArray &text = inflater.output();
            inside = container_sniff::sniff(std::string_view(text.constData(), size_t(text.size())),
                                            whole || body.ended());
            if (inside != Container::Undecided && inside != Container::Hls)
                return refused(inside == Container::Unknown ? RefusalReason::Content : RefusalReason::Packed);
        }
        if (inflater.past() || compressed > hls::kMaxPlaylistBytes)
            return refused(inside == Container::Hls ? RefusalReason::Playlist : RefusalReason::Content);
        // The file is whole where the body ends at a member's end.
        if (whole && body.ended())
            break;
        if (body.ended())
            return refused(RefusalReason::Network, body.failure() != http::NetFailure::None
                                                       ? body.failure()
                                                       : http::NetFailure::ConnectionLost);
        if (stopped()) {
            Unwrapped unwrapped;
            unwrapped.stopped = true;
            return unwrapped;
        }
        if (deadline.hasExpired())
            return refused(RefusalReason::Network, http::NetFailure::Stalled);
        const QByteArray more = body.read(sliceMs);
        compressed += more.size();
        fine = inflater.feed(more);
    }
    if (!fine)
        return refused(RefusalReason::Content);
    Unwrapped unwrapped;
    unwrapped.playlist = true;
    unwrapped.text = inflater.output();
    return unwrapped;
}

} // namespace net::gzip_playlist
