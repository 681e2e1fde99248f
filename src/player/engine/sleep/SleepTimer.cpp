/*
 * Runs one countdown on a single-shot QTimer and tells listeners when it starts, stops or runs
 * out. start() arms or re-arms it, and both cancel() and the timeout clear the same state. The
 * QTimer alone decides when it fires; the deadline taken from now() only feeds remainingSecs(), so
 * a replaced clock changes the reported rest, not the firing.
 */
#include "player/engine/sleep/SleepTimer.h"

#include "core/log/LogCategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace app {

SleepTimer *SleepTimer::instance()
{
    static QPointer<SleepTimer> timer;
    if (!timer)
        timer = new SleepTimer(QCoreApplication::instance());
    return timer;
}

SleepTimer::SleepTimer(QObject *parent)
    : QObject(parent)
    , timer(new QTimer(this))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &SleepTimer::onTimeout);
}

void SleepTimer::start(int minutes)
{
    if (minutes < 1)
        return;
    armedMinutes = minutes;
    const qint64 lengthMs = qint64(minutes) * minuteMs;
    deadlineMs = now() + lengthMs;
    active = true;
    timer->start(std::chrono::milliseconds(lengthMs));
    qCInfo(lcApp).noquote() << QStringLiteral("sleep timer armed minutes=%1").arg(minutes);
    Q_EMIT changed();
}

void SleepTimer::cancel()
{
    if (!active)
        return;
    timer->stop();
    active = false;
    deadlineMs = 0;
    qCInfo(lcApp).noquote() << QStringLiteral("sleep timer cancelled");
    Q_EMIT changed();
}

int SleepTimer::remainingSecs() const
{
    if (!active)
        return 0;
    const qint64 left = deadlineMs - now();
    return left > 0 ? int(left / 1000) : 0;
}

// Rounds up to whole minutes: 61 s gives 2m. From 3541 s the added 59 reaches 3600, so the text
// switches to 1h; 3540 s is still 59m.
QString SleepTimer::formatDuration(int seconds)
{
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
    clock = std::move(newClock);
}

void SleepTimer::setMinuteLengthMs(int ms)
{
    minuteMs = qMax(1, ms);
}

void SleepTimer::onTimeout()
{
    if (!active)
        return;
    // State is cleared first, so slots of either signal read 0 seconds left.
    active = false;
    deadlineMs = 0;
    qCInfo(lcApp).noquote() << QStringLiteral("sleep timer fired minutes=%1").arg(armedMinutes);
    Q_EMIT changed();
    Q_EMIT fired();
}

qint64 SleepTimer::now() const
{
    return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace app
