#pragma once

#include <QString>
#include <QtGlobal>

namespace media {

// What media::probe learnt about a stream. The video fields describe the first
// video stream, the audio fields the first audio stream.
struct ProbeResult
{
    bool ok = false;        // opened and stream information read
    QString error;          // why not: FFmpeg's error text, or "avformat_alloc_context failed"
    QString container;      // input format short name, e.g. "mov,mp4,m4a,3gp,3g2,mj2"
    qint64 durationMs = -1; // -1 when the media gives none (live streams)
    qint64 bitrate = 0;     // bits per second, 0 when none
    bool hasVideo = false;
    QString videoCodec; // codec descriptor name, empty without a descriptor
    int width = 0;
    int height = 0;
    double fps = 0;      // average frame rate, 0 when unknown
    QString pixelFormat; // FFmpeg pixel-format name, empty when unnamed
    bool hasAudio = false;
    QString audioCodec;
    int channels = 0;
    int sampleRate = 0; // Hz
    int videoStreams = 0;
    int audioStreams = 0;
    int subtitleStreams = 0;
};

} // namespace media
