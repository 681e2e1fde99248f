#pragma once

#include <QByteArray>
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
// cut anywhere: its last line, when it has no line end, is not kept, since a
// cut URL would be stored as a channel.
class M3uBody
{
public:
    enum class Coding { Plain, Gzip, Deflate };

    // `keep` is asked before bytes are kept (their count after inflation);
    // false stops the body with that failure.
    M3uBody(Coding coding, bool endVerified, std::function<bool(qint64)> keep);
    ~M3uBody();
    M3uBody(const M3uBody &) = delete;
    M3uBody &operator=(const M3uBody &) = delete;

    // The coding a "Content-Encoding" value names (gzip, x-gzip, deflate).
    static Coding codingOf(const QByteArray &contentEncoding);

    // Appends received bytes; false once the body failed.
    bool feed(const QByteArray &bytes);
    // Ends the body; false with error() set when a coded stream was cut or
    // corrupt.
    bool finish();

    bool failed() const { return m_failed; }
    QString error() const { return m_error; }
    bool droppedUnterminatedLine() const { return m_droppedLine; }
    qint64 size() const { return m_size; }
    QList<QByteArray> takePieces();

private:
    bool keep(const char *data, qsizetype size);
    bool inflateChunk(const char *data, qsizetype size);
    void fail(const QString &message);

    Coding m_coding;
    bool m_endVerified;
    std::function<bool(qint64)> m_keep;
    std::unique_ptr<z_stream_s> m_zs;
    bool m_zsActive = false;
    bool m_streamEnded = false;
    QList<QByteArray> m_pieces;
    qint64 m_size = 0;
    bool m_failed = false;
    bool m_droppedLine = false;
    QString m_error;
};

} // namespace playlist
