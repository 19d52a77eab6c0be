#include "ReusedMemory.h"

#include <mutex> // first: it says whether this is glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

std::mutex lock;
int builds = 0;

} // namespace

ReusedMemory::ReusedMemory()
{
#ifdef __GLIBC__
    const std::lock_guard locked(lock);
    if (builds++ == 0) {
        mallopt(M_MMAP_THRESHOLD, 256 << 20);
        mallopt(M_TRIM_THRESHOLD, 512 << 20);
    }
#endif
}

ReusedMemory::~ReusedMemory()
{
#ifdef __GLIBC__
    const std::lock_guard locked(lock);
    if (--builds == 0) {
        // glibc's own starting values: big arrays mapped apart again.
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
        mallopt(M_TRIM_THRESHOLD, 128 << 10);
        malloc_trim(0);
    }
#endif
}
