/*
 * Collects the process's Qt log messages for tests. One shared hub installs a message handler when
 * the first capture is made; each message becomes a line that is appended to every registered
 * capture and then goes on to the earlier handler. The hub's mutex guards the list of captures and
 * each capture's own mutex guards its lines, taken in that order, so queries need only the second.
 */
#include "LogCapture.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QTest>

namespace testsupport {

struct LogCapture::Data
{
    mutable QMutex mutex;
    QList<Line> lines;
};

// The process-wide hook: one handler that feeds every live capture and then
// passes the message on to the handler installed before it.
struct LogCaptureHub
{
    QMutex mutex;
    QList<LogCapture *> captures;
    QtMessageHandler previous = nullptr;
    bool installed = false;

    static LogCaptureHub &instance()
    {
        static LogCaptureHub *hub = new LogCaptureHub; // outlives every capture
        return *hub;
    }

    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        LogCaptureHub &hub = instance();
        LogCapture::Line line;
        switch (type) {
        case QtDebugMsg:
            line.severity = logger::Severity::Debug;
            break;
        case QtWarningMsg:
            line.severity = logger::Severity::Warning;
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            line.severity = logger::Severity::Error;
            break;
        default:
            line.severity = logger::Severity::Info;
            break;
        }
        line.category = context.category ? QString::fromLatin1(context.category) : QStringLiteral("default");
        line.message = text;
        QtMessageHandler previous;
        {
            // Held while recording, so a capture being destroyed on another thread waits in its
            // destructor until no message is being written to it.
            QMutexLocker locker(&hub.mutex);
            for (LogCapture *capture : std::as_const(hub.captures))
                capture->record(line);
            previous = hub.previous;
        }
        // Called with the mutex let go, so a slow earlier handler does not hold up other threads'
        // messages or the making of captures.
        if (previous)
            previous(type, context, text);
    }
};

LogCapture::LogCapture()
    : m_d(new Data)
{
    LogCaptureHub &hub = LogCaptureHub::instance();
    QMutexLocker locker(&hub.mutex);
    hub.captures.append(this);
    // The hook stays in place even when no capture is left. Installing it again would return this
    // same handler as the previous one, and each message would then call itself without end.
    if (!hub.installed) {
        hub.installed = true;
        hub.previous = qInstallMessageHandler(&LogCaptureHub::handler);
    }
}

LogCapture::~LogCapture()
{
    LogCaptureHub &hub = LogCaptureHub::instance();
    {
        QMutexLocker locker(&hub.mutex);
        hub.captures.removeAll(this);
    }
    delete m_d;
}

void LogCapture::record(const Line &line)
{
    QMutexLocker locker(&m_d->mutex);
    m_d->lines.append(line);
}

QList<LogCapture::Line> LogCapture::lines() const
{
    QMutexLocker locker(&m_d->mutex);
    return m_d->lines;
}

QList<LogCapture::Line> LogCapture::lines(const QString &category, logger::Severity minimum) const
{
    QList<Line> result;
    // The loop runs over a copy, without the lock, so messages that arrive meanwhile are not seen.
    for (const Line &line : lines()) {
        if ((category.isEmpty() || line.category == category) && line.severity >= minimum)
            result.append(line);
    }
    return result;
}

QStringList LogCapture::messages(const QString &category) const
{
    QStringList result;
    for (const Line &line : lines()) {
        if (category.isEmpty() || line.category == category)
            result.append(line.message);
    }
    return result;
}

bool LogCapture::contains(const QString &text) const
{
    return count(text) > 0;
}

// An empty category is no wildcard here, unlike in lines() and messages(): it must equal the
// line's own.
bool LogCapture::contains(const QString &category, logger::Severity severity, const QString &text) const
{
    for (const Line &line : lines()) {
        if (line.category == category && line.severity == severity && line.message.contains(text))
            return true;
    }
    return false;
}

int LogCapture::count(const QString &text) const
{
    int n = 0;
    for (const Line &line : lines()) {
        if (line.message.contains(text))
            ++n;
    }
    return n;
}

bool LogCapture::waitFor(const QString &text, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    // Looked for before the deadline is tested, so a message already captured counts even with a
    // timeout of 0.
    while (!contains(text)) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

void LogCapture::clear()
{
    QMutexLocker locker(&m_d->mutex);
    m_d->lines.clear();
}

} // namespace testsupport
