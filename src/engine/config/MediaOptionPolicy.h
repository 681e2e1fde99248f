#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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

// The media options ":key=value" of options a playlist gave one of its
// entries (M3U option lines, "|" suffixes): keys as libVLC option names or as
// header names ("referer", "origin"), values as read. Only the
// HTTP request options pass, with their values cleaned of control
// characters; every other key is dropped with a debug line. The player adds
// these to a stream of that entry.
QStringList optionsFromPlaylist(const QList<QPair<QString, QString>> &options);

// Everything but keys starting with "sout" or "lua", or containing "intf";
// "control" (an interface by another name) and the demux dumper, which writes
// the stream to a file ("demuxdump-..." keys, "demux" naming the dump module),
// are refused as well.
bool isAllowedFromUser(const QString &key, const QString &value = QString());

} // namespace player::media_option_policy
