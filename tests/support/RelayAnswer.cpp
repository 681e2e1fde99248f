/*
 * Reads an answer from the in-process relay through a pipe: the head is taken once, then the body
 * in blocks. The end is noticed only inside read(), so the loops in waitForEnd() and relayGet()
 * keep calling it with short waits until it sets the flag or their deadline passes. The head is
 * also spelled out as HTTP text for tests to compare.
 */
#include "support/RelayAnswer.h"

#include "engine/relay/StreamRelay.h"

#include <QDeadlineTimer>
#include <QList>
#include <QPair>

namespace testsupport {

namespace {

// Cuts each line at its first colon, so a value may hold more of them: "A: b:c\r" gives "A" and
// "b:c", the trim taking the '\r'. Lines with no colon, or nothing before it, are dropped.
QList<QPair<QByteArray, QByteArray>> headerList(const QByteArray &text)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return headers;
}

} // namespace

RelayReading::RelayReading(const QUrl &url, const QByteArray &extraHeaders)
{
    net::relay::InProcessRefusal why = net::relay::InProcessRefusal::Unknown;
    m_pipe = net::relay::openInProcess(url.toEncoded(), headerList(extraHeaders), &why);
}

RelayReading::~RelayReading()
{
    if (m_pipe)
        m_pipe->closeReader();
}

QByteArray RelayReading::statusLine() const
{
    return m_head ? "HTTP/1.1 " + QByteArray::number(m_head->status) : QByteArray();
}

QByteArray RelayReading::headText() const
{
    if (!m_head)
        return {};
    QByteArray text = statusLine();
    if (m_head->length >= 0)
        text += "\r\nContent-Length: " + QByteArray::number(m_head->length);
    if (!m_head->contentType.isEmpty())
        text += "\r\nContent-Type: " + m_head->contentType;
    // Only the range's start is written, for example "bytes 500-", without an end or a total.
    if (m_head->status == 206)
        text += "\r\nContent-Range: bytes " + QByteArray::number(m_head->start) + '-';
    if (m_head->ranges)
        text += "\r\nAccept-Ranges: bytes";
    return text;
}

QByteArray RelayReading::read(int waitMs, qint64 maxBytes)
{
    if (!m_pipe || m_ended)
        return {};
    if (!m_head) {
        net::RelayAnswerHead head;
        const int got = m_pipe->takeHead(&head, waitMs);
        if (got == 0)
            m_ended = true;
        // Anything but 0 and 1 means no head yet; a later read asks again.
        if (got != 1)
            return {};
        m_head = head;
    }
    QByteArray block(qsizetype(maxBytes), Qt::Uninitialized);
    const qint64 got = m_pipe->read(block.data(), maxBytes, waitMs);
    if (got == 0)
        m_ended = true;
    // A negative count leaves an empty block without ending the answer.
    block.truncate(qsizetype(std::max<qint64>(got, 0)));
    return block;
}

bool RelayReading::waitForEnd(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    while (!m_ended && m_pipe && !deadline.hasExpired())
        read(100);
    return m_ended;
}

RelayAnswer relayGet(const QUrl &url, const QByteArray &extraHeaders, qint64 bodyBytes)
{
    RelayReading reading(url, extraHeaders);
    RelayAnswer answer;
    if (!reading.isOpen())
        return answer;
    answer.answered = true;
    QByteArray body;
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && !reading.ended()) {
        // Checked between blocks, so the body may run past bodyBytes; with 0 the loop stops once
        // the head is in.
        if (bodyBytes >= 0 && reading.head() && body.size() >= bodyBytes)
            break;
        body += reading.read(100);
    }
    answer.ended = reading.ended();
    answer.statusLine = reading.statusLine();
    answer.head = reading.headText();
    answer.body = body;
    return answer;
}

} // namespace testsupport
