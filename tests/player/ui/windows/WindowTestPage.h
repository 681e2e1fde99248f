#pragma once

#include "WindowTestMedia.h"
#include "engine/config/VlcEngineConfig.h"
#include "kit/widgets/IconButton.h"
#include "player/ui/Player.h"
#include "player/ui/PlayerChromeWidgets.h"
#include "player/ui/PlayerControlBar.h"
#include "ui/shell/PlayerMoves.h"
#include "ui/shell/PlayerWindowHooks.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace windowtest {

// A main window whose page holds a player, moved by the shell's own moves
// with the windows the shell installs; the player's picture-in-picture and
// fullscreen requests go to the moves, as the main window's pages send them.
// Links the shell (lumivex_ui_shell).
struct PlayerPage
{
    QWidget main;
    QVBoxLayout *layout = nullptr;
    player::Player *player = nullptr;
    PlayerMoves *moves = nullptr;

    PlayerPage()
    {
        main.resize(1000, 700);
        layout = new QVBoxLayout(&main);
        layout->addWidget(new QLabel(QStringLiteral("Channels"), &main));
        player = new player::Player(player::Player::Config::makeForLivePreview(), &main);
        player::PlayerChromeWidgets::install(player);
        player->setMinimumSize(480, 270);
        layout->addWidget(player, 1);
        moves = new PlayerMoves(&main);
        installPlayerWindowHooks(moves);
        QObject::connect(player, &player::Player::pipRequested, moves, [this] { moves->requestPip(player); });
        QObject::connect(player, &player::Player::fullscreenToggleRequested, moves,
                         [this] { moves->toggleFullscreen(player); });
        main.show();
    }
    ~PlayerPage()
    {
        player->shutdownEngine();
        PlayerMoves::setPlayerHooks({});
    }
    PlayerPage(const PlayerPage &) = delete;
    PlayerPage &operator=(const PlayerPage &) = delete;

    // Plays the live channel `url` until frames arrive; false when none did.
    bool startPlaying(const QString &url)
    {
        player->setDisplayMode(player::Player::Embedded);
        QSignalSpy frames(player, &player::Player::framePresented);
        player::PlaybackContext c;
        c.url = url;
        c.title = QStringLiteral("News");
        player->play(c);
        return QTest::qWaitFor([&] { return frames.count() > 5; }, 20000);
    }

    // One of the player's control-bar buttons, shown as a pointer over the
    // player shows it, then clicked; false when it did not show.
    bool click(xui::IconButton *(player::PlayerControlBar::*which)() const)
    {
        player->showChrome();
        player::PlayerChromeWidgets *chrome = player::PlayerChromeWidgets::of(player);
        if (!chrome || !chrome->controlBar())
            return false;
        QPointer<xui::IconButton> button = (chrome->controlBar()->*which)();
        if (!button || !QTest::qWaitFor([&] { return !button || button->isVisible(); }, 10000) || !button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
};

// Serves the live test channel; its URL.
inline QString serveLiveChannel(testsupport::HttpServer &server)
{
    server.route(QStringLiteral("/live/news.ts"), liveChannel());
    return server.url(QStringLiteral("/live/news.ts")).toString();
}

} // namespace windowtest
