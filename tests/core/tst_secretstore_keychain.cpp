// The secret store's system keychain road against a real Secret Service
// (gnome-keyring on a private session bus of this test): values live in the
// keychain and not in the file, keychain work never holds up the calling
// thread, and a keyring that does not answer or is locked moves nothing to the
// file without saying so.
#include "core/secrets/SecretStore.h"

#include "support/LogCapture.h"
#include "support/SecretServiceSession.h"
#include "support/TestHome.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace testsupport;
using secrets::SecretStore;

namespace {

constexpr int kWorkMs = 30000;

QJsonObject fileContents()
{
    QFile f(SecretStore::fallbackFilePath());
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// What the keychain holds, asked anew (nothing remembered, no file copy).
std::optional<QString> readFromTheKeychain(const QString &key)
{
    SecretStore::forgetRememberedForTesting();
    return SecretStore::read(key);
}

} // namespace

class tst_SecretStoreKeychain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void setReadRemove();
    void headlessValueMovesIntoTheKeychain();
    void workNeverHoldsUpTheCaller();
    void readAskedBeforeAWriteAnswersTheWrite();
    void keyringThatDoesNotAnswer();
    void lockedKeyring();

private:
    std::unique_ptr<SecretServiceSession> m_service;
};

void tst_SecretStoreKeychain::initTestCase()
{
    m_service = std::make_unique<SecretServiceSession>();
    if (!m_service->isRunning())
        QSKIP(qPrintable(QStringLiteral("no Secret Service could be started: ") + m_service->failure()));
    QCOMPARE(SecretStore::backend(), SecretStore::Backend::Keychain);
}

void tst_SecretStoreKeychain::cleanup()
{
    SecretStore::setKeychainTimeoutForTesting(10000);
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
}

