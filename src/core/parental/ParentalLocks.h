#pragma once

#include <QString>
#include <QStringList>

// The parental password of the installation and, per playlist and mode
// (provider API or plain M3U), the categories locked behind it.
namespace parental {

// The password lives in the secret store; a value that an earlier version kept
// in the settings ("parental/password") moves there on first read.
QString password();
bool hasPassword();
void setPassword(const QString &password); // empty: removes it
void clearPassword();
// True only when a password is set and the entry equals it exactly. The
// compare takes the same time wherever the texts differ.
bool verify(const QString &entry);

// "<kind>|x<id>" when id > 0 and ids are used, else "<kind>|n<name>".
QString categoryIdentity(const QString &kind, int categoryId, const QString &name, bool useId);

bool isLocked(const QString &publicId, bool api, const QString &identity);
void setLocked(const QString &publicId, bool api, const QString &identity, bool locked);
QStringList lockedIdentities(const QString &publicId, bool api);
void clearAllLocks();
void clearForPlaylist(const QString &publicId);

} // namespace parental
