// The demo program: the real main window against loopback stand-ins of the
// account service and of an Xtream Codes provider, with a demo account, so
// the player can be tried on a machine that reaches neither.
//
// Usage: lumivex-demo [--fresh] [--home <folder>]
//   --fresh   forget what earlier demo runs stored (sign-in, playlists,
//             settings, favourites, positions); the clips stay
//   --home    where the demo keeps its settings, data, ports and clips
//             (default: demo-home in the build folder)
#include "DemoApp.h"
#include "DemoServices.h"

#include "core/log/Logger.h"
#include "ui/shell/AppWindow.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

QString argumentAfter(int argc, char **argv, const char *name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

bool hasSwitch(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    if (hasSwitch(argc, argv, "--help") || hasSwitch(argc, argv, "-h")) {
        std::printf("Usage: lumivex-demo [--fresh] [--home <folder>]\n"
                    "  --fresh          forget what earlier demo runs stored (sign-in, playlists,\n"
                    "                   settings, favourites, positions); the clips stay\n"
                    "  --home <folder>  where the demo keeps its settings, data, ports and clips\n"
                    "                   (default: demo-home in the build folder)\n");
        return 0;
    }

    QString home = argumentAfter(argc, argv, "--home");
    if (home.isEmpty())
        home = QStringLiteral(LUMIVEX_TEST_BUILD_DIR "/demo-home");
    home = demo::app::prepareHome(home, hasSwitch(argc, argv, "--fresh"));
    if (home.isEmpty()) {
        std::fprintf(stderr, "lumivex-demo: the demo folder cannot be made\n");
        return 1;
    }

    QApplication application(argc, argv);
    demo::app::setUpApplication();

    demo::DemoServices services(home, demo::app::clipsFolder(home));
    if (!services.isRunning()) {
        std::fprintf(stderr, "lumivex-demo: the loopback servers could not start\n");
        return 1;
    }
    for (const QString &line : services.banner())
        std::printf("%s\n", qPrintable(line));
    std::printf("  Demo folder      %s\n", qPrintable(home));
    for (const QString &notice : services.portNotices())
        std::printf("  Note: %s\n", qPrintable(notice));
    std::fflush(stdout);
    // Every clip is made before the window opens, once per demo home: no
    // play waits for ffmpeg.
    if (!demo::app::prepareClips(services))
        std::fprintf(stderr, "lumivex-demo: some clips could not be made; their streams do not play\n");

    auto window = std::make_unique<AppWindow>();
    demo::app::prefillSignIn(window.get());
    window->show();

    const int result = application.exec();
    logger::shutdown();
    window.reset();
    return result;
}
