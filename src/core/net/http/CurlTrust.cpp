#include "core/net/http/CurlTrust.h"

#include <QList>
#include <QMutex>
#include <QSslCertificate>

namespace net::http {

namespace {

// The added certificates as PEM, kept for as long as the list stays the
// same: every transfer asks, and a poster page makes hundreds.
QByteArray pemOf(const QList<QSslCertificate> &certificates)
{
    static QMutex lock;
    static QList<QSslCertificate> cachedList;
    static QByteArray cachedPem;
    const QMutexLocker locker(&lock);
    if (certificates != cachedList) {
        QByteArray pem;
        for (const QSslCertificate &certificate : certificates)
            pem += certificate.toPem();
        cachedList = certificates;
        cachedPem = pem;
    }
    return cachedPem;
}

} // namespace

void applyTrust(CURL *easy, const QSslConfiguration &configuration)
{
    if (configuration.peerVerifyMode() == QSslSocket::VerifyNone) {
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
        return;
    }
    // Qt loads the system's store on demand, so its list holds only what the
    // program added; libcurl reads the system's store itself (the folder of
    // hashed certificates stays in use beside a blob).
    const QList<QSslCertificate> added = configuration.caCertificates();
    if (added.isEmpty())
        return;
    QByteArray pem = pemOf(added);
    curl_blob blob{pem.data(), size_t(pem.size()), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
}

} // namespace net::http
