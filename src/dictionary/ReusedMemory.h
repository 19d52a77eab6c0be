#pragma once

// While one lives, arrays freed are reused by the next ones rather than
// given back to the system at once; what is left free at the end is given
// back. A lexicon build makes and frees dozens of arrays of some megabytes,
// which glibc by default maps afresh and unmaps each time: the kernel's
// zeroing and faulting in of those pages cost more than the work done in them
// (a third of the build on a virtual machine). Builds on several threads
// share one setting; it is glibc's own again when the last ends.
class ReusedMemory
{
public:
    ReusedMemory();
    ~ReusedMemory();
    ReusedMemory(const ReusedMemory &) = delete;
    ReusedMemory &operator=(const ReusedMemory &) = delete;
};
