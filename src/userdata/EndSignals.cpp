/*
 * Carries an ending signal from its handler to the Qt event loop through a pipe. install() sets up
 * the pipe, a notifier on its read end and the handlers, in that order; arrived() then reads the
 * signal's number, emits ending() and raises the signal again.
 */
#include "EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT,
#ifdef SIGHUP
                            SIGHUP
#endif
};

#ifdef Q_OS_UNIX
// Global because a signal handler gets no context; a read end of -1 means not installed yet.
int s_pipe[2] = {-1, -1};

// Only what is safe in a signal handler: one byte down the pipe.
void onSignal(int sig)
{
    const char c = char(sig);
    [[maybe_unused]] const auto n = ::write(s_pipe[1], &c, 1);
}
#endif

} // namespace

EndSignals &EndSignals::instance()
{
    static EndSignals one;
    return one;
}

bool EndSignals::install()
{
#ifdef Q_OS_UNIX
    if (s_pipe[0] >= 0)
        return true;
    // Non-blocking, so a full pipe cannot hang the handler.
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    EndSignals &self = instance();
    auto *notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, &self);
    connect(notifier, &QSocketNotifier::activated, &self, &EndSignals::arrived);
    struct sigaction sa{};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kSignals)
        sigaction(sig, &sa, nullptr);
    return true;
#else
    return false;
#endif
}

void EndSignals::arrived()
{
#ifdef Q_OS_UNIX
    char sig = 0;
    if (::read(s_pipe[0], &sig, 1) != 1)
        return;
    // Slots must save directly: a queued one would come too late, after the raise below.
    Q_EMIT ending(sig);
    // Then end as the signal would have ended us, with its status.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
#endif
}
