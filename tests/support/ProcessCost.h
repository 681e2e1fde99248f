#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QtGlobal>

namespace testsupport {

// The processor time of the whole test process (every thread), in
// milliseconds, so a test can show what a hostile input cost to read.
qint64 processCpuMs();

// Records the longest wait between two turns of the event loop of the thread
// it is made on (the window's thread in a test), from its construction on.
class EventLoopHeartbeat
{
public:
    EventLoopHeartbeat();
    qint64 longestMs() const { return m_longestMs; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longestMs = 0;
};

} // namespace testsupport
