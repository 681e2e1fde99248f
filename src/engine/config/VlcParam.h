#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace player {

// One libVLC option as the user keeps it in the settings: a key (possibly
// written with a leading "--" or ":") and a value that may be empty.
struct VlcParam
{
    QString key;
    QString value;

    bool operator==(const VlcParam &other) const = default;
};

} // namespace player
