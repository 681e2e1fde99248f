#include "engine/relay/StreamRelay.h"

#include "core/thread/OwnedThread.h"
#include "core/thread/RetiredThreads.h"
#include "engine/relay/AccountRetry.h"
#include "engine/relay/ContainerSniff.h"
#include "engine/relay/GzipPlaylist.h"
#include "engine/relay/HlsAddressMemo.h"
#include "engine/relay/HlsPlaylist.h"
#include "engine/relay/ProviderAccount.h"
#include "engine/relay/RelayContent.h"
#include "engine/relay/RelayPipe.h"
#include "engine/relay/RelayTurns.h"
#include "engine/relay/RelayUpstream.h"
#include "engine/relay/TsStillMarker.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace net::relay {

namespace {

using relay_upstream::Answer;
using relay_upstream::Headers;

// The host of the addresses the relay gives the engine: a name reserved never
// to resolve (RFC 6761), so no socket serves them and nothing but the
// player's reader in the process answers them. The scheme stays http, which
// libVLC's adaptive module and the player's access module take.
constexpr const char *kHost = "relay.invalid";
constexpr const char *kOrigin = "http://relay.invalid/";
// How long one blocking wait may last before the relay looks whether the
// stream or the program has ended.
constexpr int kSliceMs = 100;
// The engine's connections served at once, over every stream: a playing
// stream takes one to a few (the stream, libVLC's second request for
// internet radio metadata, a playlist and the segments it reads ahead), and
// a stream that was left ends its connections within a slice. Each holds a
// thread, the engine's connection and at most one provider's.
constexpr std::size_t kMaxServedConnections = 32;
// A key or session data of a playlist: a few bytes, never more than this.
constexpr qint64 kMaxDataBytes = 64 * 1024;
// How long the first bytes of a body may take before the stream is refused.
constexpr int kFirstBytesWaitMs = 10000;
// The bytes handed to the engine and not yet taken: beyond this the relay
// stops reading from the provider until the engine reads.
constexpr qint64 kMaxUnsentBytes = 1024 * 1024;
// The engine's request headers passed on to the provider: what libVLC and
// FFmpeg send from the playlist's options, and what seeking and internet
// radio need.
constexpr const char *kForwardedHeaders[] = {"user-agent",   "referer", "range",  "if-range",
                                             "icy-metadata", "cookie",  "origin", "accept-language"};
bool isOneOf(const QByteArray &name, const auto &list)
{
    return std::any_of(std::begin(list), std::end(list),
                       [&](const char *entry) { return name.compare(entry, Qt::CaseInsensitive) == 0; });
}

struct Entry
{
    QByteArray token;
    QByteArray secret; // signs the addresses of the stream's playlists
    QByteArray name;   // the last path segment the engine asks for
    std::atomic<bool> closed{false};
    std::mutex mutex;
    QUrl asked; // the address registered, as the player names the stream
    QUrl base;  // the provider's address; the one its redirects led to once answered
    RefusalHandler onRefused;
    // The player reading the stream (0: one that reads beside any other), and
    // this registration's place among its openings (RelayTurns.h).
    quintptr reader = 0;
    quint64 opening = 0;
    bool refused = false;
    bool acceptedMedia = false; // the start of a media body was let through
    // The addresses written for its playlists at their last reading.
    hls::AddressMemo addresses;
    // The answers of its requests on their way to the engine: cut when the
    // stream is dropped, so the engine's read ends at once.
    std::vector<std::weak_ptr<RelayPipe>> pipes;
};

// The streams whose relayed bytes showed a channel of stills with its clock
// on the stills (TsStillMarker::clockRidesOnStills), the latest last; a few
// dozen, so it stays small whatever the person zaps through.
constexpr qsizetype kStillClockStreamsKept = 64;
std::mutex g_stillClockMutex;
QList<QUrl> g_stillClockStreams;

void noteClockRidesOnStills(const QUrl &asked)
{
    std::lock_guard lock(g_stillClockMutex);
    g_stillClockStreams.removeAll(asked);
    g_stillClockStreams.append(asked);
    while (g_stillClockStreams.size() > kStillClockStreamsKept)
        g_stillClockStreams.removeFirst();
}

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Where an answer for the engine is written: a pipe the player's reader
// (engine/access_module/PlayerReader.h) reads in the process.
class EngineSide
{
public:
    virtual ~EngineSide() = default;
    // The answer's head, before its body.
    virtual void answer(RelayAnswerHead head) = 0;
    virtual void write(const QByteArray &bytes) = 0;
    // Bytes written and not yet taken by the engine.
    virtual qint64 unsent() = 0;
    // Whether the engine still reads the answer.
    virtual bool open() = 0;
    // Waits at most `waitMs` until the engine takes some of what is unsent.
    virtual void waitUntilTaken(int waitMs) = 0;
    // Lets the engine's side be seen without waiting (the engine went on).
    virtual void look() = 0;
    // The answer is whole.
    virtual void finish(const std::function<bool()> &stopped) = 0;
};

class PipeSide : public EngineSide
{
public:
    explicit PipeSide(std::shared_ptr<RelayPipe> pipe)
        : m_pipe(std::move(pipe))
    {}
    // A request left without its answer's end (stopped) leaves the engine
    // nothing more to read.
    ~PipeSide() override
    {
        if (!m_finished)
            m_pipe->cut();
    }
    void answer(RelayAnswerHead head) override { m_pipe->answer(std::move(head)); }
    void write(const QByteArray &bytes) override { m_pipe->write(bytes); }
    qint64 unsent() override { return m_pipe->unsent(); }
    bool open() override { return m_pipe->readerOpen(); }
    void waitUntilTaken(int waitMs) override { m_pipe->waitUntilTaken(waitMs); }
    void look() override {}
    // What is written stays in the pipe for the engine to read, unless the
    // stream was stopped: then the engine's read ends at once.
    void finish(const std::function<bool()> &stopped) override
    {
        m_finished = true;
        if (stopped())
            m_pipe->cut();
        else
            m_pipe->end();
    }

private:
    std::shared_ptr<RelayPipe> m_pipe;
    bool m_finished = false;
};

// An answer without a body.
void answerWith(EngineSide &engine, int status, const std::function<bool()> &stopped)
{
    engine.answer({status, 0, 0, false, {}});
    engine.finish(stopped);
}

// The first byte of a partial answer, from its Content-Range.
qint64 rangeStart(const Answer &answer)
{
    const QByteArray range = answer.header("Content-Range").trimmed();
    if (!range.startsWith("bytes "))
        return -1;
    bool ok = false;
    const qint64 start = range.mid(6, range.indexOf('-') - 6).toLongLong(&ok);
    return ok ? start : -1;
}

// The first byte a request asked for ("Range: bytes=<first>-…"), or none
// when it asked for no range.
std::optional<qint64> askedStart(const Headers &headers)
{
    for (const auto &[name, value] : headers) {
        if (name.compare("range", Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray range = value.trimmed();
        if (!range.startsWith("bytes="))
            return std::nullopt;
        bool ok = false;
        const qint64 start = range.mid(6, range.indexOf('-') - 6).trimmed().toLongLong(&ok);
        return ok && start >= 0 ? std::optional<qint64>(start) : std::nullopt;
    }
    return std::nullopt;
}

class Relay
{
public:
    static Relay *instance()
    {
        // Never destroyed: its threads end within the exit bound, and none
        // may meet a destroyed relay on the way.
        static Relay *relay = new Relay;
        return relay;
    }

    void add(const std::shared_ptr<Entry> &entry)
    {
        std::lock_guard lock(m_mutex);
        m_streams.insert(entry->token, entry);
    }

    void remove(const QByteArray &token)
    {
        std::lock_guard lock(m_mutex);
        m_streams.remove(token);
    }

private:
    Relay() = default;
    ~Relay() = default;

public:
    // A request of the player's reader inside the process, for `path`
    // ("/<token>/..."): the answer's pipe, or null with why.
    std::shared_ptr<RelayPipe> openInProcess(const QByteArray &path, Headers headers, InProcessRefusal *why)
    {
        std::shared_ptr<Entry> entry;
        QByteArray rest;
        if (!target(path, entry, rest)) {
            *why = InProcessRefusal::Unknown;
            return nullptr;
        }
        auto pipe = std::make_shared<RelayPipe>();
        {
            std::lock_guard lock(entry->mutex);
            std::erase_if(entry->pipes, [](const std::weak_ptr<RelayPipe> &p) { return p.expired(); });
            entry->pipes.push_back(pipe);
        }
        const bool started = startWorker(
            [this, pipe, entry = std::move(entry), rest = std::move(rest), headers = std::move(headers)] {
                PipeSide side(pipe);
                serve(side, entry, rest, headers);
            });
        if (!started) {
            *why = InProcessRefusal::Busy;
            return nullptr;
        }
        return pipe;
    }

private:
    // "/<token>/<name>": the stream; "/<token>/<relative address>": a part
    // of it (a playlist's entry).
    bool target(const QByteArray &path, std::shared_ptr<Entry> &entry, QByteArray &rest)
    {
        const qsizetype slash = path.indexOf('/', 1);
        entry = path.startsWith('/') && slash > 1 ? find(path.mid(1, slash - 1)) : nullptr;
        if (!entry || m_stopping.load())
            return false;
        rest = path.mid(slash + 1);
        return true;
    }

    // A thread for one request of the engine, within the bound of those
    // served at once. The one owner of background work owns it from its
    // start: the program's end stops the relay and waits for it within its
    // bound. It is deleted on the application's thread once it has finished.
    bool startWorker(std::function<void()> work)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_served >= kMaxServedConnections)
                return false;
            ++m_served;
        }
        auto *worker = QThread::create([this, work = std::move(work)] {
            work();
            std::lock_guard lock(m_mutex);
            --m_served;
        });
        worker->setObjectName(QStringLiteral("stream-relay-conn"));
        if (QCoreApplication *app = QCoreApplication::instance())
            worker->moveToThread(app->thread());
        core::ownThread(worker, [this] { m_stopping.store(true); });
        worker->start();
        // A thread the system would not start leaves the request here.
        if (!worker->isRunning() && !worker->isFinished()) {
            {
                std::lock_guard lock(m_mutex);
                --m_served;
            }
            worker->deleteLater();
            return false;
        }
        core::retireThread(worker);
        return true;
    }

