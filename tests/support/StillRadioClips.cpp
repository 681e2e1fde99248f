/*
 * Builds test clips whose pictures change colour in a known order, and maps a colour seen on
 * screen back to its place in that order. The generator's channel levels and the hue table must
 * agree, or the lookup names the wrong still.
 */
#include "support/StillRadioClips.h"

#include "support/TestMedia.h"

#include <algorithm>
#include <cstdlib>

namespace testsupport {

QString colouredStills(int pictureEvery, const QStringList &videoCodec, bool sound, int muxKbits,
                       const QString &size)
{
    // The still's number, from the time of its picture, picks each channel's
    // level: high in the stills named, low in the others, grey in the last.
    const QString still = QStringLiteral("trunc(T/%1+0.5)").arg(pictureEvery);
    // K stands for the still's number; the function names used hold no capital K, so the
    // replacement touches nothing else. With a picture every 5 s, the one at T=10 is
    // trunc(10/5+0.5) = 2: only green is high, giving 48, 208, 48, which is hue 120.
    auto level = [&still](const QString &high) {
        return QStringLiteral("'if(eq(%1,%2),128,if(%3,208,48))'")
            .arg(still)
            .arg(kColouredStills)
            .arg(QString(high).replace(QStringLiteral("K"), still));
    };
    const QString graph =
        QStringLiteral("color=c=black:size=%1:rate=1/%2,format=gbrp,geq=r=%3:g=%4:b=%5")
            .arg(size)
            .arg(pictureEvery)
            .arg(level(QStringLiteral("lte(K,1)+eq(K,5)")), level(QStringLiteral("between(K,1,3)")),
                 level(QStringLiteral("between(K,3,5)")));
    QStringList args{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), graph};
    if (sound)
        args += {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("sine=frequency=440")};
    // One still more than the hues, for the grey one: 5 s each makes 7 x 5 = 35 s.
    args += QStringList{QStringLiteral("-t"), QString::number(pictureEvery * (kColouredStills + 1))} +
            videoCodec +
            QStringList{QStringLiteral("-threads"), QStringLiteral("1"), QStringLiteral("-pix_fmt"),
                        QStringLiteral("yuv420p")};
    if (sound)
        args += {QStringLiteral("-c:a"), QStringLiteral("aac")};
    if (muxKbits > 0)
        args += {QStringLiteral("-muxrate"), QStringLiteral("%1k").arg(muxKbits)};
    QString name = QStringLiteral("radio-coloured-stills-") + videoCodec.value(1) + QLatin1Char('-') + size;
    if (!sound)
        name += QStringLiteral("-silent");
    if (muxKbits > 0)
        name += QStringLiteral("-%1k").arg(muxKbits);
    return TestMedia::make(name, args, QStringLiteral("ts"));
}

QString colouredStillsWithSound(int pictureEvery, const QStringList &videoCodec, const QString &size)
{
    return colouredStills(pictureEvery, videoCodec, true, 0, size);
}

int stillIndex(const QColor &colour)
{
    // Grey and black have almost no saturation and no useful hue; a pure 208/48 still has about
    // 196 of 255.
    if (colour.hsvSaturation() <= 80)
        return -1;
    const int hue = colour.hsvHue();
    for (int i = 0; i < kColouredStills; ++i) {
        // Hue is a circle: 350 is 350 away from red's 0 one way but 10 the other, so it counts as
        // red. Stills lie 60 apart, so the 20 degree bands cannot overlap; hue 30 matches none.
        const int distance = std::abs(hue - kStillHues[i]);
        if (std::min(distance, 360 - distance) <= 20)
            return i;
    }
    return -1;
}

} // namespace testsupport
