/*
 * Checks the signed token from a response header against the response body and reports a status
 * plus a freshness flag. verify supplies the current clock to verifyAt, which splits the token,
 * picks the key, checks the Ed25519 signature and only then reads the payload and compares its
 * body hash. The first test that fails decides the status, so the order of the tests is part of
 * the result. Nothing is kept between calls except the outcome of the crypto library's start-up.
 */
#include "backend/ApiSignature.h"

#include "backend/BuiltinServiceValues.h"
#include "backend/JsonWholeInt.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <sodium.h>

namespace apisig {

namespace {

// Tolerance on both sides of the time window: with iat 1000 and exp 1600, a token counts as fresh
// from 700 through 1900.
constexpr qint64 kClockSkewSeconds = 300;

// sodium_init gives 0 on the first call, 1 when already initialised and -1 on failure, hence the
// test for 0 or more. A failure is remembered too and not retried.
bool sodiumReady()
{
    // sodium_init is itself thread-safe; the static makes the result stick for
    // the life of the process.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

QByteArray decodeSegment(const QByteArray &segment)
{
    // Characters outside the base64url alphabet are skipped; padding is optional.
    return QByteArray::fromBase64(segment, QByteArray::Base64UrlEncoding);
}

// The flag is needed because object() returns an empty object for anything that is not one, which
// would look the same as a real "{}".
QJsonObject decodeObject(const QByteArray &segment, bool *isObject)
{
    const QJsonDocument doc = QJsonDocument::fromJson(decodeSegment(segment));
    *isObject = doc.isObject();
    return doc.object();
}

Result finish(int status, bool fresh = true)
{
    if (logger::backendTraceEnabled()) {
        qCDebug(lcSystem).noquote() << QStringLiteral("response signature trust=%1 freshness=%2")
                                           .arg(QLatin1String(statusName(status)),
                                                fresh ? QStringLiteral("fresh") : QStringLiteral("stale"));
    }
    return Result{status, fresh};
}

} // namespace

const char *statusName(int status)
{
    switch (status) {
    case Ok:
        return "ok";
    case MissingSignature:
        return "missing_signature";
    case Malformed:
        return "malformed";
    case UnknownKey:
        return "unknown_key";
    case BadAlgorithm:
        return "bad_algorithm";
    case BadSignature:
        return "bad_signature";
    case BodyMismatch:
        return "body_mismatch";
    }
    return "unknown";
}

// The 32-byte digest becomes 43 characters. verifyAt compares the text itself, so a padded "bh"
// would count as a mismatch.
QByteArray bodyHash(const QByteArray &body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

Result verify(const QByteArray &signatureHeader, const QByteArray &body)
{
    return verifyAt(signatureHeader, body, QDateTime::currentSecsSinceEpoch());
}

Result verifyAt(const QByteArray &signatureHeader, const QByteArray &body, qint64 nowSecs)
{
    const QByteArray token = signatureHeader.trimmed();
    if (token.isEmpty())
        return finish(MissingSignature);

    if (!sodiumReady()) {
        qCCritical(lcSystem) << "crypto init failed";
        return finish(BadSignature);
    }

    // split keeps empty parts, so "a..b" passes as three parts and is turned down by a later test,
    // while "a.b" ends here.
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3)
        return finish(Malformed);

    bool isObject = false;
    const QJsonObject header = decodeObject(parts.at(0), &isObject);
    if (!isObject)
        return finish(Malformed);

    if (header.value(QStringLiteral("alg")).toString() != QStringLiteral("EdDSA"))
        return finish(BadAlgorithm);

    QByteArray key;
    if (header.value(QStringLiteral("kid")).toString() == QStringLiteral("k1"))
        key = backend::builtin::signingKeyK1();
    // An unknown "kid" leaves the key empty, so this one test covers both that case and a key of
    // the wrong length. The verify call takes a bare pointer and reads 32 bytes from it.
    if (key.size() != crypto_sign_PUBLICKEYBYTES)
        return finish(UnknownKey);

    const QByteArray signature = decodeSegment(parts.at(2));
    // The verify call is given no signature length and reads 64 bytes, so a shorter one would be
    // read past its end.
    if (signature.size() != crypto_sign_BYTES)
        return finish(Malformed);

    // The signing input is the base64url text of the first two parts as received.
    const QByteArray signingInput = parts.at(0) + '.' + parts.at(1);
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                    reinterpret_cast<const unsigned char *>(signingInput.constData()),
                                    static_cast<unsigned long long>(signingInput.size()),
                                    reinterpret_cast<const unsigned char *>(key.constData())) != 0) {
        return finish(BadSignature);
    }

    // Parsed only after the signature has held, so the claims read below are the signer's own.
    const QJsonObject payload = decodeObject(parts.at(1), &isObject);
    if (!isObject)
        return finish(Malformed);

    if (payload.value(QStringLiteral("bh")).toString().toUtf8() != bodyHash(body))
        return finish(BodyMismatch);

    // Whole seconds; a time beyond the 64-bit range reads as a missing one.
    const qint64 iat = backend::truncatedInt64(payload.value(QStringLiteral("iat")), 0);
    // An exp below 1, which includes a missing one, makes the token fresh whatever iat says.
    const qint64 exp = backend::truncatedInt64(payload.value(QStringLiteral("exp")), 0);
    // The skew is added to or taken from the clock, never from the token's
    // times, which may lie at either end of the 64-bit range.
    const bool fresh = exp < 1 || (iat <= nowSecs + kClockSkewSeconds && nowSecs - kClockSkewSeconds <= exp);
    return finish(Ok, fresh);
}

} // namespace apisig
