/*
 * Starts a private message bus and then a keyring daemon on it, and ends both on destruction. The
 * order matters: the bus prints its address, which goes into this process's environment and into
 * the keyring's, and only then can either side connect. Startup stops at the first step that fails
 * and keeps its reason as the failure text. Afterwards the login keyring is locked and unlocked
 * with blocking D-Bus calls, and the keyring process can be halted and continued with signals.
 */
#include "SecretServiceSession.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>

namespace {

// A secret as the Secret Service protocol carries it: (oayays).
struct DBusSecret
{
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

// The order of the fields is the wire format: object path (o), two byte arrays (ay, ay), then a
// string (s). The reading operator below must keep the same order.
QDBusArgument &operator<<(QDBusArgument &arg, const DBusSecret &secret)
{
    arg.beginStructure();
    arg << secret.session << secret.parameters << secret.value << secret.contentType;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, DBusSecret &secret)
{
    arg.beginStructure();
    arg >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    arg.endStructure();
    return arg;
}

} // namespace

// Stands outside the namespaces because the macro specialises a Qt template at global scope.
// QVariant::fromValue() needs it for DBusSecret.
Q_DECLARE_METATYPE(DBusSecret)

namespace testsupport {
namespace {

const QString kServiceName = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kLoginCollection = QStringLiteral("/org/freedesktop/secrets/collection/login");
// Creates the login keyring at startup and opens it again in unlockLoginKeyring(), so both must
// use the same bytes.
const QByteArray kPassword = "keychain-test-password";

// The environment of both processes: no display, so no prompt window.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

void endProcess(QProcess &process)
{
    // A process that never started has the id 0, and kill() with 0 would signal this program's
    // whole process group.
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGCONT); // a paused one could not end
    process.terminate();
    // SIGTERM gets five seconds, then SIGKILL follows; the last wait reaps the child before its
    // QProcess is destroyed.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

// The bus address names this folder and cannot carry a space, which the
// default name (after the application's name) may hold.
SecretServiceSession::SecretServiceSession()
    : m_dir(QDir::tempPath() + QStringLiteral("/secret-service-XXXXXX"))
{
    // The keyring is not tried without a bus, so m_failure keeps the bus's own reason.
    m_running = startBus() && startKeyring();
}

SecretServiceSession::~SecretServiceSession()
{
    // The keyring goes first, while the bus it is connected to still runs.
    endProcess(m_keyring);
    endProcess(m_bus);
}

bool SecretServiceSession::startBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_failure = QStringLiteral("dbus-daemon is not installed (scripts/setup installs the dbus package)");
        return false;
    }
    m_bus.setProcessEnvironment(withoutDisplay());
    // With --nofork the daemon stays the child that QProcess knows, so endProcess() can reach it.
    // --print-address=1 writes the address to standard output, where the loop below waits for it.
    m_bus.start(daemon,
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                 QStringLiteral("--address=unix:path=%1/bus").arg(m_dir.path())});
    if (!m_bus.waitForStarted(10000)) {
        m_failure = QStringLiteral("dbus-daemon could not be started: %1").arg(m_bus.errorString());
        return false;
    }
    QDeadlineTimer deadline(10000);
    // Waits for a whole line, so an address that arrives in pieces is not cut short. The 100 ms
    // steps let the loop notice a daemon that has exited, or the deadline, without waiting for
    // more output.
    while (!m_bus.canReadLine() && m_bus.state() == QProcess::Running && !deadline.hasExpired())
        m_bus.waitForReadyRead(100);
    if (!m_bus.canReadLine()) {
        m_failure = QStringLiteral("dbus-daemon gave no address: %1")
                        .arg(QString::fromLocal8Bit(m_bus.readAllStandardError()));
        return false;
    }
    // Must happen before the first QDBusConnection::sessionBus() in this process: Qt keeps that
    // connection, and a later change of the variable would not move it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
    return true;
}

