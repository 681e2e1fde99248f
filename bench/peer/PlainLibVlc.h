#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// libVLC on its own, as a plain player uses it: its own video output drawing
// into the window `xWindow`, no callbacks of ours. Starts playing `path` with
// the engine options `args` ("--key=value"); false when libVLC does not start.
class PlainLibVlc
{
public:
    PlainLibVlc(const QStringList &args, unsigned long xWindow);
    ~PlainLibVlc();
    PlainLibVlc(const PlainLibVlc &) = delete;
    PlainLibVlc &operator=(const PlainLibVlc &) = delete;

    bool play(const QString &path);
    // Whether libVLC's output shows pictures (a video output exists).
    bool showsPictures() const;

private:
    struct Parts;
    Parts *m_parts;
};

} // namespace bench
