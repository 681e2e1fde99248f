#pragma once

#include "xtreamcodes/client/Client.h"

#include "support/XtreamStandIn.h"

// Header only: the client lives in the xtreamcodes library, which the support
// library does not link.
namespace testsupport {

// Connection parameters for a client of the stand-in: its address and account,
// the given parse execution mode and strictness.
inline xtreamcodes::Client::ConnectionParams clientParams(const XtreamStandIn &standIn, int mode = 1,
                                                          int strict = 0)
{
    xtreamcodes::Client::ConnectionParams p;
    p.server = standIn.server();
    p.port = standIn.port();
    p.username = standIn.account().username;
    p.password = standIn.account().password;
    p.parseOptions.executionMode = mode;
    p.parseOptions.strict = strict;
    return p;
}

} // namespace testsupport
