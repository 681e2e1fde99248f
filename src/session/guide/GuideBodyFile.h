#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <memory>

struct evp_md_ctx_st;

namespace net {
class BodyInflater;
}

namespace guide {

// The body of a guide download, kept in a temporary file as it arrives instead
// of in memory: a guide may be hundreds of megabytes. A body coded for the
// transfer (Content-Encoding) arrives inflated by the network client; a guide
// that is itself a .gz file (served as such, recognised by its magic bytes)
// is inflated here, every gzip member of it. The SHA-256 digest is taken over
// the document as written, so a gzip and a plain copy of one guide match.
class GuideBodyFile
{
public:
    enum class Coding { Undecided, Plain, Gzip };

    GuideBodyFile();
    ~GuideBodyFile();
    GuideBodyFile(const GuideBodyFile &) = delete;
    GuideBodyFile &operator=(const GuideBodyFile &) = delete;

    // Starts the digest library on the calling thread, as a body's digest
    // does. The library registers its exit handler as it starts, and exit
    // handlers run last registered first: a thread that takes digests is
    // handed to the program's end after this call, so that the end stops it
    // before the library frees the locks and tables a digest uses.
    static void startDigestLibrary();

    // Appends received bytes. After the first failure further bytes are ignored.
    void feed(const QByteArray &bytes);
    // Ends the body; false with error() set when it was cut, corrupt or could
    // not be written. The document can then be read from device().
    bool finish();

    // Stops the body once the document passes this many bytes (0: no bound):
    // a small gzip body can inflate without end.
    void setMaxDocumentBytes(qint64 bytes) { m_maxDocumentBytes = bytes; }

    bool failed() const { return m_failed; }
    QString error() const { return m_error; }
    Coding coding() const { return m_coding; }
    qint64 wireSize() const { return m_wireSize; }         // bytes as received
    qint64 documentSize() const { return m_documentSize; } // bytes after inflation
    QByteArray hashHex() const { return m_hashHex; }       // 64 lower-case hex digits, after finish()
    QIODevice &device() { return m_file; }                 // positioned at the start after finish()

private:
    bool decide();
    bool inflateChunk(const QByteArray &coded);
    bool writeDocument(const char *data, qint64 size);
    void fail(const QString &message);

    Coding m_coding = Coding::Undecided;
    QByteArray m_head;                             // bytes held until the coding is known
    std::unique_ptr<net::BodyInflater> m_inflater; // a .gz document
    QTemporaryFile m_file;
    // SHA-256 through libcrypto, which uses the processor's SHA instructions
    // where it has them: Qt's portable digest made up most of the download's
    // time for a large guide.
    struct DigestFree
    {
        void operator()(evp_md_ctx_st *context) const;
    };
    std::unique_ptr<evp_md_ctx_st, DigestFree> m_hash;
    QByteArray m_hashHex;
    qint64 m_wireSize = 0;
    qint64 m_documentSize = 0;
    qint64 m_maxDocumentBytes = 0;
    QString m_error;
    bool m_failed = false;
    bool m_finished = false;
};

} // namespace guide
