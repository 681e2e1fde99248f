#pragma once

#include <QHash>
#include <QObject>

#include <curl/curl.h>

class QSocketNotifier;
class QTimer;

namespace net::http {

class CurlReply;

// One libcurl multi handle, driven from its thread's event loop: libcurl
// names the sockets it waits on and when it next needs to run, and a socket
// notifier or the timer hands each event back to it. Transfers run only
// while the loop runs, so nothing is read on any other thread, and
// connections are kept and reused across the transfers of one thread.
//
// libcurl calls back into the replies (their write and header callbacks)
// only from within act(); the replies buffer there and tell their consumers
// from the event loop afterwards.
class CurlMulti : public QObject
{
    Q_OBJECT
public:
    explicit CurlMulti(QObject *parent = nullptr);
    ~CurlMulti() override;

    void add(CURL *easy, CurlReply *reply);
    // Never from within a libcurl callback.
    void remove(CURL *easy);

private:
    static int onSocket(CURL *easy, curl_socket_t socket, int what, void *self, void *socketData);
    static int onTimer(CURLM *multi, long timeoutMs, void *self);
    void watch(curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);
    void collectDone();

    struct Watch
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    CURLM *m_multi = nullptr;
    QTimer *m_timer = nullptr;
    QHash<curl_socket_t, Watch> m_watches;
    QHash<CURL *, CurlReply *> m_replies;
};

} // namespace net::http
