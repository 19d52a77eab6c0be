#pragma once

#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define ZARNAB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARNAB_ASAN 1
#endif
#endif

#if defined(ZARNAB_ASAN)
#include <cstddef>
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

// Bytes the process holds on its heap right now (from glibc, or from ASan
// in the sanitizer build); -1 where we cannot tell.
inline qint64 liveHeapBytes()
{
#if defined(ZARNAB_ASAN)
    return qint64(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#else
    return -1;
#endif
}
