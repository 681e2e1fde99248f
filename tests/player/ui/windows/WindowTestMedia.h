#pragma once

#include "player/video/VlcVideoWidget.h"
#include "support/HttpServer.h"
#include "support/TestMedia.h"

#include <QFile>
#include <QImage>
#include <QStringList>

// What the window tests play: a 640 x 360 test-pattern channel in MPEG-TS,
// served from loopback as a live source that never ends.
namespace windowtest {

inline QString liveClip()
{
    return testsupport::TestMedia::lavfiClip(QStringLiteral("windows-live640"),
                                             QStringLiteral("testsrc2=size=640x360:rate=25"),
                                             QStringLiteral("sine=frequency=330"), 6, 25);
}

// `clip` (by default the one above) served as a live source: its bytes
// repeated without end at about `bytesPerSecond`, about real time for it.
inline testsupport::HttpResponse liveChannel(const QString &clip = liveClip(),
                                             qint64 bytesPerSecond = 400 * 1024)
{
    testsupport::HttpResponse r;
    // The clip's bytes in memory: an endless body repeats them, where a
    // body file would end after one pass (under four seconds at this rate)
    // and a player that plays longer on a busy machine would reconnect.
    QFile in(clip);
    if (in.open(QIODevice::ReadOnly))
        r.body = in.readAll();
    r.endless = true;
    r.bytesPerSecond = bytesPerSecond;
    r.header("Content-Type", "video/mp2t");
    return r;
}

// Share of sampled pixels of the video widget's picture that are lit: the
// test pattern is bright almost everywhere, an empty surface is black.
inline double litShare(QWidget *renderWidget)
{
    auto *video = qobject_cast<player::VlcVideoWidget *>(renderWidget);
    if (!video)
        return 0;
    const QImage shot = video->grabPicture();
    int lit = 0;
    int all = 0;
    for (int y = 0; y < shot.height(); y += 8) {
        for (int x = 0; x < shot.width(); x += 8) {
            ++all;
            lit += qGray(shot.pixel(x, y)) > 40 ? 1 : 0;
        }
    }
    return all ? double(lit) / all : 0;
}

} // namespace windowtest
