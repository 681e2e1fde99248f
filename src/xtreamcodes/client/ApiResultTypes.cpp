/*
 * Makes the client's result types known to Qt's meta-type system at run time, each under its fully
 * qualified name. Queued connections look up argument types by name, so the strings must match the
 * spelling used in the signal declarations.
 */
#include "xtreamcodes/client/ApiResultTypes.h"

#include <mutex>

namespace xtreamcodes {

void registerApiResultMetaTypes()
{
    static std::once_flag once;
    // Later calls return without registering again, and a call that arrives during the first one
    // waits until it has finished. Every Client constructor can therefore call this function.
    std::call_once(once, [] {
        qRegisterMetaType<ApiResult<GeneralInformation>>(
            "xtreamcodes::ApiResult<xtreamcodes::GeneralInformation>");
        qRegisterMetaType<ApiResult<QList<Category>>>("xtreamcodes::ApiResult<QList<xtreamcodes::Category>>");
        qRegisterMetaType<ApiResult<QList<LiveStreamItem>>>(
            "xtreamcodes::ApiResult<QList<xtreamcodes::LiveStreamItem>>");
        qRegisterMetaType<ApiResult<QList<VodItem>>>("xtreamcodes::ApiResult<QList<xtreamcodes::VodItem>>");
        qRegisterMetaType<ApiResult<VodInfo>>("xtreamcodes::ApiResult<xtreamcodes::VodInfo>");
        qRegisterMetaType<ApiResult<QList<SeriesItem>>>(
            "xtreamcodes::ApiResult<QList<xtreamcodes::SeriesItem>>");
        qRegisterMetaType<ApiResult<SeriesInfo>>("xtreamcodes::ApiResult<xtreamcodes::SeriesInfo>");
        qRegisterMetaType<ApiResult<ChannelEpg>>("xtreamcodes::ApiResult<xtreamcodes::ChannelEpg>");
        qRegisterMetaType<ApiResult<ChannelEpgTable>>("xtreamcodes::ApiResult<xtreamcodes::ChannelEpgTable>");
        qRegisterMetaType<ApiResult<EPG>>("xtreamcodes::ApiResult<xtreamcodes::EPG>");
        qRegisterMetaType<ApiResult<EpgLite>>("xtreamcodes::ApiResult<xtreamcodes::EpgLite>");
    });
}

} // namespace xtreamcodes
