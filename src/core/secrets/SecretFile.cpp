/*
 * Keeps a map from key to secret as one JSON object on disk, where a string is a value and null a
 * removal mark. Reading, writing, dropping and marking each hold one mutex from load to end, and a
 * change saves the whole object again. That way two threads changing different keys do not undo
 * each other's work.
 */
#include "core/secrets/SecretFile.h"

#include "core/log/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

namespace secrets::file {
namespace {

constexpr QFileDevice::Permissions kPrivateDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The GUI thread and the keychain worker both use the file.
QMutex &fileMutex()
{
    static QMutex m;
    return m;
}

// The caller holds fileMutex(). A missing file gives an empty object, and so does content that is
// no JSON object.
QJsonObject load()
{
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

bool save(const QJsonObject &all)
{
    const QString target = path();
    makePrivateDir(QFileInfo(target).absolutePath());
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarning(lcSystem) << "secret store file cannot be opened";
        return false;
    }
    // Narrowed before the content goes in, so the secrets are not written under a wider mode.
    f.setPermissions(kPrivateFile);
    f.write(QJsonDocument(all).toJson(QJsonDocument::Compact));
    // QSaveFile replaces the target only here, so an interrupted save leaves the old file whole. A
    // failed write() above also shows up here as false.
    if (!f.commit()) {
        qCWarning(lcSystem) << "secret store file cannot be written";
        return false;
    }
    QFile::setPermissions(target, kPrivateFile);
    return true;
}

} // namespace

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/secrets.json");
}

void makePrivateDir(const QString &folder)
{
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, kPrivateDir);
}

Entry read(const QString &key)
{
    QMutexLocker lock(&fileMutex());
    const QJsonObject all = load();
    const auto it = all.constFind(key);
    if (it == all.constEnd())
        return {};
    if (it->isString())
        return {State::Value, it->toString()};
    // null is the removal mark; anything else is no value of ours.
    return {it->isNull() ? State::Removed : State::Absent, {}};
}

bool write(const QString &key, const QString &value)
{
    QMutexLocker lock(&fileMutex());
    QJsonObject all = load();
    all.insert(key, value);
    return save(all);
}

bool drop(const QString &key)
{
    QMutexLocker lock(&fileMutex());
    QJsonObject all = load();
    // Nothing to drop means no rewrite of the file; the keychain side calls this after each
    // successful write.
    if (!all.contains(key))
        return true;
    all.remove(key);
    return save(all);
}

bool markRemoved(const QString &key)
{
    QMutexLocker lock(&fileMutex());
    QJsonObject all = load();
    all.insert(key, QJsonValue(QJsonValue::Null));
    return save(all);
}

} // namespace secrets::file
