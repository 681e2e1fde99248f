#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Gives a test its own home: HOME, the XDG folders, the runtime folder and the
// INI settings file all point into a fresh temporary folder, and the
// application identity is the program's own ("Velmora" / "Lumivex Player",
// INI settings). The previous environment comes back on destruction.
class TestHome
{
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString configDir() const;
    QString dataDir() const;  // the application-data location
    QString cacheDir() const; // the cache location
    QString runtimeDir() const;
    QString settingsFile() const; // the INI file a default QSettings writes

private:
    void setEnv(const char *name, const QString &value);

    QTemporaryDir m_dir;
    QHash<QByteArray, QByteArray> m_saved;
    QHash<QByteArray, bool> m_wasSet;
};

// Sets organisation, application name, version and INI as the default format,
// as the program does at start-up.
void applyApplicationIdentity();

} // namespace testsupport
