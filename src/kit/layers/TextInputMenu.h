#pragma once

#include "kit/layers/PopupMenuBase.h"

namespace xui {

// The themed context menu of a text input: Undo, Cut, Copy, Paste, Delete and
// Select all, enabled from the input's state when the menu is built. A click
// on an entry acts on the input and closes the menu.
class TextInputMenu : public PopupMenuBase
{
public:
    TextInputMenu(QWidget *target, QWidget *parent = nullptr);

    // The entries in menu order (dividers and spacers are not entries).
    const QList<MenuItemButton *> &entries() const { return m_entries; }

    // Whether the widget is a line edit, text edit or plain-text edit.
    static bool isTextInput(const QObject *object);

private:
    QList<MenuItemButton *> m_entries;
};

} // namespace xui
