#pragma once

// Identification strings of this client, sent to the account service and
// used in the application User-Agent.
namespace net::client {

const char *appVersion();
const char *osName(); // the operating system in lower case
const char *deviceType();

} // namespace net::client
