#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace player {

// One selectable audio or subtitle track as libVLC describes it.
struct AudioTrack
{
    int id = -1;  // libVLC's identifier, what setAudioTrack/setSubtitleTrack take
    QString lang; // libVLC's description text (a name, often with the language)
    QString name; // the same text
    bool selected = false;

    bool operator==(const AudioTrack &other) const = default;
};

// Subtitle tracks are described exactly like audio tracks.
using SubtitleTrack = AudioTrack;

// One elementary stream of the current media.
struct TrackInfo
{
    int type = -1; // 0 audio, 1 video, 2 text; other values as libVLC gives them
    QString codec;
    int width = 0;
    int height = 0;
    int sarNum = 0;
    int sarDen = 0;
    int frameRateNum = 0;
    int frameRateDen = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitrate = 0;
    QString language;

    bool operator==(const TrackInfo &other) const = default;
};

using StreamTracks = QList<TrackInfo>;

// libVLC's statistics of the current media at one moment, as libVLC gives
// them (bitrates × 8000 are kilobits per second).
struct StatsSnapshot
{
    bool valid = false;
    float inputBitrate = 0;
    float demuxBitrate = 0;
    qint64 readBytes = 0;
    qint64 demuxReadBytes = 0;
    int decodedVideo = 0;
    int decodedAudio = 0;
    int displayedPictures = 0;
    int lostPictures = 0;
    int playedAudioBuffers = 0;
    int lostAudioBuffers = 0;
    int demuxCorrupted = 0;
    int demuxDiscontinuity = 0;
    float bufferPercent = 100.0f;
};

} // namespace player

Q_DECLARE_METATYPE(player::AudioTrack)
Q_DECLARE_METATYPE(player::TrackInfo)
Q_DECLARE_METATYPE(player::StatsSnapshot)
