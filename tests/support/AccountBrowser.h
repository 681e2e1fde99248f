#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

namespace testsupport {

// Plays the user's browser towards a loopback sign-in listener: sends raw
// request bytes, piece by piece as separate writes, and collects the answer
// until the listener closes the connection.
struct AccountBrowserResult
{
    bool connected = false;
    bool closed = false; // the listener closed the connection
    QByteArray response; // every byte received
};

AccountBrowserResult accountBrowserSend(quint16 port, const QList<QByteArray> &pieces, int timeoutMs = 5000);

// "GET <target> HTTP/1.1" with a Host header, as one write.
AccountBrowserResult accountBrowserGet(quint16 port, const QByteArray &target, int timeoutMs = 5000);

// Stands in for the system browser: installed as the desktop URL opener of
// the services (core/system/UrlOpener.h) and registered with
// QDesktopServices::setUrlHandler for "http" and "https" (what the interface
// opens itself), it records every URL the program asks to open, in order.
// The previous opener is back once it is gone.
class AccountUrlCatcher : public QObject
{
    Q_OBJECT
public:
    AccountUrlCatcher();
    ~AccountUrlCatcher() override;

    QList<QUrl> urls;

private:
    std::function<bool(const QUrl &)> m_previousOpener;

public Q_SLOTS:
    void openUrl(const QUrl &url);
};

} // namespace testsupport
