#include "TermSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace {

// The one thing the handler may reach: a signal handler gets no object.
std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Async-signal-safe only: write(2), errno kept for the code interrupted.
void OnTerm(int)
{
    const int saved = errno;
    const int fd = writeEnd.load();
    if (fd >= 0) {
        const char byte = 't';
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

bool NonBlockingCloseOnExec(int fd)
{
    const int fl = ::fcntl(fd, F_GETFL);
    return fl >= 0 && ::fcntl(fd, F_SETFL, fl | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

} // namespace

TermSignal::TermSignal(QObject* parent) : QObject(parent)
{
    if (writeEnd.load() >= 0) return;  // another one serves the signal
    if (::pipe(pipe_) != 0) return;
    if (!NonBlockingCloseOnExec(pipe_[0]) || !NonBlockingCloseOnExec(pipe_[1])) return;
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
    writeEnd.store(pipe_[1]);
    action_.sa_handler = OnTerm;
    sigemptyset(&action_.sa_mask);
    // Served once until Rearm: the handler gives way to the default, which
    // ends the program at a SIGTERM that comes while the first is still
    // being answered. SA_RESTART: no call of the program sees EINTR for it.
    action_.sa_flags = SA_RESETHAND | SA_RESTART;
    armed_ = ::sigaction(SIGTERM, &action_, &before_) == 0;
    if (!armed_) writeEnd.store(-1);
}

TermSignal::~TermSignal()
{
    if (armed_) {
        struct sigaction now {};
        if (::sigaction(SIGTERM, nullptr, &now) == 0 && now.sa_handler == OnTerm) ::sigaction(SIGTERM, &before_, nullptr);
        writeEnd.store(-1);
    }
    for (const int fd : pipe_)
        if (fd >= 0) ::close(fd);
}

void TermSignal::Rearm()
{
    if (armed_) ::sigaction(SIGTERM, &action_, nullptr);
}

void TermSignal::Drain()
{
    char bytes[16];
    bool any = false;
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) any = true;
    if (any) emit Received();
}
