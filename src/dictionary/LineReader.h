#pragma once

#include <QByteArrayView>

#include <atomic>

// Calls each(line) for every line of the bytes, without its '\n', until it
// returns false, looking at *cancelled every few thousand lines. False when
// it stopped early for either.
template<typename Each>
bool forEachLine(QByteArrayView bytes, const std::atomic_bool *cancelled, Each each)
{
    qsizetype number = 0;
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        if ((++number & 0xfff) == 0 && cancelled && cancelled->load(std::memory_order_relaxed))
            return false;
        if (!each(bytes.sliced(from, end - from)))
            return false;
        from = end + 1;
    }
    return true;
}
