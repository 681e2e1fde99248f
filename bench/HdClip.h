#pragma once

// The 1080p25 H.264 clip in MPEG-TS that the player benchmarks play: made
// once with the ffmpeg tool and kept in the test media cache.

#include "TsClip.h"
#include "engine/config/VlcEngineConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

namespace bench {

constexpr int kHdClipSeconds = 10;
constexpr int kHdClipFps = 25;
constexpr int kHdClipWidth = 1920;
constexpr int kHdClipHeight = 1080;

// `seconds` long; the benchmarks' own length unless one needs more.
inline QString hdClip(int seconds = kHdClipSeconds)
{
    const QString picture =
        QStringLiteral("testsrc2=size=%1x%2:rate=%3").arg(kHdClipWidth).arg(kHdClipHeight).arg(kHdClipFps);
    return h264TsClip(QStringLiteral("bench-multiscreen-1080p25"), picture,
                      QStringLiteral("sine=frequency=440"), seconds);
}

// Runs the event loop for `ms`, as the window would while a person watches.
inline void pumpFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Sets the engine's options for a benchmark: no sound output, then each
// "--engine-option key=value" of `args`, to compare against.
inline void setBenchEngineOptions(const QStringList &args)
{
    QList<player::VlcParam> params = player::VlcEngineConfig::defaultGlobalParams();
    params.append({QStringLiteral("aout"), QStringLiteral("adummy")});
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--engine-option")) {
            const QString option = args.at(i + 1);
            const qsizetype eq = option.indexOf(QLatin1Char('='));
            params.append({option.left(eq), eq < 0 ? QString() : option.mid(eq + 1)});
        }
    }
    player::VlcEngineConfig::setGlobalParams(params);
}

} // namespace bench
