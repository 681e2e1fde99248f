#pragma once

#include <QByteArray>
#include <QUrl>

#include <memory>

// The stream relay's answers read as the engine's reader reads them: inside
// the process, through net::relay::openInProcess (engine/relay/StreamRelay.h),
// the relay's only door.
namespace net {
class RelayPipe;
}

namespace testsupport {

struct RelayAnswer
{
    bool answered = false; // false: an address the relay does not serve, nothing asked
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
    // What came within `waitMs` (at most `maxBytes`); empty when nothing did
    // or the answer has ended.
    QByteArray read(int waitMs, qint64 maxBytes = 64 * 1024);
    // Whether the relay ended the answer (seen by a read).
    bool ended() const { return m_ended; }
    // Reads and drops what comes until the relay ends the answer, at most
    // `waitMs`: whether it ended.
    bool waitForEnd(int waitMs);

private:
    std::shared_ptr<net::RelayPipe> m_pipe;
    bool m_ended = false;
};

} // namespace testsupport
