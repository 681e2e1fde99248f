#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// What the test copy of the built-in service values returns. A test points
// these at its stand-ins (ports are chosen at run time) before it creates the
// client. Every test program links the test copy (see lumivex_tests).
struct AccountTestValues
{
    QString defaultApiHost = QStringLiteral("http://127.0.0.1:9");
    QStringList serviceDomains = {QStringLiteral("127.0.0.1"), QStringLiteral("lumivex.test")};
    QStringList discoveredServerSchemes = {QStringLiteral("https"), QStringLiteral("http")};
    QString txtRecordName = QStringLiteral("_endpoint.lumivex.test");
    QString txtNameServer = QStringLiteral("127.0.0.1");
    QString dohUrl = QStringLiteral("http://127.0.0.1:9/resolve?name=_endpoint.lumivex.test&type=TXT");
    QString googleAuthorizationUrl = QStringLiteral("http://127.0.0.1:9/o/oauth2/v2/auth");
    QString googleTokenUrl = QStringLiteral("http://127.0.0.1:9/token");
    QString googleClientId = QStringLiteral("test-client.apps.googleusercontent.com");
    QString googleClientSecretDefault = QStringLiteral("test-client-secret");
    QString speedTestOrigin = QStringLiteral("http://127.0.0.1:9");
};

// The process-wide values; reset() restores the defaults above.
AccountTestValues &accountTestValues();
void resetAccountTestValues();

} // namespace testsupport
