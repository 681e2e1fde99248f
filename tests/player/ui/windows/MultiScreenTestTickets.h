#pragma once

#include "player/ui/windows/MultiScreenTicket.h"

#include <QString>
#include <QStringList>

// What the multi-screen tests add to the window: a channel of the "Home"
// playlist (settings scope "pl1") at a loopback address nothing answers, so
// no stream ever reaches an engine.
namespace multiscreentest {

// The ticket of channel `name` with `mediaOptions`; its address ends in
// "/live/<stream>.ts", `stream` being the name when not given.
inline player::MultiScreenTicket ticket(const QString &name, const QStringList &mediaOptions = {},
                                        const QString &stream = {})
{
    player::MultiScreenTicket t;
    t.url = QStringLiteral("http://127.0.0.1:9/live/%1.ts").arg(stream.isEmpty() ? name : stream);
    t.name = name;
    t.playlist = QStringLiteral("Home");
    t.settingsScope = QStringLiteral("pl1");
    t.mediaOptions = mediaOptions;
    return t;
}

} // namespace multiscreentest
