#pragma once

#include "kit/layers/PopupMenuBase.h"

#include <QList>
#include <utility>

namespace xui {

// The chrome bar's playlist switcher: one item per playlist of the account
// (the open one marked current), then "Exit playlist". Built fresh for each
// opening; every item closes the menu before its signal goes out.
class PlaylistNavMenu : public PopupMenuBase
{
    Q_OBJECT

public:
    PlaylistNavMenu(const QList<std::pair<int, QString>> &playlists, int currentId,
                    QWidget *parent = nullptr);

    void retranslateUi();
    MenuItemButton *exitItem() const { return m_exitItem; }
    const QList<MenuItemButton *> &playlistItems() const { return m_items; }

signals:
    void switchTriggered(int playlistId);
    void exitTriggered();

private:
    QList<MenuItemButton *> m_items;
    MenuItemButton *m_exitItem = nullptr;
};

} // namespace xui
