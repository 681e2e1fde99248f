#pragma once

#include "backend/TransferMeter.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QIODevice;
class QNetworkReply;
class QTimer;

namespace net {

// Measures the connection to the maker's speed-test service: latency (ping
// and jitter) from a series of small GETs, then download and upload speed from
// one streamed transfer each, sampled on a timer and cut off after a fixed
// time. Signals carry the live values; a failure ends the run with a sentence
// a person can read. GUI thread only, on that thread's network client.
class SpeedTest : public QObject
{
    Q_OBJECT

public:
    enum Phase { Idle = 0, Ping = 1, Download = 2, Upload = 3, Finished = 4 };
    Q_ENUM(Phase)

    struct Result
    {
        double pingMs = 0.0;   // mean round trip of the measured pings
        double jitterMs = 0.0; // their sample standard deviation
        double downloadMbps = 0.0;
        double uploadMbps = 0.0;
        double downloadMinMbps = 0.0;    // lowest kept download sample
        double downloadSpreadMbps = 0.0; // sample standard deviation of those samples
    };

    // The run's pacing. The defaults are the real test; tests and the benchmark
    // shrink the transfer times so they need not wait ten seconds.
    struct Timing
    {
        int pingCount = 12;          // requests, the first of them a warm-up
        int minimumPingSamples = 3;  // fewer measured answers fail the phase
        int pingPauseMs = 120;       // pause after each answer
        int sampleIntervalMs = 1000; // transfer sample tick
        qint64 keepAfterMs = 1000;   // ticks up to here are not kept
        qint64 stopAfterMs = 10000;  // a transfer ends at the first tick from here
        qint64 uploadBytes = 8'000'000'000LL;
    };

    explicit SpeedTest(QObject *parent = nullptr);
    ~SpeedTest() override;

    // The service's origin (scheme, host and port), where the paths are asked.
    static QUrl endpoint();

    void start();
    void cancel();

    Phase phase() const { return m_phase; }
    Result result() const { return m_result; }

    void setTiming(const Timing &timing);
    Timing timing() const { return m_timing; }
    // Monotonic clock in nanoseconds; empty restores the steady clock.
    void setClock(std::function<qint64()> nanoseconds);

signals:
    void phaseChanged(net::SpeedTest::Phase phase);
    void reading(double value);
    void progress(double fraction);
    void phaseCompleted(net::SpeedTest::Phase phase, const net::SpeedTest::Result &result);
    void finished(const net::SpeedTest::Result &result);
    void failed(const QString &reason);

private:
    void startPing();
    void pingNext();
    void onPingFinished();
    void finishPing();
    void startDownload();
    void startUpload();
    void beginTransfer(Phase phase);
    void transferMoved(qint64 bytesMoved);
    void onSample();
    void finalizeTransfer();
    void fail(const QString &reason);
    void teardownReply();
    qint64 now() const;
    QNetworkReply *send(const QString &path, QIODevice *body = nullptr);

    Phase m_phase = Idle;
    Timing m_timing;
    std::function<qint64()> m_clock;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_sampleTimer = nullptr;
    QList<double> m_pingSamples;
    int m_pingCounter = 0;
    qint64 m_pingSentNs = 0;
    qint64 m_transferStartNs = -1; // -1 until the first byte moved
    QIODevice *m_uploadSource = nullptr;
    qint64 m_bytesMoved = 0;
    TransferMeter m_meter;
    Result m_result;
    bool m_stop = false;
    // Raised by every start and cancel, so a ping pause of an ended run does
    // not send into the next one.
    quint64 m_run = 0;
};

} // namespace net

Q_DECLARE_METATYPE(net::SpeedTest::Result)
