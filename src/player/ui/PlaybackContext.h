#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace player {

// One request to play, as a page hands it to the player (copied by value).
struct PlaybackContext
{
    QString url; // also the stream's key
    QString title;
    int kind = 0; // 0 live channel, 1 movie, 2 series episode, 3 timeshift stream
    // Decide liveness from what the engine reports (a seekable stream with a
    // duration over 1 s is finite) rather than from the kind.
    bool inferLiveness = false;
    bool dvrEnabled = false; // the channel has a catch-up archive
    int dvrArchiveDays = 0;
    qint64 timeshiftStartUtc = 0; // kind 3: UTC second the stream starts at; below 1: unknown
    double resumeSeconds = 0;     // saved position (kinds 1 and 2 only)
    bool autoResume = false;      // seek there without asking
    QString settingsScope;        // playlist public id selecting the media settings
    QList<QString> mediaOptions;  // engine media options for this stream
};

} // namespace player

Q_DECLARE_METATYPE(player::PlaybackContext)
