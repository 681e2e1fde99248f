#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// A process-wide read cache in front of the settings store for values that hot
// paths read again and again (request profiles for every artwork request,
// lock checks while a category list scrolls). Opening a settings object costs
// more than the whole look-up should, so values are kept until something may
// have changed them:
//  - every writer of the settings modules (connection, guide, cache, mode,
//    forced User-Agents, locks, hidden categories) calls
//    bumpSettingsGeneration() after its settings object is gone, on whatever
//    thread it runs; a reader that looks afterwards never gets an older value;
//  - the settings file is looked at (size, modification time, inode) on every
//    read, which catches writers elsewhere once their change reached the file;
//  - a change of HOME or XDG_CONFIG_HOME (another user folder) starts afresh.
// Safe to use from any thread.
namespace config {

void bumpSettingsGeneration();

// Changes whenever the cached values were dropped; caches built from settings
// values (sets of identities and the like) compare it to know they are stale.
quint64 settingsEpoch();

// The stored value of a key, or an invalid QVariant when the key is absent.
QVariant cachedSetting(const QString &key);
// Several keys under one look at the settings file; values in the order of the keys.
QList<QVariant> cachedSettings(const QStringList &keys);

} // namespace config
