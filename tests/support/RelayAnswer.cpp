#include "support/RelayAnswer.h"

#include "engine/relay/RelayPipe.h"
#include "engine/relay/StreamRelay.h"

#include <QDeadlineTimer>
#include <QList>
#include <QPair>

namespace testsupport {

namespace {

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

QByteArray RelayReading::read(int waitMs, qint64 maxBytes)
{
    if (!m_pipe || m_ended)
        return {};
    QByteArray block(qsizetype(maxBytes), Qt::Uninitialized);
    const qint64 got = m_pipe->read(block.data(), maxBytes, waitMs);
    if (got == 0)
        m_ended = true;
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
    QByteArray all;
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && !reading.ended()) {
        const qsizetype end = all.indexOf("\r\n\r\n");
        if (bodyBytes >= 0 && end >= 0 && all.size() - end - 4 >= bodyBytes)
            break;
        all += reading.read(100);
    }
    answer.ended = reading.ended();
    const qsizetype end = all.indexOf("\r\n\r\n");
    answer.statusLine = all.left(all.indexOf("\r\n"));
    answer.head = all.left(end);
    answer.body = end < 0 ? QByteArray() : all.mid(end + 4);
    return answer;
}

} // namespace testsupport
