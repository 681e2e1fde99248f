/*
 * Measures ping, jitter, download and upload speed against one server, in that order. start() runs
 * the pings one after another, finishPing() starts the download, and finalizeTransfer() starts the
 * upload or reports the result. During a transfer the network signals keep m_bytesMoved up to
 * date, while a timer feeds it to m_meter until the time is up. m_reply holds the one request in
 * flight. m_run changes whenever a test starts, is cancelled or fails, so that a late timer or the
 * code after a signal can tell that its test is over.
 */
#include "backend/SpeedTest.h"

#include "backend/BuiltinServiceValues.h"
#include "core/log/LogCategories.h"
#include "core/net/HttpClient.h"
#include "core/net/Profiles.h"
#include "core/util/LogValue.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace net {

namespace {

// The upload body: a given number of zero bytes made while they are read, so
// the upload never holds its body in memory.
class ZeroDevice : public QIODevice
{
public:
    ZeroDevice(qint64 size, QObject *parent)
        : QIODevice(parent)
        , m_remaining(size)
    {}

    bool isSequential() const override { return true; }
    // send() declares this value as the content length before the first read, when it is still the
    // full size.
    qint64 bytesAvailable() const override { return m_remaining + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // For a sequential device -1 means the end of the data. A size of 100 read in pieces of 64
        // gives 64, then 36, then -1.
        if (m_remaining <= 0)
            return -1;
        const qint64 n = std::min(maxSize, m_remaining);
        std::memset(data, 0, size_t(n));
        m_remaining -= n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_remaining;
};

qint64 steadyNanoseconds()
{
    // Started by the first call, so one value means nothing alone; only the difference of two is
    // used.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

QString unreachable()
{
    return SpeedTest::tr("Couldn't reach the speed test server.");
}

} // namespace

SpeedTest::SpeedTest(QObject *parent)
    : QObject(parent)
    , m_sampleTimer(new QTimer(this))
{
    qRegisterMetaType<net::SpeedTest::Result>();
    qRegisterMetaType<net::SpeedTest::Phase>();
    m_sampleTimer->setInterval(m_timing.sampleIntervalMs);
    connect(m_sampleTimer, &QTimer::timeout, this, &SpeedTest::onSample);
}

SpeedTest::~SpeedTest()
{
    teardownReply();
}

QUrl SpeedTest::endpoint()
{
    return QUrl(backend::builtin::speedTestOrigin());
}

void SpeedTest::setTiming(const Timing &timing)
{
    m_timing = timing;
    m_sampleTimer->setInterval(timing.sampleIntervalMs);
    // A new meter drops the samples taken so far, so the timing belongs before start().
    m_meter = TransferMeter(timing.keepAfterMs);
}

void SpeedTest::setClock(std::function<qint64()> nanoseconds)
{
    m_clock = std::move(nanoseconds);
}

qint64 SpeedTest::now() const
{
    return m_clock ? m_clock() : steadyNanoseconds();
}

QNetworkReply *SpeedTest::send(const QString &path, QIODevice *body)
{
    HttpClient *client = HttpClient::instance();
    QUrl url = endpoint();
    url.setPath(path);
    QNetworkRequest request = client->request(url, profiles::app());
    // An answer from the cache would measure this machine instead of the connection.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Cache-Control", "no-store");
    // The pings and the download read the service's answers through the
    // client every outside byte goes through: a head or framing without end
    // is refused there, and a cut body ends as a lost connection. The upload
    // stays on Qt's reader, whose answer is a short status.
    if (!body)
        return client->getBounded(request, profiles::app().label);
    // A declared length and the no-buffering attribute make the network stack
    // send the generated body as it is read instead of collecting it first.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->bytesAvailable());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // post() does not take ownership of the body, which must stay open until the reply is done;
    // teardownReply() sees to that.
    return client->manager()->post(request, body);
}

void SpeedTest::start()
{
    if (m_phase != Idle && m_phase != Finished)
        return;
    qCInfo(lcNetwork) << "speed test starting";
    ++m_run;
    m_stop = false;
    m_result = Result();
    startPing();
}

void SpeedTest::cancel()
{
    if (m_phase == Idle || m_phase == Finished)
        return;
    qCInfo(lcNetwork) << "speed test cancelled";
    // The new run number makes a ping timer that is already waiting do nothing. Unlike fail(), a
    // cancel emits no signal.
    ++m_run;
    m_stop = true;
    m_sampleTimer->stop();
    teardownReply();
    m_phase = Idle;
}

void SpeedTest::startPing()
{
    m_phase = Ping;
    emit phaseChanged(Ping);
    m_pingSamples.clear();
    m_pingCounter = 0;
    pingNext();
}

void SpeedTest::pingNext()
{
    // A handler of phaseChanged may have cancelled the test just before.
    if (m_phase != Ping)
        return;
    if (m_pingCounter >= m_timing.pingCount) {
        finishPing();
        return;
    }
    m_reply = send(QStringLiteral("/ping"));
    m_pingSentNs = now();
    connect(m_reply, &QNetworkReply::finished, this, &SpeedTest::onPingFinished);
}

void SpeedTest::onPingFinished()
{
    if (m_stop)
        return;
    const qint64 elapsedNs = now() - m_pingSentNs;
    const bool ok = m_reply && m_reply->error() == QNetworkReply::NoError;
    teardownReply();
    if (m_pingCounter == 0 && !ok) {
        fail(unreachable());
        return;
    }
    // The first answer opens the connection and is not measured; a failed
    // request has no round trip to measure.
    if (m_pingCounter >= 1 && ok) {
        // Nanoseconds to milliseconds: 12,500,000 becomes 12.5. As the first request is left out,
        // a pingCount of 5 gives at most 4 samples.
        m_pingSamples.append(double(elapsedNs) / 1e6);
        emit reading(TransferMeter::mean(m_pingSamples));
    }
    ++m_pingCounter;
    emit progress(double(m_pingCounter) / double(m_timing.pingCount));
    // A cancel during the pause, even one followed by a new start, changes m_run. The phase alone
    // would not show it, since the new test is in its ping phase too.
    const quint64 run = m_run;
    QTimer::singleShot(m_timing.pingPauseMs, this, [this, run] {
        if (run == m_run)
            pingNext();
    });
}

void SpeedTest::finishPing()
{
    if (m_pingSamples.size() < m_timing.minimumPingSamples) {
        fail(unreachable());
        return;
    }
    m_result.pingMs = TransferMeter::mean(m_pingSamples);
    m_result.jitterMs = TransferMeter::sampleStdDev(m_pingSamples);
    qCInfo(lcNetwork).noquote() << QStringLiteral("ping complete ping=%1ms jitter=%2ms")
                                       .arg(m_result.pingMs, 0, 'f', 1)
                                       .arg(m_result.jitterMs, 0, 'f', 1);
    const quint64 run = m_run;
    emit phaseCompleted(Ping, m_result);
    // A handler of phaseCompleted may have cancelled or restarted the test; the download of the
    // old run must not start then.
    if (run == m_run && m_phase == Ping)
        startDownload();
}

void SpeedTest::beginTransfer(Phase phase)
{
    m_phase = phase;
    emit phaseChanged(phase);
    m_meter.reset();
    m_bytesMoved = 0;
    // -1 means that nothing has moved yet. The clock starts with the first report of moved bytes,
    // so the time spent connecting and waiting does not lower the speed.
    m_transferStartNs = -1;
    m_stop = false;
}

void SpeedTest::startDownload()
{
    beginTransfer(Download);
    m_reply = send(QStringLiteral("/down"));
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        // Read and drop everything, so nothing piles up.
        const qint64 n = reply->skip(reply->bytesAvailable());
        // transferMoved() takes the running total: the download adds up its pieces here, while the
        // upload's progress signal already reports a total.
        if (n > 0)
            transferMoved(m_bytesMoved + n);
    });
    connect(reply, &QNetworkReply::finished, this, &SpeedTest::finalizeTransfer);
}

