#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

namespace net {

// The arithmetic of one timed transfer: fed the bytes moved so far at each
// sample tick, it keeps the interval rates after the warm-up and the byte
// window they cover, and gives the transfer's speed. Rates are in Mbit/s
// (10^6 bits per second). No clock of its own: the caller says when each tick
// happens, so the figures can be checked with exact times.
class TransferMeter
{
public:
    // Ticks at or before keepAfterMs (ms since the first byte) are shown but not
    // kept: the connection is still ramping up then.
    explicit TransferMeter(qint64 keepAfterMs = 1000);

    void reset();

    // A tick atMs after the first byte, with bytesMoved in total so far. Returns
    // the rate of the interval since the previous tick, or nothing when less
    // than 1 ms passed.
    std::optional<double> tick(qint64 atMs, qint64 bytesMoved);

    // Window bytes over window time when a window with a positive length was
    // kept; else the mean of the kept rates; else 0.
    double speedMbps() const;
    // Lowest kept rate, 0 without any.
    double minimumMbps() const;
    // Sample standard deviation of the kept rates, 0 with fewer than two.
    double spreadMbps() const;
    const QList<double> &samples() const { return m_samples; }
    qint64 windowStartMs() const { return m_windowStartMs; }
    qint64 windowEndMs() const { return m_windowEndMs; }

    static double mean(const QList<double> &values);
    // Square root of the summed squared deviations over (n - 1); 0 for n < 2.
    static double sampleStdDev(const QList<double> &values);

private:
    qint64 m_keepAfterMs;
    qint64 m_previousBytes = 0;
    qint64 m_previousMs = 0;
    qint64 m_windowBytes = 0;
    qint64 m_windowStartMs = -1;
    qint64 m_windowEndMs = 0;
    QList<double> m_samples;
};

} // namespace net
