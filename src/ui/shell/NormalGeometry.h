#pragma once

#include <QList>
#include <QRect>

namespace shell {

// The main window's geometry as a window: its size and place while neither
// maximized, full screen nor minimized, kept apart from the state so the
// next start can map the window at that size and the window manager's
// Restore gives it back.
//
// Qt's own normal geometry is not enough: when the window manager maximizes
// the window, its resize (and move, sometimes as a change of its own) may
// arrive before the state change, and Qt then takes the maximized size for
// the normal one. The last few values are kept, so the state change that
// follows rolls back the changes that were the maximize's own.
class NormalGeometry
{
public:
    // The window, in no state, now covers `geometry`.
    void noteGeometry(const QRect &geometry)
    {
        if (!geometry.isValid() || (!m_recent.isEmpty() && geometry == m_recent.last()))
            return;
        m_recent.append(geometry);
        if (m_recent.size() > kKept)
            m_recent.removeFirst();
    }
    // The window became maximized or full screen and covers `covered`,
    // which fills the screen's work area when the window manager's resize
    // came first: the values of that size noted just before are the
    // maximize's own and are rolled back. (When the state comes first, the
    // window still covers its normal geometry, which stays.)
    void noteStateEntered(const QRect &covered, bool fillsWorkArea)
    {
        if (!fillsWorkArea)
            return;
        while (m_recent.size() > 1 && m_recent.last().size() == covered.size())
            m_recent.removeLast();
    }
    QRect normal() const { return m_recent.isEmpty() ? QRect() : m_recent.last(); }

private:
    // A maximize's resize and move, and the value before them.
    static constexpr qsizetype kKept = 4;
    QList<QRect> m_recent;
};

} // namespace shell
