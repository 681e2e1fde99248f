// Profile, parental-password e-mail, issue reports, reviews and the version
// check with its offer validation.
#include "backend/ApiClient.h"
#include "core/secrets/SecretStore.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestFixture.h"
#include "support/AccountTestValues.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using testsupport::AccountAnswer;
using testsupport::AccountStandIn;

namespace {

using Fixture = testsupport::AccountTestFixture;

// A body that is not a JSON object comes back as an empty object, so the comparisons on its keys
// or values fail instead of crashing.
QJsonObject lastBody(const AccountStandIn &s)
{
    return QJsonDocument::fromJson(s.lastRequest().body).object();
}

// 64 lower-case hex digits, the length of a SHA-256 digest. The offer rows cut it to 63, extend it
// to 65 or change its case.
const char kDigest[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

} // namespace

class ApiAccountTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first test, so the backend is chosen before a Fixture
    // exists.
    void initTestCase() { secrets::SecretStore::setBackendForTesting(secrets::SecretStore::Backend::File); }

    void profileCachedBeforeSignal()
    {
        Fixture f;
        f.client->setAccessToken("tok");
        QString emailAtSignal;
        // Reads the cache while the signal is being delivered. Reading it after the wait would
        // pass even if the cache were filled later than the signal.
        connect(f.client.get(), &ApiClient::meFetched, this,
                [&] { emailAtSignal = ApiClient::cachedUser().email; });
        QSignalSpy fetched(f.client.get(), &ApiClient::meFetched);
        f.client->fetchMe();
        QTRY_COMPARE(fetched.size(), 1);
        QCOMPARE(emailAtSignal, QStringLiteral("ada@example.com"));
        QCOMPARE(f.standIn.lastRequest().header("Authorization"), QByteArray("Bearer tok"));
    }

    void profileIdAsStringReadsZero()
    {
        Fixture f;
        QJsonObject user = AccountStandIn::defaultUser();
        // Text is not converted for the id: "7" reads as 0, while the rest of the profile is still
        // taken over and cached. The offer's size_bytes differs, as it does accept digits sent as
        // text.
        user.insert("id", "7");
        f.standIn.answer("GET", "/v1/account/me", AccountAnswer::data(QJsonObject{{"user", user}}));
        QSignalSpy fetched(f.client.get(), &ApiClient::meFetched);
        f.client->fetchMe();
        QTRY_COMPARE(fetched.size(), 1);
        QCOMPARE(fetched.first().first().value<ApiClient::UserFull>().id, 0);
        QCOMPARE(ApiClient::cachedUser().id, 0);
        QCOMPARE(ApiClient::cachedUser().email, QStringLiteral("ada@example.com"));
    }

    void profileFailureNeverSignsOut()
    {
        Fixture f;
        f.standIn.answer("GET", "/v1/account/me", AccountAnswer::error(401, "unauthorized"));
        QSignalSpy failed(f.client.get(), &ApiClient::meFailed);
        QSignalSpy invalidated(f.client.get(), &ApiClient::sessionInvalidated);
        f.client->fetchMe();
        QTRY_COMPARE(failed.size(), 1);
        // Where a 401 does end the session, as for a review below, that signal comes before the
        // failure, so it would already have been counted here.
        QCOMPARE(invalidated.size(), 0);
    }

    void supportRequestBodies()
    {
        Fixture f;
        testsupport::LogCapture log;
        QSignalSpy reportSent(f.client.get(), &ApiClient::issueReportSent);
        QSignalSpy reviewSent(f.client.get(), &ApiClient::reviewSubmitted);
        QSignalSpy emailSent(f.client.get(), &ApiClient::parentalPasswordEmailSent);

        f.client->reportIssue("Subject", "secret words", QByteArray(), QString());
        QTRY_COMPARE(reportSent.size(), 1);
        // An empty screenshot and an empty log leave their keys out altogether. QJsonObject
        // returns its keys sorted, hence message before subject.
        QCOMPARE(lastBody(f.standIn).keys(), (QStringList{"message", "subject"}));

        f.client->reportIssue("S", "M", QByteArray("\xff\xd8jpeg", 6), "log line");
        QTRY_COMPARE(reportSent.size(), 2);
        QJsonObject body = lastBody(f.standIn);
        QCOMPARE(body.value("screenshot").toString(),
                 QString::fromLatin1(QByteArray("\xff\xd8jpeg", 6).toBase64()));
        QCOMPARE(body.value("screenshot_format").toString(), QStringLiteral("jpeg"));
        QCOMPARE(body.value("log").toString(), QStringLiteral("log line"));

        f.client->submitReview(4, QString());
        QTRY_COMPARE(reviewSent.size(), 1);
        body = lastBody(f.standIn);
        // The rating has to travel as a JSON number, not as text.
        QVERIFY(body.value("rating").isDouble());
        QCOMPARE(body.value("rating").toInt(), 4);
        // An empty comment is still sent, unlike the empty log above. The contains() check is
        // needed because a missing key also reads as an empty string.
        QVERIFY(body.contains("comment") && body.value("comment").toString().isEmpty());

        f.client->requestParentalPasswordEmail("p4rental-secret");
        QTRY_COMPARE(emailSent.size(), 1);
        QCOMPARE(lastBody(f.standIn).value("password").toString(), QStringLiteral("p4rental-secret"));

        // Texts and passwords never reach the log, only sizes.
        for (const QString &line : log.messages()) {
            QVERIFY(!line.contains("secret words"));
            QVERIFY(!line.contains("p4rental-secret"));
        }
        // 6 is the count of raw image bytes, not the 8 characters of their base64 form; "log line"
        // gives the other 8.
        QVERIFY(log.contains("submitting issue report screenshot=6 logBytes=8"));
    }

