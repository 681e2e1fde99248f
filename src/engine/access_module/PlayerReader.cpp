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
// The relay's status line and headers: it writes a few lines, never more.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;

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
    QByteArray early; // body bytes read with the head
    qsizetype earlyPos = 0;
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

void parseHead(const QByteArray &head, lumivex_reader_answer *answer)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    answer->status = status.value(1).toInt();
    answer->length = -1;
    answer->start = 0;
    answer->ranges = 0;
    answer->content_type[0] = '\0';
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines.at(i).left(colon).trimmed().toLower();
        const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            answer->length = ok && length >= 0 ? length : -1;
        } else if (name == "content-type") {
            const qsizetype size = std::min<qsizetype>(value.size(), sizeof answer->content_type - 1);
            std::memcpy(answer->content_type, value.constData(), size_t(size));
            answer->content_type[size] = '\0';
        } else if (name == "content-range" && value.startsWith("bytes ")) {
            answer->start = value.mid(6, value.indexOf('-') - 6).toLongLong();
            answer->ranges = 1;
        } else if (name == "accept-ranges" && value.toLower().contains("bytes")) {
            answer->ranges = 1;
        }
    }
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
    QByteArray head;
    char block[16 * 1024];
    qsizetype end = -1;
    while (end < 0) {
        if (killed()) {
            pipe->closeReader();
            *why = "stopped";
            return nullptr;
        }
        const qint64 got = pipe->read(block, sizeof block, kSliceMs);
        if (got == 0 || head.size() > kMaxHeadBytes) {
            pipe->closeReader();
            *why = "the player's reader gave no answer";
            return nullptr;
        }
        if (got > 0) {
            head.append(block, qsizetype(got));
            end = head.indexOf("\r\n\r\n");
        }
    }
    parseHead(head.left(end), answer);
    auto *stream = new Stream{std::move(pipe), head.mid(end + 4)};
    return stream;
}

ssize_t readStream(void *opaque, void *buffer, size_t size, lumivex_reader_killed killed, void *waker)
{
    auto *stream = static_cast<Stream *>(opaque);
    if (stream->earlyPos < stream->early.size()) {
        const qsizetype take = std::min<qsizetype>(qsizetype(size), stream->early.size() - stream->earlyPos);
        std::memcpy(buffer, stream->early.constData() + stream->earlyPos, size_t(take));
        stream->earlyPos += take;
        if (stream->earlyPos == stream->early.size())
            stream->early = QByteArray();
        return take;
    }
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
