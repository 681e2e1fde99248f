/*
 * Picks a decoder thread count from the player's size in device pixels and appends it as a media
 * option, unless a count is already named.
 */
#include "player/video/DecoderThreads.h"

#include <algorithm>

namespace player {
namespace {

const QLatin1String kThreadsKey("avcodec-threads");

bool namesThreads(const QStringList &options)
{
    // Leading dashes and colons are dropped, so both ":avcodec-threads=4" and
    // "--avcodec-threads=4" match.
    return std::any_of(options.cbegin(), options.cend(), [](const QString &o) {
        QStringView key(o);
        while (key.startsWith(u'-') || key.startsWith(u':'))
            key = key.mid(1);
        return key.startsWith(kThreadsKey);
    });
}

} // namespace

int decoderThreadsFor(const QSize &devicePixels)
{
    if (devicePixels.width() <= 0 || devicePixels.height() <= 0)
        return 0;
    // Both sides must fit: 1280 x 720 is small, 1281 x 720 is not. Zero means no option is added.
    const bool small = devicePixels.width() <= 1280 && devicePixels.height() <= 720;
    return small ? kSmallPlayerDecoderThreads : 0;
}

QStringList withDecoderThreads(const QStringList &options, const QSize &devicePixels,
                               const QStringList &engineArgs)
{
    const int threads = decoderThreadsFor(devicePixels);
    if (threads <= 0 || namesThreads(options) || namesThreads(engineArgs))
        return options;
    QStringList out = options;
    out.append(QStringLiteral(":%1=%2").arg(kThreadsKey).arg(threads));
    return out;
}

} // namespace player
