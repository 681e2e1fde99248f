/*
 * Entry point that turns the provider's account answer into one GeneralInformation, reporting
 * problems through the caller's context.
 */
#pragma once

#include "xtreamcodes/parse/ParseContext.h"
#include "xtreamcodes/records/GeneralInformation.h"

#include <QJsonObject>

namespace xtreamcodes {

class GeneralInformationMapper
{
public:
    GeneralInformationMapper() = delete;

    static GeneralInformation fromMap(const QJsonObject &object, ParseContext &context, const QString &path);
};

} // namespace xtreamcodes
