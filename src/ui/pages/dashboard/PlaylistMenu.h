#pragma once

#include "kit/layers/PopupMenuBase.h"

namespace xui {

// The pop-up menu of one playlist card: edit, the two cache actions, delete
// settings and, set apart below a divider, the destructive delete. It knows
// nothing of the playlist; the card turns its signals into requests that
// carry the playlist's id. A click closes the menu first and then emits, so
// receivers that open a dialog run with the menu gone. The card owns it and
// keeps it between uses. GUI thread only.
class PlaylistMenu : public PopupMenuBase
{
    Q_OBJECT

public:
    explicit PlaylistMenu(QWidget *parent = nullptr);

    void retranslateUi();

    MenuItemButton *editItem() const { return m_edit; }
    MenuItemButton *reloadCacheItem() const { return m_reloadCache; }
    MenuItemButton *deleteCacheItem() const { return m_deleteCache; }
    MenuItemButton *deleteSettingsItem() const { return m_deleteSettings; }
    MenuItemButton *deleteItem() const { return m_delete; }

signals:
    void editTriggered();
    void reloadCacheTriggered();
    void deleteCacheTriggered();
    void deleteSettingsTriggered();
    void deleteTriggered();

private:
    // Wires an item: close the menu, then emit the item's signal.
    void route(MenuItemButton *item, void (PlaylistMenu::*signal)());

    MenuItemButton *m_edit = nullptr;
    MenuItemButton *m_reloadCache = nullptr;
    MenuItemButton *m_deleteCache = nullptr;
    MenuItemButton *m_deleteSettings = nullptr;
    MenuItemButton *m_delete = nullptr;
};

} // namespace xui
