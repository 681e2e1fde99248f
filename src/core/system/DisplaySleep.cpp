/*
 * Turns nested retains and releases into one screen-saver hold requested over the session bus. A
 * shared state carries the counter, the cookie of the hold and an optional replacement inhibitor.
 * The count going from 0 to 1 requests the hold, and its return to 0 gives the cookie back.
 * Nothing here locks, so the calls must stay on one thread.
 */
#include "core/system/DisplaySleep.h"
#include "core/util/LogValue.h"

#include "core/log/LogCategories.h"
#include "core/system/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace power {
namespace {

const QString kAssertionName = QStringLiteral("LumivexPlayer video playback");

QDBusMessage screenSaverCall(const QString &method)
{
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    return QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/ScreenSaver"), service,
                                          method);
}

class ScreenSaverInhibitor : public DisplaySleepInhibitor
{
public:
    quint32 inhibit(const QString &application, const QString &reason) override
    {
        if (!available())
            return 0;
        QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
        call << application << reason;
        // Waits for the reply, at most 2000 ms, because the cookie in it is needed to end the
        // hold.
        const QDBusReply<quint32> reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
        if (!reply.isValid()) {
            qCWarning(lcSystem).noquote() << QStringLiteral("display sleep hold failed error=%1")
                                                 .arg(util::logValue(reply.error().name()));
            return 0;
        }
        return reply.value();
    }

    void uninhibit(quint32 cookie) override
    {
        if (!available())
            return;
        QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
        call << cookie;
        // No answer is needed here, so the caller does not wait for the service.
        QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
    }

private:
    bool available()
    {
        if (m_checked)
            return m_available;
        // The bus is looked up once and the answer kept, which also limits the log line to one.
        m_checked = true;
        m_available = platform::sessionBusAvailable();
        if (!m_available)
            qCInfo(lcSystem) << "display sleep hold unavailable: no session bus";
        return m_available;
    }

    bool m_checked = false;
    bool m_available = false;
};

struct State
{
    int count = 0;
    quint32 cookie = 0;
    DisplaySleepInhibitor *override = nullptr;
};

State &state()
{
    static State s;
    return s;
}

DisplaySleepInhibitor &inhibitor()
{
    static ScreenSaverInhibitor system;
    State &s = state();
    return s.override ? *s.override : system;
}

} // namespace

void retainDisplay()
{
    State &s = state();
    // Two retains and two releases count 1, 2, 1, 0: only the first step inhibits and only the
    // last uninhibits. A refused hold leaves the cookie at 0 while the count still rises, so the
    // next request comes after the count is back at 0.
    if (s.count++ == 0)
        s.cookie = inhibitor().inhibit(QStringLiteral("Lumivex Player"), kAssertionName);
}

void releaseDisplay()
{
    State &s = state();
    if (s.count == 0)
        return;
    if (--s.count == 0 && s.cookie != 0) {
        inhibitor().uninhibit(s.cookie);
        s.cookie = 0;
    }
}

void setInhibitorForTesting(DisplaySleepInhibitor *replacement)
{
    State &s = state();
    s.override = replacement;
    s.count = 0;
    s.cookie = 0;
}

int retainCount()
{
    return state().count;
}

} // namespace power
