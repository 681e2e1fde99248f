/*
 * Takes a guide body piece by piece, writes the document to a temporary file and hashes the same
 * bytes with SHA-256 on the way, so neither step needs the whole body in memory. feed() holds back
 * the first bytes until decide() can tell gzip from plain; both routes end in writeDocument(). The
 * first failure sticks and turns later pieces away. finish() comes after the last piece: it
 * completes the digest and rewinds the file for reading.
 */
#include "session/guide/GuideBodyFile.h"

#include "core/net/BodyInflater.h"
#include "core/util/Format.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>

#include <openssl/evp.h>

namespace guide {
namespace {

// Inflated bytes written out at a time.
constexpr qint64 kOutChunk = 65536;

} // namespace

// Fetching the digest once makes OpenSSL do its one-time loading here. A failed fetch gives null,
// which EVP_MD_free accepts.
void GuideBodyFile::startDigestLibrary()
{
    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA256", nullptr));
}

void GuideBodyFile::DigestFree::operator()(evp_md_ctx_st *context) const
{
    EVP_MD_CTX_free(context);
}

GuideBodyFile::GuideBodyFile()
    : m_file(QDir::tempPath() + QStringLiteral("/lumivex-guide-XXXXXX.xml"))
    , m_hash(EVP_MD_CTX_new())
{
    if (!m_file.open())
        fail(QStringLiteral("Could not create a temporary file: %1").arg(m_file.errorString()));
    else if (!m_hash || EVP_DigestInit_ex(m_hash.get(), EVP_sha256(), nullptr) != 1)
        fail(QStringLiteral("Could not start the SHA-256 digest."));
}

GuideBodyFile::~GuideBodyFile() = default;

// Keeps the first message, since later failures may only follow from it. The inflater is gone
// afterwards, so callers must return without touching it.
void GuideBodyFile::fail(const QString &message)
{
    if (m_failed)
        return;
    m_failed = true;
    m_error = message;
    m_inflater.reset();
}

bool GuideBodyFile::writeDocument(const char *data, qint64 size)
{
    if (size <= 0)
        return true;
    // Checked before writing: with a limit of 100 and 90 stored, 10 more bytes pass and 11 fail
    // with none of them written. A limit of zero or less means no bound.
    if (m_maxDocumentBytes > 0 && m_documentSize + size > m_maxDocumentBytes) {
        fail(QCoreApplication::translate("net::DownloadGuard",
                                         "The download was stopped: once unpacked it grew past %1.")
                 .arg(fmt::formatBytes(m_maxDocumentBytes)));
        return false;
    }
    // Cleared so that a code left by an earlier call is not taken for the cause of this write's
    // failure.
    errno = 0;
    if (m_file.write(data, size) != size) {
        // What the system said on the failed write, read before anything
        // else can replace it.
        const int code = errno;
        if (code == ENOSPC || code == EDQUOT || code == EFBIG)
            fail(QCoreApplication::translate("guide::EpgWorker",
                                             "The programme guide could not be saved: the disk is full. Free "
                                             "some space and it will be fetched again."));
        else
            fail(QCoreApplication::translate("guide::EpgWorker",
                                             "The programme guide could not be saved: its temporary file "
                                             "cannot be written."));
        return false;
    }
    // The digest covers the inflated bytes, so a document gives the same digest whether it came
    // gzipped or plain.
    if (EVP_DigestUpdate(m_hash.get(), data, size_t(size)) != 1) {
        fail(QStringLiteral("Could not compute the SHA-256 digest."));
        return false;
    }
    m_documentSize += size;
    return true;
}

// Settles the coding once two bytes are known (or the body ended sooner).
bool GuideBodyFile::decide()
{
    const QByteArray head = std::exchange(m_head, QByteArray());
    // 1F 8B opens every gzip stream. The two bytes belong to the stream, so the inflater gets them
    // too.
    if (head.size() >= 2 && uchar(head[0]) == 0x1F && uchar(head[1]) == 0x8B) {
        m_coding = Coding::Gzip;
        m_inflater = std::make_unique<net::BodyInflater>();
        return inflateChunk(head);
    }
    m_coding = Coding::Plain;
    return writeDocument(head.constData(), head.size());
}

bool GuideBodyFile::inflateChunk(const QByteArray &coded)
{
    m_inflater->append(coded);
    while (m_inflater->hasPending()) {
        QByteArray out;
        if (!m_inflater->produce(out, kOutChunk)) {
            fail(QStringLiteral("Gzip decompression failed: the data is damaged."));
            return false;
        }
        if (out.isEmpty())
            return true; // all input taken, waiting for more
        // A failed write has already dropped the inflater, so the loop condition must not run
        // again.
        if (!writeDocument(out.constData(), out.size()))
            return false;
    }
    return true;
}

void GuideBodyFile::feed(const QByteArray &bytes)
{
    if (m_failed || m_finished || bytes.isEmpty())
        return;
    m_wireSize += bytes.size();
    if (m_coding == Coding::Undecided) {
        m_head.append(bytes);
        if (m_head.size() >= 2)
            decide();
        // decide() has consumed the held bytes, this piece included; going on would write it
        // twice.
        return;
    }
    if (m_coding == Coding::Plain)
        writeDocument(bytes.constData(), bytes.size());
    else
        inflateChunk(bytes);
}

bool GuideBodyFile::finish()
{
    // A repeated call reports the same outcome without finalising the digest again.
    if (m_finished)
        return !m_failed;
    m_finished = true;
    if (!m_failed && m_coding == Coding::Undecided && !m_head.isEmpty())
        decide(); // a one-byte body
    // An empty body stays undecided and passes with a document size of zero.
    if (!m_failed && m_coding == Coding::Gzip && !m_inflater->ended())
        fail(QStringLiteral("Gzip stream truncated."));
    m_inflater.reset();
    if (m_failed)
        return false;
    if (!m_file.flush() || !m_file.seek(0)) {
        fail(QStringLiteral("Could not read back the program guide: %1").arg(m_file.errorString()));
        return false;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (EVP_DigestFinal_ex(m_hash.get(), digest, &digestSize) != 1) {
        fail(QStringLiteral("Could not compute the SHA-256 digest."));
        return false;
    }
    m_hashHex = QByteArray(reinterpret_cast<const char *>(digest), int(digestSize)).toHex();
    return true;
}

} // namespace guide
