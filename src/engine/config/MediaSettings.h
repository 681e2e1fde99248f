#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace player {

// The picture and sound choices a playlist remembers for the player: aspect
// ratio, picture adjustment, deinterlacing and the audio equaliser. A plain
// value; the defaults below are what a playlist without saved settings gets.
struct MediaSettings
{
    QString aspect;            // empty: the stream's own ratio
    bool adjustOn = false;     // picture adjustment switched on
    QHash<int, double> adjust; // keyed by the engine's adjustment identifier
    QString deinterlace;       // mode name ("yadif", "blend", ...)
    int deinterlaceState = -1; // -1 automatic, 0 off, 1 on
    bool eqEnabled = false;
    int eqPreset = 0; // 0 flat, 1.. an engine preset, -1 custom
    float eqPreamp = 0.0f;
    QList<float> eqBands; // one gain per band, in band order

    bool operator==(const MediaSettings &other) const = default;
};

} // namespace player
