/*
 * Plays the browser's side of a loopback HTTP exchange and records the URLs a program asks to
 * open. The sender spins the Qt event loop while it waits, so a listener in the same thread can
 * accept, read and answer in between. The catcher swaps in its own opener when built and puts the
 * previous one back when destroyed, so its lifetime bounds the capture.
 */
#include "AccountBrowser.h"

#include "core/system/UrlOpener.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace testsupport {

AccountBrowserResult accountBrowserSend(quint16 port, const QList<QByteArray> &pieces, int timeoutMs)
{
    AccountBrowserResult result;
    QTcpSocket socket;
    QSignalSpy connected(&socket, &QTcpSocket::connected);
    QSignalSpy disconnected(&socket, &QTcpSocket::disconnected);
    QSignalSpy errored(&socket, &QTcpSocket::errorOccurred);
    socket.connectToHost(QHostAddress::LocalHost, port);
    QElapsedTimer clock;
    clock.start();
    // The same clock runs on through the later wait, so timeoutMs covers connecting, sending and
    // receiving together; the 30 ms pauses between pieces are not cut short by it.
    while (connected.isEmpty() && errored.isEmpty() && clock.elapsed() < timeoutMs)
        QTest::qWait(5);
    if (connected.isEmpty())
        return result;
    result.connected = true;

    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        socket.flush();
        // Let the listener see this piece on its own before the next one.
        QTest::qWait(30);
    }
    while (disconnected.isEmpty() && socket.state() != QAbstractSocket::UnconnectedState &&
           clock.elapsed() < timeoutMs) {
        QTest::qWait(5);
        result.response += socket.readAll();
    }
    // Takes what arrived after the last pass. If the peer closed during the sending pauses, the
    // loop never ran and this read collects the whole answer.
    result.response += socket.readAll();
    result.closed = !disconnected.isEmpty() || socket.state() == QAbstractSocket::UnconnectedState;
    return result;
}

AccountBrowserResult accountBrowserGet(quint16 port, const QByteArray &target, int timeoutMs)
{
    return accountBrowserSend(port,
                              {"GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                               "\r\nUser-Agent: TestBrowser\r\n\r\n"},
                              timeoutMs);
}

AccountUrlCatcher::AccountUrlCatcher()
{
    // The lambda captures this, so the destructor has to replace it before the object goes away.
    m_previousOpener = desktop::setUrlOpener([this](const QUrl &url) {
        openUrl(url);
        return true;
    });
    // The handler is looked up by name at run time, so openUrl has to stay a slot with that exact
    // name.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
}

AccountUrlCatcher::~AccountUrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    desktop::setUrlOpener(std::move(m_previousOpener));
}

void AccountUrlCatcher::openUrl(const QUrl &url)
{
    urls.append(url);
}

} // namespace testsupport
