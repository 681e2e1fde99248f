#pragma once

#include <QByteArray>

#include <memory>

namespace net {

// Inflates a gzip- or deflate-coded body (gzip with every member it holds) a bounded slice at a time: coded
// bytes wait here until the reader has room for what they inflate to, so a
// small body that inflates to a great deal never fills memory.
class BodyInflater
{
public:
    BodyInflater();
    ~BodyInflater();
    BodyInflater(const BodyInflater &) = delete;
    BodyInflater &operator=(const BodyInflater &) = delete;

    void append(const QByteArray &coded);
    // Whether coded bytes (or inflated bytes held by the inflater) wait.
    bool hasPending() const;
    // Appends at most maxBytes inflated bytes to `out`; false on a damaged stream.
    bool produce(QByteArray &out, qint64 maxBytes);
    // The coded stream came to its own end (of its last gzip member), so a
    // body that ends with its connection can be told whole from cut.
    bool ended() const { return m_ended || (m_memberEnded && m_coded.isEmpty()); }

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    QByteArray m_coded;
    bool m_outputWaits = false;
    bool m_ended = false;
    bool m_started = false;
    bool m_raw = false;
    bool m_gzip = false;        // the body began as gzip: more members may follow
    bool m_memberEnded = false; // a gzip member ended and nothing of another came yet
};

} // namespace net
