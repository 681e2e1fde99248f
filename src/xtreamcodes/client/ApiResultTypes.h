#pragma once

#include "xtreamcodes/client/ApiResult.h"
#include "xtreamcodes/records/Category.h"
#include "xtreamcodes/records/ChannelEpg.h"
#include "xtreamcodes/records/GeneralInformation.h"
#include "xtreamcodes/records/LiveStreamItem.h"
#include "xtreamcodes/records/SeriesInfo.h"
#include "xtreamcodes/records/SeriesItem.h"
#include "xtreamcodes/records/VodInfo.h"
#include "xtreamcodes/records/VodItem.h"
#include "xtreamcodes/xmltv/Epg.h"
#include "xtreamcodes/xmltv/EpgLite.h"

#include <QList>
#include <QMetaType>

namespace xtreamcodes {

// Registers the eleven result types of the client under their full names, once
// per process (safe from several threads), so that they travel through queued
// signal connections.
void registerApiResultMetaTypes();

} // namespace xtreamcodes

Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::GeneralInformation>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<QList<xtreamcodes::Category>>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<QList<xtreamcodes::LiveStreamItem>>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<QList<xtreamcodes::VodItem>>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::VodInfo>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<QList<xtreamcodes::SeriesItem>>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::SeriesInfo>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::ChannelEpg>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::ChannelEpgTable>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::EPG>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::EpgLite>)
