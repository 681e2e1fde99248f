#pragma once

// Whether a D-Bus session bus can be reached. Decided without letting libdbus
// start a bus of its own: a bus counts only when DBUS_SESSION_BUS_ADDRESS names
// one or the user's runtime folder holds the standard "bus" socket, and the
// connection then succeeds. Headless runs (CI, tests) have none.
namespace platform {

bool sessionBusAvailable();

} // namespace platform
