#include "app/QuitSignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace app::quit_signals {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] is read by the event loop, [1] written by the handler. Set before the
// handlers are installed and never changed afterwards.
int g_pipe[2] = {-1, -1};

void onQuitSignal(int signal)
{
    // Only async-signal-safe calls here. A full pipe (a flood of signals)
    // drops the byte: the quit is asked for already.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

bool makePipe()
{
    if (g_pipe[0] >= 0)
        return true;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return false;
    g_pipe[0] = fds[0];
    g_pipe[1] = fds[1];
    return true;
}

} // namespace

const char *nameOf(int signal)
{
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    case SIGINT:
        return "SIGINT";
    default:
        return "signal";
    }
}

bool install(QObject *context, std::function<void(int signal)> quit)
{
    if (!makePipe())
        return false;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [quit = std::move(quit), asked = false]() mutable {
                         unsigned char bytes[16];
                         int first = 0;
                         ssize_t got = 0;
                         while ((got = ::read(g_pipe[0], bytes, sizeof bytes)) > 0) {
                             if (first == 0)
                                 first = bytes[0];
                         }
                         if (first == 0 || asked)
                             return;
                         asked = true;
                         quit(first);
                     });

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // Calls of other threads that the signal interrupts go on by themselves.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        // A signal the starter chose to ignore (nohup) stays ignored.
        struct sigaction current = {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}

} // namespace app::quit_signals
