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

        const QByteArray body = R"({"data":{"playlists":[]}})";
        auto sig = [&](AccountSignSpec spec) { return accountSignature(body, spec); };
        AccountSignSpec s;

        QTest::newRow("good") << sig({}) << body << int(apisig::Ok) << true;
        QTest::newRow("blanks around good") << ("  " + sig({}) + " \t") << body << int(apisig::Ok) << true;
        QTest::newRow("empty") << QByteArray() << body << int(apisig::MissingSignature) << true;
        QTest::newRow("only blanks") << QByteArray("   ") << body << int(apisig::MissingSignature) << true;
        s = {};
        s.extraParts = -1;
        QTest::newRow("two parts") << sig(s) << body << int(apisig::Malformed) << true;
        s = {};
        s.extraParts = 1;
        QTest::newRow("four parts") << sig(s) << body << int(apisig::Malformed) << true;
        s = {};
        s.headerNotObject = true;
        QTest::newRow("header not object") << sig(s) << body << int(apisig::Malformed) << true;
        s = {};
        s.alg = "none";
        s.kid = "k9";
        QTest::newRow("alg none before unknown kid") << sig(s) << body << int(apisig::BadAlgorithm) << true;
        s = {};
        s.alg = "eddsa";
        QTest::newRow("alg case") << sig(s) << body << int(apisig::BadAlgorithm) << true;
        s = {};
        s.kid = "k2";
        QTest::newRow("unknown kid") << sig(s) << body << int(apisig::UnknownKey) << true;
        s = {};
        s.kid = "K1";
        QTest::newRow("kid K1") << sig(s) << body << int(apisig::UnknownKey) << true;
        s = {};
        s.kid = "";
        QTest::newRow("no kid") << sig(s) << body << int(apisig::UnknownKey) << true;
        s = {};
        s.signatureSizeDelta = -1;
        QTest::newRow("63-byte signature") << sig(s) << body << int(apisig::Malformed) << true;
        s = {};
        s.signatureSizeDelta = 1;
        QTest::newRow("65-byte signature") << sig(s) << body << int(apisig::Malformed) << true;
        s = {};
        s.foreignKey = true;
        QTest::newRow("wrong key") << sig(s) << body << int(apisig::BadSignature) << true;
        s = {};
        s.signDecodedParts = true;
        QTest::newRow("signed over decoded parts") << sig(s) << body << int(apisig::BadSignature) << true;
        s = {};
        s.payloadNotObject = true;
        QTest::newRow("payload not object") << sig(s) << body << int(apisig::Malformed) << true;

        QByteArray changed = body;
        changed[5] = 'X';
        QTest::newRow("body changed by one byte") << sig({}) << changed << int(apisig::BodyMismatch) << true;
        QTest::newRow("body one byte longer") << sig({}) << (body + ' ') << int(apisig::BodyMismatch) << true;
        s = {};
        s.paddedBodyHash = true;
        QTest::newRow("bh with padding") << sig(s) << body << int(apisig::BodyMismatch) << true;
        QTest::newRow("empty body signed")
            << accountSignature(QByteArray()) << QByteArray() << int(apisig::Ok) << true;

        s = {};
        s.iatOffset = -7200;
        s.expOffset = -3600;
        QTest::newRow("expired an hour ago: ok but stale") << sig(s) << body << int(apisig::Ok) << false;
        s = {};
        s.iatOffset = 299;
        s.expOffset = 900;
        QTest::newRow("iat 299 s ahead is fresh") << sig(s) << body << int(apisig::Ok) << true;
        s = {};
        s.iatOffset = 301;
        s.expOffset = 900;
        QTest::newRow("iat 301 s ahead is stale") << sig(s) << body << int(apisig::Ok) << false;
        s = {};
        s.iatOffset = -100000;
        s.expOffset.reset();
        QTest::newRow("no exp is always fresh") << sig(s) << body << int(apisig::Ok) << true;
    }

    void statusOfEveryDefect()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, fresh);
        const apisig::Result result = apisig::verify(header, body);
        QCOMPARE(QByteArray(apisig::statusName(result.status)), QByteArray(apisig::statusName(status)));
        QCOMPARE(result.fresh, fresh);
    }

    void bodyHashIsUnpaddedBase64Url()
    {
        const QByteArray hash = apisig::bodyHash("{}");
        QCOMPARE(hash.size(), 43);
        QVERIFY(!hash.contains('=') && !hash.contains('+') && !hash.contains('/'));
    }
};

QTEST_GUILESS_MAIN(ApiSignatureTest)
#include "tst_apisignature.moc"
