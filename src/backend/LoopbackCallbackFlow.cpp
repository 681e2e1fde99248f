/*
 * Acts as the small local web server behind a browser sign-in. restartListener() binds a fresh
 * port, onNewConnection() wires up each connection, and onSocketReadyRead() collects the request
 * line and sorts it: malformed, another path, no query, or a callback for the derived class. The
 * derived class ends the attempt through finishCallback() or leaves it open with
 * answerAndKeepWaiting(). Once m_callbackHandled or m_flowCancelled is set, later input on open
 * connections is dropped until the next restartListener().
 */
#include "backend/LoopbackCallbackFlow.h"

#include "core/log/LogCategories.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Placeholders are matched by number, not by place: %1 title, %2 logo, %3 heading, %4 message, %5
// the colour of the glow at the top. A percent sign directly before a digit would be taken for
// one, so the CSS percentages must be followed by something else.
const char kPageTemplate[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>%1 · Lumivex Player</title>
<meta name="viewport" content="width=device-width,initial-scale=1">
<style>
*,*::before,*::after{box-sizing:border-box}
html,body{height:100%;margin:0}
body{font-family:-apple-system,BlinkMacSystemFont,"Segoe UI Variable","Segoe UI",Roboto,sans-serif;background:radial-gradient(ellipse 80% 50% at 50% -10%,%5,transparent 60%),#f9fafb;color:#212636;display:flex;align-items:flex-start;justify-content:center;padding:22vh 24px 24px}
.card{background:#ffffff;border-radius:16px;box-shadow:0 14px 40px rgba(33,38,54,0.10),0 2px 6px rgba(33,38,54,0.06);padding:48px 56px 44px;width:100%;max-width:460px;text-align:center}
.logo{width:200px;height:80px;margin:0 auto 20px;display:block}
.logo svg{width:100%;height:100%;display:block}
h1{font-size:22px;font-weight:600;margin:0 0 10px;color:#212636;letter-spacing:-0.01em}
p{font-size:15px;line-height:1.55;color:#667085;margin:0}
</style>
</head>
<body>
<div class="card">
<div class="logo">%2</div>
<h1>%3</h1>
<p>%4</p>
</div>
</body>
</html>
)";

QByteArray renderCallbackPage(const QString &title, const QString &heading, const QString &message,
                              const QString &glow)
{
    // Stays empty if the resource cannot be opened, and the page is then sent without a logo.
    QString logo;
    QFile file(QStringLiteral(":/logos/logo-dark.svg"));
    if (file.open(QIODevice::ReadOnly))
        logo = QString::fromUtf8(file.readAll());
    // One pass: text put in for one placeholder is never scanned for another.
    return QString::fromUtf8(kPageTemplate).arg(title, logo, heading, message, glow).toUtf8();
}

} // namespace

LoopbackCallbackFlow::LoopbackCallbackFlow(QObject *parent)
    : QObject(parent)
{}

quint16 LoopbackCallbackFlow::listenerPort() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

QByteArray LoopbackCallbackFlow::signedInPage(const char *context)
{
    return renderCallbackPage(
        QCoreApplication::translate(context, "Signed in"),
        QCoreApplication::translate(context, "You're signed in"),
        QCoreApplication::translate(context, "Welcome back. You can return to Lumivex Player and continue."),
        QStringLiteral("rgba(250,44,7,0.10)"));
}

QByteArray LoopbackCallbackFlow::cancelledPage(const char *context)
{
    return renderCallbackPage(
        QCoreApplication::translate(context, "Sign-in cancelled"),
        QCoreApplication::translate(context, "Sign-in cancelled"),
        QCoreApplication::translate(context,
                                    "No changes were made. Close this tab and return to Lumivex Player."),
        QStringLiteral("rgba(33,38,54,0.07)"));
}

bool LoopbackCallbackFlow::openListener(QString *error)
{
    m_listener = new QTcpServer(this);
    if (!m_listener->listen(QHostAddress::LocalHost, 0)) {
        *error = m_listener->errorString();
        m_listener->deleteLater();
        // Cleared so that isListening() and listenerPort() report no listener after a failed bind.
        m_listener = nullptr;
        return false;
    }
    connect(m_listener, &QTcpServer::newConnection, this, &LoopbackCallbackFlow::onNewConnection);
    return true;
}

bool LoopbackCallbackFlow::restartListener(QString *error)
{
    stopListener();
    m_awaitingCallback = false;
    m_flowCancelled = false;
    m_callbackHandled = false;
    return openListener(error);
}

void LoopbackCallbackFlow::stopListener()
{
    if (!m_listener)
        return;
    m_listener->close();
    // Connections taken from the listener are its children and are deleted with it, unless
    // finishCallback() has moved them to this object first.
    m_listener->deleteLater();
    m_listener = nullptr;
}

void LoopbackCallbackFlow::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied here.
    while (m_listener && m_listener->hasPendingConnections()) {
        qCDebug(lcAuth) << incomingConnectionLine();
        QTcpSocket *socket = m_listener->nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onSocketReadyRead(socket); });
        // The buffer goes with the socket, however the socket ends.
        connect(socket, &QObject::destroyed, this, [this, socket]() { m_buffers.remove(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackCallbackFlow::onSocketReadyRead(QTcpSocket *socket)
{
    if (m_flowCancelled || m_callbackHandled) {
        m_buffers.remove(socket);
        socket->disconnectFromHost();
        return;
    }
    // A request line may arrive over several TCP writes: keep what came so
    // far, up to a limit, until the line is complete.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype lineEnd = buffer.indexOf("\r\n");
    if (lineEnd < 0) {
        // Checked only while no line end has come: 16384 bytes still wait for more, one byte
        // beyond that is malformed.
        if (buffer.size() > kMaxRequestHead) {
            qCWarning(lcAuth) << "callback request line too long";
            m_buffers.remove(socket);
            onMalformedRequest(socket);
        }
        return;
    }
    // left() makes a copy, and it has to come before the removal, which destroys the entry that
    // buffer refers to.
    const QByteArray line = buffer.left(lineEnd);
    m_buffers.remove(socket);

    const QList<QByteArray> pieces = line.split(' ');
    if (pieces.size() < 2) {
        onMalformedRequest(socket);
        return;
    }
    // For "GET /callback?code=a&state=b HTTP/1.1" the target is "/callback?code=a&state=b", the
    // path "/callback" and the query "code=a&state=b".
    const QByteArray target = pieces.at(1);
    const qsizetype mark = target.indexOf('?');
    const QByteArray path = mark < 0 ? target : target.left(mark);
    // Only the browser's GET of the flow's callback path is the callback;
    // anything else (an icon, a probe) is turned away and the flow keeps waiting.
    if (pieces.at(0) != "GET" || !isCallbackPath(path)) {
        sendNotFound(socket);
        return;
    }
    // A target without any "?" ends here; "/callback?" has the mark and reaches onCallback() with
    // an empty query.
    if (target.isEmpty() || mark < 0) {
        onMissingQuery(socket);
        return;
    }
    const QUrlQuery query(QString::fromUtf8(target.mid(mark + 1)));
    onCallback(socket, query);
}

void LoopbackCallbackFlow::finishCallback(QTcpSocket *socket, const QByteArray &body)
{
    // Set before the answer is written, so further data on this or another connection is dropped
    // instead of handled as a second callback.
    m_callbackHandled = true;
    m_awaitingCallback = false;
    onCallbackFinished();
    // The answer must outlive the listener it came through.
    socket->setParent(this);
    sendResponse(socket, body);
    stopListener();
}

void LoopbackCallbackFlow::answerAndKeepWaiting(QTcpSocket *socket, const QByteArray &body)
{
    sendResponse(socket, body);
}

QByteArray LoopbackCallbackFlow::responseBytes(const QByteArray &body)
{
    QByteArray out;
    out += "HTTP/1.1 200 OK\r\n";
    out += "Content-Type: text/html; charset=utf-8\r\n";
    // The length counts UTF-8 bytes, not characters: the "·" in the page title takes two.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n";
    out += "\r\n";
    out += body;
    return out;
}

void LoopbackCallbackFlow::sendResponse(QTcpSocket *socket, const QByteArray &body)
{
    socket->write(responseBytes(body));
    socket->flush();
    // Closes only after the bytes still waiting are written, so the page is not cut short; the
    // disconnected signal then deletes the socket.
    socket->disconnectFromHost();
}

void LoopbackCallbackFlow::sendNotFound(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->flush();
    socket->disconnectFromHost();
}