    void supportFailuresCheckTheSessionFirst()
    {
        Fixture f;
        f.standIn.answer("POST", "/v1/reviews", AccountAnswer::error(401, "unauthorized"));
        QStringList order;
        connect(f.client.get(), &ApiClient::sessionInvalidated, this, [&] { order << "invalidated"; });
        connect(f.client.get(), &ApiClient::reviewSubmitFailed, this, [&] { order << "failed"; });
        f.client->submitReview(5, "x");
        // Waits for both signals, since comparing after the first one would see half the list.
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, (QStringList{"invalidated", "failed"}));
    }

    void offerValidation_data()
    {
        // The size and sha columns are compared only for rows marked valid; in the others they
        // have no effect.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("sha");

        const QByteArray d = kDigest;
        // The extra part brings its own leading comma, so an empty one would still leave
        // well-formed JSON.
        auto offer = [&](const QByteArray &latest, const QByteArray &url, const QByteArray &extra) {
            return "{\"latest\":\"" + latest + "\",\"url\":\"" + url + "\"" + extra + "}";
        };
        const QByteArray sized = ",\"size_bytes\":123,\"sha256\":\"" + d + "\"";
        const QByteArray https = "https://dl.lumivex.app/LumivexPlayer.dmg";
        QTest::newRow("valid") << offer("4.3.0", https, sized) << true << qint64(123) << QString(d);
        QTest::newRow("two numbers") << offer("4.3", https, sized) << false << qint64(123) << QString(d);
        QTest::newRow("v prefix") << offer("v4.3.0", https, sized) << false << qint64(123) << QString(d);
        QTest::newRow("beta suffix") << offer("4.3.0-beta", https, sized) << false << qint64(123)
                                     << QString(d);
        // The two bytes are the UTF-8 form of U+0663, an Arabic-Indic three. A digit test that
        // accepts Unicode digits, such as QChar::isDigit(), would let it through.
        QTest::newRow("other digits")
            << offer("4.3.\xd9\xa3", https, sized) << false << qint64(123) << QString(d);
        QTest::newRow("plain http") << offer("4.3.0", "http://dl.lumivex.app/x.dmg", sized) << false
                                    << qint64(123) << QString(d);
        // QUrl lower-cases the scheme when it parses, so a check made on the parsed URL would
        // accept this row; the text as sent has to begin in lower case.
        QTest::newRow("HTTPS capitals")
            << offer("4.3.0", "HTTPS://dl.lumivex.app/x.dmg", sized) << false << qint64(123) << QString(d);
        // The browser_download flag lifts both demands at once: the size is 0 and no digest is
        // given, yet the offer holds.
        QTest::newRow("browser download needs no size")
            << offer("4.3.0", https, ",\"browser_download\":true,\"size_bytes\":0") << true << qint64(0)
            << "";
        QTest::newRow("size as text")
            << offer("4.3.0", https, ",\"size_bytes\":\"123456\",\"sha256\":\"" + d + "\"") << true
            << qint64(123456) << QString(d);
        // The whole text must be digits: "12a" is not read as 12.
        QTest::newRow("size text not digits")
            << offer("4.3.0", https, ",\"size_bytes\":\"12a\",\"sha256\":\"" + d + "\"") << false << qint64(0)
            << QString(d);
        QTest::newRow("size zero") << offer("4.3.0", https, ",\"size_bytes\":0,\"sha256\":\"" + d + "\"")
                                   << false << qint64(0) << QString(d);
        QTest::newRow("size beyond 64 bits")
            << offer("4.3.0", https, ",\"size_bytes\":1e300,\"sha256\":\"" + d + "\"") << false << qint64(0)
            << QString(d);
        // Blanks around the digest are trimmed and its letters lowered, so the expected value is
        // the plain constant.
        QTest::newRow("digest upper case with blanks")
            << offer("4.3.0", https, ",\"size_bytes\":9,\"sha256\":\"  " + d.toUpper() + " \"") << true
            << qint64(9) << QString(d);
        QTest::newRow("digest 63") << offer("4.3.0", https,
                                            ",\"size_bytes\":9,\"sha256\":\"" + d.left(63) + "\"")
                                   << false << qint64(9) << QString(d.left(63));
        QTest::newRow("digest 65") << offer("4.3.0", https, ",\"size_bytes\":9,\"sha256\":\"" + d + "a\"")
                                   << false << qint64(9) << QString(d + "a");
        // Empty bytes make offerValidation() answer with {}, a reply that has no data member at
        // all.
        QTest::newRow("no data") << QByteArray() << false << qint64(0) << "";
    }

    // Sizes sent as numbers are rounded to whole bytes; one that no 64-bit
    // integer holds reads as no size at all.
    void sizeFromNumber_data()
    {
        QTest::addColumn<QJsonValue>("size");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("whole") << QJsonValue(123) << qint64(123);
        QTest::newRow("half rounds up") << QJsonValue(12.5) << qint64(13);
        QTest::newRow("2^53") << QJsonValue(9007199254740992.0) << qint64(9007199254740992);
        // This is 2^63 - 1024, the last double before 2^63, where neighbouring values lie 1024
        // apart.
        QTest::newRow("largest below 2^63")
            << QJsonValue(9223372036854774784.0) << qint64(9223372036854774784);
        // One more than the largest qint64, 9223372036854775807. Converting such a double to the
        // integer type is undefined in C++, so the range has to be checked before the cast.
        QTest::newRow("2^63") << QJsonValue(9223372036854775808.0) << qint64(0);
        QTest::newRow("1e300") << QJsonValue(1e300) << qint64(0);
        QTest::newRow("-1e300") << QJsonValue(-1e300) << qint64(0);
        QTest::newRow("infinity") << QJsonValue(std::numeric_limits<double>::infinity()) << qint64(0);
        QTest::newRow("text") << QJsonValue(QStringLiteral("42")) << qint64(42);
    }

    void sizeFromNumber()
    {
        QFETCH(QJsonValue, size);
        QFETCH(qint64, bytes);
        QCOMPARE(ApiClient::appUpdateFromJson(QJsonObject{{QStringLiteral("size_bytes"), size}}).sizeBytes,
                 bytes);
    }

    void offerValidation()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        QFETCH(qint64, size);
        QFETCH(QString, sha);
        Fixture f;
        // A token is set so that the missing Authorization header checked below means something:
        // the version request leaves it out even when the client has one.
        f.client->setAccessToken("tok");
        const QByteArray body = data.isEmpty() ? QByteArray("{}") : "{\"data\":" + data + "}";
        f.standIn.answer("GET", "/v1/app/version", AccountAnswer::raw(200, body));
        QSignalSpy fetched(f.client.get(), &ApiClient::appVersionFetched);
        QSignalSpy failed(f.client.get(), &ApiClient::appVersionFailed);
        f.client->fetchAppVersion();
        // Waits on the sum, so either outcome ends the wait and a wrong one shows at the next size
        // check instead of as a time-out.
        QTRY_COMPARE(fetched.size() + failed.size(), 1);
        QVERIFY(!f.standIn.lastRequest().hasHeader("Authorization"));
        QCOMPARE(fetched.size(), valid ? 1 : 0);
        if (valid) {
            const auto update = fetched.first().first().value<ApiClient::AppUpdate>();
            QCOMPARE(update.sizeBytes, size);
            QCOMPARE(update.sha256, sha);
        } else {
            const auto error = failed.first().first().value<ApiClient::Error>();
            // The reply itself was a 200, so this error comes from the validation, yet it is
            // reported as one from the backend.
            QCOMPARE(error.code, QStringLiteral("update_payload_invalid"));
            QCOMPARE(error.kind, ApiClient::Error::BackendError);
            QVERIFY(error.fromBackend);
            QCOMPARE(error.message, QStringLiteral("Update payload failed validation."));
        }
    }

    void offerFields()
    {
        // Parsing alone does not validate: this object has no version, URL or digest, and its
        // fields are still filled in.
        const ApiClient::AppUpdate u = ApiClient::appUpdateFromJson(
            QJsonDocument::fromJson(
                R"({"platform":"macos","enabled":"no","force":true,"install_args":["/S",3,"/D"],)"
                R"("size_bytes":12.6,"released_at":"2026-12-01","notes":"n"})")
                .object());
        QCOMPARE(u.platform, QStringLiteral("macos"));
        // The text "no" is not a boolean, so the field reads as true and does not switch the offer
        // off.
        QCOMPARE(u.enabled, true);
        QCOMPARE(u.force, true);
        // The number among the arguments is dropped, and the texts keep their order.
        QCOMPARE(u.installArgs, (QStringList{"/S", "/D"}));
        QCOMPARE(u.sizeBytes, qint64(13));
        QCOMPARE(u.releasedAt, QStringLiteral("2026-12-01"));
    }
};

// The guiless form creates a QCoreApplication, which gives the network calls an event loop without
// needing a display.
QTEST_GUILESS_MAIN(ApiAccountTest)
#include "tst_apiaccount.moc"
