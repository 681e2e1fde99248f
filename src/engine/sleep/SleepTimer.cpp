/*
 * Keeps one countdown in two forms: a single-shot QTimer decides when it ends, while a deadline on
 * the replaceable clock serves only remainingSecs(). start() sets both, and calling it again
 * replaces the running countdown. cancel() and onTimeout() clear the armed state before they emit,
 * so a slot that asks back finds the timer disarmed.
 */
#include "engine/sleep/SleepTimer.h"

#include "core/log/LogCategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace app {

SleepTimer *SleepTimer::instance()
{
    static QPointer<SleepTimer> timer;
    // The QPointer turns null once the application object has deleted its child, so no stale
    // pointer is returned.
    if (!timer)
        timer = new SleepTimer(QCoreApplication::instance());
    return timer;
}

SleepTimer::SleepTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SleepTimer::onTimeout);
}

void SleepTimer::start(int minutes)
{
    if (minutes < 1)
        return;
    m_armedMinutes = minutes;
    // Widened before multiplying: 35792 minutes of 60000 ms no longer fit an int.
    const qint64 lengthMs = qint64(minutes) * m_minuteMs;
    m_deadlineMs = now() + lengthMs;
    m_active = true;
    m_timer->start(std::chrono::milliseconds(lengthMs));
    qCInfo(lcApp).noquote() << QStringLiteral("sleep timer armed minutes=%1").arg(minutes);
    Q_EMIT changed();
}

void SleepTimer::cancel()
{
    if (!m_active)
        return;
    m_timer->stop();
    m_active = false;
    m_deadlineMs = 0;
    qCInfo(lcApp).noquote() << QStringLiteral("sleep timer cancelled");
    Q_EMIT changed();
}

int SleepTimer::remainingSecs() const
{
    if (!m_active)
        return 0;
    const qint64 left = m_deadlineMs - now();
    return left > 0 ? int(left / 1000) : 0;
}

QString SleepTimer::formatDuration(int seconds)
{
    // Adding 59 rounds up to whole minutes before hours are split off: 3540 gives "59m", 3541
    // gives "1h", 5400 gives "1h 30m".
    const int hours = (seconds + 59) / 3600;
    const int minutes = (seconds + 59) / 60 - 60 * hours;
    if (seconds < 3541)
        return QStringLiteral("%1m").arg(minutes);
    if (minutes < 1)
        return QStringLiteral("%1h").arg(hours);
    return QStringLiteral("%1h %2m").arg(hours).arg(minutes);
}

void SleepTimer::setClock(std::function<qint64()> newClock)
{
    m_clock = std::move(newClock);
}

void SleepTimer::setMinuteLengthMs(int ms)
{
    // Takes effect at the next start(); a running countdown keeps its length.
    m_minuteMs = qMax(1, ms);
}

void SleepTimer::onTimeout()
{
    if (!m_active)
        return;
    m_active = false;
    m_deadlineMs = 0;
    qCInfo(lcApp).noquote() << QStringLiteral("sleep timer fired minutes=%1").arg(m_armedMinutes);
    Q_EMIT changed();
    Q_EMIT fired();
}

qint64 SleepTimer::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace app
