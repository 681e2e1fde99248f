#pragma once

#include <QByteArray>

#include <memory>

// The addresses the player gave the engine to open with a module of
// libVLC's own (an MMS stream, after the player's redirect check settled
// it). libVLC opens a server's redirect by looking for a module for the new
// address, so the player's own access module, which libVLC asks first for
// every MMS address, lets libVLC's MMS module open only the addresses given
// here: a redirect an MMS server sends libVLC's requests, to this computer or
// anywhere else, is opened by nobody.
namespace net::relay {

// Keeps `address` given while the returned handle lives. The same address
// may be given more than once (two screens); it stays given until the last
// handle goes.
std::shared_ptr<void> giveToEngine(const QByteArray &address);

// Whether `address` is given now. Safe from any thread.
bool isGivenToEngine(const QByteArray &address);

} // namespace net::relay
