#pragma once

#include <QObject>

namespace app {

// The process-wide offline switch: while it is on, an opened playlist is
// served from its local database only. Off at every start; GUI thread only.
class OfflineMode : public QObject
{
    Q_OBJECT
public:
    static OfflineMode *instance();

    void setActive(bool active);
    bool isActive() const { return m_active; }

Q_SIGNALS:
    void changed(bool active);

private:
    OfflineMode() = default;

    bool m_active = false;
};

} // namespace app
