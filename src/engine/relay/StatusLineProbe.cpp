#include "engine/relay/StatusLineProbe.h"

#include "engine/relay/PlainGetRequest.h"
#include "engine/relay/RedirectCheck.h"

#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace net::redirects {

namespace {

// No status line is longer; a server that sends more without a line end
// answers with something else.
constexpr int kMaxLineBytes = 256;

// "ICY 200", then a reason or the line's end. Only the success is a final
// answer: libVLC follows a Location on an ICY redirect as on an HTTP one.
bool isIcySuccess(const QByteArray &line)
{
    if (!line.startsWith("ICY 200"))
        return false;
    return line.size() == 7 || line.at(7) == ' ' || line.at(7) == '\r' || line.at(7) == '\n';
}

// Detaches the event loop from the cancel token on every way out.
struct Attached
{
    Cancel *cancel = nullptr;
    ~Attached()
    {
        if (cancel)
            cancel->detach();
    }
};

} // namespace

StatusLine probeStatusLine(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                           int timeoutMs, Cancel *cancel)
{
    const bool secure = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (!secure && url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
        return StatusLine::Other;
    if (secure && !QSslSocket::supportsSsl())
        return StatusLine::Other;
    QEventLoop loop;
    Attached attached;
    if (cancel) {
        if (!cancel->attach(&loop))
            return StatusLine::Cancelled;
        attached.cancel = cancel;
    }
    std::unique_ptr<QTcpSocket> socket(secure ? new QSslSocket : new QTcpSocket);
    const QByteArray request = plainGetRequest(url, headers);
    QByteArray line;
    bool done = false;
    auto read = [&] {
        line += socket->read(kMaxLineBytes + 1 - line.size());
        if (line.contains('\n') || line.size() > kMaxLineBytes) {
            done = true;
            loop.quit();
        }
    };
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, read);
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (secure) {
        auto *ssl = static_cast<QSslSocket *>(socket.get());
        QObject::connect(ssl, &QSslSocket::encrypted, &loop, [&] { ssl->write(request); });
        ssl->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    } else {
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, [&] { socket->write(request); });
        socket->connectToHost(url.host(), quint16(url.port(80)));
    }
    deadline.start(std::max(timeoutMs, 1));
    loop.exec();
    if (!done && socket->bytesAvailable() > 0)
        read();
    socket->abort();
    if (cancel && cancel->isCancelled())
        return StatusLine::Cancelled;
    return isIcySuccess(line) ? StatusLine::Icy : StatusLine::Other;
}

} // namespace net::redirects