void SpeedTest::startUpload()
{
    beginTransfer(Upload);
    m_uploadSource = new ZeroDevice(m_timing.uploadBytes, this);
    m_uploadSource->open(QIODevice::ReadOnly);
    m_reply = send(QStringLiteral("/up"), m_uploadSource);
    connect(m_reply, &QNetworkReply::uploadProgress, this,
            [this](qint64 sent, qint64) { transferMoved(sent); });
    connect(m_reply, &QNetworkReply::finished, this, &SpeedTest::finalizeTransfer);
}

void SpeedTest::transferMoved(qint64 bytesMoved)
{
    m_bytesMoved = bytesMoved;
    if (m_transferStartNs < 0) {
        m_transferStartNs = now();
        m_sampleTimer->start();
    }
}

void SpeedTest::onSample()
{
    if (m_transferStartNs < 0)
        return;
    const qint64 atMs = (now() - m_transferStartNs) / 1'000'000;
    if (const std::optional<double> rate = m_meter.tick(atMs, m_bytesMoved))
        emit reading(*rate);
    // With a stopAfterMs of 10000, 2500 ms gives 0.25, and a late tick at 10050 ms is held at 1.0.
    emit progress(std::min(double(atMs) / double(m_timing.stopAfterMs), 1.0));
    // A handler of the two signals above may have cancelled the test, which leaves m_reply null.
    if (atMs >= m_timing.stopAfterMs && m_reply) {
        // The time is up: the abort's finish ends the transfer normally.
        m_stop = true;
        m_reply->abort();
    }
}

