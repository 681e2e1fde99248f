/*
 * Checks how the signature header of an answer is judged, using headers that accountSignature
 * builds from an AccountSignSpec with a defect or a time set per row. The data function fills the
 * table and statusOfEveryDefect runs the checker on one row at a time. Two results are compared
 * separately: the status, which tells whether header and body hold together, and fresh, which
 * tells whether the signed times are acceptable. A row may therefore be Ok and still stale. Rows
 * about time limits give signer and checker one fixed clock, so the real time does not matter to
 * them.
 */
#include "backend/ApiSignature.h"
#include "backend/BuiltinServiceValues.h"
#include "support/AccountSigner.h"
#include "support/AccountTestKey.h"

#include <QTest>

using testsupport::accountSignature;
using testsupport::AccountSignSpec;

Q_DECLARE_METATYPE(AccountSignSpec)

class ApiSignatureTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Ties the key the checker is built with to the test key pair. Should the two drift apart, the
    // rows that expect Ok could not pass, so a failure here explains those failures too.
    void testCopyCarriesTheStandInKey()
    {
        QCOMPARE(backend::builtin::signingKeyK1(), testsupport::accountTestKeyPair().publicKey);
    }

    void statusOfEveryDefect_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fresh");
        QTest::addColumn<qint64>("now"); // the checker's clock; 0: the real clock

        const QByteArray body = R"({"data":{"playlists":[]}})";
        // The lambda signs the original body whatever the row passes on. A row that wants a
        // mismatch puts different bytes in the body column instead of signing something else.
        auto sig = [&](AccountSignSpec spec) { return accountSignature(body, spec); };
        AccountSignSpec s;

        QTest::newRow("good") << sig({}) << body << int(apisig::Ok) << true << qint64(0);
        QTest::newRow("blanks around good")
            << ("  " + sig({}) + " \t") << body << int(apisig::Ok) << true << qint64(0);
        QTest::newRow("empty") << QByteArray() << body << int(apisig::MissingSignature) << true << qint64(0);
        QTest::newRow("only blanks") << QByteArray("   ") << body << int(apisig::MissingSignature) << true
                                     << qint64(0);
        // One spec serves many rows, so it is cleared before each new defect. Where a row below
        // skips the reset, it builds on the fields of the row above.
        s = {};
        s.extraParts = -1;
        QTest::newRow("two parts") << sig(s) << body << int(apisig::Malformed) << true << qint64(0);
        s = {};
        s.extraParts = 1;
        QTest::newRow("four parts") << sig(s) << body << int(apisig::Malformed) << true << qint64(0);
        s = {};
        s.headerNotObject = true;
        QTest::newRow("header not object") << sig(s) << body << int(apisig::Malformed) << true << qint64(0);
        s = {};
        // Two defects at once pin the order of the checks: the unknown key id alone would give
        // UnknownKey, so BadAlgorithm shows that the algorithm is looked at first.
        s.alg = "none";
        s.kid = "k9";
        QTest::newRow("alg none before unknown kid")
            << sig(s) << body << int(apisig::BadAlgorithm) << true << qint64(0);
        s = {};
        s.alg = "eddsa";
        QTest::newRow("alg case") << sig(s) << body << int(apisig::BadAlgorithm) << true << qint64(0);
        s = {};
        s.kid = "k2";
        QTest::newRow("unknown kid") << sig(s) << body << int(apisig::UnknownKey) << true << qint64(0);
        s = {};
        s.kid = "K1";
        QTest::newRow("kid K1") << sig(s) << body << int(apisig::UnknownKey) << true << qint64(0);
        s = {};
        s.kid = "";
        QTest::newRow("no kid") << sig(s) << body << int(apisig::UnknownKey) << true << qint64(0);
        s = {};
        // A signature has 64 bytes here. One byte less or more is a matter of form, reported as
        // Malformed and not as BadSignature.
        s.signatureSizeDelta = -1;
        QTest::newRow("63-byte signature") << sig(s) << body << int(apisig::Malformed) << true << qint64(0);
        s = {};
        s.signatureSizeDelta = 1;
        QTest::newRow("65-byte signature") << sig(s) << body << int(apisig::Malformed) << true << qint64(0);
        s = {};
        s.foreignKey = true;
        QTest::newRow("wrong key") << sig(s) << body << int(apisig::BadSignature) << true << qint64(0);
        s = {};
        s.signDecodedParts = true;
        QTest::newRow("signed over decoded parts")
            << sig(s) << body << int(apisig::BadSignature) << true << qint64(0);
        s = {};
        s.payloadNotObject = true;
        QTest::newRow("payload not object") << sig(s) << body << int(apisig::Malformed) << true << qint64(0);

        // Index 5 is the last letter of "data", which becomes "datX". The length stays the same,
        // so only a comparison of the content can notice it.
        QByteArray changed = body;
        changed[5] = 'X';
        QTest::newRow("body changed by one byte")
            << sig({}) << changed << int(apisig::BodyMismatch) << true << qint64(0);
        QTest::newRow("body one byte longer")
            << sig({}) << (body + ' ') << int(apisig::BodyMismatch) << true << qint64(0);
        s = {};
        s.paddedBodyHash = true;
        QTest::newRow("bh with padding") << sig(s) << body << int(apisig::BodyMismatch) << true << qint64(0);
        QTest::newRow("empty body signed")
            << accountSignature(QByteArray()) << QByteArray() << int(apisig::Ok) << true << qint64(0);

        const qint64 clock = 1'800'000'000; // a fixed moment for signer and checker
        // Issued at clock - 7200 and expired at clock - 3600: the age changes only fresh, while
        // the status stays Ok.
        s = {};
        s.now = clock;
        s.iatOffset = -7200;
        s.expOffset = -3600;
        QTest::newRow("expired an hour ago: ok but stale")
            << sig(s) << body << int(apisig::Ok) << false << clock;
        // The clocks may differ by 300 seconds: an issue time 299 s ahead passes and one 301 s
        // ahead does not.
        s = {};
        s.now = clock;
        s.iatOffset = 299;
        s.expOffset = 900;
        QTest::newRow("iat 299 s ahead is fresh") << sig(s) << body << int(apisig::Ok) << true << clock;
        s = {};
        s.now = clock;
        s.iatOffset = 301;
        s.expOffset = 900;
        QTest::newRow("iat 301 s ahead is stale") << sig(s) << body << int(apisig::Ok) << false << clock;
        s = {};
        s.now = clock;
        s.iatOffset = -100000;
        s.expOffset.reset();
        QTest::newRow("no exp is always fresh") << sig(s) << body << int(apisig::Ok) << true << clock;
        s = {};
        s.now = clock;
        s.iatOffset = -900;
        s.expOffset = -300;
        QTest::newRow("exp 300 s ago is still fresh") << sig(s) << body << int(apisig::Ok) << true << clock;
        // The spec is the one of the row above, with exp at clock - 300. Moving only the checker
        // to clock + 1 makes that 301 seconds ago, just past the allowance.
        QTest::newRow("exp 301 s ago is stale") << sig(s) << body << int(apisig::Ok) << false << clock + 1;

        // Times no 64-bit integer holds read as missing ones; the ends of the
        // range are compared without overflow.
        constexpr double twoTo63 = 9223372036854775808.0;
        s = {};
        s.now = clock;
        s.iatValue = 1e300;
        QTest::newRow("iat 1e300 reads as none") << sig(s) << body << int(apisig::Ok) << true << clock;
        s = {};
        s.now = clock;
        s.iatOffset = -7200;
        s.expValue = 1e300;
        QTest::newRow("exp 1e300 reads as none") << sig(s) << body << int(apisig::Ok) << true << clock;
        // Taken as a time, this value would lie far in the past and be stale. The row is fresh
        // because the value is dropped before the comparison.
        s.expValue = -1e300;
        QTest::newRow("exp -1e300 reads as none") << sig(s) << body << int(apisig::Ok) << true << clock;
        s.expValue = twoTo63;
        QTest::newRow("exp 2^63 reads as none") << sig(s) << body << int(apisig::Ok) << true << clock;
        s = {};
        s.now = clock;
        s.iatValue = -twoTo63;
        QTest::newRow("iat at the 64-bit floor") << sig(s) << body << int(apisig::Ok) << true << clock;
        s = {};
        s.now = clock;
        // The two values lie 2^64 - 1024 apart, a difference no signed 64-bit integer can hold, so
        // subtracting one from the other would overflow.
        s.iatValue = -twoTo63;
        s.expValue = 9223372036854774784.0; // the largest double below 2^63
        QTest::newRow("exp at the 64-bit ceiling") << sig(s) << body << int(apisig::Ok) << true << clock;
        s.expValue = -twoTo63;
        QTest::newRow("exp at the 64-bit floor counts as none")
            << sig(s) << body << int(apisig::Ok) << true << clock;
    }

    void statusOfEveryDefect()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, fresh);
        QFETCH(qint64, now);
        const apisig::Result result =
            now ? apisig::verifyAt(header, body, now) : apisig::verify(header, body);
        // Names are compared instead of numbers so that a failed row prints which status came
        // back.
        QCOMPARE(QByteArray(apisig::statusName(result.status)), QByteArray(apisig::statusName(status)));
        QCOMPARE(result.fresh, fresh);
    }

    void bodyHashIsUnpaddedBase64Url()
    {
        const QByteArray hash = apisig::bodyHash("{}");
        // 32 bytes take 43 Base64 characters without padding; with the closing '=' there would be
        // 44.
        QCOMPARE(hash.size(), 43);
        QVERIFY(!hash.contains('=') && !hash.contains('+') && !hash.contains('/'));
    }
};

QTEST_GUILESS_MAIN(ApiSignatureTest)
#include "tst_apisignature.moc"
