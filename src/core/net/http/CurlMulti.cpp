#include "core/net/http/CurlMulti.h"

#include "core/net/http/CurlReply.h"

#include <QSocketNotifier>
#include <QTimer>

#include <mutex>

namespace net::http {

namespace {

void initLibcurlOnce()
{
    static std::once_flag once;
    std::call_once(once, []() { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void dropNotifier(QSocketNotifier *&notifier)
{
    if (!notifier)
        return;
    // Possibly inside its own activated signal: let go from the event loop.
    notifier->setEnabled(false);
    notifier->disconnect();
    notifier->deleteLater();
    notifier = nullptr;
}

constexpr long kIdleConnectionsKept = 32;

} // namespace

CurlMulti::CurlMulti(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    initLibcurlOnce();
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlMulti::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlMulti::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    // Idle connections kept for the next requests. libcurl's own limit is
    // four per transfer under way, so after a burst (a page of posters) the
    // connections it made were closed as its transfers ended, and the next
    // burst connected anew; this keeps those of the few hosts a playlist
    // uses, as Qt's reader kept six per host.
    curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, kIdleConnectionsKept);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this]() { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlMulti::~CurlMulti()
{
    // Replies still running are parented elsewhere; they must not touch
    // this multi handle after it goes.
    const auto replies = m_replies;
    for (auto it = replies.cbegin(); it != replies.cend(); ++it) {
        curl_multi_remove_handle(m_multi, it.key());
        it.value()->detachFromMulti();
    }
    m_replies.clear();
    for (Watch &watch : m_watches) {
        dropNotifier(watch.read);
        dropNotifier(watch.write);
    }
    curl_multi_cleanup(m_multi);
}

void CurlMulti::add(CURL *easy, CurlReply *reply)
{
    m_replies.insert(easy, reply);
    curl_multi_add_handle(m_multi, easy);
}

void CurlMulti::remove(CURL *easy)
{
    if (m_replies.remove(easy))
        curl_multi_remove_handle(m_multi, easy);
}

int CurlMulti::onSocket(CURL *, curl_socket_t socket, int what, void *self, void *)
{
    static_cast<CurlMulti *>(self)->watch(socket, what);
    return 0;
}

int CurlMulti::onTimer(CURLM *, long timeoutMs, void *self)
{
    auto *multi = static_cast<CurlMulti *>(self);
    if (timeoutMs < 0)
        multi->m_timer->stop();
    else
        multi->m_timer->start(int(timeoutMs));
    return 0;
}

void CurlMulti::watch(curl_socket_t socket, int what)
{
    Watch &watch = m_watches[socket];
    if (what == CURL_POLL_REMOVE) {
        dropNotifier(watch.read);
        dropNotifier(watch.write);
        m_watches.remove(socket);
        return;
    }
    const bool wantRead = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool wantWrite = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (wantRead && !watch.read) {
        watch.read = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
        connect(watch.read, &QSocketNotifier::activated, this,
                [this, socket]() { act(socket, CURL_CSELECT_IN); });
    } else if (!wantRead) {
        dropNotifier(watch.read);
    }
    if (wantWrite && !watch.write) {
        watch.write = new QSocketNotifier(qintptr(socket), QSocketNotifier::Write, this);
        connect(watch.write, &QSocketNotifier::activated, this,
                [this, socket]() { act(socket, CURL_CSELECT_OUT); });
    } else if (!wantWrite) {
        dropNotifier(watch.write);
    }
}

void CurlMulti::act(curl_socket_t socket, int events)
{
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    collectDone();
}

void CurlMulti::collectDone()
{
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        if (CurlReply *reply = m_replies.value(message->easy_handle))
            reply->transferDone(message->data.result);
    }
}

} // namespace net::http
