#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace app {

// The one process-wide sleep timer: armed for a number of minutes, it tells
// the pages that play when it is armed, cancelled or runs out, and they stop
// playback when it fires. Owned by the application object once instance()
// made it; GUI thread only. The remaining time is counted on the wall clock,
// so it keeps falling while the single-shot timer waits.
class SleepTimer : public QObject
{
    Q_OBJECT
public:
    static SleepTimer *instance();

    // Tests make their own; the program uses instance().
    explicit SleepTimer(QObject *parent = nullptr);

    // Arms (or re-arms) the timer; values below 1 are ignored.
    void start(int minutes);
    // Disarms the timer when it is armed.
    void cancel();

    bool isActive() const { return m_active; }
    // The duration last armed; kept after firing or cancelling.
    int minutes() const { return m_armedMinutes; }
    // Whole seconds left; 0 when not armed or past the end.
    int remainingSecs() const;

    // Short text for a duration, rounded up to whole minutes: "45m", "1h",
    // "1h 30m". Not translated.
    static QString formatDuration(int seconds);

    // Test hooks: the wall clock in milliseconds since the epoch (empty: the
    // system clock) and the length of one minute in milliseconds.
    void setClock(std::function<qint64()> clock);
    void setMinuteLengthMs(int ms);

Q_SIGNALS:
    // Armed, cancelled or fired.
    void changed();
    // The time is up; follows changed().
    void fired();

private:
    void onTimeout();
    qint64 now() const;

    QTimer *m_timer = nullptr;
    qint64 m_deadlineMs = 0;
    int m_armedMinutes = 0;
    bool m_active = false;
    std::function<qint64()> m_clock;
    int m_minuteMs = 60000;
};

} // namespace app
