#include "session/m3u/M3uBody.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace playlist {
namespace {

constexpr qsizetype kPiece = 1 << 20;
constexpr int kOutChunk = 64 * 1024;

// How a line of the body bears on whether its last entry is whole: an entry
// is its #EXTINF line, any further directive lines and then its URL line.
enum class Verdict { Undecided, Whole, MidEntry };

Verdict verdictOf(QByteArrayView line)
{
    line = line.trimmed();
    if (line.isEmpty())
        return Verdict::Undecided;
    if (line.startsWith('#')) {
        return line.size() >= 7 && QByteArrayView(line.first(7)).compare("#EXTINF", Qt::CaseInsensitive) == 0
                   ? Verdict::MidEntry
                   : Verdict::Undecided;
    }
    return Verdict::Whole;
}

// Whether the body's last entry lacks its URL line: the last line that is
// not blank and not a directive of its own decides, read from the end.
bool endsMidEntry(const QList<QByteArray> &pieces)
{
    QByteArray carry; // the start of a line that went on in the next piece
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        const QByteArray chunk = pieces.at(i) + carry;
        qsizetype end = chunk.size();
        for (;;) {
            const qsizetype lineEnd = end > 0 ? chunk.lastIndexOf('\n', end - 1) : -1;
            if (lineEnd < 0) {
                carry = chunk.left(end);
                break;
            }
            const Verdict verdict = verdictOf(QByteArrayView(chunk).sliced(lineEnd + 1, end - lineEnd - 1));
            if (verdict != Verdict::Undecided)
                return verdict == Verdict::MidEntry;
            end = lineEnd;
        }
    }
    return verdictOf(carry) == Verdict::MidEntry;
}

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
    qsizetype pos = 0;
    while (pos < size) {
        const auto *lineEnd = static_cast<const char *>(std::memchr(data + pos, '\n', size_t(size - pos)));
        const qsizetype end = lineEnd ? qsizetype(lineEnd - data) + 1 : size;
        const qsizetype segment = end - pos;
        if (m_skippingLine) {
            m_skippingLine = !lineEnd;
        } else if (m_lineBytes + segment - (lineEnd ? 1 : 0) > kMaxLineBytes) {
            dropTail(m_lineBytes);
            m_lineBytes = 0;
            m_skippingLine = !lineEnd;
            ++m_droppedLongLines;
        } else {
            append(data + pos, segment);
            m_lineBytes = lineEnd ? 0 : m_lineBytes + segment;
        }
        pos = end;
    }
    return true;
}

void M3uBody::append(const char *data, qsizetype size)
{
    if (m_pieces.isEmpty() || m_pieces.last().size() >= kPiece) {
        QByteArray piece;
        piece.reserve(std::max(kPiece, size));
        m_pieces.append(piece);
    }
    m_pieces.last().append(data, size);
    m_size += size;
}

void M3uBody::dropTail(qsizetype bytes)
{
    while (bytes > 0 && !m_pieces.isEmpty()) {
        QByteArray &last = m_pieces.last();
        const qsizetype cut = std::min(bytes, last.size());
        last.chop(cut);
        m_size -= cut;
        bytes -= cut;
        if (last.isEmpty())
            m_pieces.removeLast();
    }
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
    if (verified)
        return true;
    // A close-delimited body that stops inside a line or an entry was cut:
    // storing what came would replace the catalogue with a part of it.
    if (!m_pieces.isEmpty() && !m_pieces.last().endsWith('\n')) {
        fail(QStringLiteral("The body ended inside a line; its end could not be verified."));
        return false;
    }
    if (endsMidEntry(m_pieces)) {
        fail(QStringLiteral("The body ended inside an entry; its end could not be verified."));
        return false;
    }
    return true;
}

QList<QByteArray> M3uBody::takePieces()
{
    return std::exchange(m_pieces, {});
}

} // namespace playlist
