#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A real Secret Service for tests of the system keychain road: a private
// dbus-daemon of the test with gnome-keyring's secrets component on it, its
// login keyring created and unlocked with a password of the test's, all in a
// temporary folder. The bus becomes this process's session bus
// (DBUS_SESSION_BUS_ADDRESS); a process connects to one session bus only, so
// a test program starts one of these, before anything touches the bus.
//
// Neither process gets a display, so the keyring's unlock prompt can never
// appear on a screen (under Xvfb it would wait there for ever): a request that
// needs one fails as it does when the user dismisses it.
class SecretServiceSession
{
public:
    SecretServiceSession();
    ~SecretServiceSession();
    SecretServiceSession(const SecretServiceSession &) = delete;
    SecretServiceSession &operator=(const SecretServiceSession &) = delete;

    // Whether the service answers on the bus; otherwise why not, in a
    // sentence fit for a skip message.
    bool isRunning() const { return m_running; }
    QString failure() const { return m_failure; }

    // A keyring that does not answer: the service process is stopped (and
    // its requests wait) until resumed.
    void pause();
    void resume();

    // Locks the login keyring; nothing in the program can unlock it, since
    // the unlock prompt cannot be shown.
    bool lockLoginKeyring();
    // Unlocks it again with the test's password, as the user would.
    bool unlockLoginKeyring();

private:
    bool startBus();
    bool startKeyring();

    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;
    bool m_running = false;
    QString m_failure;
};

} // namespace testsupport
