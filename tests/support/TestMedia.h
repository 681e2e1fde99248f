#pragma once

#include <QList>
#include <QPair>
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

    // A channel made from lavfi sources: `picture` (e.g.
    // "testsrc2=size=320x240:rate=25") with `sound` (e.g. "sine=frequency=440",
    // or empty for a channel without sound) for `seconds`, as H.264
    // (ultrafast, yuv420p, a key frame every `gop` pictures) and AAC.
    // `videoFilter`, when given, is applied to the picture before encoding.
    static QString lavfiClip(const QString &name, const QString &picture, const QString &sound, int seconds,
                             int gop, const QString &extension = QStringLiteral("ts"),
                             const QString &videoFilter = {});

    static QString cacheDir();

    // When each part of an MPEG-TS clip plays: (byte offset, milliseconds)
    // for every packet that starts a timed stream packet, the time counted
    // from the clip's first timestamp and never going back. What a source
    // sending the clip in real time sends when (HttpResponse::pace).
    static QList<QPair<qint64, qint64>> tsTimeline(const QString &path);
    // The same from the clip's clock references (PCR): for every packet that
    // carries one, its time counted from the first. A constant-rate clip
    // sends its padding between the pictures at this pace, not in a burst.
    static QList<QPair<qint64, qint64>> tsClockTimeline(const QString &path);
    // The byte offset of the first packet due at `ms` or later in such a
    // timeline (the clip's size when none is).
    static qint64 tsOffsetAt(const QList<QPair<qint64, qint64>> &timeline, qint64 ms, qint64 size);
};

} // namespace testsupport
