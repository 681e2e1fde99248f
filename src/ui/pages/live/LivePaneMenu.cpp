// The live channel list's context menu: play or restart, pause or resume,
// stop, multi-screen, stream information, programme guide and favourite.
#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/layers/PopupMenuBase.h"
#include "storage/PlaylistDb.h"
#include "ui/pages/browse/GutterListWidget.h"
#include "ui/pages/live/EpgGuideDrawer.h"
#include "ui/pages/live/LiveChannelRole.h"
#include "ui/pages/live/LivePane.h"

#include <QPointer>

namespace xui {

// Finds the channel under the pointer and builds a popup whose labels and enabled items reflect
// the player, favourite and guide state at the moment of opening. Each action first closes the
// menu, then drives the player, writes the favourite or emits a signal for other code to act on.
// The actions work on a copy of the row, so the list may be reloaded while the menu is open.
void LivePane::onContextMenuRequested(const QPoint &pos)
{
    if (!m_list || !m_db)
        return;
    QListWidgetItem *item = m_list->itemAt(pos);
    if (!item)
        return;
    const int num = item->data(LiveChannelRole::NumRole).toInt();
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [num](const storage::ContentRow &row) { return row.num == num; });
    if (found == m_rows.cend() || found->id < 1)
        return;
    // Copied because the iterator would dangle if m_rows were replaced before an action is
    // clicked.
    const storage::ContentRow row = *found;

    const bool favorite = m_db->isFavorite(row.kind, row.id);
    const player::Player::PlaybackState state = m_player ? m_player->state() : player::Player::Idle;
    const bool active = row.id == m_activeStreamId;
    // If channel 12 plays and the menu opens on 15, active is false: 15 offers Play, and its Pause
    // and Stop are disabled.
    const bool running = active && (state == player::Player::Connecting || state == player::Player::Playing ||
                                    state == player::Player::Paused || state == player::Player::Buffering);
    const bool pausedHere = active && state == player::Player::Paused;
    const bool hasGuide = channelHasGuide(row);

    auto *menu = new InlinePopupMenu(QStringLiteral("LiveChannelMenu"), 208, m_list);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu deletes itself on closing; the guarded pointer then turns null, so a late closeMenu
    // call does nothing.
    QPointer<InlinePopupMenu> guard(menu);
    // Each action closes the menu before it acts, so receivers run with the
    // menu hidden.
    auto closeMenu = [guard] {
        if (guard)
            guard->close();
    };

    QPushButton *play =
        menu->addItem(running ? QStringLiteral(":/icons/refresh-cw.svg") : QStringLiteral(":/icons/play.svg"),
                      running ? tr("Restart") : tr("Play"));
    play->setEnabled(m_player != nullptr);
    connect(play, &QPushButton::clicked, this, [this, row, closeMenu] {
        closeMenu();
        emit contentSelected(row);
    });

    QPushButton *pause =
        menu->addItem(pausedHere ? QStringLiteral(":/icons/play.svg") : QStringLiteral(":/icons/pause.svg"),
                      pausedHere ? tr("Resume") : tr("Pause"));
    pause->setEnabled(running);
    connect(pause, &QPushButton::clicked, this, [this, closeMenu] {
        closeMenu();
        if (m_player)
            m_player->togglePause();
    });

    QPushButton *stop = menu->addItem(QStringLiteral(":/icons/circle-stop.svg"), tr("Stop"));
    stop->setEnabled(running);
    // Unlike stopInlinePreview this does not set m_previewStopped, so the row goes on following
    // the player's state signals.
    connect(stop, &QPushButton::clicked, this, [this, closeMenu] {
        closeMenu();
        if (m_player) {
            m_player->blackOut();
            m_player->stop();
        }
    });

    QPushButton *multi =
        menu->addItem(QStringLiteral(":/icons/monitor-play.svg"), tr("Play in Multi Screen"));
    connect(multi, &QPushButton::clicked, this, [this, row, closeMenu] {
        closeMenu();
        qCInfo(lcUi()).noquote() << QStringLiteral("menu multiscreen name=%1").arg(util::logValue(row.name));
        emit multiScreenRequested(row);
    });

    menu->addSpacer();
    menu->addDivider();
    menu->addSpacer();

    QPushButton *info = menu->addItem(QStringLiteral(":/icons/file-text.svg"), tr("Stream info"));
    connect(info, &QPushButton::clicked, this, [this, row, closeMenu] {
        closeMenu();
        // Deferred to the next pass of the event loop, so the click handler has finished before a
        // receiver reacts.
        QTimer::singleShot(0, this, [this, row] { emit streamInfoRequested(row); });
    });

    // Without a guide the entry is left out, not greyed. The drawer is checked again on the click.
    if (hasGuide) {
        QPushButton *guide = menu->addItem(QStringLiteral(":/icons/calendar-days.svg"), tr("Program guide"));
        connect(guide, &QPushButton::clicked, this, [this, row, closeMenu] {
            closeMenu();
            if (m_drawer)
                m_drawer->openFor(row);
        });
    }

    QPushButton *fav = menu->addItem(QStringLiteral(":/icons/heart.svg"),
                                     favorite ? tr("Remove from favorites") : tr("Add to favorites"));
    connect(fav, &QPushButton::clicked, this, [this, row, favorite, closeMenu] {
        closeMenu();
        if (!m_db)
            return;
        // Uses the state read at opening, so the action matches the label the user saw.
        if (favorite)
            m_db->removeFavorite(row.kind, row.id);
        else
            m_db->addFavorite(row);
        emit favoritesChanged();
    });

    menu->popUpAt(m_list->mapToGlobal(pos));
}

} // namespace xui
