#pragma once

#include "engine/config/VlcEngineConfig.h"
#include "support/ClipServer.h"
#include "support/TestMedia.h"

#include <QColor>
#include <QImage>
#include <QUrl>

#include <cstdlib>

namespace videotest {

// The system libVLC without a sound device.
inline void useHeadlessEngine()
{
    player::VlcEngineConfig::setGlobalParams(
        player::VlcEngineConfig::defaultGlobalParams() +
        QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
}

// The engine opens network streams only: a clip is played from a loopback
// server.
inline QString fileUrl(const QString &path)
{
    return testsupport::clipUrl(path);
}

// 1080p H.264 of one flat grey: every pixel of the picture is the same, so
// rows that are not picture (libVLC's padding) stand out at once.
inline QString flatGrey1080()
{
    return testsupport::TestMedia::make(
        QStringLiteral("grey1080"),
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("color=c=0x808080:size=1920x1080:rate=25"), QStringLiteral("-t"), QStringLiteral("4"),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
         QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
         QStringLiteral("-g"), QStringLiteral("25")},
        QStringLiteral("mp4"));
}

// H.264 of flat grey with white bands along the left, right and bottom
// edges (a twentieth of the picture each): the edges of the visible picture
// are white, so padding rows or a wrong aspect show as a missing band or a
// black bar where the probe expects white. `sar` is the sample aspect
// ("1" for square pixels); `extension` the container ("ts", "mp4").
inline QString framedClip(int width, int height, const QString &sar, const QString &extension)
{
    const QString filter = QStringLiteral("drawbox=x=0:y=ih-ih/20:w=iw:h=ih/20:color=white:t=fill,"
                                          "drawbox=x=0:y=0:w=iw/20:h=ih:color=white:t=fill,"
                                          "drawbox=x=iw-iw/20:y=0:w=iw/20:h=ih:color=white:t=fill,setsar=%1")
                               .arg(sar);
    return testsupport::TestMedia::lavfiClip(
        QStringLiteral("framed%1x%2sar%3")
            .arg(width)
            .arg(height)
            .arg(QString(sar).replace(QLatin1Char('/'), QLatin1Char('_'))),
        QStringLiteral("color=c=0x808080:size=%1x%2:rate=25").arg(width).arg(height),
        QStringLiteral("sine=frequency=440"), 3, 25, extension, filter);
}

inline bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QByteArray describe(const QColor &c)
{
    return QByteArray::number(c.red()) + ',' + QByteArray::number(c.green()) + ',' +
           QByteArray::number(c.blue());
}

} // namespace videotest
