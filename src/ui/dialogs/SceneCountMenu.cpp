/*
 * Builds a popup with one item per scene count and places it above the widget that asked.
 * popupAbove creates, sizes, places and shows the menu; the static placeAbove does the geometry
 * without touching a widget. A click closes the menu first and hands the count to the callback
 * afterwards.
 */
#include "ui/dialogs/SceneCountMenu.h"

#include "kit/KitTheme.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

SceneCountMenu::SceneCountMenu(QWidget *parent, std::function<void(int)> onChosen)
    : PopupMenuBase(QStringLiteral("SceneCountMenu"), 200, parent)
{
    auto *header = new QLabel(tr("Scene preview"), this);
    header->setFont(ui::type::labelLarge());
    theme::applyThemedStyleSheet(header, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; padding: %2px %3px; }")
            .arg(kit::qss(theme::roles()->textPrimary))
            .arg(4)
            .arg(8);
    });
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->addWidget(header);
    for (int count : counts()) {
        MenuItemButton *item = addItem(QStringLiteral(":/icons/image.svg"), tr("%n scenes", nullptr, count));
        item->setProperty("sceneCount", count);
        // The timer's lambda holds its own copies of the callback and the count and does not use
        // the menu, so it still works if the closed menu has been deleted by then.
        connect(item, &QPushButton::clicked, this, [this, count, onChosen] {
            close();
            if (onChosen)
                QTimer::singleShot(0, [onChosen, count] { onChosen(count); });
        });
    }
}

QPoint SceneCountMenu::placeAbove(const QPoint &anchorTopCentre, const QSize &menuSize,
                                  const QRect &available)
{
    int x = anchorTopCentre.x() - menuSize.width() / 2;
    int y = anchorTopCentre.y() - menuSize.height() - 4;
    if (available.isValid()) {
        // The left edge wins if the menu is wider than the area. With an area of x 0 to 1919, a
        // 200 px menu centred on 1900 wants x 1800 and is moved to 1719.
        x = std::max(available.left(), std::min(x, available.right() - menuSize.width()));
        y = std::max(y, available.top());
    }
    return {x, y};
}

SceneCountMenu *SceneCountMenu::popupAbove(QWidget *anchor, std::function<void(int)> onChosen)
{
    if (!anchor)
        return nullptr;
    auto *menu = new SceneCountMenu(anchor->window(), std::move(onChosen));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The size must be final before placeAbove centres the menu with it.
    menu->adjustSize();
    const QPoint top = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    // Without a screen the empty rectangle is invalid, and placeAbove then skips its limits.
    const QRect available = anchor->screen() ? anchor->screen()->availableGeometry() : QRect();
    menu->move(placeAbove(top, menu->size(), available));
    menu->show();
    menu->raise();
    return menu;
}

} // namespace xui
