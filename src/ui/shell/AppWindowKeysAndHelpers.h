#pragma once

#include "ui/shell/PlayerShutdown.h"

#include <QList>
#include <QString>

#include <memory>

// What the source files of the main window share: the key of the property
// that marks a hide to the tray, and a helper giving the plain view of the
// players it finds. The settings keys of its geometry are the SettingsDialog
// constants, which its reset removes.
namespace app_window {

inline constexpr const char *kTrayHideProperty = "xui/trayHide";

inline QList<ShellPlayer *> rawPlayers(const QList<std::shared_ptr<ShellPlayer>> &players)
{
    QList<ShellPlayer *> raw;
    raw.reserve(players.size());
    for (const auto &player : players)
        raw.append(player.get());
    return raw;
}

} // namespace app_window
