#pragma once

// What the desktop tests of the player's windows share: the start of a test
// case on a real display and the playback each plays in. What the X server
// makes of the windows comes from support/XDisplayProbe.h.

#include "WindowTestPage.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"
#include "support/XDisplayProbe.h"

#include <QGuiApplication>
#include <QList>
#include <QRect>

namespace windowtest {

// The start of a test case of the player's windows on a real display: skips
// it off X, fails it without the clip or a connection of `x`'s own, and
// logs what the display offers.
inline void requireDesktop(const XDisplayProbe &x)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with OpenGL (run under Xvfb)");
    QVERIFY(!liveClip().isEmpty());
    QVERIFY(x.isOpen());
    const QRect work = x.workArea();
    qInfo("window manager running: %s, work area %dx%d+%d+%d", x.windowManagerRuns() ? "yes" : "no",
          work.width(), work.height(), work.x(), work.y());
}

// What each test function of those test cases plays in: a home of its own,
// the engine without sound output and a loopback server with the live
// channel at `url`.
struct DesktopPlayback
{
    DesktopPlayback()
    {
        player::VlcEngineConfig::setGlobalParams(
            player::VlcEngineConfig::defaultGlobalParams() +
            QList<player::VlcParam>{{QStringLiteral("aout"), QStringLiteral("adummy")}});
        if (server.isListening())
            url = serveLiveChannel(server);
    }

    testsupport::TestHome home;
    testsupport::HttpServer server;
    QString url; // empty when the server does not listen
};

} // namespace windowtest
