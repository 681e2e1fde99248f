#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// The light reading of an XMLTV guide: channel names and programme basics,
// every time in UTC.

struct EpgLiteChannel
{
    QString id;
    QList<QString> displayNames; // trimmed, non-empty
};

struct EpgLiteProgramme
{
    QString channel;
    std::optional<QDateTime> start;
    std::optional<QDateTime> stop;
    std::optional<QString> title;       // last non-empty title
    std::optional<QString> description; // last non-empty desc
};

struct EpgLite
{
    QList<EpgLiteChannel> channels;     // in the order their end tags were read
    QList<EpgLiteProgramme> programmes; // likewise
};

} // namespace xtreamcodes
