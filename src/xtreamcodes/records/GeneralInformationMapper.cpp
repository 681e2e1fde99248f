#include "xtreamcodes/records/GeneralInformationMapper.h"

#include "xtreamcodes/parse/ResponseNormalizer.h"
#include "xtreamcodes/parse/ValueParser.h"

namespace xtreamcodes {

GeneralInformation GeneralInformationMapper::fromMap(const QJsonObject &object, ParseContext &context,
                                                     const QString &path)
{
    using VP = ValueParser;
    const JsonPath root(path);
    // Both blocks first, so their "missing_object_field" warnings lead.
    const QJsonObject user = ResponseNormalizer::readObjectField(object, u"user_info", context, root);
    const QJsonObject server = ResponseNormalizer::readObjectField(object, u"server_info", context, root);

    GeneralInformation result;
    const JsonPath up(root, u"user_info");
    UserInfo &u = result.userInfo;
    u.username = VP::readString(user, u"username", context, up);
    u.password = VP::readString(user, u"password", context, up);
    u.message = VP::readString(user, u"message", context, up);
    u.auth = VP::readBool(user, u"auth", context, up);
    u.status = VP::readString(user, u"status", context, up);
    u.expDate = VP::readDateTimeUtc(user, u"exp_date", context, up);
    u.isTrial = VP::readBool(user, u"is_trial", context, up);
    u.activeCons = VP::readInt(user, u"active_cons", context, up);
    u.createdAt = VP::readDateTimeUtc(user, u"created_at", context, up);
    u.maxConnections = VP::readInt(user, u"max_connections", context, up);
    u.allowedOutputFormats = VP::readStringList(user, u"allowed_output_formats", context, up);

    const JsonPath sp(root, u"server_info");
    ServerInfo &s = result.serverInfo;
    s.xui = VP::readBool(server, u"xui", context, sp);
    s.version = VP::readString(server, u"version", context, sp);
    s.revision = VP::readInt(server, u"revision", context, sp);
    s.url = VP::readString(server, u"url", context, sp);
    s.port = VP::readInt(server, u"port", context, sp);
    s.httpsPort = VP::readInt(server, u"https_port", context, sp);
    s.serverProtocol = VP::readString(server, u"server_protocol", context, sp);
    s.rtmpPort = VP::readInt(server, u"rtmp_port", context, sp);
    s.timestampNow = VP::readDateTimeUtc(server, u"timestamp_now", context, sp);
    s.timeNow = VP::readDateTimeUtc(server, u"time_now", context, sp);
    s.timezone = VP::readString(server, u"timezone", context, sp);
    return result;
}

} // namespace xtreamcodes
