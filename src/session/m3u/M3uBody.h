#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

namespace playlist {

// The body of a playlist download as it arrives, kept in pieces of about a
// megabyte that the parse releases one by one.
//
// A coded body arrives inflated by the network client, which ends one cut
// before its coding's end as a lost connection. A body whose end cannot be
// verified (no Content-Length, not chunked) may have been cut anywhere: one that ends inside a line (no final
// line end) or inside an entry (an #EXTINF whose URL line never came) fails as cut, so that the catalogue
// stored before stays rather than being replaced by a part of it.
//
// A line longer than kMaxLineBytes is not kept (no real entry comes near it):
// a body of one endless line would otherwise be held, and then parsed, whole.
//
// What is kept is bounded by the entries the body holds, not only by its
// bytes: blank lines, comments and other directives outside an entry, and
// address lines without an #EXTINF before them give the parser nothing, so
// they are not kept (the first of them is, so that the parser still tells a
// playlist from a page that is none); of the #EXTM3U lines only the last is
// kept, at the front. A body of more than `maxEntries`
// entries fails once the next one begins (refused(), error() says so).
class M3uBody
{
public:
    static constexpr qsizetype kMaxLineBytes = 1024 * 1024;

    // `keep` is asked before bytes are kept; false stops the body with that
    // failure. `maxEntries` 0: no bound.
    M3uBody(bool endVerified, std::function<bool(qint64)> keep, qint64 maxEntries = 0);
    ~M3uBody();
    M3uBody(const M3uBody &) = delete;
    M3uBody &operator=(const M3uBody &) = delete;

    // Appends received bytes; false once the body failed.
    bool feed(const QByteArray &bytes);
    // Ends the body; false with error() set when a body whose end only the
    // close marks stopped inside a line or an entry.
    bool finish();

    bool failed() const { return m_failed; }
    // Failed for holding more entries than the bound; error() is a sentence
    // for the user then.
    bool refused() const { return m_refused; }
    QString error() const { return m_error; }
    // Failed because a body whose end only the closing connection marks
    // stopped before its content did (inside a line or an entry): the
    // connection closed early.
    bool endedEarly() const { return m_endedEarly; }
    // Lines not kept for being longer than kMaxLineBytes.
    int droppedLongLines() const { return m_droppedLongLines; }
    // Lines not kept for giving the parser nothing (see the class comment).
    qint64 droppedIdleLines() const { return m_droppedIdleLines; }
    qint64 entries() const { return m_entries; }
    qint64 size() const { return m_size; }
    QList<QByteArray> takePieces();

private:
    bool keep(const char *data, qsizetype size);
    // Decides on one whole line (its end included, if any); false once the
    // body failed.
    bool takeLine(QByteArrayView line);
    void append(const char *data, qsizetype size);
    // Skips the blank lines that begin at `pos` (whole lines only), at the
    // cost of a scan: a body of nothing but line ends is not handled line by
    // line. Returns the position after them.
    qsizetype skipBlankLines(const char *data, qsizetype pos, qsizetype size);
    void fail(const QString &message);

    bool m_endVerified;
    std::function<bool(qint64)> m_keep;
    QList<QByteArray> m_pieces;
    qint64 m_size = 0;
    bool m_failed = false;
    QByteArray m_line;           // the line being received, so far
    QByteArray m_header;         // the last #EXTM3U line; it leads the pieces
    bool m_skippingLine = false; // the rest of an over-long line is dropped
    int m_droppedLongLines = 0;
    qint64 m_maxEntries = 0;
    qint64 m_entries = 0;
    bool m_pendingEntry = false; // an #EXTINF came, its address line not yet
    bool m_keptDirective = false;
    bool m_keptStrayLine = false;
    qint64 m_droppedIdleLines = 0;
    bool m_refused = false;
    bool m_endedEarly = false;
    QString m_error;
};

} // namespace playlist
