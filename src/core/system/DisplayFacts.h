#pragma once

#include <QList>
#include <QString>

#include <functional>

// What the start-up report says about the displays. Listing the screens needs
// the GUI module, which the services below the interface do not link; the
// application installs the lister at start-up.
namespace desktop {

struct DisplayFacts
{
    QString name;
    int width = 0; // device-independent pixels
    int height = 0;
    double devicePixelRatio = 1.0;
    double refreshRate = 0.0; // Hz
};

using DisplayLister = std::function<QList<DisplayFacts>()>;

// Replaces the lister (an empty one removes it) and returns the one it
// replaced. Any thread.
DisplayLister setDisplayLister(DisplayLister lister);

// The displays as the installed lister sees them; none without a lister.
// Runs the lister on the calling thread (the GUI thread for screens).
QList<DisplayFacts> listDisplays();

} // namespace desktop
