#pragma once

#include <QString>

// User-Agents that the account service forces for the provider request kinds,
// kept under "lumivex/forced_ua/<role>" until the service sends new ones.
namespace iptv::forced_ua {

struct Set
{
    QString api;
    QString epg;
    QString images;
    QString player;
};

// Stores each role's value trimmed (and without control characters); an empty
// value removes the role's key.
void store(const Set &set);
// The stored value of a role ("api", "epg", "images", "player"), without
// control characters, or empty.
QString value(const QString &role);
// Removes the group "lumivex/forced_ua".
void clear();

} // namespace iptv::forced_ua
