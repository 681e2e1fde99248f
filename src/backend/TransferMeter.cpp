/*
 * Turns running byte totals into interval rates by comparing each tick with the previous one. Kept
 * ticks feed both a sample list and a byte window: the speed comes from the window, the minimum
 * and spread from the list. A meter used for another transfer needs reset() first.
 */
#include "backend/TransferMeter.h"

#include <algorithm>
#include <cmath>

namespace net {

TransferMeter::TransferMeter(qint64 keepAfterMs)
    : m_keepAfterMs(keepAfterMs)
{}

void TransferMeter::reset()
{
    m_previousBytes = 0;
    m_previousMs = 0;
    m_windowBytes = 0;
    m_windowStartMs = -1;
    m_windowEndMs = 0;
    m_samples.clear();
}

std::optional<double> TransferMeter::tick(qint64 atMs, qint64 bytesMoved)
{
    std::optional<double> rate;
    const qint64 d = atMs - m_previousMs;
    if (d >= 1) {
        const qint64 delta = bytesMoved - m_previousBytes;
        // 1,250,000 bytes in 1000 ms give 10 Mbit/s.
        rate = double(delta) * 8.0 / (double(d) / 1000.0) / 1e6;
        if (atMs > m_keepAfterMs) {
            m_samples.append(*rate);
            m_windowBytes += delta;
            // The first kept delta began at the previous tick: with ticks at 1000 and 2000 ms and
            // a limit of 1000, the window starts at 1000.
            if (m_windowStartMs < 0)
                m_windowStartMs = m_previousMs;
            m_windowEndMs = atMs;
        }
    }
    m_previousBytes = bytesMoved;
    m_previousMs = atMs;
    return rate;
}

double TransferMeter::speedMbps() const
{
    // Totals weight intervals by length: 1 s at 10 and 2 s at 40 Mbit/s give 30, not 25.
    if (m_windowStartMs >= 0 && m_windowEndMs > m_windowStartMs) {
        const double seconds = double(m_windowEndMs - m_windowStartMs) / 1000.0;
        return double(m_windowBytes) * 8.0 / seconds / 1e6;
    }
    return mean(m_samples);
}

double TransferMeter::minimumMbps() const
{
    return m_samples.isEmpty() ? 0.0 : *std::min_element(m_samples.begin(), m_samples.end());
}

double TransferMeter::spreadMbps() const
{
    return sampleStdDev(m_samples);
}

double TransferMeter::mean(const QList<double> &values)
{
    if (values.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum / double(values.size());
}

double TransferMeter::sampleStdDev(const QList<double> &values)
{
    if (values.size() < 2)
        return 0.0;
    const double m = mean(values);
    double squares = 0.0;
    for (double v : values)
        squares += (v - m) * (v - m);
    return std::sqrt(squares / double(values.size() - 1));
}

} // namespace net