void tst_SecretStoreKeychain::setReadRemove()
{
    TestHome home;
    const QString value = QStringLiteral("t-1 \u00e9\u20ac");
    QVERIFY(SecretStore::write(QStringLiteral("account/token"), value));
    QCOMPARE(SecretStore::read(QStringLiteral("account/token")), std::optional<QString>(value));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QVERIFY(!fileContents().contains(QStringLiteral("account/token")));
    QCOMPARE(readFromTheKeychain(QStringLiteral("account/token")), std::optional<QString>(value));

    // A second value replaces the first.
    QVERIFY(SecretStore::write(QStringLiteral("account/token"), QStringLiteral("t-2")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QCOMPARE(readFromTheKeychain(QStringLiteral("account/token")),
             std::optional<QString>(QStringLiteral("t-2")));

    QVERIFY(SecretStore::remove(QStringLiteral("account/token")));
    QCOMPARE(SecretStore::read(QStringLiteral("account/token")), std::nullopt);
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QCOMPARE(readFromTheKeychain(QStringLiteral("account/token")), std::nullopt);
    // The file holds the removal mark, never the value.
    QVERIFY(fileContents().value(QStringLiteral("account/token")).isNull());
    QVERIFY(SecretStore::remove(QStringLiteral("never/stored")));
}

// A value that a run without a keychain left in the file is the newest one:
// it is read, and moves into the keychain.
void tst_SecretStoreKeychain::headlessValueMovesIntoTheKeychain()
{
    TestHome home;
    LogCapture log;
    SecretStore::ensurePrivateFolders();
    QFile f(SecretStore::fallbackFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"parental/password":"from-headless"})");
    f.close();

    QCOMPARE(readFromTheKeychain(QStringLiteral("parental/password")),
             std::optional<QString>(QStringLiteral("from-headless")));
    QVERIFY(!fileContents().contains(QStringLiteral("parental/password")));
    QVERIFY(log.contains(
        QStringLiteral("value moved from the private file to the keychain key=parental/password")));
    QCOMPARE(readFromTheKeychain(QStringLiteral("parental/password")),
             std::optional<QString>(QStringLiteral("from-headless")));
    SecretStore::remove(QStringLiteral("parental/password"));
}

// With the service stopped, a write returns at once with its work still
// pending, and an asynchronous read leaves the caller's event loop running
// until the service answers.
void tst_SecretStoreKeychain::workNeverHoldsUpTheCaller()
{
    TestHome home;
    QVERIFY(SecretStore::write(QStringLiteral("slow"), QStringLiteral("before")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    SecretStore::forgetRememberedForTesting();

    m_service->pause();
    QVERIFY(SecretStore::write(QStringLiteral("other"), QStringLiteral("x")));
    QVERIFY(!SecretStore::waitForPendingWork(0));

    std::optional<std::optional<QString>> answer;
    QObject context;
    SecretStore::readAsync(QStringLiteral("slow"), &context,
                           [&answer](const std::optional<QString> &value) { answer = value; });
    bool ticked = false;
    QTimer::singleShot(0, &context, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    QVERIFY(!answer.has_value());

    m_service->resume();
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), kWorkMs);
    QCOMPARE(*answer, std::optional<QString>(QStringLiteral("before")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QCOMPARE(readFromTheKeychain(QStringLiteral("other")), std::optional<QString>(QStringLiteral("x")));
    SecretStore::remove(QStringLiteral("slow"));
    SecretStore::remove(QStringLiteral("other"));
}

// A read that was still waiting for the keychain when a new value was
// written answers with that value, and does not bring the older one back.
void tst_SecretStoreKeychain::readAskedBeforeAWriteAnswersTheWrite()
{
    TestHome home;
    QVERIFY(SecretStore::write(QStringLiteral("order"), QStringLiteral("old")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    SecretStore::forgetRememberedForTesting();

    m_service->pause();
    std::optional<std::optional<QString>> answer;
    QObject context;
    SecretStore::readAsync(QStringLiteral("order"), &context,
                           [&answer](const std::optional<QString> &value) { answer = value; });
    QVERIFY(SecretStore::write(QStringLiteral("order"), QStringLiteral("new")));
    m_service->resume();
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), kWorkMs);
    QCOMPARE(*answer, std::optional<QString>(QStringLiteral("new")));
    QCOMPARE(SecretStore::read(QStringLiteral("order")), std::optional<QString>(QStringLiteral("new")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QCOMPARE(readFromTheKeychain(QStringLiteral("order")), std::optional<QString>(QStringLiteral("new")));
    SecretStore::remove(QStringLiteral("order"));
}

// A keyring that does not answer: the value goes to the file with a warning,
// a removal that cannot reach the keyring leaves a mark that hides the
// keyring's copy, and the keyring is used again once it answers.
void tst_SecretStoreKeychain::keyringThatDoesNotAnswer()
{
    TestHome home;
    LogCapture log;
    SecretStore::setKeychainTimeoutForTesting(500);
    m_service->pause();

    QVERIFY(SecretStore::write(QStringLiteral("stuck"), QStringLiteral("s-1")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QVERIFY(log.contains(QStringLiteral("keychain write failed, value kept in the private file key=stuck")));
    QCOMPARE(fileContents().value(QStringLiteral("stuck")).toString(), QStringLiteral("s-1"));
    QCOMPARE(readFromTheKeychain(QStringLiteral("stuck")), std::optional<QString>(QStringLiteral("s-1")));

    QVERIFY(SecretStore::remove(QStringLiteral("stuck")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QVERIFY(log.contains(
        QStringLiteral("keychain remove failed, key marked removed in the private file key=stuck")));
    QVERIFY(fileContents().value(QStringLiteral("stuck")).isNull());
    QCOMPARE(readFromTheKeychain(QStringLiteral("stuck")), std::nullopt);

    // Answering again, the keyring may still get the first write late; the
    // mark keeps the key removed until a new value is written, and that one
    // wins over the late write.
    m_service->resume();
    SecretStore::setKeychainTimeoutForTesting(10000);
    QCOMPARE(readFromTheKeychain(QStringLiteral("stuck")), std::nullopt);
    QTRY_VERIFY_WITH_TIMEOUT((SecretStore::write(QStringLiteral("stuck"), QStringLiteral("s-2")) &&
                              SecretStore::waitForPendingWork(kWorkMs) &&
                              !fileContents().contains(QStringLiteral("stuck"))),
                             kWorkMs);
    QCOMPARE(readFromTheKeychain(QStringLiteral("stuck")), std::optional<QString>(QStringLiteral("s-2")));
    SecretStore::remove(QStringLiteral("stuck"));
}

// A locked keyring (its unlock prompt cannot be shown here, as when the user
// dismisses it): writes land in the file with a warning; a removal, which the
// locked keyring reports done without doing it, marks the key so the locked
// copy is never read again.
void tst_SecretStoreKeychain::lockedKeyring()
{
    TestHome home;
    QVERIFY(SecretStore::write(QStringLiteral("locked/kept"), QStringLiteral("k-1")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QVERIFY(m_service->lockLoginKeyring());
    LogCapture log;

    QVERIFY(SecretStore::write(QStringLiteral("locked/new"), QStringLiteral("n-1")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QVERIFY(
        log.contains(QStringLiteral("keychain write failed, value kept in the private file key=locked/new")));
    QCOMPARE(fileContents().value(QStringLiteral("locked/new")).toString(), QStringLiteral("n-1"));
    QCOMPARE(readFromTheKeychain(QStringLiteral("locked/new")),
             std::optional<QString>(QStringLiteral("n-1")));

    QVERIFY(SecretStore::remove(QStringLiteral("locked/kept")));
    QVERIFY(SecretStore::waitForPendingWork(kWorkMs));
    QVERIFY(fileContents().value(QStringLiteral("locked/kept")).isNull());
    QCOMPARE(readFromTheKeychain(QStringLiteral("locked/kept")), std::nullopt);

    // Unlocked, the keyring holds the copy it kept; the key stays removed,
    // and the value written meanwhile moves into the keyring.
    QVERIFY(m_service->unlockLoginKeyring());
    QCOMPARE(readFromTheKeychain(QStringLiteral("locked/kept")), std::nullopt);
    QCOMPARE(readFromTheKeychain(QStringLiteral("locked/new")),
             std::optional<QString>(QStringLiteral("n-1")));
    QVERIFY(!fileContents().contains(QStringLiteral("locked/new")));
    QCOMPARE(readFromTheKeychain(QStringLiteral("locked/new")),
             std::optional<QString>(QStringLiteral("n-1")));
}

QTEST_GUILESS_MAIN(tst_SecretStoreKeychain)
#include "tst_secretstore_keychain.moc"
