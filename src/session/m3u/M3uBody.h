#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct z_stream_s;

namespace playlist {

// The body of a playlist download as it arrives, kept in pieces of about a
// megabyte that the parse releases one by one.
//
// A gzip- or deflate-coded body is inflated here rather than by the network
// layer, which takes a coded stream cut short for a complete one: a missing
// stream end fails the body. A body whose end cannot be verified (no
// Content-Length, not chunked, not a coded stream that ended) may have been
// cut anywhere: one that ends inside a line (no final line end) or inside an
// entry (an #EXTINF whose URL line never came) fails as cut, so that the
// catalogue stored before stays rather than being replaced by a part of it.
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
    enum class Coding { Plain, Gzip, Deflate };

    static constexpr qsizetype kMaxLineBytes = 1024 * 1024;

    // `keep` is asked before bytes are kept (their count after inflation);
    // false stops the body with that failure. `maxEntries` 0: no bound.
    M3uBody(Coding coding, bool endVerified, std::function<bool(qint64)> keep, qint64 maxEntries = 0);
    ~M3uBody();
    M3uBody(const M3uBody &) = delete;
    M3uBody &operator=(const M3uBody &) = delete;

    // The coding a "Content-Encoding" value names (gzip, x-gzip, deflate).
    static Coding codingOf(const QByteArray &contentEncoding);

    // Appends received bytes; false once the body failed. A coded body
    // inflates at most kSliceBytes a call, so that a small download that
    // inflates to a great deal never holds the caller's thread long: what is
    // left waits in a backlog, which the caller works off by resume() on
    // later turns of its event loop before it feeds more (bytes fed meanwhile
    // join the backlog).
    bool feed(const QByteArray &bytes);
    // Whether the backlog still holds input, or the inflater output, to work
    // off.
    bool hasBacklog() const;
    // Works off the next slice of the backlog; false once the body failed.
    bool resume();
    // Ends the body (working off what is left of the backlog); false with
    // error() set when a coded stream was cut or corrupt.
    bool finish();

    // The inflated bytes one feed() or resume() takes in at most.
    static constexpr qsizetype kSliceBytes = 4 * 1024 * 1024;

    bool failed() const { return m_failed; }
    // Failed for holding more entries than the bound; error() is a sentence
    // for the user then.
    bool refused() const { return m_refused; }
    QString error() const { return m_error; }
    // Failed because a body whose end only the closing connection marks
    // stopped before its content did (inside a line or an entry, or a coded
    // stream without its end, unless its announced length came whole): the
    // connection closed early. A body whose end the transfer marked that
    // cannot be read is damaged instead.
    bool endedEarly() const { return m_endedEarly; }
    // The answer announced its length (Content-Length), so a coded stream
    // that stops short after all of it came is damaged rather than cut. The
    // chunked coding's last chunk does not tell this: the network layer was
    // seen to finish a chunked answer whose connection closed mid-chunk
    // without an error.
    void setLengthAnnounced(bool announced) { m_lengthAnnounced = announced; }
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
    // Inflates the backlog until it is used up or a slice is taken in.
    bool inflateSlice();
    void fail(const QString &message);

    Coding m_coding;
    bool m_endVerified;
    bool m_lengthAnnounced = false;
    std::function<bool(qint64)> m_keep;
    std::unique_ptr<z_stream_s> m_zs;
    bool m_zsActive = false;
    bool m_streamEnded = false;
    QByteArray m_backlog;        // coded input not inflated yet
    qsizetype m_backlogPos = 0;  // how much of it the inflater took
    bool m_inflaterFull = false; // the inflater may hold output still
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
