#pragma once

#include <QByteArray>

// Checks the body signature that every account-service answer carries in
// "X-Body-Signature": a compact JWS (EdDSA over Ed25519) whose payload holds
// the SHA-256 of the body ("bh") and its time window ("iat", "exp").
namespace apisig {

enum Status {
    Ok = 0,
    MissingSignature = 1,
    Malformed = 2,
    UnknownKey = 3,
    BadAlgorithm = 4,
    BadSignature = 5,
    BodyMismatch = 6,
};

struct Result
{
    int status = Ok;
    // Whether the payload's time window held; only computed when every other
    // test passed, true otherwise. It is reported, never enforced.
    bool fresh = true;
};

// The name of a status as written in the trace line ("ok", "malformed", ...).
const char *statusName(int status);

// The base64url SHA-256 of the body without padding, as "bh" carries it.
QByteArray bodyHash(const QByteArray &body);

// Never throws; every defect of the token is a status.
Result verify(const QByteArray &signatureHeader, const QByteArray &body);
// The same check with the freshness judged at nowSecs (seconds since the epoch).
Result verifyAt(const QByteArray &signatureHeader, const QByteArray &body, qint64 nowSecs);

} // namespace apisig