    std::shared_ptr<Entry> find(const QByteArray &token)
    {
        std::lock_guard lock(m_mutex);
        return m_streams.value(token);
    }

    static void refuse(Entry &entry, const Refusal &refusal)
    {
        std::lock_guard lock(entry.mutex);
        if (entry.refused)
            return;
        entry.refused = true;
        if (entry.onRefused)
            entry.onRefused(refusal);
    }

    // An address of a playlist, as the engine is given it:
    // "http://relay.invalid/<token>/u/<part><signature>/<address>/<name>".
    QByteArray signedAddress(const Entry &entry, hls::Part part, const QUrl &url) const
    {
        const QByteArray encoded = url.toEncoded();
        QByteArray name = url.fileName(QUrl::FullyEncoded).toLatin1();
        if (name.isEmpty())
            name = "part";
        return kOrigin + entry.token + "/u/" + char(part) + signature(entry, part, encoded) + '/' +
               encoded.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + '/' + name;
    }

    struct Signed
    {
        hls::Part part;
        QUrl url;
    };

    // The address and part of "u/<part><signature>/<address>/<name>", when
    // the relay signed it for this stream.
    static std::optional<Signed> openSigned(const Entry &entry, const QByteArray &rest)
    {
        const QList<QByteArray> fields = rest.split('/');
        if (fields.size() != 4 || fields.at(0) != "u" || fields.at(1).size() < 2)
            return std::nullopt;
        const std::optional<hls::Part> known = hls::partFromCode(fields.at(1).at(0));
        if (!known)
            return std::nullopt;
        const hls::Part part = *known;
        const QByteArray encoded = QByteArray::fromBase64(
            fields.at(2), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        const QByteArray expected = signature(entry, part, encoded);
        if (encoded.isEmpty() || fields.at(1).mid(1) != expected)
            return std::nullopt;
        const QUrl url = QUrl::fromEncoded(encoded);
        if (!isWeb(url))
            return std::nullopt;
        return Signed{part, url};
    }

    static QByteArray signature(const Entry &entry, hls::Part part, const QByteArray &encoded)
    {
        return QMessageAuthenticationCode::hash(char(part) + encoded, entry.secret,
                                                QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    }

    void serve(EngineSide &engine, const std::shared_ptr<Entry> &entry, const QByteArray &rest,
               const Headers &requestHeaders);
    void relayBody(EngineSide &engine, Entry &entry, Answer &answer, std::optional<hls::Part> part,
                   std::optional<qint64> asked, const std::function<bool()> &stopped);

    std::mutex m_mutex;
    RelayTurns m_turns;
    QHash<QByteArray, std::shared_ptr<Entry>> m_streams;
    std::size_t m_served = 0; // requests served now
    std::atomic<bool> m_stopping{false};
};

void Relay::serve(EngineSide &engine, const std::shared_ptr<Entry> &entry, const QByteArray &rest,
                  const Headers &requestHeaders)
{
    // Ends the request once a later opening of its stream asks (RelayTurns.h).
    std::optional<RelayTurns::Turn> turn;
    const auto stopped = [this, &entry, &turn] {
        return m_stopping.load() || entry->closed.load() || (turn && turn->superseded());
    };
    // The stream itself, or an address of one of its playlists, which only
    // the relay's signature opens.
    const bool main = rest == entry->name;
    std::optional<Signed> part;
    if (!main)
        part = openSigned(*entry, rest);
    QUrl upstream;
    // An address one of its playlists named is held to the redirect rule's
    // addresses from its first connection, relative to the stream's own.
    relay_upstream::Chain named;
    {
        std::lock_guard lock(entry->mutex);
        named.peers.holdToGiven(entry->asked);
        if (entry->refused) {
            answerWith(engine, 403, stopped);
            return;
        }
        if (main)
            upstream = entry->base;
        else if (part)
            upstream = part->url;
    }
    if (!upstream.isValid()) {
        answerWith(engine, 404, stopped);
        return;
    }
    if (entry->reader != 0) {
        // Before the provider is asked, an earlier opening's connection to
        // the same account is closed (the turn outlives the answer below).
        const QString account = providerAccount(entry->asked);
        turn = m_turns.take({entry->reader, account.isEmpty() ? entry->asked.toString() : account},
                            entry->opening, stopped, kFirstBytesWaitMs);
        if (!turn) {
            answerWith(engine, 503, stopped);
            return;
        }
    }
    Headers forwarded;
    for (const auto &[name, value] : requestHeaders)
        if (isOneOf(name, kForwardedHeaders))
            forwarded.append({name, value});
    const auto ask = [&] {
        return relay_upstream::fetch(upstream, forwarded, {}, stopped, relay_upstream::Redirects::Follow,
                                     main ? nullptr : &named);
    };
    Answer answer = ask();
    const bool afterAClose = turn && turn->followsAClose();
    if (afterAClose)
        answer = askAgainWhileRefused(std::move(answer), ask, stopped);
    if (answer.stopped || stopped())
        return;
    if (afterAClose && !answer.refused() && refusesBeyondTheAccountsConnections(answer.status)) {
        refuse(*entry, {RefusalReason::AccountConnections, {}, {}, answer.url, answer.hops, {}});
        answerWith(engine, answer.status, stopped);
        return;
    }
    if (answer.refused()) {
        refuse(*entry, {answer.interimWithoutEnd ? RefusalReason::Interim : RefusalReason::Network,
                        answer.failure, answer.reach, answer.url, answer.hops, answer.error});
        answerWith(engine, 502, stopped);
        return;
    }
    // libVLC opens the stream again as MMS over HTTP when a server says so.
    const QByteArray type = answer.header("Content-Type").toLower();
    if (answer.header("Pragma").toLower().contains("features") ||
        type.startsWith("application/x-mms-framed") || type.startsWith("application/vnd.ms.wms-hdr")) {
        QUrl mms = answer.url;
        mms.setScheme(QStringLiteral("mmsh"));
        refuse(*entry, {RefusalReason::Mms, {}, {}, mms, answer.hops, {}});
        answerWith(engine, 502, stopped);
        return;
    }
    if (main && answer.hops > 0) {
        // Later requests (a seek) go where the redirects led, as the engine's
        // own would.
        std::lock_guard lock(entry->mutex);
        entry->base = answer.url;
    }
    if (answer.status < 200 || answer.status >= 300) {
        answerWith(engine, answer.status, stopped);
        return;
    }
    relayBody(engine, *entry, answer, part ? std::optional<hls::Part>(part->part) : std::nullopt,
              askedStart(forwarded), stopped);
}

void Relay::relayBody(EngineSide &engine, Entry &entry, Answer &answer, std::optional<hls::Part> part,
                      std::optional<qint64> asked, const std::function<bool()> &stopped)
{
    relay_upstream::Transfer &body = *answer.body;
    using relay_content::Kind;
    const auto refuseWith = [&](RefusalReason reason, http::NetFailure cause, int status) {
        refuse(entry, {reason, cause, {}, answer.url, answer.hops, {}});
        answerWith(engine, status, stopped);
    };
    // A partial answer is taken only for a request that asked for a range,
    // and only from the first byte it asked for: one the engine did not ask
    // for is no answer to its request.
    if (answer.status == 206 && (!asked || rangeStart(answer) != *asked))
        return refuseWith(RefusalReason::Content, {}, 502);
    // A key is raw bytes: read whole, within its bound.
    const bool data = part == hls::Part::Data;
    // The body's start decides whether anything of it is passed on. A part
    // of media further in (a seek) follows a start of media let through
    // before; a key or a playlist is read within its bound whatever the
    // answer's status.
    QByteArray head;
    Kind kind = Kind::Undecided;
    const bool media = !part || part == hls::Part::Segment;
    {
        std::lock_guard lock(entry.mutex);
        if (media && answer.status == 206 && *asked > 0)
            kind = entry.acceptedMedia ? Kind::Container : Kind::Refused;
    }
    if (!relay_content::checksFirstBytes(part))
        kind = Kind::Container;
    const QDeadlineTimer firstBytes(kFirstBytesWaitMs);
    while (kind == Kind::Undecided) {
        if (stopped())
            return;
        if (firstBytes.hasExpired())
            return refuseWith(RefusalReason::Network, http::NetFailure::Stalled, 504);
        head += body.read(kSliceMs);
        if (data)
            kind = head.size() > kMaxDataBytes ? Kind::Refused
                   : body.ended()              ? Kind::Container
                                               : Kind::Undecided;
        else
            kind = relay_content::classify(head, body.ended(), part == hls::Part::Segment);
    }
    // A compressed body is unwrapped here, the engine never does: a gzip
    // file may hold a playlist, read whole and checked as any other.
    if (kind == Kind::Packed)
        return refuseWith(RefusalReason::Packed, {}, 502);
    bool inflated = false;
    if (kind == Kind::Gzip) {
        gzip_playlist::Unwrapped unwrapped =
            gzip_playlist::read(body, head, stopped, kFirstBytesWaitMs, kSliceMs);
        if (unwrapped.stopped)
            return;
        if (!unwrapped.playlist)
            return refuseWith(unwrapped.reason, unwrapped.cause,
                              unwrapped.cause == http::NetFailure::Stalled ? 504 : 502);
        head = std::move(unwrapped.text);
        kind = Kind::Hls;
        inflated = true;
    }
    // A playlist's variant or rendition is a playlist again; its segments
    // are media, never a playlist the engine would read unbounded.
    if ((part == hls::Part::Playlist && kind != Kind::Hls) ||
        (part == hls::Part::Segment && kind == Kind::Hls))
        kind = Kind::Refused;
    if (kind == Kind::Hls) {
        // Read whole, within its bound, before any of it is passed on; room
        // for a length the server announced is taken at once.
        bool known = false;
        const qint64 announced = answer.header("Content-Length").toLongLong(&known);
        if (known && announced > head.size() && !inflated)
            head.reserve(qsizetype(std::min<qint64>(announced, hls::kMaxPlaylistBytes + 1)));
        const QDeadlineTimer whole(kFirstBytesWaitMs);
        while (!inflated && !body.ended() && head.size() <= hls::kMaxPlaylistBytes) {
            if (stopped())
                return;
            if (whole.hasExpired())
                return refuseWith(RefusalReason::Network, http::NetFailure::Stalled, 504);
            head += body.read(kSliceMs);
        }
        // ID3 tags before it are the provider's wrapping, not the playlist's.
        head.remove(
            0, qsizetype(container_sniff::tagBytes(std::string_view(head.constData(), size_t(head.size())))));
        hls::Result playlist = hls::rewrite(
            head, answer.url,
            [this, &entry](hls::Part p, const QUrl &url) { return signedAddress(entry, p, url); },
            &entry.addresses);
        if (!playlist.refusal.isEmpty())
            return refuseWith(playlist.refusal == QLatin1String("playlist") ? RefusalReason::Playlist
                                                                            : RefusalReason::Content,
                              {}, 502);
        head = std::move(playlist.text);
    }
    // A playlist or a key must come whole: one cut, short of its length or
    // past the framing's bound is refused for that cause. Media bytes read
    // before such a fault are passed on and the body ends there, whether the
    // fault came in the same read as them or in a later one.
    if ((kind == Kind::Refused || kind == Kind::Hls || data) && body.failure() != http::NetFailure::None)
        return refuseWith(RefusalReason::Network, body.failure(), 502);
    if (kind == Kind::Refused)
        return refuseWith(RefusalReason::Content, {}, 502);
    if (media && kind != Kind::Hls) {
        std::lock_guard lock(entry.mutex);
        entry.acceptedMedia = true;
    }
    // What the engine's reader takes of the provider's answer: its status,
    // the body's length (a playlist's as written anew; none for a chunked
    // body), where a partial answer starts, whether ranges are taken, and the
    // type.
    const QByteArray length = answer.header("Content-Length");
    const bool chunked = answer.header("Transfer-Encoding").toLower().contains("chunked");
    RelayAnswerHead relayed{answer.status, -1, 0, false, answer.header("Content-Type").trimmed()};
    bool lengthKnown = false;
    if (kind == relay_content::Kind::Hls)
        relayed.length = head.size();
    else if (const qint64 announced = length.trimmed().toLongLong(&lengthKnown);
             lengthKnown && announced >= 0 && !chunked)
        relayed.length = announced;
    if (answer.status == 206) {
        relayed.start = std::max<qint64>(rangeStart(answer), 0);
        relayed.ranges = true;
    }
    if (answer.header("Accept-Ranges").toLower().contains("bytes"))
        relayed.ranges = true;
    // A live MPEG-TS channel (no length, not a part of a playlist) has each
    // still picture ended as soon as it is whole (TsStillMarker.h); a body of
    // announced length is passed on as it came, its length kept true.
    std::optional<TsStillMarker> stills;
    if (kind == Kind::MpegTs && !part && answer.status == 200 && (length.isNull() || chunked))
        stills.emplace();
    engine.answer(std::move(relayed));
    engine.write(stills ? stills->feed(head) : head);
    QElapsedTimer sinceData;
    sinceData.start();
    bool stillClockNoted = false;
    const bool whole = kind == relay_content::Kind::Hls;
    while (!stopped() && (whole ? engine.unsent() > 0 : true)) {
        if (!engine.open())
            return;
        if (engine.unsent() > kMaxUnsentBytes) {
            engine.waitUntilTaken(kSliceMs);
            continue;
        }
        if (whole) {
            engine.waitUntilTaken(kSliceMs);
            continue;
        }
        if (body.ended()) {
            if (stills)
                engine.write(stills->rest());
            break;
        }
        const QByteArray read = body.read(kSliceMs);
        if (!read.isEmpty())
            sinceData.start();
        const QByteArray data = !stills           ? read
                                : !read.isEmpty() ? stills->feed(read)
                                : sinceData.hasExpired(TsStillMarker::kQuietMs)
                                    ? stills->quiet(sinceData.elapsed())
                                    : QByteArray();
        if (stills && !stillClockNoted && stills->clockRidesOnStills()) {
            stillClockNoted = true;
            noteClockRidesOnStills(entry.asked);
        }
        if (!data.isEmpty())
            engine.write(data);
        // Lets the engine's side show its own end (the engine went on).
        engine.look();
    }
    engine.finish(stopped);
}

class RelayRegistration : public Registration
{
public:
    RelayRegistration(Relay &relay, std::shared_ptr<Entry> entry)
        : m_relay(relay)
        , m_entry(std::move(entry))
    {}

    ~RelayRegistration() override
    {
        m_relay.remove(m_entry->token);
        std::lock_guard lock(m_entry->mutex);
        m_entry->onRefused = {};
        m_entry->closed.store(true);
        for (const std::weak_ptr<RelayPipe> &pipe : m_entry->pipes)
            if (const std::shared_ptr<RelayPipe> held = pipe.lock())
                held->cut();
    }

    QUrl localUrl() const override
    {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(QString::fromLatin1(kHost));
        url.setPath(QLatin1Char('/') + QString::fromLatin1(m_entry->token + '/' + m_entry->name),
                    QUrl::TolerantMode);
        return url;
    }

private:
    Relay &m_relay;
    std::shared_ptr<Entry> m_entry;
};

QByteArray randomToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex();
}

// The last path segment, as sent (an extension tells the engine a format).
QByteArray nameOf(const QUrl &url)
{
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    if (name.isEmpty() || name == "." || name == "..")
        name = "stream";
    return name;
}

} // namespace

