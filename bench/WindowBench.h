#pragma once

// What the benchmarks of the real main window share: an application object
// that times every event the GUI thread handles from its event loop, keeps
// those over a limit with a description of what they did, and notes each
// repaint of one top-level window (a frame on screen).

#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMetaEnum>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace windowbench {

// One event the event loop handed out, timed from the clock's start.
struct TimedEvent
{
    qint64 startNs = 0;
    qint64 endNs = 0;
    qint64 nestedNs = 0;  // spent in events sent while it ran
    double cpuMs = 0;     // the GUI thread's own processor time in it
    bool drawing = false; // an update request, paint or expose
    QByteArray what;      // filled for events over the limit only
    double ms() const { return double(endNs - startNs) / 1e6; }
    // Outside the events sent while it ran: for a window's repaint, the
    // flush of its backing store and the composition of its OpenGL parts.
    double ownMs() const { return double(endNs - startNs - nestedNs) / 1e6; }
};

// The name of an event type ("Timer", "MetaCall", ...).
inline QByteArray eventTypeName(int type)
{
    const char *key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return key ? QByteArray(key) : QByteArray::number(type);
}

// "Class#objectName<Parent<Grandparent": a receiver and where it sits.
inline QByteArray describeObject(const QObject *object, int ancestors = 2)
{
    QByteArray out = object->metaObject()->className();
    if (!object->objectName().isEmpty())
        out += '#' + object->objectName().toUtf8();
    const QObject *parent = object->parent();
    for (int i = 0; i < ancestors && parent; ++i, parent = parent->parent())
        out += QByteArray("<") + parent->metaObject()->className();
    return out;
}

// Times the outermost events of the GUI thread (those the event loop hands
// out; events sent while one runs are part of it), in wall time and in the
// thread's own processor time (on a busy machine the wall time also holds
// time the thread waited for a core). While recording it keeps
// every outermost event with its start and end; those of `limitMs` or more
// also say what they were: the receiver, the event type, and the nested
// events that took most of the time (the widgets a slot built or painted,
// which a timer or a queued call alone does not name).
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    double limitMs = 50;
    // The top-level window whose repaints count as frames.
    QPointer<QWidget> frameWindow;
    // Called before and after each outermost event with its receiver; for
    // marks of a benchmark (a timer firing, a widget painting).
    std::function<void(QObject *, QEvent *, bool before)> observer;

    void startRecording()
    {
        m_events.clear();
        m_frames.clear();
        m_recording = true;
    }
    void stopRecording() { m_recording = false; }
    qint64 nowNs() const { return m_clock.nsecsElapsed(); }
    const QList<TimedEvent> &events() const { return m_events; }
    // Outermost repaints of the frame window.
    const QList<TimedEvent> &frames() const { return m_frames; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (!m_clock.isValid())
            m_clock.start();
        if (m_depth > 0) {
            if (m_depth > 1 || !m_recording)
                return deliver(receiver, event);
            // Nested directly in an outermost event: charged to its receiver.
            // Named before it runs: the receiver may be gone afterwards. A
            // plain QWidget is named by its parent (a view's viewport).
            QByteArray key = receiver->metaObject()->className();
            if (key == "QWidget" && receiver->parent())
                key += QByteArray("<") + receiver->parent()->metaObject()->className();
            key += ' ' + eventTypeName(event->type());
            const qint64 start = m_clock.nsecsElapsed();
            const bool result = deliver(receiver, event);
            m_nestedNs[key] += m_clock.nsecsElapsed() - start;
            return result;
        }
        if (observer)
            observer(receiver, event, true);
        const QEvent::Type type = event->type();
        const bool drawing = type == QEvent::UpdateRequest || type == QEvent::Paint ||
                             type == QEvent::Expose || type == QEvent::UpdateLater;
        const bool frame = drawing && frameWindow &&
                           (receiver == frameWindow.data() || receiver == frameWindow->windowHandle());
        QByteArray receiverName;
        if (m_recording)
            receiverName = describeObject(receiver); // the receiver may be gone afterwards
        m_nestedNs.clear();
        TimedEvent timed;
        timed.drawing = drawing;
        const double cpuBefore = m_recording ? bench::threadCpuSeconds() : 0;
        timed.startNs = m_clock.nsecsElapsed();
        const bool result = deliver(receiver, event);
        timed.endNs = m_clock.nsecsElapsed();
        if (m_recording)
            timed.cpuMs = (bench::threadCpuSeconds() - cpuBefore) * 1e3;
        if (m_recording) {
            for (qint64 ns : std::as_const(m_nestedNs))
                timed.nestedNs += ns;
            if (timed.ms() >= limitMs)
                timed.what = receiverName + ' ' + eventTypeName(type) +
                             nestedSummary(timed.endNs - timed.startNs) + " (thread cpu " +
                             QByteArray::number(timed.cpuMs, 'f', 1) + " ms)";
            m_events.append(timed);
            if (frame)
                m_frames.append(timed);
        }
        if (observer)
            observer(receiver, event, false);
        return result;
    }

private:
    bool deliver(QObject *receiver, QEvent *event)
    {
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        return result;
    }
    // The three nested events that took longest and the time outside any
    // nested event (for a window's repaint: the flush of its backing store
    // and the composition of its OpenGL parts), " [a 40.1 ms, b 9.0 ms; own 3.2 ms]".
    QByteArray nestedSummary(qint64 totalNs) const
    {
        qint64 nestedNs = 0;
        for (qint64 ns : m_nestedNs)
            nestedNs += ns;
        QList<QPair<qint64, QByteArray>> spent;
        for (auto it = m_nestedNs.cbegin(); it != m_nestedNs.cend(); ++it)
            spent.append({it.value(), it.key()});
        std::sort(spent.begin(), spent.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QByteArray out;
        for (int i = 0; i < std::min<qsizetype>(3, spent.size()); ++i) {
            out += out.isEmpty() ? " [" : ", ";
            out += spent.at(i).second + ' ' + QByteArray::number(double(spent.at(i).first) / 1e6, 'f', 1) +
                   " ms";
        }
        out += out.isEmpty() ? " [own " : "; own ";
        return out + QByteArray::number(double(totalNs - nestedNs) / 1e6, 'f', 1) + " ms]";
    }

    QElapsedTimer m_clock;
    int m_depth = 0;
    bool m_recording = false;
    QList<TimedEvent> m_events;
    QList<TimedEvent> m_frames;
    QHash<QByteArray, qint64> m_nestedNs;
};

// The value at quantile q (0..1) of the values; -1 when there are none.
inline double quantile(QList<double> values, double q)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype at = std::min<qsizetype>(values.size() - 1, qsizetype(q * double(values.size())));
    return values.at(at);
}

} // namespace windowbench
