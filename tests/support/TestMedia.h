#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// Media clips made with the ffmpeg tool, once, into a per-user cache folder
// under the build directory; a lock file per clip keeps parallel tests from
// racing, and the file name carries a digest of the ffmpeg arguments so a
// changed recipe makes a new clip. Each accessor returns the absolute path,
// or an empty string when ffmpeg failed (the reason goes to qWarning).
class TestMedia
{
public:
    // 3 s, 320x240 at 25 fps, H.264 (a key frame every second) and AAC 440 Hz sine.
    static QString mp4();    // MP4 with the index up front
    static QString mpegTs(); // MPEG-TS
    // 2 s, 1920x1080 at 25 fps, H.264/AAC MP4.
    static QString hd1080();
    // 3 s AAC sine in an MP4 container, no video at all.
    static QString audioOnly();

    // A clip of one's own: `inputAndOutputArgs` are the ffmpeg arguments
    // between the global options and the output file; `extension` picks the
    // container ("mp4", "ts", "mkv", ...).
    static QString make(const QString &name, const QStringList &inputAndOutputArgs, const QString &extension);

    static QString cacheDir();
};

} // namespace testsupport