bool isRelayed(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && isWeb(url);
}

bool clockRidesOnStills(const QUrl &upstream)
{
    std::lock_guard lock(g_stillClockMutex);
    return g_stillClockStreams.contains(upstream);
}

std::shared_ptr<RelayPipe> openInProcess(const QByteArray &address,
                                         const QList<QPair<QByteArray, QByteArray>> &headers,
                                         InProcessRefusal *why)
{
    *why = InProcessRefusal::Unknown;
    // Only the relay's own addresses, as it wrote them.
    if (!address.startsWith(kOrigin))
        return nullptr;
    QByteArray path = address.mid(qsizetype(std::strlen(kOrigin)) - 1);
    path.truncate(path.indexOf('#') < 0 ? path.size() : path.indexOf('#'));
    return Relay::instance()->openInProcess(path, headers, why);
}

std::unique_ptr<Registration> registerStream(const QUrl &upstream, RefusalHandler onRefused, quintptr reader)
{
    static std::atomic<quint64> openings{0};
    if (!isRelayed(upstream))
        return nullptr;
    Relay *relay = Relay::instance();
    auto entry = std::make_shared<Entry>();
    entry->token = randomToken();
    entry->secret = randomToken();
    entry->name = nameOf(upstream);
    entry->asked = upstream;
    entry->base = upstream;
    entry->onRefused = std::move(onRefused);
    entry->reader = reader;
    entry->opening = openings.fetch_add(1) + 1;
    relay->add(entry);
    return std::make_unique<RelayRegistration>(*relay, std::move(entry));
}

} // namespace net::relay
