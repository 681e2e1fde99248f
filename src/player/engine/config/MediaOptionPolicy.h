#pragma once

#include <QString>

// Which libVLC media options may reach the player, by where they come from.
// A playlist (M3U option lines, "|" suffixes of a URL) may only set HTTP
// request options; options the user typed in the settings pass, except those
// that would make libVLC write streams, run scripts or load interfaces.
namespace player::media_option_policy {

// The key without surrounding blanks and without any leading "--" or ":".
QString normalizedKey(const QString &key);

// HTTP request options only: user agent, referrer, origin and cookie.
bool isAllowedFromPlaylist(const QString &key);

// Options whose value libVLC sends as an HTTP request header ("http-…"):
// their values lose control characters before they reach the player.
bool isHeaderOption(const QString &key);

// Everything but keys starting with "sout" or "lua", or containing "intf".
bool isAllowedFromUser(const QString &key);

} // namespace player::media_option_policy
