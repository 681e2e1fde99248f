#pragma once

// The H.264/AAC clips in MPEG-TS that the player benchmarks play: made once
// with the ffmpeg tool and kept in the test media cache under `name`.

#include "support/TestMedia.h"

#include <QString>

namespace bench {

// `picture` and `sound` are ffmpeg lavfi sources; one key frame a second at
// 25 pictures a second, encoded as fast as x264 can.
inline QString h264TsClip(const QString &name, const QString &picture, const QString &sound, int seconds)
{
    return testsupport::TestMedia::make(name, {QStringLiteral("-f"),       QStringLiteral("lavfi"),
                                               QStringLiteral("-i"),       picture,
                                               QStringLiteral("-f"),       QStringLiteral("lavfi"),
                                               QStringLiteral("-i"),       sound,
                                               QStringLiteral("-t"),       QString::number(seconds),
                                               QStringLiteral("-c:v"),     QStringLiteral("libx264"),
                                               QStringLiteral("-preset"),  QStringLiteral("ultrafast"),
                                               QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                               QStringLiteral("-g"),       QStringLiteral("25"),
                                               QStringLiteral("-c:a"),     QStringLiteral("aac")},
                                        QStringLiteral("ts"));
}

} // namespace bench
