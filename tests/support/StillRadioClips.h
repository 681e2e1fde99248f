#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <iterator>

namespace testsupport {

// The stills of a radio channel with a picture every few seconds, each of its
// own colour so that the one on the screen can be told: six hues 60 degrees
// apart, then a grey one whose beginning completes the sixth.
// Red, yellow, green, cyan, blue, magenta: their hues in degrees.
constexpr int kStillHues[] = {0, 60, 120, 180, 240, 300};
constexpr int kColouredStills = int(std::size(kStillHues));

// A still of another colour every `pictureEvery` seconds: those of
// kStillHues, then a grey one, `size` pixels ("320x240"), coded with the
// encoder arguments `videoCodec`, with a tone when `sound`, muxed as an
// encoder writes MPEG-TS: its clock references ride on the picture's packets
// only, one per still; at a constant rate of `muxKbits` kbit/s (padded with
// null packets, clock references every few tens of milliseconds) when it is
// not 0.
QString colouredStills(int pictureEvery, const QStringList &videoCodec, bool sound, int muxKbits,
                       const QString &size = QStringLiteral("320x240"));

// The same with a tone, at the encoder's own rate.
QString colouredStillsWithSound(int pictureEvery, const QStringList &videoCodec,
                                const QString &size = QStringLiteral("320x240"));

// Which of the stills `colour` is, or -1 for none (the black the widget
// starts with, the grey still).
int stillIndex(const QColor &colour);

} // namespace testsupport