void SpeedTest::finalizeTransfer()
{
    m_sampleTimer->stop();
    // Bytes still unread are counted so that the length check below is right. They no longer reach
    // the meter, so they do not change the speed.
    if (m_phase == Download && m_reply && m_reply->bytesAvailable() > 0)
        m_bytesMoved += m_reply->skip(m_reply->bytesAvailable());
    const QNetworkReply::NetworkError error = m_reply ? m_reply->error() : QNetworkReply::NoError;
    // A cancelled operation is how the abort at the time limit shows up here, so it does not count
    // as broken.
    bool broken = error != QNetworkReply::NoError && error != QNetworkReply::OperationCanceledError;
    // The network stack ends a body that the server cut short of its declared
    // length without an error; that is a dropped connection all the same.
    if (error == QNetworkReply::NoError && m_phase == Download && m_reply) {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length of 1000 with 600 bytes moved counts as broken.
        if (length.isValid() && m_bytesMoved < length.toLongLong())
            broken = true;
    }
    teardownReply();
    m_stop = false;
    // A broken transfer that already has samples still yields a speed and the test goes on; it
    // fails only when nothing was measured.
    if (broken && m_meter.samples().isEmpty()) {
        fail(tr("The speed test connection dropped."));
        return;
    }
    const double speed = m_meter.speedMbps();
    if (m_phase == Upload) {
        m_result.uploadMbps = speed;
        qCInfo(lcNetwork).noquote() << QStringLiteral("upload complete upload=%1Mbps").arg(speed, 0, 'f', 1);
        m_phase = Finished;
        emit phaseChanged(Finished);
        emit finished(m_result);
        return;
    }
    m_result.downloadMbps = speed;
    m_result.downloadMinMbps = m_meter.minimumMbps();
    m_result.downloadSpreadMbps = m_meter.spreadMbps();
    qCInfo(lcNetwork).noquote() << QStringLiteral("download complete download=%1Mbps min=%2Mbps")
                                       .arg(speed, 0, 'f', 1)
                                       .arg(m_result.downloadMinMbps, 0, 'f', 1);
    const quint64 run = m_run;
    emit phaseCompleted(Download, m_result);
    if (run == m_run && m_phase == Download)
        startUpload();
}

void SpeedTest::fail(const QString &reason)
{
    qCWarning(lcNetwork).noquote()
        << QStringLiteral("speed test failed reason=%1").arg(util::logValue(reason));
    ++m_run;
    m_sampleTimer->stop();
    teardownReply();
    // Set before the signal, so that a handler of failed can call start() again at once.
    m_phase = Idle;
    emit failed(reason);
}

void SpeedTest::teardownReply()
{
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply = nullptr;
        // abort() can emit finished at once. Disconnecting first keeps that from running
        // onPingFinished() or finalizeTransfer() again from inside the cleanup.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_uploadSource) {
        // Closed only after the reply is aborted, since the reply reads its body from this device.
        m_uploadSource->close();
        m_uploadSource->deleteLater();
        m_uploadSource = nullptr;
    }
}

} // namespace net
