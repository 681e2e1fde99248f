#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

class HttpServer;

// An HLS clip made by ffmpeg's hls muxer into a folder of the test media
// cache (TestMedia::cacheDir), made once and kept: "index.m3u8", its segments
// ("seg<n>.ts", or "init.mp4" and "seg<n>.m4s" in fragmented MP4) and, when
// encrypted with AES-128, the key "key.bin" the playlist names.
struct HlsClip
{
    enum class Segments { Ts, FragmentedMp4 };

    QString name;
    // ffmpeg's inputs and encoding, e.g. {"-f", "lavfi", "-i", "testsrc2", "-c:v", "libx264"}.
    QStringList encoding;
    int seconds = 6;
    int segmentSeconds = 2;
    Segments segments = Segments::Ts;
    bool encrypted = false;

    // The key an encrypted clip is made with.
    static QByteArray key();
    // Pictures of 320x240 at 25 fps with a 440 Hz tone, in H.264 and AAC.
    static QStringList pictureAndSound();
    // The tone alone, in AAC.
    static QStringList soundOnly();

    // The folder; empty when ffmpeg failed.
    QString make() const;
    // Routes every file of the folder at `pathPrefix` + its name on `server`.
    static void serve(HttpServer &server, const QString &folder, const QString &pathPrefix);
};

} // namespace testsupport
