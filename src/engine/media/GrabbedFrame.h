#pragma once

#include <QImage>
#include <QString>

namespace media {

// One picture of media::grabFrames: on success `ok` is true, `error` empty and
// `image` is in QImage::Format_RGBA8888; on failure `ok` is false, `image` is
// null and `error` says why.
struct GrabbedFrame
{
    bool ok = false;
    QString error;
    QImage image;
};

} // namespace media
