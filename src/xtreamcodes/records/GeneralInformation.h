#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace xtreamcodes {

// The provider account, from the answer's "user_info" block.
struct UserInfo
{
    std::optional<QString> username;
    std::optional<QString> password;
    std::optional<QString> message;
    std::optional<bool> auth;
    std::optional<QString> status;
    std::optional<QDateTime> expDate;
    std::optional<bool> isTrial;
    std::optional<int> activeCons;
    std::optional<QDateTime> createdAt;
    std::optional<int> maxConnections;
    std::optional<QList<QString>> allowedOutputFormats;
};

// The provider's server, from the answer's "server_info" block.
struct ServerInfo
{
    std::optional<bool> xui;
    std::optional<QString> version;
    std::optional<int> revision;
    std::optional<QString> url;
    std::optional<int> port;
    std::optional<int> httpsPort;
    std::optional<QString> serverProtocol;
    std::optional<int> rtmpPort;
    std::optional<QDateTime> timestampNow;
    std::optional<QDateTime> timeNow; // read as UTC, no shift for `timezone`
    std::optional<QString> timezone;
};

// The answer to a request without an action.
struct GeneralInformation
{
    UserInfo userInfo;
    ServerInfo serverInfo;
};

} // namespace xtreamcodes
