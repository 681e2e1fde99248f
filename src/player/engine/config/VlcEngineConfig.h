#pragma once

#include "player/engine/config/VlcParam.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace player {

// The playback engine's settings that other areas read: the media options of
// one playlist and the strings handed to libVLC with every stream of it.
// Everything lives in the settings store and is read anew on every call.
class VlcEngineConfig
{
public:
    VlcEngineConfig() = delete;

    // Most options kept per list; later ones are dropped on saving.
    static constexpr int kMaxParams = 20;

    // The built-in media options: network and live caching, the player User-Agent.
    static QList<VlcParam> defaultMediaParams();
    // The playlist's saved media options, or the built-in ones before the
    // user saved a list (and for an empty or refused identifier).
    static QList<VlcParam> mediaParams(const QString &publicId);
    static void setMediaParams(const QString &publicId, const QList<VlcParam> &params);

    // The option strings ":key=value" for a stream of the playlist, ending in
    // the resolved ":http-user-agent=…". Options that could make libVLC write
    // streams, run scripts or load interfaces are refused.
    static QStringList buildMediaOptions(const QString &publicId);
};

} // namespace player
