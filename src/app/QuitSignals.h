#pragma once

#include <functional>

class QObject;

// The signals that ask a desktop program to end (a log-out, `kill`, a
// service stop, Ctrl-C in a terminal) end the program the way closing its
// window does, instead of killing it where it stands.
//
// The signal handler only writes the signal's number to a pipe (the one
// thing a handler may safely do); a socket notifier of the event loop reads
// it and calls the quit on the GUI thread. A signal that arrives before the
// event loop runs waits in the pipe for it.
namespace app::quit_signals {

// Routes SIGTERM, SIGHUP and SIGINT to `quit`, called on the thread of
// `context` with the signal's number, once: later signals find the quit
// under way and change nothing (it is bounded by itself). Call once, after
// the application object exists; the notifier belongs to `context`.
// False (and the signals keep their default) when no pipe can be made.
bool install(QObject *context, std::function<void(int signal)> quit);

// The signal's name as the log shows it ("SIGTERM").
const char *nameOf(int signal);

} // namespace app::quit_signals
