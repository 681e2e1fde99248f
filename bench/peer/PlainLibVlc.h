#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// libVLC on its own, decoding with no output of pictures (its "vdummy"
// output): the floor that any player built on libVLC pays for a stream.
// (Debian's libVLC draws into a window only with vlc-plugin-video-output,
// which the build machine does not have.) Starts playing `address` (a URL)
// with the engine options `args` ("--key=value"); false when libVLC does not
// start.
class PlainLibVlc
{
public:
    explicit PlainLibVlc(const QStringList &args);
    ~PlainLibVlc();
    PlainLibVlc(const PlainLibVlc &) = delete;
    PlainLibVlc &operator=(const PlainLibVlc &) = delete;

    bool play(const QString &address);
    // Whether libVLC's video output exists (pictures are decoded).
    bool showsPictures() const;

private:
    struct Parts;
    Parts *m_parts;
};

} // namespace bench
