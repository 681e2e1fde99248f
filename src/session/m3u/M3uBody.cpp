#include "session/m3u/M3uBody.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <limits>

namespace playlist {
namespace {

constexpr qsizetype kPiece = 1 << 20;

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

M3uBody::M3uBody(bool endVerified, std::function<bool(qint64)> keep, qint64 maxEntries)
    : m_endVerified(endVerified)
    , m_keep(std::move(keep))
    , m_maxEntries(maxEntries)
{}

M3uBody::~M3uBody() = default;

void M3uBody::fail(const QString &message)
{
    if (m_failed)
        return;
    m_failed = true;
    m_error = message;
    m_pieces.clear();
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

bool M3uBody::feed(const QByteArray &bytes)
{
    if (m_failed)
        return false;
    return keep(bytes.constData(), bytes.size());
}

bool M3uBody::finish()
{
    if (m_failed)
        return false;
    const bool verified = m_endVerified;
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
