#pragma once

#include <QByteArray>
#include <optional>

namespace testsupport {

// How the stand-in signs a body: the good form by default, each field bent to
// produce one defect the client must catch.
struct AccountSignSpec
{
    QByteArray alg = "EdDSA";
    QByteArray kid = "k1";                 // empty: no "kid" at all
    qint64 iatOffset = 0;                  // seconds from now
    std::optional<qint64> expOffset = 300; // nullopt: no "exp"
    bool foreignKey = false;               // sign with a key the client does not know
    bool paddedBodyHash = false;           // "bh" with "=" padding
    bool signDecodedParts = false;         // sign the decoded header and payload instead of their text
    int signatureSizeDelta = 0;            // -1 / +1: 63 or 65 signature bytes
    int extraParts = 0;                    // -1: two parts, +1: four parts
    bool headerNotObject = false;          // protected header is a JSON array
    bool payloadNotObject = false;
    qint64 now = 0; // the signer's clock in seconds; 0: the real clock
    // When set, written as "iat" / "exp" as they stand (values no clock gives).
    std::optional<double> iatValue;
    std::optional<double> expValue;

    static AccountSignSpec good() { return {}; }
};

// The compact JWS the service puts into "X-Body-Signature" for this body.
QByteArray accountSignature(const QByteArray &body, const AccountSignSpec &spec = {});

} // namespace testsupport
