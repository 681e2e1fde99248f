#include "session/guide/GuideBodyFile.h"

#include "core/util/Format.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>

#include <openssl/evp.h>
#include <zlib.h>

namespace guide {
namespace {

constexpr int kOutChunk = 65536;

QString zlibMessage(const z_stream &zs)
{
    return zs.msg ? QString::fromLatin1(zs.msg) : QStringLiteral("unknown zlib error");
}

} // namespace

void GuideBodyFile::startDigestLibrary()
{
    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA256", nullptr));
}

void GuideBodyFile::DigestFree::operator()(evp_md_ctx_st *context) const
{
    EVP_MD_CTX_free(context);
}

GuideBodyFile::GuideBodyFile(bool declaredDeflate)
    : m_declaredDeflate(declaredDeflate)
    , m_zs(std::make_unique<z_stream_s>())
    , m_file(QDir::tempPath() + QStringLiteral("/lumivex-guide-XXXXXX.xml"))
    , m_hash(EVP_MD_CTX_new())
{
    if (!m_file.open())
        fail(QStringLiteral("Could not create a temporary file: %1").arg(m_file.errorString()));
    else if (!m_hash || EVP_DigestInit_ex(m_hash.get(), EVP_sha256(), nullptr) != 1)
        fail(QStringLiteral("Could not start the SHA-256 digest."));
}

GuideBodyFile::~GuideBodyFile()
{
    endInflate();
}

void GuideBodyFile::fail(const QString &message)
{
    if (m_failed)
        return;
    m_failed = true;
    m_error = message;
    endInflate();
}

void GuideBodyFile::endInflate()
{
    if (m_zsActive) {
        inflateEnd(m_zs.get());
        m_zsActive = false;
    }
}

bool GuideBodyFile::startInflate(int windowBits)
{
    endInflate();
    *m_zs = z_stream{};
    if (inflateInit2(m_zs.get(), windowBits) != Z_OK) {
        fail(QStringLiteral("zlib init failed."));
        return false;
    }
    m_zsActive = true;
    m_streamEnded = false;
    return true;
}

bool GuideBodyFile::writeDocument(const char *data, qint64 size)
{
    if (size <= 0)
        return true;
    if (m_maxDocumentBytes > 0 && m_documentSize + size > m_maxDocumentBytes) {
        fail(QCoreApplication::translate("net::DownloadGuard",
                                         "The download was stopped: once unpacked it grew past %1.")
                 .arg(fmt::formatBytes(m_maxDocumentBytes)));
        return false;
    }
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
    if (m_head.size() >= 2 && uchar(m_head[0]) == 0x1F && uchar(m_head[1]) == 0x8B) {
        m_coding = Coding::Gzip;
        // 47: a 32 KiB window with the zlib or gzip header detected automatically.
        if (!startInflate(15 + 32))
            return false;
    } else if (m_declaredDeflate) {
        m_coding = Coding::Deflate;
        if (!startInflate(15))
            return false;
    } else {
        m_coding = Coding::Plain;
    }
    const QByteArray head = std::exchange(m_head, QByteArray());
    if (m_coding == Coding::Plain)
        return writeDocument(head.constData(), head.size());
    return inflateChunk(head.constData(), head.size());
}

bool GuideBodyFile::inflateChunk(const char *data, qint64 size)
{
    if (m_streamEnded || size <= 0)
        return true; // only the first member counts; anything after it is ignored
    const bool keepForFallback = m_coding == Coding::Deflate && !m_rawFallbackTried && m_zs->total_out == 0;
    if (keepForFallback)
        m_deflateStart.append(data, size);

    char out[kOutChunk];
    m_zs->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    m_zs->avail_in = uInt(size);
    while (true) {
        m_zs->next_out = reinterpret_cast<Bytef *>(out);
        m_zs->avail_out = kOutChunk;
        const int rc = inflate(m_zs.get(), Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            if (m_coding == Coding::Deflate && !m_rawFallbackTried && m_zs->total_out == 0) {
                // Many servers send raw deflate under "deflate": try that once
                // from the first byte.
                m_rawFallbackTried = true;
                const QByteArray again = std::exchange(m_deflateStart, QByteArray());
                if (!startInflate(-15))
                    return false;
                return inflateChunk(again.constData(), again.size());
            }
            const QString message =
                m_coding == Coding::Gzip
                    ? QStringLiteral("Gzip decompression failed: %1").arg(zlibMessage(*m_zs))
                    : QStringLiteral("Deflate decompression failed: %1").arg(zlibMessage(*m_zs));
            fail(message);
            return false;
        }
        const qint64 produced = kOutChunk - m_zs->avail_out;
        if (!writeDocument(out, produced))
            return false;
        if (m_zs->total_out > 0)
            m_deflateStart.clear();
        if (rc == Z_STREAM_END) {
            m_streamEnded = true;
            endInflate();
            return true;
        }
        if (rc == Z_BUF_ERROR || (m_zs->avail_in == 0 && m_zs->avail_out != 0))
            return true; // all input consumed, waiting for more
    }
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
        return;
    }
    if (m_coding == Coding::Plain)
        writeDocument(bytes.constData(), bytes.size());
    else
        inflateChunk(bytes.constData(), bytes.size());
}

bool GuideBodyFile::finish()
{
    if (m_finished)
        return !m_failed;
    m_finished = true;
    if (!m_failed && m_coding == Coding::Undecided && !m_head.isEmpty())
        decide(); // a one-byte body
    if (!m_failed && (m_coding == Coding::Gzip || m_coding == Coding::Deflate) && !m_streamEnded) {
        fail(m_coding == Coding::Gzip ? QStringLiteral("Gzip stream truncated.")
                                      : QStringLiteral("Deflate stream truncated."));
    }
    endInflate();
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
