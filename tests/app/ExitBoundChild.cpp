// A program that ends the way the player does (src/main.cpp: one bounded
// wait for background work after the event loop) while background work of
// the image cache or of the player engine still runs. The first argument
// names the work:
//   hostile-jpeg   the image cache decodes a JPEG built to take minutes;
//   decode-stuck   a job of the image cache's decode pool never returns;
//   player-stuck   an old player's stop never returns inside the engine.
// It prints "quitting" when its event loop is asked to end.
#include "core/thread/ExitWork.h"
#include "engine/vlc/VlcPlayerRetirement.h"
#include "imagecache/HostileArt.h"
#include "imagecache/Service.h"
#include "support/HttpServer.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

void quitNow()
{
    std::printf("quitting\n");
    std::fflush(stdout);
    QCoreApplication::quit();
}

void stopForever(libvlc_media_player_t *)
{
    for (;;)
        pause();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::applyApplicationIdentity();
    const QByteArray work = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    testsupport::HttpServer server;

    if (work == "hostile-jpeg") {
        server.route(QStringLiteral("/poster"),
                     testsupport::HttpResponse::ok(hostileart::jpegScansBehindStuffing({5600, 5600}, 6000),
                                                   "image/jpeg"));
        imagecache::Service *service = imagecache::Service::instance();
        service->fetch(server.url(QStringLiteral("/poster")).toString(), imagecache::Kind::Poster);
        // Once the body is in, its decode has been handed to the pool.
        auto *poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, [poll, service, &server] {
            if (server.requestCount() == 1 && service->downloadsRunning() == 0) {
                poll->stop();
                quitNow();
            }
        });
        poll->start(5);
    } else if (work == "decode-stuck") {
        imagecache::Service::instance()->decodePool()->start([] { QSemaphore().acquire(); });
        QTimer::singleShot(0, &app, quitNow);
    } else if (work == "player-stuck") {
        player::VlcApi api;
        api.libvlc_media_player_stop = stopForever;
        static int player = 0;
        player::vlc_retire::retire(api, reinterpret_cast<libvlc_media_player_t *>(&player), {}, {});
        QTimer::singleShot(0, &app, quitNow);
    } else {
        return 2;
    }

    const int result = app.exec();
    core::endBackgroundWorkOrExit(result, core::endDeadline());
    return result;
}