bool SecretServiceSession::startKeyring()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (daemon.isEmpty()) {
        m_failure =
            QStringLiteral("gnome-keyring-daemon is not installed (scripts/setup installs gnome-keyring)");
        return false;
    }
    const QString home = m_dir.path() + QStringLiteral("/home");
    const QString runtime = m_dir.path() + QStringLiteral("/run");
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    // The XDG rules ask for a runtime folder that only its owner can enter, mode 0700.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    // The home and data folders lie in the temporary folder, so the daemon looks for its keyrings
    // there and not among the user's.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_keyring.setProcessEnvironment(env);
    // --unlock reads the login keyring's password from standard input and
    // creates that keyring, unlocked, when there is none.
    m_keyring.start(daemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                             QStringLiteral("--components=secrets")});
    if (!m_keyring.waitForStarted(10000)) {
        m_failure =
            QStringLiteral("gnome-keyring-daemon could not be started: %1").arg(m_keyring.errorString());
        return false;
    }
    // Written without a newline, so that the password is exactly kPassword. Closing the channel
    // gives the daemon the end of input, which tells it the password is complete.
    m_keyring.write(kPassword);
    m_keyring.closeWriteChannel();

    // A started process is not yet a service: the daemon is ready for calls once its name is
    // registered on the bus, so this polls for the name for up to 15 seconds. The loop also ends
    // early when the daemon exits or the bus connection has no interface.
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    QDeadlineTimer deadline(15000);
    while (bus && !deadline.hasExpired() && m_keyring.state() == QProcess::Running) {
        const QDBusReply<bool> registered = bus->isServiceRegistered(kServiceName);
        if (registered.isValid() && registered.value())
            return true;
        // Unlike a plain sleep, this keeps the event loop turning between polls.
        QTest::qWait(50);
    }
    m_failure = QStringLiteral("gnome-keyring-daemon did not offer %1 on the bus: %2")
                    .arg(kServiceName, QString::fromLocal8Bit(m_keyring.readAllStandardError()).trimmed());
    return false;
}

void SecretServiceSession::pause()
{
    ::kill(pid_t(m_keyring.processId()), SIGSTOP);
}

void SecretServiceSession::resume()
{
    ::kill(pid_t(m_keyring.processId()), SIGCONT);
}

bool SecretServiceSession::lockLoginKeyring()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kServiceName, kServicePath, QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"));
    call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(kLoginCollection)});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    // True means the call was answered without a D-Bus error within ten seconds; the reply's
    // contents are not looked at.
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool SecretServiceSession::unlockLoginKeyring()
{
    // QtDBus can marshal DBusSecret only once its stream operators are registered, so this comes
    // before the message is sent. Registering again on a later call does no harm.
    qDBusRegisterMetaType<DBusSecret>();
    // A session without encryption carries the password as it is.
    QDBusMessage open = QDBusMessage::createMethodCall(kServiceName, kServicePath,
                                                       QStringLiteral("org.freedesktop.Secret.Service"),
                                                       QStringLiteral("OpenSession"));
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage opened = QDBusConnection::sessionBus().call(open, QDBus::Block, 10000);
    // OpenSession answers with two values, the algorithm's output and the session's path. Only the
    // path, at index 1, is needed; the size check keeps that access in range.
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() != 2)
        return false;
    const QDBusObjectPath session = opened.arguments().at(1).value<QDBusObjectPath>();

    // gnome-keyring's own call for unlocking without a prompt.
    QDBusMessage unlock = QDBusMessage::createMethodCall(
        kServiceName, kServicePath,
        QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"),
        QStringLiteral("UnlockWithMasterPassword"));
    // The secret names the session opened above, and its parameters stay empty because the "plain"
    // algorithm has none.
    unlock << QVariant::fromValue(QDBusObjectPath(kLoginCollection))
           << QVariant::fromValue(DBusSecret{session, {}, kPassword, QStringLiteral("text/plain")});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(unlock, QDBus::Block, 10000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace testsupport
