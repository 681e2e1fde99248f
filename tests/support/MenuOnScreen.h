#pragma once

// Header only: for tests that link the interface kit (the popup menus).
#include "kit/layers/PopupMenuBase.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>

namespace testsupport {

// Empty when the menu's window lies wholly inside the work area of a screen;
// else where it leaves it ("22 px past the left edge of 0,0 800x600 …").
inline QString menuOutside(const QWidget *menu)
{
    const QRect placed = menu->geometry();
    QString worst;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (area.contains(placed))
            return {};
        QStringList past;
        if (placed.left() < area.left())
            past << QStringLiteral("%1 px past the left edge").arg(area.left() - placed.left());
        if (placed.right() > area.right())
            past << QStringLiteral("%1 px past the right edge").arg(placed.right() - area.right());
        if (placed.top() < area.top())
            past << QStringLiteral("%1 px past the top edge").arg(area.top() - placed.top());
        if (placed.bottom() > area.bottom())
            past << QStringLiteral("%1 px past the bottom edge").arg(placed.bottom() - area.bottom());
        worst += QStringLiteral("%1 of the work area %2,%3 %4x%5; ")
                     .arg(past.join(QStringLiteral(", ")))
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height());
    }
    return QStringLiteral("menu at %1,%2 %3x%4: %5")
        .arg(placed.x())
        .arg(placed.y())
        .arg(placed.width())
        .arg(placed.height())
        .arg(worst);
}

// The rows of a menu painted cut short ("…"): "<label> (shows <shown>)" each.
inline QStringList cutMenuRows(const QWidget *menu)
{
    QStringList cut;
    for (const xui::MenuItemButton *row : menu->findChildren<xui::MenuItemButton *>()) {
        if (row->isVisibleTo(menu) && row->shownText() != row->text())
            cut << QStringLiteral("%1 (shows %2)").arg(row->text(), row->shownText());
    }
    return cut;
}

} // namespace testsupport
