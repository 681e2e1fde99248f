/*
 * Has the openssl tool write a self-signed certificate and its key into a folder, then loads both.
 * An empty error text is the sign of success, which callers test.
 */
#include "TestCertificate.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace testsupport {

TestCertificate TestCertificate::makeIn(const QString &folder)
{
    TestCertificate made;
    const QString key = QDir(folder).filePath(QStringLiteral("key.pem"));
    const QString cert = QDir(folder).filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    // Puts openssl's error output into what readAll() returns for the message below.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    // -nodes leaves the key without a passphrase, so it loads without one. The subjectAltName
    // entry carries the address because TLS clients match an IP address there.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // The wait also fails when the tool cannot be started; the message then carries no output.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        made.error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll());
        return made;
    }
    QFile certFile(cert);
    QFile keyFile(key);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        made.error = QStringLiteral("certificate files missing");
        return made;
    }
    made.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    made.key = QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    // Qt reports PEM text it cannot parse as a null object.
    if (made.certificate.isNull() || made.key.isNull())
        made.error = QStringLiteral("certificate unreadable");
    return made;
}

} // namespace testsupport
