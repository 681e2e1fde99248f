#pragma once

#include <QByteArray>

#include <sodium.h>

namespace testsupport {

// The account stand-in's signing key pair, made from a fixed seed so the test
// copy of the built-in values can carry its public half.
struct AccountTestKeyPair
{
    QByteArray publicKey; // 32 bytes
    QByteArray secretKey; // 64 bytes
};

inline AccountTestKeyPair
accountTestKeyPair(const QByteArray &seed = QByteArrayLiteral("lumivex-account-stand-in-seed-01"))
{
    if (sodium_init() < 0)
        return {};
    AccountTestKeyPair pair;
    pair.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    pair.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_seed_keypair(reinterpret_cast<unsigned char *>(pair.publicKey.data()),
                             reinterpret_cast<unsigned char *>(pair.secretKey.data()),
                             reinterpret_cast<const unsigned char *>(seed.constData()));
    return pair;
}

// A second key pair that the service does not know ("wrong key" answers).
inline AccountTestKeyPair accountForeignKeyPair()
{
    return accountTestKeyPair(QByteArrayLiteral("some-other-signing-key-seed-0002"));
}

} // namespace testsupport
