// Test copy of the account service's built-in values: the stand-in on
// 127.0.0.1 and its test key. Linked straight into every test program (see
// lumivex_tests in cmake/LumivexTargets.cmake) so it takes the place of the shipping file.
#include "backend/BuiltinServiceValues.h"

#include "AccountTestKey.h"
#include "AccountTestValues.h"

namespace backend::builtin {

using testsupport::accountTestValues;

QString defaultApiHost()
{
    return accountTestValues().defaultApiHost;
}
QStringList serviceDomains()
{
    return accountTestValues().serviceDomains;
}
QStringList discoveredServerSchemes()
{
    return accountTestValues().discoveredServerSchemes;
}
QString txtRecordName()
{
    return accountTestValues().txtRecordName;
}
QString txtNameServer()
{
    return accountTestValues().txtNameServer;
}
QString dohUrl()
{
    return accountTestValues().dohUrl;
}

QByteArray signingKeyK1()
{
    static const QByteArray key = testsupport::accountTestKeyPair().publicKey;
    return key;
}

QString googleAuthorizationUrl()
{
    return accountTestValues().googleAuthorizationUrl;
}
QString googleTokenUrl()
{
    return accountTestValues().googleTokenUrl;
}
QString googleClientId()
{
    return accountTestValues().googleClientId;
}
QString googleClientSecretDefault()
{
    return accountTestValues().googleClientSecretDefault;
}

QString speedTestOrigin()
{
    return accountTestValues().speedTestOrigin;
}

} // namespace backend::builtin
