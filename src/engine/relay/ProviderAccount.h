#pragma once

#include <QString>
#include <QUrl>

// Which provider account a stream's address reads from.
//
// IPTV providers count the connections of an account, not of a channel: an
// account that allows one connection refuses a second channel while the first
// is open. The account is named in the address itself: the user of the
// provider's stream paths ("/live/<user>/<password>/<id>.ts", likewise
// "/movie/", "/series/" and "/timeshift/", and the short "/<user>/<password>/
// <id>" form), a "username" query item, or the address's own user. Together
// with the provider's scheme, host and port it makes the key under which the
// relay keeps one connection per account and reader (RelayTurns.h).
namespace net::relay {

// "<scheme>://<host>:<port>/<user>" for an address that names an account;
// empty for one that names none.
QString providerAccount(const QUrl &address);

} // namespace net::relay
