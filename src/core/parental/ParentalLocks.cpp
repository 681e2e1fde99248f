/*
 * Keeps one password in the secret store and the locked categories as identity lists under one
 * settings root. The lock calls pass on to identity_lists with that root. The two parts are
 * independent: clearing the password leaves the locks in place.
 */
#include "core/parental/ParentalLocks.h"

#include "core/parental/IdentityLists.h"
#include "core/secrets/SecretStore.h"

#include <QSettings>

namespace parental {
namespace {

constexpr char kLocksRoot[] = "parental/locks";
const QString kSecretKey = QStringLiteral("parental/password");
const QString kLegacySettingsKey = QStringLiteral("parental/password");

} // namespace

QString password()
{
    return secrets::SecretStore::readMigrating(kSecretKey, kLegacySettingsKey);
}

// Fetches the password itself, so it can wait for the keychain as password() does.
bool hasPassword()
{
    return !password().isEmpty();
}

void setPassword(const QString &value)
{
    if (value.isEmpty()) {
        clearPassword();
        return;
    }
    secrets::SecretStore::write(kSecretKey, value);
    QSettings().remove(kLegacySettingsKey); // never kept in clear
}

void clearPassword()
{
    secrets::SecretStore::remove(kSecretKey);
    // A value left here would be moved back into the store by the next password().
    QSettings().remove(kLegacySettingsKey);
}

bool verify(const QString &entry)
{
    const QString stored = password();
    // Without this an empty entry would match while no password is set.
    if (stored.isEmpty())
        return false;
    return secrets::SecretStore::equals(stored, entry);
}

QString categoryIdentity(const QString &kind, int categoryId, const QString &name, bool useId)
{
    // Kind "live", id 7 and name "News" give "live|x7" with useId, else "live|nNews". The x and n
    // keep a category named "7" apart from id 7.
    const QString tail = (categoryId > 0 && useId) ? QStringLiteral("x") + QString::number(categoryId)
                                                   : QStringLiteral("n") + name;
    return kind + QLatin1Char('|') + tail;
}

bool isLocked(const QString &publicId, bool api, const QString &identity)
{
    return identity_lists::contains(kLocksRoot, publicId, api, identity);
}

void setLocked(const QString &publicId, bool api, const QString &identity, bool locked)
{
    identity_lists::set(kLocksRoot, publicId, api, identity, locked);
}

QStringList lockedIdentities(const QString &publicId, bool api)
{
    return identity_lists::list(kLocksRoot, publicId, api);
}

void clearAllLocks()
{
    identity_lists::clearRoot(kLocksRoot);
}

void clearForPlaylist(const QString &publicId)
{
    identity_lists::clearPlaylist(kLocksRoot, publicId);
}

} // namespace parental
