#pragma once

#include <QString>

#include <functional>

class QLocalServer;
class QObject;

// The per-user single-instance guard: a local socket server in the user's
// runtime folder. A second start connects, writes "show" and exits; the
// running instance treats any non-empty data on a connection as a request to
// come to the front.
namespace app::single_instance {

inline constexpr char kServerName[] = "LumivexPlayer.Singleton";
inline constexpr char kActivationMessage[] = "show";
// Connected attempts after which a restart stops waiting for the previous instance.
inline constexpr int kRestartAttempts = 40;

// Whether the guard is on: the setting "general/single_instance" (default true).
bool isEnabled();

// The full socket path the server listens on and clients connect to, in the
// user's private runtime folder; empty when there is no such folder (then
// this start runs without single-instance protection).
QString serverPath();

// The per-user lock file whose holder is the one instance, beside the socket;
// empty when serverPath() is.
QString claimLockPath();

// Tries to hand an activation to a running instance: connects (up to
// timeoutMs), writes "show", flushes, waits up to timeoutMs for the bytes to
// leave and disconnects. True when a running instance was found; false at
// once when there is no server path.
bool forwardActivation(int timeoutMs = 250);

// After a restart: while the previous instance still answers, disconnects,
// pauses pauseMs and tries again, for at most maxAttempts connected attempts;
// stops at the first attempt that does not connect within connectTimeoutMs.
// Never sends anything. Returns the number of attempts that connected.
int waitForRelease(int maxAttempts = kRestartAttempts, int pauseMs = 100, int connectTimeoutMs = 50);

// Removes a stale server of the same path, then listens with access for this
// user only (none without a server path). Every connection that delivers at least one byte calls activate
// (on the context's thread, while the context lives). Returns the server,
// child of context, or nullptr after logging "singleton listen failed".
QLocalServer *listen(QObject *context, std::function<void()> activate);

} // namespace app::single_instance
