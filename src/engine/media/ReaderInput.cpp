/*
 * Lets FFmpeg read a stream through the player's reader by wrapping it in an AVIOContext whose
 * opaque pointer owns an Input. open() connects at offset 0 and installs readPacket() and seek().
 * checkContainer() has to run before FFmpeg reads anything, as it takes the first bytes from the
 * reader and leaves them for readPacket() to hand out again. routeNestedOpens() sends the
 * addresses a demuxer opens itself back to the same open(), which also sets up decryption for
 * encrypted segments. close() comes last and frees everything.
 */
#include "engine/media/ReaderInput.h"

#include "engine/access_module/PlayerReader.h"
#include "engine/media/SegmentDecryption.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/dict.h>
#include <libavutil/mem.h>
}

namespace media::reader_input {

namespace {

// FFmpeg's own block size for reading a protocol.
constexpr int kBufferBytes = 32 * 1024;

// The interrupt of the input being read on this thread: the reader's waits
// ask it whether FFmpeg's caller gave up. Set around each call into the
// reader, which returns on the same thread.
thread_local const AVIOInterruptCB *t_interrupt = nullptr;

// Passed to the reader as a plain function with a null argument, so it finds the current input's
// callback through t_interrupt.
int interrupted()
{
    return t_interrupt && t_interrupt->callback && t_interrupt->callback(t_interrupt->opaque) ? 1 : 0;
}

// Restores the previous interrupt instead of clearing it, so one scope may lie inside another on
// the same thread. It cannot be copied, since a second destructor would restore a stale pointer.
class InterruptScope
{
public:
    explicit InterruptScope(const AVIOInterruptCB *interrupt)
        : m_previous(t_interrupt)
    {
        t_interrupt = interrupt;
    }
    ~InterruptScope() { t_interrupt = m_previous; }
    InterruptScope(const InterruptScope &) = delete;
    InterruptScope &operator=(const InterruptScope &) = delete;

private:
    const AVIOInterruptCB *m_previous;
};

struct Input
{
    const lumivex_reader *reader = nullptr;
    void *stream = nullptr; // null past the end, after a seek there
    QByteArray url;
    AVIOInterruptCB interrupt{};
    // Counts the bytes taken from the reader, including those kept in `replay`, so during a replay
    // it is ahead of what FFmpeg has read.
    int64_t position = 0; // of the reader's stream
    int64_t length = -1;
    // The stream's first bytes, read for the container check: FFmpeg reads
    // them (from `replayAt` on) before the stream's next ones.
    QByteArray replay;
    qsizetype replayAt = 0;
    bool seekable = false;
    // An HLS segment encrypted with AES-128: its clear bytes, read in order.
    std::unique_ptr<SegmentDecryption> decryption;
    QByteArray clear;
    bool decryptedToEnd = false;
};

// Keeps the common 4xx codes apart for FFmpeg: 404 gives its own error and 416 the general 4xx
// one. Whatever lies outside 400 to 499 counts as a server error.
int statusError(int status)
{
    switch (status) {
    case 400:
        return AVERROR_HTTP_BAD_REQUEST;
    case 401:
        return AVERROR_HTTP_UNAUTHORIZED;
    case 403:
        return AVERROR_HTTP_FORBIDDEN;
    case 404:
        return AVERROR_HTTP_NOT_FOUND;
    default:
        return status >= 400 && status < 500 ? AVERROR_HTTP_OTHER_4XX : AVERROR_HTTP_SERVER_ERROR;
    }
}

// Asks for the input's address from `offset` on: 0, or an AVERROR.
int connect(Input &input, int64_t offset)
{
    const QByteArray headers =
        offset > 0 ? "Range: bytes=" + QByteArray::number(qint64(offset)) + "-\r\n" : QByteArray();
    lumivex_reader_answer answer{};
    const char *why = "";
    const InterruptScope scope(&input.interrupt);
    input.stream =
        input.reader->open(input.url.constData(), headers.constData(), &interrupted, nullptr, &answer, &why);
    // No stream means either that the caller gave up or that the reader refused or failed; only
    // the first may be reported as AVERROR_EXIT.
    if (!input.stream)
        return interrupted() ? AVERROR_EXIT : AVERROR(EPERM);
    const bool partial = answer.status == 206;
    // A request from an offset must be answered with 206 and exactly that start. A plain 200 would
    // deliver the stream from byte 0 while FFmpeg believes it stands at the offset, so it becomes
    // ESPIPE.
    if (answer.status < 200 || answer.status >= 300 || (offset > 0 && (!partial || answer.start != offset))) {
        input.reader->close(input.stream);
        input.stream = nullptr;
        return answer.status >= 200 && answer.status < 300 ? AVERROR(ESPIPE) : statusError(answer.status);
    }
    input.position = offset;
    // Only an answer from the start sets the length and whether seeking works; later connections
    // keep those values.
    if (offset == 0) {
        input.length = answer.length > 0 ? answer.length : -1;
        input.seekable = input.length > 0 && answer.ranges;
    }
    return 0;
}

// The clear bytes of an encrypted segment, read through the reader.
int readDecrypted(Input &input, uint8_t *buffer, int size)
{
    // Loops because a piece of encrypted input may yield no clear bytes yet.
    while (input.clear.isEmpty()) {
        if (input.decryptedToEnd)
            return AVERROR_EOF;
        // Takes at least 4096 bytes even for a tiny request; the surplus stays in `clear` for the
        // next call.
        QByteArray encrypted(qMax(size, 4096), Qt::Uninitialized);
        const ssize_t got = input.reader->read(input.stream, encrypted.data(), size_t(encrypted.size()),
                                               &interrupted, nullptr);
        if (got > 0) {
            encrypted.truncate(qsizetype(got));
            input.clear = input.decryption->feed(encrypted);
            continue;
        }
        if (interrupted())
            return AVERROR_EXIT;
        // finish() runs once at the end of the input and may add last bytes to `clear`. The loop
        // then delivers those, or returns AVERROR_EOF if there are none.
        if (got < 0 || !input.decryption->finish(input.clear))
            return AVERROR_INVALIDDATA;
        input.decryptedToEnd = true;
    }
    // With 40000 clear bytes and a request for 32768, 32768 are copied and 7232 remain.
    const int taken = int(qMin<qsizetype>(size, input.clear.size()));
    std::memcpy(buffer, input.clear.constData(), size_t(taken));
    input.clear.remove(0, taken);
    input.position += taken;
    return taken;
}

int readPacket(void *opaque, uint8_t *buffer, int size)
{
    auto &input = *static_cast<Input *>(opaque);
    // The bytes read for the container check come first. `position` is left alone, because it
    // already counted them when they were read.
    if (input.replayAt < input.replay.size()) {
        const int taken = int(qMin<qsizetype>(size, input.replay.size() - input.replayAt));
        std::memcpy(buffer, input.replay.constData() + input.replayAt, size_t(taken));
        input.replayAt += taken;
        return taken;
    }
    if (!input.stream)
        return AVERROR_EOF;
    if (input.decryption) {
        const InterruptScope scope(&input.interrupt);
        return readDecrypted(input, buffer, size);
    }
    const InterruptScope scope(&input.interrupt);
    const ssize_t got = input.reader->read(input.stream, buffer, size_t(size), &interrupted, nullptr);
    if (got > 0) {
        input.position += got;
        return int(got);
    }
    // Asked before looking at `got`, so an aborted read is not mistaken for the end of the stream.
    if (interrupted())
        return AVERROR_EXIT;
    return got == 0 ? AVERROR_EOF : AVERROR(EIO);
}

int64_t seek(void *opaque, int64_t offset, int whence)
{
    auto &input = *static_cast<Input *>(opaque);
    // FFmpeg may add AVSEEK_FORCE to the mode as a flag, so it is removed before the comparisons.
    // A decrypted segment reports no size, since `length` is that of the encrypted bytes.
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return input.length >= 0 && !input.decryption ? input.length : AVERROR(ENOSYS);
    // FFmpeg's own place during a replay is replayAt: with 32768 bytes kept and 100 handed out, a
    // relative seek of 20 goes to 120, not 32788.
    const bool replaying = input.replayAt < input.replay.size();
    int64_t target = offset;
    if (whence == SEEK_CUR)
        target = (replaying ? input.replayAt : input.position) + offset;
    else if (whence == SEEK_END)
        target = input.length >= 0 ? input.length + offset : -1;
    // Within the first bytes while the stream stands right after them.
    if (!input.replay.isEmpty() && target >= 0 && target <= input.replay.size() &&
        input.position == input.replay.size() && input.stream) {
        input.replayAt = qsizetype(target);
        return target;
    }
    input.replay.clear();
    input.replayAt = 0;
    if (!input.seekable || target < 0)
        return AVERROR(ENOSYS);
    // Already there with an open stream, so no new request is made.
    if (target == input.position && input.stream)
        return target;
    if (input.stream)
        input.reader->close(input.stream);
    input.stream = nullptr;
    // At or past the end there is nothing to ask for: the input reads as
    // ended there.
    if (target >= input.length) {
        // Reads now find no stream and return AVERROR_EOF; a later seek back below `length`
        // connects again.
        input.position = target;
        return target;
    }
    const int result = connect(input, target);
    return result < 0 ? result : target;
}

int nestedOpen(AVFormatContext *context, AVIOContext **pb, const char *url, int flags, AVDictionary **options)
{
    if (flags & AVIO_FLAG_WRITE)
        return AVERROR(EPERM);
    // Nested inputs inherit the context's interrupt, so cancelling the outer input also stops a
    // segment or playlist being read.
    return open(pb, url, context->interrupt_callback, options ? *options : nullptr);
}

int nestedClose(AVFormatContext *, AVIOContext *pb)
{
    close(&pb);
    return 0;
}

} // namespace

int open(AVIOContext **pb, const char *url, const AVIOInterruptCB &interrupt, const AVDictionary *options)
{
    *pb = nullptr;
    const lumivex_reader *reader = lumivex_player_reader();
    auto input = std::make_unique<Input>();
    input->reader = reader;
    input->url = QByteArray(url);
    input->interrupt = interrupt;
    // FFmpeg's HLS reader names an AES-128 segment "crypto+<address>" (or
    // "crypto:<address>") with its key and vector as options.
    if (input->url.startsWith("crypto+") || input->url.startsWith("crypto:")) {
        const AVDictionaryEntry *key = av_dict_get(options, "key", nullptr, 0);
        const AVDictionaryEntry *iv = av_dict_get(options, "iv", nullptr, 0);
        // A missing key or vector becomes an empty array here, and a null result from make() ends
        // the open with EINVAL before any request is made.
        input->decryption = SegmentDecryption::make(QByteArray::fromHex(key ? key->value : ""),
                                                    QByteArray::fromHex(iv ? iv->value : ""));
        if (!input->decryption)
            return AVERROR(EINVAL);
        // Both prefixes are 7 characters long; what remains is the address to ask for.
        input->url.remove(0, 7);
    }
    const int result = connect(*input, 0);
    if (result < 0)
        return result;
    // Clear bytes come only in order.
    if (input->decryption)
        input->seekable = false;
    auto *buffer = static_cast<unsigned char *>(av_malloc(kBufferBytes));
    if (buffer)
        *pb = avio_alloc_context(buffer, kBufferBytes, 0, input.get(), &readPacket, nullptr, &seek);
    // Until the context exists, the buffer and the stream have to be released by hand; the
    // unique_ptr frees only the Input.
    if (!*pb) {
        av_free(buffer);
        reader->close(input->stream);
        return AVERROR(ENOMEM);
    }
    (*pb)->seekable = input->seekable ? AVIO_SEEKABLE_NORMAL : 0;
    // From here the AVIOContext's opaque pointer owns the Input, and close() deletes it.
    input.release();
    return 0;
}

net::container_sniff::Container checkContainer(AVIOContext *pb)
{
    using net::container_sniff::Container;
    auto &input = *static_cast<Input *>(pb->opaque);
    QByteArray head;
    bool ended = !input.stream;
    for (;;) {
        // Judges all the bytes gathered so far on each round, adding up to 32768 more while
        // undecided. The loop relies on sniff() deciding once `ended` is true.
        const Container container =
            net::container_sniff::sniff(std::string_view(head.constData(), size_t(head.size())), ended);
        if (container != Container::Undecided) {
            // Hands the bytes back from the beginning, so the demuxer sees the stream as if
            // nothing had been read.
            input.replay = head;
            input.replayAt = 0;
            return container;
        }
        QByteArray more(kBufferBytes, Qt::Uninitialized);
        const InterruptScope scope(&input.interrupt);
        const ssize_t got =
            input.reader->read(input.stream, more.data(), size_t(more.size()), &interrupted, nullptr);
        if (got < 0 || (got == 0 && interrupted()))
            return Container::Unknown;
        head.append(more.constData(), qsizetype(got));
        input.position += got;
        ended = got == 0;
    }
}

void close(AVIOContext **pb)
{
    if (!pb || !*pb)
        return;
    // Fetched before the context is freed, as the context holds the only pointer to it.
    auto *input = static_cast<Input *>((*pb)->opaque);
    if (input->stream)
        input->reader->close(input->stream);
    delete input;
    // Freed through the context because FFmpeg may have replaced the buffer open() allocated;
    // avio_context_free() does not free it.
    av_freep(&(*pb)->buffer);
    avio_context_free(pb);
}

void routeNestedOpens(AVFormatContext *context)
{
    // Both hooks are set together, since what nestedOpen() creates must be released by close() and
    // not by FFmpeg's default.
    context->io_open = &nestedOpen;
    context->io_close2 = &nestedClose;
}

} // namespace media::reader_input
