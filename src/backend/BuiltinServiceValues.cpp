/*
 * Supplies the fixed hosts, DNS names, keys and OAuth client values, each through a function that
 * returns a new copy.
 */
#include "backend/BuiltinServiceValues.h"

// The shipping values. Nothing else in the program names the account service's
// hosts or keys; test programs link their own copy of this file.
namespace backend::builtin {

QString defaultApiHost()
{
    return QStringLiteral("https://accounts.lumivex.app");
}

// Bare names without scheme or leading dot, because EndpointResolver::isAllowedServer compares
// them with a parsed host name and adds the dot itself.
QStringList serviceDomains()
{
    return {QStringLiteral("lumivex.app")};
}

QStringList discoveredServerSchemes()
{
    return {QStringLiteral("https")};
}

QString txtRecordName()
{
    return QStringLiteral("_endpoint.lumivex.app");
}

QString txtNameServer()
{
    return QStringLiteral("8.8.8.8");
}

// The query repeats the name from txtRecordName; the two must change together, or the fallback
// would ask for a different record.
QString dohUrl()
{
    return QStringLiteral("https://dns.google/resolve?name=_endpoint.lumivex.app&type=TXT");
}

// The length is passed explicitly because a raw key may contain a zero byte, where a constructor
// without it would stop. apisig::verifyAt refuses a key that is not 32 bytes long.
QByteArray signingKeyK1()
{
    static const unsigned char key[32] = {0x3b, 0x6a, 0x27, 0xbc, 0xce, 0xb6, 0xa4, 0x2d, 0x62, 0xa3, 0xa8,
                                          0xd0, 0x2a, 0x6f, 0x0d, 0x73, 0x65, 0x32, 0x15, 0x77, 0x1d, 0xe2,
                                          0x43, 0xa6, 0x3a, 0xc0, 0x48, 0xa1, 0x8b, 0x59, 0xda, 0x29};
    return QByteArray(reinterpret_cast<const char *>(key), sizeof key);
}

QString googleAuthorizationUrl()
{
    return QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth");
}

QString googleTokenUrl()
{
    return QStringLiteral("https://oauth2.googleapis.com/token");
}

QString googleClientId()
{
    return QStringLiteral("418220961573-lumivexdesktopk7h2k9qa4m3n8p1r5t.apps.googleusercontent.com");
}

QString googleClientSecretDefault()
{
    return QStringLiteral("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");
}

QString speedTestOrigin()
{
    return QStringLiteral("https://speedtest.lumivex.app");
}

} // namespace backend::builtin
