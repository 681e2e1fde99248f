/*
 * Redirects a test's files by changing process-wide state: environment variables and the QSettings
 * search paths. The constructor sets the identity first, makes the folders, then points the
 * variables at them through setEnv(), which remembers what each held before. The getters that ask
 * Qt follow those variables, so they name this home only while it lives. The destructor waits for
 * retired threads before it restores the environment.
 */
#include "TestHome.h"

#include "core/thread/RetiredThreads.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace testsupport {

void applyApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumivex Player"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.2.0"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

TestHome::TestHome()
{
    applyApplicationIdentity();
    const QString root = m_dir.path();
    for (const char *sub : {"home", "config", "data", "cache", "runtime", "tmp"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // Qt expects the runtime folder to be open to its owner alone (0700) and warns otherwise.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    setEnv("HOME", root + QStringLiteral("/home"));
    setEnv("XDG_CONFIG_HOME", configDir());
    setEnv("XDG_DATA_HOME", root + QStringLiteral("/data"));
    setEnv("XDG_CACHE_HOME", root + QStringLiteral("/cache"));
    setEnv("XDG_RUNTIME_DIR", runtimeDir());
    setEnv("TMPDIR", root + QStringLiteral("/tmp"));

    // QSettings caches its search paths; point the user scope at our folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir());
}

TestHome::~TestHome()
{
    // Runs while the variables still point here; m_dir, a member, removes its folder only after
    // this body.
    if (!core::waitForRetiredThreads(core::kRetiredThreadExitWaitMs))
        qWarning("test home: workers still running when the home goes");
    for (auto it = m_wasSet.cbegin(); it != m_wasSet.cend(); ++it) {
        // A variable that was unset has to be removed: an empty value is not the same.
        if (it.value())
            qputenv(it.key().constData(), m_saved.value(it.key()));
        else
            qunsetenv(it.key().constData());
    }
}

QString TestHome::configDir() const
{
    return m_dir.path() + QStringLiteral("/config");
}

QString TestHome::dataDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString TestHome::cacheDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString TestHome::runtimeDir() const
{
    return m_dir.path() + QStringLiteral("/runtime");
}

QString TestHome::settingsFile() const
{
    return QSettings().fileName();
}

void TestHome::setEnv(const char *name, const QString &value)
{
    const QByteArray key(name);
    // Only the first call for a name saves, so a second can't replace the original with a test
    // value.
    if (!m_wasSet.contains(key)) {
        m_wasSet.insert(key, qEnvironmentVariableIsSet(name));
        m_saved.insert(key, qgetenv(name));
    }
    qputenv(name, value.toLocal8Bit());
}

} // namespace testsupport
