/*
 * Hands plain functions to areas that cannot call the GUI module themselves. Nothing is cached
 * here: the screens are read anew each time the installed lister is called.
 */
#include "app/DesktopSeams.h"

#include "core/system/DisplayFacts.h"
#include "core/system/UrlOpener.h"
#include "engine/config/SubtitleAppearanceConfig.h"
#include "kit/fonts/FontFamilies.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

namespace app {
namespace {

QList<desktop::DisplayFacts> screenFacts()
{
    QList<desktop::DisplayFacts> facts;
    // Without a GUI application, as in a console program, there are no screens to ask for, so the
    // list stays empty.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return facts;
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect g = screen->geometry();
        // Width and height are in device-independent pixels: 1920 at a ratio of 2 means 3840
        // physical pixels.
        facts.append(
            {screen->name(), g.width(), g.height(), screen->devicePixelRatio(), screen->refreshRate()});
    }
    return facts;
}

} // namespace

void installDesktopSeams()
{
    desktop::setUrlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); });
    desktop::setDisplayLister(screenFacts);
    // The subtitle font picker offers what every font picker offers: no
    // symbol or icon fonts.
    player::SubtitleAppearanceConfig::setFontFamiliesProvider(&util::fonts::systemUiFamilies);
}

} // namespace app
