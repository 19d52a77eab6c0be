#pragma once

#include <QThreadPool>

// A pool of one thread, so background work never takes both cores from the
// window. Made on first use and never destroyed: work still running at the
// end (a read that cannot be interrupted) holds up no exit. Each Tag is a
// pool of its own.
template <typename Tag>
QThreadPool &serialPool()
{
    static QThreadPool *const pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}
