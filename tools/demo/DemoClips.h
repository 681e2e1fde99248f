#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace demo {

// The demo's media: a few clips that every channel and title share, made
// once with the ffmpeg tool into a folder of the demo home before the first
// play, so that no play waits for ffmpeg. Each clip is a still background
// (colour bars over a band of the clip's own colour and its label) with a
// running clock, a white square that runs along the bars and a tone; small
// (480x270) so that all of them are made in seconds.
//   live       a 12 s MPEG-TS loop, sent again and again for live and catch-up
//   on demand  a 3-minute seekable MP4 (index up front) for movies and
//              episodes: long enough for remembered positions and the resume offer
// A file name carries a digest of its recipe, so a changed recipe makes new
// clips; a lock file per clip lets several programs share one folder.
class DemoClips
{
public:
    static constexpr int kLiveVariants = 4;
    static constexpr int kOnDemandVariants = 3;
    static constexpr int kLiveSeconds = 12;
    static constexpr int kOnDemandSeconds = 180;

    explicit DemoClips(const QString &folder);

    QString folder() const { return m_folder; }

    // The clips not made yet.
    int missing() const;
    // Makes every clip that is missing, a few at once; `progress(made, total)`
    // after each (from the thread that made it). False when one could not be
    // made (ffmpeg's reason goes to the log).
    using Progress = std::function<void(int made, int total)>;
    bool prepare(const Progress &progress = {}) const;

    // The clip a channel or a title plays; empty while it is not made.
    QString live(int streamId) const;
    QString onDemand(int streamId) const;

private:
    struct Clip
    {
        QString path;
        QStringList arguments; // ffmpeg's, between the global options and the output
    };
    Clip liveClip(int variant) const;
    Clip onDemandClip(int variant) const;
    QList<Clip> all() const;
    QString labelFile(const QString &label) const;
    static bool make(const Clip &clip);

    QString m_folder;
    QList<Clip> m_live;
    QList<Clip> m_onDemand;
};

} // namespace demo
