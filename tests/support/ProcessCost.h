#pragma once

#include <QTimer>
#include <QtGlobal>

namespace testsupport {

// The processor time of the whole test process (every thread), in
// milliseconds, so a test can show what a hostile input cost to read.
qint64 processCpuMs();

// Records the longest stretch of work between two turns of the event loop of
// the thread it is made on (the window's thread in a test), from its
// construction on: the processor time that thread spent between two of its
// timer's ticks. Counted in the thread's own processor time rather than on
// the wall clock, so a machine busy with other work, which only makes the
// ticks come late, does not lengthen it; a slice of work that holds the
// thread does.
class EventLoopHeartbeat
{
public:
    EventLoopHeartbeat();
    qint64 longestMs() const { return m_longestMs; }

private:
    QTimer m_timer;
    qint64 m_lastCpuMs = -1;
    qint64 m_longestMs = 0;
};

} // namespace testsupport
