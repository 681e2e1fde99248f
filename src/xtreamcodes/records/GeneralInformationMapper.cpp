/*
 * Builds the account and server record from the answer to a request without an action. Both nested
 * blocks are fetched first, then each is read field by field under its own path. A key that is
 * absent, null or blank leaves its optional empty without a warning, so callers must test a field
 * before using it.
 */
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

    // Every text is cut (or, when used whole, left out) at its field's bound
    // here, where the answer is read: the account's message and status are
    // shown in a dialog, its server's texts in the account panel.
    GeneralInformation result;
    // The block is read as a separate object, so this path puts its name back in front of the key,
    // as in user_info.auth.
    const JsonPath up(root, u"user_info");
    UserInfo &u = result.userInfo;
    // Left out rather than cut when longer than 256 characters, since a shortened name or password
    // would be a different one.
    u.username = VP::readWhole(user, u"username", kMaxIdTextLength, context, up);
    u.password = VP::readWhole(user, u"password", kMaxIdTextLength, context, up);
    u.message = VP::readText(user, u"message", kMaxMessageLength, context, up);
    u.auth = VP::readBool(user, u"auth", context, up);
    u.status = VP::readText(user, u"status", kMaxShortTextLength, context, up);
    u.expDate = VP::readDateTimeUtc(user, u"exp_date", context, up);
    u.isTrial = VP::readBool(user, u"is_trial", context, up);
    u.activeCons = VP::readInt(user, u"active_cons", context, up);
    u.createdAt = VP::readDateTimeUtc(user, u"created_at", context, up);
    u.maxConnections = VP::readInt(user, u"max_connections", context, up);
    // The length bound applies to each item: "m3u8" with 4 characters is kept, a 17-character item
    // is left out and counted, and at most 64 items stay.
    u.allowedOutputFormats =
        VP::readWholeList(user, u"allowed_output_formats", kMaxExtensionLength, context, up);

    const JsonPath sp(root, u"server_info");
    ServerInfo &s = result.serverInfo;
    s.xui = VP::readBool(server, u"xui", context, sp);
    s.version = VP::readText(server, u"version", kMaxShortTextLength, context, sp);
    s.revision = VP::readInt(server, u"revision", context, sp);
    s.url = VP::readWhole(server, u"url", kMaxAddressLength, context, sp);
    s.port = VP::readInt(server, u"port", context, sp);
    s.httpsPort = VP::readInt(server, u"https_port", context, sp);
    s.serverProtocol = VP::readText(server, u"server_protocol", kMaxShortTextLength, context, sp);
    s.rtmpPort = VP::readInt(server, u"rtmp_port", context, sp);
    s.timestampNow = VP::readDateTimeUtc(server, u"timestamp_now", context, sp);
    s.timeNow = VP::readDateTimeUtc(server, u"time_now", context, sp);
    s.timezone = VP::readText(server, u"timezone", kMaxShortTextLength, context, sp);
    return result;
}

} // namespace xtreamcodes
