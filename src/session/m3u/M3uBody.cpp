#include "session/m3u/M3uBody.h"

#include <QCoreApplication>
#include <QLocale>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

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

M3uBody::M3uBody(Coding coding, bool endVerified, std::function<bool(qint64)> keep, qint64 maxEntries)
    : m_coding(coding)
    , m_endVerified(endVerified)
    , m_keep(std::move(keep))
    , m_zs(std::make_unique<z_stream_s>())
    , m_maxEntries(maxEntries)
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
        if (!m_skippingLine && m_line.isEmpty()) {
            pos = skipBlankLines(data, pos, size);
            if (pos == size)
                break;
        }
        const auto *lineEnd = static_cast<const char *>(std::memchr(data + pos, '\n', size_t(size - pos)));
        const qsizetype end = lineEnd ? qsizetype(lineEnd - data) + 1 : size;
        const qsizetype segment = end - pos;
        if (m_skippingLine) {
            m_skippingLine = !lineEnd;
        } else if (m_line.size() + segment - (lineEnd ? 1 : 0) > kMaxLineBytes) {
            m_line.clear();
            m_skippingLine = !lineEnd;
            ++m_droppedLongLines;
        } else if (lineEnd && m_line.isEmpty()) {
            // The whole line lies in this piece: decided without a copy.
            if (!takeLine(QByteArrayView(data + pos, segment)))
                return false;
        } else {
            m_line.append(data + pos, segment);
            if (lineEnd) {
                const bool ok = takeLine(m_line);
                m_line.clear();
                if (!ok)
                    return false;
            }
        }
        pos = end;
    }
    return true;
}

qsizetype M3uBody::skipBlankLines(const char *data, qsizetype pos, qsizetype size)
{
    qsizetype after = pos; // after the last line end of the blank run
    qint64 lines = 0;
    for (qsizetype i = pos; i < size; ++i) {
        const char c = data[i];
        if (c == '\n') {
            after = i + 1;
            ++lines;
        } else if (c != '\r' && c != ' ' && c != '\t') {
            break;
        }
    }
    m_droppedIdleLines += lines;
    return after;
}

bool M3uBody::takeLine(QByteArrayView line)
{
    QByteArrayView text = line.trimmed();
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3).trimmed();
    bool wanted = false;
    if (text.isEmpty()) {
        wanted = false;
    } else if (text.startsWith('#')) {
        if (text.startsWith("#EXTINF:")) {
            if (!m_pendingEntry && m_maxEntries > 0 && m_entries >= m_maxEntries) {
                m_refused = true;
                fail(QCoreApplication::translate("app::PlaylistSession",
                                                 "The playlist holds more than %1 entries, more than any "
                                                 "real playlist; it was not loaded.")
                         .arg(QLocale().toString(m_maxEntries)));
                return false;
            }
            if (!m_pendingEntry)
                ++m_entries;
            m_pendingEntry = true;
            wanted = true;
        } else if (text.startsWith("#EXTM3U")) {
            // Only the last header counts (a later one's attributes win), and
            // it goes first: a body of repeated headers is not kept.
            m_size -= m_header.size();
            m_header = line.toByteArray();
            if (!m_header.endsWith('\n'))
                m_header.append('\n');
            m_size += m_header.size();
            return true;
        } else if (m_pendingEntry && (text.startsWith("#EXTGRP:") || text.startsWith("#EXTVLCOPT:") ||
                                      text.startsWith("#KODIPROP:"))) {
            wanted = true;
        } else {
            // The first one stays: the parser tells a headed text by it.
            wanted = !m_keptDirective;
        }
        if (wanted)
            m_keptDirective = true;
    } else if (m_pendingEntry) {
        m_pendingEntry = false;
        wanted = true;
    } else {
        // An address (or any text) outside an entry: the first one stays, so
        // that a page that is no playlist is still told from an empty one.
        wanted = !m_keptStrayLine;
        m_keptStrayLine = true;
    }
    if (wanted)
        append(line.data(), line.size());
    else
        ++m_droppedIdleLines;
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

