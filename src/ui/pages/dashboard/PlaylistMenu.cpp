/*
 * Creates the five items without text, connects each click to one of the menu's own signals, then
 * lets retranslateUi() fill in the labels, both at construction and whenever the language changes.
 */
#include "ui/pages/dashboard/PlaylistMenu.h"

#include "core/i18n/Language.h"

namespace xui {

PlaylistMenu::PlaylistMenu(QWidget *parent)
    : PopupMenuBase(QStringLiteral("PlaylistMenu"), 180, parent)
{
    m_edit = addItem(QStringLiteral(":/icons/pencil.svg"), QString());
    m_reloadCache = addItem(QStringLiteral(":/icons/refresh-cw.svg"), QString());
    m_deleteCache = addItem(QStringLiteral(":/icons/database-zap.svg"), QString());
    m_deleteSettings = addItem(QStringLiteral(":/icons/settings.svg"), QString());
    addSpacer();
    addDivider();
    addSpacer();
    m_delete = addItem(QStringLiteral(":/icons/trash-2.svg"), QString(), true);

    // Routing needs the items to exist already, since route() connects to the button it is given.
    route(m_edit, &PlaylistMenu::editTriggered);
    route(m_reloadCache, &PlaylistMenu::reloadCacheTriggered);
    route(m_deleteCache, &PlaylistMenu::deleteCacheTriggered);
    route(m_deleteSettings, &PlaylistMenu::deleteSettingsTriggered);
    route(m_delete, &PlaylistMenu::deleteTriggered);

    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void PlaylistMenu::route(MenuItemButton *item, void (PlaylistMenu::*signal)())
{
    // The member pointer is captured by value because the click arrives long after route() has
    // returned; the menu is the context object, so the connection ends with it.
    connect(item, &QPushButton::clicked, this, [this, signal] {
        close();
        emit(this->*signal)();
    });
}

void PlaylistMenu::retranslateUi()
{
    m_edit->setText(tr("Edit"));
    m_reloadCache->setText(tr("Reload cache"));
    m_deleteCache->setText(tr("Delete cache"));
    m_deleteSettings->setText(tr("Delete settings"));
    m_delete->setText(tr("Delete"));
}

} // namespace xui
