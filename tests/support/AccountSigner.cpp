/*
 * Builds a three-part signed token that vouches for a body through its SHA-256 hash; the body
 * itself is not in the token. The header and payload are made as JSON, encoded, joined, signed
 * with libsodium's Ed25519 and then put together. The spec bends single stages of that path, so a
 * test can break one property at a time.
 */
#include "AccountSigner.h"

#include "AccountTestKey.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

namespace {

QByteArray b64url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The array form wraps the same object, {"a":1} becoming [{"a":1}], so the part stays valid JSON
// but has the wrong top-level type.
QByteArray compact(const QJsonObject &object, bool asArray)
{
    if (asArray)
        return QJsonDocument(QJsonArray{QJsonValue(object)}).toJson(QJsonDocument::Compact);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray accountSignature(const QByteArray &body, const AccountSignSpec &spec)
{
    QJsonObject header{{QStringLiteral("alg"), QString::fromLatin1(spec.alg)}};
    if (!spec.kid.isEmpty())
        header.insert(QStringLiteral("kid"), QString::fromLatin1(spec.kid));

    const QByteArray digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256);
    // The 32-byte digest takes 43 characters without padding and 44 with the closing "=".
    const QByteArray bh =
        spec.paddedBodyHash ? digest.toBase64(QByteArray::Base64UrlEncoding) : b64url(digest);
    const qint64 now = spec.now != 0 ? spec.now : QDateTime::currentSecsSinceEpoch();
    QJsonObject payload{{QStringLiteral("bh"), QString::fromLatin1(bh)},
                        {QStringLiteral("iat"), double(now + spec.iatOffset)}};
    // Counted from now, not from "iat": with now 1000 and an offset of 300, "exp" is 1300 whatever
    // iatOffset is.
    if (spec.expOffset)
        payload.insert(QStringLiteral("exp"), double(now + *spec.expOffset));
    // Comes after the offsets because insert replaces an existing key. expValue also brings "exp"
    // back when expOffset is nullopt.
    if (spec.iatValue)
        payload.insert(QStringLiteral("iat"), *spec.iatValue);
    if (spec.expValue)
        payload.insert(QStringLiteral("exp"), *spec.expValue);

    const QByteArray headerJson = compact(header, spec.headerNotObject);
    const QByteArray payloadJson = compact(payload, spec.payloadNotObject);
    const QByteArray headerPart = b64url(headerJson);
    const QByteArray payloadPart = b64url(payloadJson);
    // The token carries the encoded parts either way, so signing the decoded ones yields a
    // signature over different bytes than a verifier reads from the token.
    const QByteArray input =
        spec.signDecodedParts ? headerJson + '.' + payloadJson : headerPart + '.' + payloadPart;

    const AccountTestKeyPair keys = spec.foreignKey ? accountForeignKeyPair() : accountTestKeyPair();
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(input.constData()),
                         static_cast<unsigned long long>(input.size()),
                         reinterpret_cast<const unsigned char *>(keys.secretKey.constData()));
    // Resizing after signing leaves the remaining bytes genuine: at +1 the first 64 are still the
    // valid signature, followed by one extra byte.
    if (spec.signatureSizeDelta < 0)
        signature.chop(-spec.signatureSizeDelta);
    else if (spec.signatureSizeDelta > 0)
        signature.append(QByteArray(spec.signatureSizeDelta, '\x01'));

    QByteArray token = headerPart + '.' + payloadPart + '.' + b64url(signature);
    // Only the sign matters: a negative value drops the signature part, a positive one adds a
    // single fourth part.
    if (spec.extraParts < 0)
        token = headerPart + '.' + payloadPart;
    else if (spec.extraParts > 0)
        token += ".AAAA";
    return token;
}

} // namespace testsupport
