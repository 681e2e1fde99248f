/*
 * Entry points for the two forms of the short guide. Each takes the whole answer object, not a
 * single listing, and reports warnings to the caller's context under `path`.
 */
#pragma once

#include "xtreamcodes/parse/ParseContext.h"
#include "xtreamcodes/records/ChannelEpg.h"

#include <QJsonObject>

namespace xtreamcodes {

class EpgMapper
{
public:
    EpgMapper() = delete;

    static ChannelEpg channelEpgFromMap(const QJsonObject &object, ParseContext &context,
                                        const QString &path);
    static ChannelEpgTable channelEpgTableFromMap(const QJsonObject &object, ParseContext &context,
                                                  const QString &path);
};

} // namespace xtreamcodes
