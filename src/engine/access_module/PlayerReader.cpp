#include "engine/access_module/PlayerReader.h"

#include "core/net/UserAgent.h"
#include "engine/relay/RelayPipe.h"
#include "engine/relay/StreamRelay.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// How long one wait for the relay's bytes lasts before the reader looks
// whether the engine gave up.
constexpr int kSliceMs = 100;

// Wakes the wait of the one reader it belongs to: the pipe it waits on is
// interrupted, and one that comes later is interrupted as it is set, so a
// wake between the reader's look at `killed` and its wait is not lost.
struct Waker
{
    std::mutex mutex;
    std::shared_ptr<net::RelayPipe> pipe;
    bool woken = false;

    void waitOn(std::shared_ptr<net::RelayPipe> next)
    {
        std::lock_guard lock(mutex);
        pipe = std::move(next);
        if (pipe && woken)
            pipe->interrupt();
        woken = false;
    }
    void wake()
    {
        std::lock_guard lock(mutex);
        if (pipe)
            pipe->interrupt();
        else
            woken = true;
    }
};

void *newWaker()
{
    return new Waker;
}

void wakeWaker(void *waker)
{
    static_cast<Waker *>(waker)->wake();
}

void freeWaker(void *waker)
{
    delete static_cast<Waker *>(waker);
}

// Lets the waker wake the waits on `pipe` while it lives.
class WakerScope
{
public:
    WakerScope(void *waker, const std::shared_ptr<net::RelayPipe> &pipe)
        : m_waker(static_cast<Waker *>(waker))
    {
        if (m_waker)
            m_waker->waitOn(pipe);
    }
    ~WakerScope()
    {
        if (m_waker)
            m_waker->waitOn(nullptr);
    }
    WakerScope(const WakerScope &) = delete;
    WakerScope &operator=(const WakerScope &) = delete;

private:
    Waker *m_waker;
};

struct Stream
{
    std::shared_ptr<net::RelayPipe> pipe;
};

QList<QPair<QByteArray, QByteArray>> headerList(const char *text)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    bool named = false;
    for (const QByteArray &line : QByteArray(text ? text : "").split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        named = named || headers.last().first.compare("user-agent", Qt::CaseInsensitive) == 0;
    }
    // A stream with no User-Agent of its own is asked for in the player's
    // name, never in libVLC's.
    if (!named)
        headers.append({"User-Agent", net::user_agent::defaultFor(net::user_agent::Kind::Player).toUtf8()});
    return headers;
}

// The relay's answer as the engine's access module takes it.
void fill(const net::RelayAnswerHead &head, lumivex_reader_answer *answer)
{
    answer->status = head.status;
    answer->length = head.length;
    answer->start = head.start;
    answer->ranges = head.ranges ? 1 : 0;
    const qsizetype size = std::min<qsizetype>(head.contentType.size(), sizeof answer->content_type - 1);
    std::memcpy(answer->content_type, head.contentType.constData(), size_t(size));
    answer->content_type[size] = '\0';
}

void *openStream(const char *url, const char *headers, lumivex_reader_killed killed, void *waker,
                 lumivex_reader_answer *answer, const char **why)
{
    net::relay::InProcessRefusal refusal = net::relay::InProcessRefusal::Unknown;
    std::shared_ptr<net::RelayPipe> pipe =
        net::relay::openInProcess(QByteArray(url), headerList(headers), &refusal);
    if (!pipe) {
        *why = refusal == net::relay::InProcessRefusal::Busy
                   ? "the player's reader serves as many requests as it may"
                   : "an address the player's reader was not given; no request made";
        return nullptr;
    }
    const WakerScope woken(waker, pipe);
    net::RelayAnswerHead head;
    for (int got = -1; got != 1;) {
        if (killed()) {
            pipe->closeReader();
            *why = "stopped";
            return nullptr;
        }
        got = pipe->takeHead(&head, kSliceMs);
        if (got == 0) {
            pipe->closeReader();
            *why = "the player's reader gave no answer";
            return nullptr;
        }
    }
    fill(head, answer);
    return new Stream{std::move(pipe)};
}

ssize_t readStream(void *opaque, void *buffer, size_t size, lumivex_reader_killed killed, void *waker)
{
    auto *stream = static_cast<Stream *>(opaque);
    const WakerScope woken(waker, stream->pipe);
    while (!killed()) {
        const qint64 got = stream->pipe->read(static_cast<char *>(buffer), qint64(size), kSliceMs);
        if (got >= 0)
            return ssize_t(got);
    }
    return 0;
}

void closeStream(void *opaque)
{
    auto *stream = static_cast<Stream *>(opaque);
    stream->pipe->closeReader();
    delete stream;
}

const lumivex_reader kReader = {openStream, readStream, closeStream, newWaker, wakeWaker, freeWaker};

} // namespace

extern "C" const lumivex_reader *lumivex_player_reader(void)
{
    return &kReader;
}
