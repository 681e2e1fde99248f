#pragma once

#include "ui/shell/PlayerShutdown.h"

#include <QList>
#include <QString>

#include <memory>

// What the source files of the main window share: the settings keys of its
// geometry, the property that marks a hide to the tray, and the plain view of
// the players it finds.
namespace app_window {

inline const QString kGeometryKey = QStringLiteral("window/geometry");
inline const QString kMaximizedKey = QStringLiteral("window/maximized");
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
