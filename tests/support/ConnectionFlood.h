#pragma once

#include <QtGlobal>

namespace testsupport {

// The second program of a flood of idle connections, as another local user
// would send it: opens `count` TCP connections to 127.0.0.1:`port` at once
// and sends nothing on them, writes "connected <n>" on standard output once
// every connection has been answered by the system (or 30 s passed), and
// holds them all until its standard input ends. Raises its own descriptor
// limit as far as the system lets it. Returns the program's exit code.
int floodConnections(quint16 port, int count);

} // namespace testsupport
