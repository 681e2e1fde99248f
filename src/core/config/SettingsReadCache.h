#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Fast reads of the settings store for values that hot paths read again and
// again (request profiles for every artwork request, lock checks while a
// category list scrolls), where opening a settings object for every look-up
// would cost more than the look-up itself.
//
// Reads go through one long-lived settings object. Qt shares the in-memory
// state of one settings file between all settings objects of the process, so
// a value written through any other settings object (a module's own, or one a
// settings panel keeps open) is seen by the very next read here, before it
// reaches the disk. Changes that other processes made are picked up once they
// are on disk: the file is looked at (size, modification time, inode) on
// every read and reloaded when it changed. A change of HOME, XDG_CONFIG_HOME,
// the application identity or the default format (another settings file)
// starts afresh. Safe to use from any thread.
namespace config {

// The stored value of a key, or an invalid QVariant when the key is absent.
QVariant cachedSetting(const QString &key);
// Several keys under one look at the settings file; values in the order of the keys.
QList<QVariant> cachedSettings(const QStringList &keys);

} // namespace config
