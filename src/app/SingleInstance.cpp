/*
 * Lets a second start find the running instance through a local socket and hand it an activation.
 * One side connects: forwardActivation sends a message, while waitForRelease only connects and
 * disconnects to learn whether the previous instance still answers. The other side is listen,
 * whose server passes each connection through acceptPending to readActivation, and that calls the
 * callback only when bytes came. Both sides build the path with serverPath, so without a runtime
 * folder neither does anything.
 */
#include "app/SingleInstance.h"

#include "app/RuntimeFolder.h"
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "ui/shell/settings/GeneralSettings.h"
#include "ui/shell/settings/SettingsDialog.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace app::single_instance {

namespace {

// Taking all buffered bytes keeps one message from counting twice when the direct call and
// readyRead both lead here; a probe without data activates nothing.
void readActivation(QLocalSocket *socket, const std::function<void()> &activate)
{
    if (!socket->readAll().isEmpty())
        activate();
}

void acceptPending(QLocalServer *server, QObject *context, const std::function<void()> &activate)
{
    // One newConnection signal may stand for several waiting clients, so the queue is emptied.
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, context,
                         [socket, activate] { readActivation(socket, activate); });
        // Bytes that came before readyRead was connected raise no further signal for themselves,
        // so they are read here.
        if (socket->bytesAvailable() > 0)
            readActivation(socket, activate);
    }
}

} // namespace

bool isEnabled()
{
    return xui::general_settings::value(xui::SettingsDialog::kSingleInstanceKey, true);
}

QString serverPath()
{
    const QString folder = userRuntimeFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + QString::fromLatin1(kServerName);
}

QString claimLockPath()
{
    const QString server = serverPath();
    // An empty path stays empty; otherwise the suffix alone would name a file in the current
    // directory.
    return server.isEmpty() ? QString() : server + QStringLiteral(".lock");
}

bool forwardActivation(int timeoutMs)
{
    const QString path = serverPath();
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kActivationMessage, qstrlen(kActivationMessage));
    socket.flush();
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    // Disconnecting may already be complete when nothing is left to write, and waiting on an
    // unconnected socket is an error in Qt.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    // The connection alone decides: a write that timed out still returns true.
    return true;
}

// Blocks the calling thread. A result equal to maxAttempts means the previous instance answered
// every time; with the defaults that is 40 pauses of 100 ms, about 4 seconds plus the connecting.
int waitForRelease(int maxAttempts, int pauseMs, int connectTimeoutMs)
{
    const QString path = serverPath();
    if (path.isEmpty())
        return 0;
    int connected = 0;
    while (connected < maxAttempts) {
        QLocalSocket socket;
        socket.connectToServer(path, QIODevice::ReadWrite);
        if (!socket.waitForConnected(connectTimeoutMs))
            break;
        ++connected;
        socket.disconnectFromServer();
        QThread::msleep(pauseMs);
    }
    return connected;
}

QLocalServer *listen(QObject *context, std::function<void()> activate)
{
    const QString path = serverPath();
    if (path.isEmpty()) {
        qCWarning(lcSystem).noquote()
            << QStringLiteral("singleton listen failed error=%1")
                   .arg(util::logValue(QStringLiteral("no private runtime folder")));
        return nullptr;
    }
    // A socket file left by a crash would make listen() fail. The file goes even if a live server
    // owns it, so the caller must first have settled that no other instance is running.
    QLocalServer::removeServer(path);

    auto *server = new QLocalServer(context);
    // Takes effect when the socket is created, so it has to come before listen().
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        qCWarning(lcSystem).noquote()
            << QStringLiteral("singleton listen failed error=%1").arg(util::logValue(server->errorString()));
        server->deleteLater();
        return nullptr;
    }
    QObject::connect(server, &QLocalServer::newConnection, context,
                     [server, context, activate] { acceptPending(server, context, activate); });
    return server;
}

} // namespace app::single_instance