bool M3uBody::inflateSlice()
{
    char out[kOutChunk];
    qsizetype taken = 0;
    while (true) {
        const qsizetype left = m_backlog.size() - m_backlogPos;
        m_zs->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_backlog.constData() + m_backlogPos));
        m_zs->avail_in = uInt(std::min<qsizetype>(left, std::numeric_limits<uInt>::max()));
        m_zs->next_out = reinterpret_cast<Bytef *>(out);
        m_zs->avail_out = kOutChunk;
        const int rc = inflate(m_zs.get(), Z_NO_FLUSH);
        m_backlogPos +=
            qsizetype(m_zs->next_in - reinterpret_cast<const Bytef *>(m_backlog.constData() + m_backlogPos));
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            fail(QStringLiteral("Decompression failed: %1")
                     .arg(m_zs->msg ? QString::fromLatin1(m_zs->msg) : QStringLiteral("unknown zlib error")));
            return false;
        }
        const qsizetype produced = kOutChunk - qsizetype(m_zs->avail_out);
        m_inflaterFull = m_zs->avail_out == 0;
        if (!keep(out, produced))
            return false;
        taken += produced;
        if (rc == Z_STREAM_END) {
            // Bytes after the end of the stream are ignored.
            m_streamEnded = true;
            m_inflaterFull = false;
            m_backlog.clear();
            m_backlogPos = 0;
            inflateEnd(m_zs.get());
            m_zsActive = false;
            return true;
        }
        if (rc == Z_BUF_ERROR || (m_backlogPos == m_backlog.size() && !m_inflaterFull)) {
            m_inflaterFull = false;
            m_backlog.clear();
            m_backlogPos = 0;
            return true;
        }
        if (taken >= kSliceBytes)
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
    if (m_streamEnded)
        return true; // bytes after the end of the stream are ignored
    if (hasBacklog()) {
        m_backlog = m_backlog.sliced(m_backlogPos) + bytes;
        m_backlogPos = 0;
        return true;
    }
    m_backlog = bytes;
    m_backlogPos = 0;
    return inflateSlice();
}

bool M3uBody::hasBacklog() const
{
    return !m_failed && !m_streamEnded && (m_backlogPos < m_backlog.size() || m_inflaterFull);
}

bool M3uBody::resume()
{
    if (m_failed)
        return false;
    return !hasBacklog() || inflateSlice();
}

bool M3uBody::finish()
{
    while (hasBacklog()) {
        if (!resume())
            return false;
    }
    if (m_failed)
        return false;
    if (m_coding != Coding::Plain && !m_streamEnded) {
        m_endedEarly = !m_lengthAnnounced;
        fail(QStringLiteral("Compressed stream truncated."));
        return false;
    }
    const bool verified = m_endVerified || m_coding != Coding::Plain;
    const bool endedInLine = !m_line.isEmpty();
    if (endedInLine && verified) {
        // The last line has no line end of its own.
        const QByteArray last = std::exchange(m_line, {});
        if (!takeLine(last))
            return false;
    }
    if (verified)
        return true;
    // A close-delimited body that stops inside a line or an entry was cut:
    // storing what came would replace the catalogue with a part of it.
    if (endedInLine) {
        m_endedEarly = true;
        fail(QStringLiteral("The body ended inside a line; its end could not be verified."));
        return false;
    }
    if (endsMidEntry(m_pieces)) {
        m_endedEarly = true;
        fail(QStringLiteral("The body ended inside an entry; its end could not be verified."));
        return false;
    }
    return true;
}

QList<QByteArray> M3uBody::takePieces()
{
    QList<QByteArray> pieces = std::exchange(m_pieces, {});
    if (!m_header.isEmpty())
        pieces.prepend(std::exchange(m_header, {}));
    return pieces;
}

} // namespace playlist
