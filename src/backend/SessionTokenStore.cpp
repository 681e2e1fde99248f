/*
 * Keeps the session token under one secret-store key and hands both that key and the older
 * settings key to the migrating reads.
 */
#include "backend/SessionTokenStore.h"

#include "core/log/LogCategories.h"
#include "core/secrets/SecretStore.h"

#include <QSettings>

namespace backend::session_token {

namespace {

const QString kSecretKey = QStringLiteral("account/access_token");
const QString kLegacySettingsKey = QStringLiteral("auth/access_token");

} // namespace

QString read()
{
    return secrets::SecretStore::readMigrating(kSecretKey, kLegacySettingsKey);
}

void readAsync(QObject *context, std::function<void(const QString &)> done)
{
    secrets::SecretStore::readMigratingAsync(kSecretKey, kLegacySettingsKey, context, std::move(done));
}

void write(const QString &token)
{
    if (!secrets::SecretStore::write(kSecretKey, token))
        qCWarning(lcAuth) << "session token could not be stored";
}

void remove()
{
    secrets::SecretStore::remove(kSecretKey);
    // The old settings entry goes too; otherwise the next migrating read could bring a signed-out
    // token back.
    QSettings().remove(kLegacySettingsKey);
}

} // namespace backend::session_token
