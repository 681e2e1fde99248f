#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace testsupport {

// A fresh self-signed certificate for 127.0.0.1 and its key, made by the
// openssl tool in `folder`; trusted by no one until a test says so.
struct TestCertificate
{
    QSslCertificate certificate;
    QSslKey key;
    QString error; // why none was made; empty when made

    static TestCertificate makeIn(const QString &folder);
};

} // namespace testsupport
