#include "MappingGuard.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>

#ifdef __linux__
#include <csignal>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

struct Watch {
    std::atomic<std::uintptr_t> start{0};
    std::atomic<std::size_t> size{0}; // 0 while free
    std::atomic<bool> cut{false};
};

constexpr int kWatches = 32;
Watch watches[kWatches];
std::mutex watchLock; // taken to claim or free a watch, never in the handler

#ifdef __linux__
struct sigaction previous;
std::uintptr_t pageSize = 4096;

// Only what is safe in a signal handler: atomics, and mmap, sigaction and
// raise, which are plain system calls on Linux.
void onBus(int signal, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Watch &w : watches) {
        const std::size_t size = w.size.load(std::memory_order_acquire);
        const std::uintptr_t start = w.start.load(std::memory_order_acquire);
        if (info->si_code <= 0 || size == 0 || at < start || at - start >= size)
            continue;
        const std::uintptr_t from = at & ~(pageSize - 1);
        const std::uintptr_t end = (start + size + pageSize - 1) & ~(pageSize - 1);
        if (mmap(reinterpret_cast<void *>(from), end - from, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0)
            == MAP_FAILED)
            break;
        w.cut.store(true, std::memory_order_release);
        errno = savedErrno;
        return; // the read is made again, over zeros
    }
    // Not ours: whoever handled it before is put back, and the fault comes
    // again to them as it would have without us (a signal sent rather than
    // a fault is sent again).
    sigaction(SIGBUS, &previous, nullptr);
    if (info->si_code <= 0)
        raise(signal);
    errno = savedErrno;
}

bool install()
{
    static const bool installed = [] {
        pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
        struct sigaction action = {};
        action.sa_sigaction = onBus;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGBUS, &action, &previous) == 0;
    }();
    return installed;
}
#else
bool install()
{
    return false;
}
#endif

} // namespace

namespace MappingGuard {

int watch(const void *start, std::size_t size)
{
    if (!start || size == 0 || !install())
        return -1;
    const std::lock_guard lock(watchLock);
    for (int id = 0; id < kWatches; ++id) {
        Watch &w = watches[id];
        if (w.size.load(std::memory_order_relaxed) != 0)
            continue;
        w.cut.store(false, std::memory_order_relaxed);
        w.start.store(reinterpret_cast<std::uintptr_t>(start), std::memory_order_release);
        w.size.store(size, std::memory_order_release);
        return id;
    }
    return -1;
}

void unwatch(int id)
{
    if (id < 0 || id >= kWatches)
        return;
    const std::lock_guard lock(watchLock);
    watches[id].size.store(0, std::memory_order_release);
    watches[id].start.store(0, std::memory_order_release);
}

bool cut(int id)
{
    return id >= 0 && id < kWatches && watches[id].cut.load(std::memory_order_acquire);
}

} // namespace MappingGuard
