/*
 * Wraps one Player in a frame and drives it from a ticket. The constructor builds and connects the
 * player but plays nothing until start is called. Close and fullscreen requests leave as signals
 * that carry the tile, for the receiver to act on, while a restart is handled here by calling
 * start again. shutdown ends playback and the engine, and showStoppedPlaceholder swaps the picture
 * for a caption without deleting the player.
 */
#include "player/ui/windows/MultiScreenTile.h"

#include "core/log/LogCategories.h"
#include "core/util/LogValue.h"
#include "kit/fonts/TypeScale.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/theme/ToColor.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerTokens.h"
#include "player/video/VideoSurface.h"

#include <QLabel>
#include <QVBoxLayout>

namespace player {

MultiScreenTile::MultiScreenTile(const MultiScreenTicket &ticket, QWidget *parent)
    : QFrame(parent)
    , m_ticket(ticket)
{
    setObjectName(QStringLiteral("MultiScreenTile"));
    setFrameShape(QFrame::NoFrame);
    // The frame paints the video background itself, so any part the player leaves uncovered, or
    // all of it while the player is hidden, has the same colour as the picture's backdrop.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, theme::toColor(theme::roles()->videoBg));
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_player = new Player(Player::Config::makeForMultiScreen(), this);
    PlayerChromeWidgets::install(m_player);
    m_player->setTitle(m_ticket.name);
    m_player->setTopBadgeText(m_ticket.playlist);
    // At most a quarter of the window once channels join it.
    m_player->surface()->setSmallPlayer(true);
    layout->addWidget(m_player);

    // The tile does not remove itself: it passes its own pointer on, and whoever holds the grid
    // decides what happens to it.
    connect(m_player, &Player::closeRequested, this, [this] { emit removeRequested(this); });
    connect(m_player, &Player::fullscreenToggleRequested, this, [this] { emit fullscreenRequested(this); });
    connect(m_player, &Player::restartRequested, this,
            [this] {
                qCInfo(lcPlayer).noquote()
                    << QStringLiteral("tile restart name=%1").arg(util::logValue(m_ticket.name));
                start();
            });
}

MultiScreenTile::~MultiScreenTile() = default;

void MultiScreenTile::start()
{
    qCInfo(lcPlayer).noquote() << QStringLiteral("tile play name=%1 playlist=%2")
                                      .arg(util::logValue(m_ticket.name), util::logValue(m_ticket.playlist));
    // Built anew from the stored ticket on each call, so a restart asks for the same stream with
    // the same options as the first play.
    PlaybackContext context;
    context.url = m_ticket.url;
    context.title = m_ticket.name;
    context.kind = 0;
    context.settingsScope = m_ticket.settingsScope;
    context.mediaOptions = m_ticket.mediaOptions;
    m_player->play(context);
}

void MultiScreenTile::shutdown()
{
    // Closing paths can reach a tile more than once, so later calls return here. The flag is set
    // before the player is stopped, which also turns away a call that arrives during the stop.
    if (m_shutDown)
        return;
    m_shutDown = true;
    qCInfo(lcPlayer).noquote() << QStringLiteral("tile shutdown name=%1").arg(util::logValue(m_ticket.name));
    m_player->stopPlaybackSync();
    m_player->shutdownEngine();
}

void MultiScreenTile::showStoppedPlaceholder()
{
    // A layout gives hidden widgets no space, so the panel added below takes the whole tile.
    m_player->hide();
    // The panel is built on the first call only; later calls show the same one again.
    if (m_placeholder) {
        m_placeholder->show();
        return;
    }
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("MultiScreenTileStopped"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    // This stretch and its twin after the caption share the spare height, which keeps icon and
    // caption vertically centred.
    column->addStretch(1);
    auto *icon = new QLabel(panel);
    icon->setPixmap(
        svg::tinted(QStringLiteral(":/icons/vidstack/stop.svg"), tok::c(tok::icon()), QSize(40, 40)));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    // The caption sits on the video backdrop, which is black in every theme:
    // it takes the player's text colour rather than a theme tone (the
    // inverse tone is dark in dark themes).
    m_caption = new QLabel(panel);
    m_caption->setObjectName(QStringLiteral("MultiScreenTileStoppedCaption"));
    // Without this, QLabel guesses the format and could read a translated text as markup.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setFont(ui::type::labelMedium());
    m_caption->setAlignment(Qt::AlignCenter);
    theme::applyThemedStyleSheet(m_caption, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(tok::textPrimary());
    });
    column->addWidget(m_caption, 0, Qt::AlignHCenter);
    column->addStretch(1);
    m_placeholder = panel;
    // The text is set in one place, for the first display as well as for a later language change;
    // m_caption has to exist by now.
    retranslateStoppedCaption();
    layout()->addWidget(panel);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    panel->show();
}

void MultiScreenTile::retranslateStoppedCaption()
{
    // No caption exists before the first placeholder, so an earlier call does nothing.
    if (m_caption)
        m_caption->setText(tr("Stream stopped"));
}

} // namespace player
