#include "session/m3u/M3uBody.h"

#include <zlib.h>

#include <algorithm>

namespace playlist {
namespace {

constexpr qsizetype kPiece = 1 << 20;
constexpr int kOutChunk = 64 * 1024;

} // namespace

M3uBody::M3uBody(Coding coding, bool endVerified, std::function<bool(qint64)> keep)
    : m_coding(coding)
    , m_endVerified(endVerified)
    , m_keep(std::move(keep))
    , m_zs(std::make_unique<z_stream_s>())
{
    if (m_coding == Coding::Plain)
        return;
    *m_zs = z_stream{};
    // 47: a 32 KiB window with the zlib or gzip header detected; 15: zlib.
    if (inflateInit2(m_zs.get(), m_coding == Coding::Gzip ? 15 + 32 : 15) != Z_OK) {
        fail(QStringLiteral("zlib init failed."));
        return;
    }
    m_zsActive = true;
}

M3uBody::~M3uBody()
{
    if (m_zsActive)
        inflateEnd(m_zs.get());
}

M3uBody::Coding M3uBody::codingOf(const QByteArray &contentEncoding)
{
    const QByteArray value = contentEncoding.trimmed().toLower();
    if (value == "gzip" || value == "x-gzip")
        return Coding::Gzip;
    if (value == "deflate")
        return Coding::Deflate;
    return Coding::Plain;
}

void M3uBody::fail(const QString &message)
{
    if (m_failed)
        return;
    m_failed = true;
    m_error = message;
    m_pieces.clear();
    if (m_zsActive) {
        inflateEnd(m_zs.get());
        m_zsActive = false;
    }
}

bool M3uBody::keep(const char *data, qsizetype size)
{
    if (size <= 0)
        return true;
    if (m_keep && !m_keep(size)) {
        fail(QString());
        return false;
    }
    if (m_pieces.isEmpty() || m_pieces.last().size() >= kPiece) {
        QByteArray piece;
        piece.reserve(std::max(kPiece, size));
        m_pieces.append(piece);
    }
    m_pieces.last().append(data, size);
    m_size += size;
    return true;
}

bool M3uBody::inflateChunk(const char *data, qsizetype size)
{
    if (m_streamEnded)
        return true; // bytes after the end of the stream are ignored
    char out[kOutChunk];
    m_zs->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    m_zs->avail_in = uInt(size);
    while (true) {
        m_zs->next_out = reinterpret_cast<Bytef *>(out);
        m_zs->avail_out = kOutChunk;
        const int rc = inflate(m_zs.get(), Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            fail(QStringLiteral("Decompression failed: %1")
                     .arg(m_zs->msg ? QString::fromLatin1(m_zs->msg) : QStringLiteral("unknown zlib error")));
            return false;
        }
        if (!keep(out, kOutChunk - qsizetype(m_zs->avail_out)))
            return false;
        if (rc == Z_STREAM_END) {
            m_streamEnded = true;
            inflateEnd(m_zs.get());
            m_zsActive = false;
            return true;
        }
        if (rc == Z_BUF_ERROR || (m_zs->avail_in == 0 && m_zs->avail_out != 0))
            return true;
    }
}

bool M3uBody::feed(const QByteArray &bytes)
{
    if (m_failed)
        return false;
    if (bytes.isEmpty())
        return true;
    if (m_coding == Coding::Plain)
        return keep(bytes.constData(), bytes.size());
    return inflateChunk(bytes.constData(), bytes.size());
}

bool M3uBody::finish()
{
    if (m_failed)
        return false;
    if (m_coding != Coding::Plain && !m_streamEnded) {
        fail(QStringLiteral("Compressed stream truncated."));
        return false;
    }
    const bool verified = m_endVerified || m_coding != Coding::Plain;
    if (!verified && !m_pieces.isEmpty() && !m_pieces.last().endsWith('\n')) {
        // Drop from the last line end on, across pieces if need be.
        while (!m_pieces.isEmpty()) {
            QByteArray &last = m_pieces.last();
            const qsizetype lineEnd = last.lastIndexOf('\n');
            if (lineEnd >= 0) {
                m_size -= last.size() - (lineEnd + 1);
                last.truncate(lineEnd + 1);
                break;
            }
            m_size -= last.size();
            m_pieces.removeLast();
        }
        m_droppedLine = true;
    }
    return true;
}

QList<QByteArray> M3uBody::takePieces()
{
    return std::exchange(m_pieces, {});
}

} // namespace playlist
