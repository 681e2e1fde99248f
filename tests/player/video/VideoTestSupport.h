#pragma once

#include "player/engine/config/VlcEngineConfig.h"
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

inline QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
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
