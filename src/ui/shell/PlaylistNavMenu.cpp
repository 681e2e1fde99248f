/*
 * Builds the menu's items once, in the constructor, and turns their clicks into signals. The
 * current playlist's item just closes the menu; another one closes it and then reports its id.
 */
#include "ui/shell/PlaylistNavMenu.h"

#include "core/i18n/Language.h"

namespace xui {

PlaylistNavMenu::PlaylistNavMenu(const QList<std::pair<int, QString>> &playlists, int currentId,
                                 QWidget *parent)
    : PopupMenuBase(QStringLiteral("PlaylistNavMenu"), 220, parent)
{
    for (const auto &[id, name] : playlists) {
        if (id == currentId) {
            MenuItemButton *item = addCurrentItem(QStringLiteral(":/icons/check.svg"), name);
            connect(item, &QPushButton::clicked, this, &QWidget::close);
            m_items.append(item);
            continue;
        }
        MenuItemButton *item = addItem(QStringLiteral(":/icons/list-music.svg"), name, false);
        // A plain copy, because C++17 lets no lambda capture a structured binding.
        const int playlistId = id;
        connect(item, &QPushButton::clicked, this, [this, playlistId] {
            close();
            emit switchTriggered(playlistId);
        });
        m_items.append(item);
    }
    // Without playlists the exit item stands alone, with no divider above it.
    if (!playlists.isEmpty()) {
        addSpacer();
        addDivider();
        addSpacer();
    }
    m_exitItem = addItem(QStringLiteral(":/icons/log-out.svg"), QString(), false);
    connect(m_exitItem, &QPushButton::clicked, this, [this] {
        close();
        emit exitTriggered();
    });
    // The exit item was made without text and gets it here; playlist names are shown as given,
    // untranslated.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

void PlaylistNavMenu::retranslateUi()
{
    m_exitItem->setText(tr("Exit playlist"));
}

} // namespace xui
