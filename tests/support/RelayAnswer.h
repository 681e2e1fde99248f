#pragma once

#include <QByteArray>
#include <QUrl>

#include <memory>

// The stream relay's answers read as the engine's reader reads them: inside
// the process, through net::relay::openInProcess (engine/relay/StreamRelay.h),
// the relay's only door: the answer's head as a value, then its body.
#include "engine/relay/RelayPipe.h"

#include <optional>

namespace testsupport {

struct RelayAnswer
{
    bool answered = false; // false: an address the relay does not serve, nothing asked
    // The head the relay handed over, written out as HTTP would ("HTTP/1.1
    // <status>", then a line for each field the engine takes), for a test
    // to read as it would an answer.
    QByteArray statusLine;
    QByteArray head;
    QByteArray body;
    bool ended = false; // the relay ended the answer
};

// One request of `url` with `extraHeaders` ("Name: value\r\n" each), read
// until the relay ends the answer (or `bodyBytes` body bytes are in, when
// given).
RelayAnswer relayGet(const QUrl &url, const QByteArray &extraHeaders = {}, qint64 bodyBytes = -1);

// One answer of the relay, read bit by bit as the engine reads.
class RelayReading
{
public:
    // Null pipe when the relay does not serve `url`.
    explicit RelayReading(const QUrl &url, const QByteArray &extraHeaders = {});
    ~RelayReading();
    RelayReading(const RelayReading &) = delete;
    RelayReading &operator=(const RelayReading &) = delete;

    bool isOpen() const { return m_pipe != nullptr; }
    // The answer's head, once it came (a read waits for it first).
    const std::optional<net::RelayAnswerHead> &head() const { return m_head; }
    // "HTTP/1.1 <status>" once the head came, else empty.
    QByteArray statusLine() const;
    // The head written out as HTTP would, its status line first.
    QByteArray headText() const;
    // What came of the body within `waitMs` (at most `maxBytes`); empty when
    // nothing did or the answer has ended.
    QByteArray read(int waitMs, qint64 maxBytes = 64 * 1024);
    // Whether the relay ended the answer (seen by a read).
    bool ended() const { return m_ended; }
    // Reads and drops what comes until the relay ends the answer, at most
    // `waitMs`: whether it ended.
    bool waitForEnd(int waitMs);

private:
    std::shared_ptr<net::RelayPipe> m_pipe;
    std::optional<net::RelayAnswerHead> m_head;
    bool m_ended = false;
};

} // namespace testsupport
