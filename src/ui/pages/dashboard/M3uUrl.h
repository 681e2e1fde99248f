#pragma once

#include <QString>

// The Xtream Codes "get.php" M3U playlist URL of a provider account.
namespace m3u_url {

// The server text trimmed, every trailing "/" removed.
QString normalisedServer(const QString &server);

// "<server>/get.php?username=<user>&password=<password>&type=m3u_plus&output=ts"
// from the trimmed values; empty when any of the three is empty (a server of
// only slashes counts as empty). User name and password are percent-encoded,
// so "&", "#", "+", "%" and blanks inside them reach the provider unchanged.
QString build(const QString &server, const QString &username, const QString &password);

} // namespace m3u_url
