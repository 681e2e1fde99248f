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
//
// Its destruction first waits a little for the workers that sessions and
// stores left to end by themselves (core::retireThread), as the program does
// at its end: they write into this home, and they log as they end. QtTest
// builds each message's prefix from the current test row's name, read twice
// without a lock, so a worker's message at the moment a row ends crashes
// the test program; a home made inside the row has its workers end there.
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
