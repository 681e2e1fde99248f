// The session token through the system keychain: a real Secret Service
// (gnome-keyring on a private session bus of this test) holds the token after
// sign-in, and sign-out leaves nothing that signs the user in again, even when
// the keyring is locked and only pretends to delete.
#include "backend/ApiClient.h"
#include "core/secrets/SecretStore.h"
#include "support/AccountTestFixture.h"
#include "support/LogCapture.h"
#include "support/SecretServiceSession.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using secrets::SecretStore;

namespace {

constexpr int kWorkMs = 30000;

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stored token as a new run would find it: nothing remembered, the
// keychain asked anew.
QString tokenOfTheNextRun()
{
    SecretStore::forgetRememberedForTesting();
    return ApiClient::storedAccessToken();
}

// Signs in through the stand-in, whose answer carries "token-abc".
bool signIn(testsupport::AccountTestFixture &f)
{
    QSignalSpy ok(f.client.get(), &ApiClient::loginSucceeded);
    f.client->login(QStringLiteral("ada@example.com"), QStringLiteral("pw"), {});
    return ok.wait(10000) && SecretStore::waitForPendingWork(kWorkMs);
}

} // namespace

class ApiSessionKeychainTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_service = std::make_unique<testsupport::SecretServiceSession>();
        if (!m_service->isRunning())
            QSKIP(qPrintable(QStringLiteral("no Secret Service could be started: ") + m_service->failure()));
        QCOMPARE(SecretStore::backend(), SecretStore::Backend::Keychain);
    }

    void signInAndSignOut()
    {
        testsupport::AccountTestFixture f;
        QVERIFY(signIn(f));
        QCOMPARE(tokenOfTheNextRun(), QStringLiteral("token-abc"));
        QVERIFY(!bytesOf(SecretStore::fallbackFilePath()).contains("token-abc"));
        QVERIFY(!bytesOf(f.home.settingsFile()).contains("token-abc"));

        // The GUI thread's read answers later, from the keychain.
        SecretStore::forgetRememberedForTesting();
        QString restored;
        bool answered = false;
        ApiClient::readStoredAccessToken(this, [&](const QString &token) {
            restored = token;
            answered = true;
        });
        QVERIFY(!answered);
        QTRY_VERIFY_WITH_TIMEOUT(answered, kWorkMs);
        QCOMPARE(restored, QStringLiteral("token-abc"));

        QSignalSpy out(f.client.get(), &ApiClient::loggedOut);
        f.client->logout();
        QCOMPARE(out.size(), 1);
        QCOMPARE(ApiClient::storedAccessToken(), QString());
        QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
        QCOMPARE(tokenOfTheNextRun(), QString());
        QVERIFY(!bytesOf(SecretStore::fallbackFilePath()).contains("token-abc"));

        // The next sign-in stores a token again.
        QVERIFY(signIn(f));
        QCOMPARE(tokenOfTheNextRun(), QStringLiteral("token-abc"));
        f.client->logout();
        QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    }

    // A locked keyring keeps its copy of the token and reports the deletion
    // done; the next run must still be signed out. A token stored while it is
    // locked goes to the private file, and the log says so.
    void signOutWithALockedKeyring()
    {
        testsupport::AccountTestFixture f;
        QVERIFY(signIn(f));
        QVERIFY(m_service->lockLoginKeyring());
        testsupport::LogCapture log;

        f.client->logout();
        QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
        QCOMPARE(tokenOfTheNextRun(), QString());
        QVERIFY(!bytesOf(SecretStore::fallbackFilePath()).contains("token-abc"));
        // Unlocked again, the keyring would hand its copy back: the run after
        // that is still signed out.
        QVERIFY(m_service->unlockLoginKeyring());
        QCOMPARE(tokenOfTheNextRun(), QString());
        QVERIFY(m_service->lockLoginKeyring());

        f.client->setAccessToken(QStringLiteral("token-while-locked"));
        QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
        QVERIFY(log.contains(QStringLiteral(
            "keychain write failed, value kept in the private file key=account/access_token")));
        QCOMPARE(tokenOfTheNextRun(), QStringLiteral("token-while-locked"));
        f.client->clearAccessToken();
        QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
        QCOMPARE(tokenOfTheNextRun(), QString());
        QVERIFY(!bytesOf(SecretStore::fallbackFilePath()).contains("token-while-locked"));
        QVERIFY(m_service->unlockLoginKeyring());
    }

private:
    std::unique_ptr<testsupport::SecretServiceSession> m_service;
};

QTEST_GUILESS_MAIN(ApiSessionKeychainTest)
#include "tst_apisession_keychain.moc"
