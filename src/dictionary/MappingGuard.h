#pragma once

#include <cstddef>

// A file mapped for reading can be cut short underneath (another program
// truncating it, a disk filling while it is rewritten in place): touching a
// page past the new end raises SIGBUS, which would end the program. Within
// a watched range the fault is caught instead: the pages from there to the
// range's end are replaced by zero pages, the range is marked as cut, and
// the reader goes on over zeros, which it must treat as any damaged data.
// Faults elsewhere go to whatever handled them before.
namespace MappingGuard {

// Watches [start, start + size) until unwatch(); -1 when it cannot (no room,
// no handler), and the caller should read rather than map.
int watch(const void *start, std::size_t size);
void unwatch(int id);
// Whether a fault was caught in the range since watch().
bool cut(int id);

} // namespace MappingGuard
