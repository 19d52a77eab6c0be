#pragma once

#include <QLockFile>
#include <QString>

// A short lock beside one of the user's files, held while a running copy of
// the program reads the file again, merges its own change in and writes it,
// so that copies running at once never write over each other's changes.
// It is held for milliseconds; a copy that cannot have it soon gives up
// (and keeps its change for later) rather than hold up the window.
class MergeLock
{
public:
    static constexpr int kWaitMs = 1000;

    // Locks "<path>.lock", making the folder if need be.
    explicit MergeLock(const QString &path, int waitMs = kWaitMs);

    bool isLocked() const { return m_lock.isLocked(); }
    // Not had because the lock cannot even be made, rather than because
    // another copy holds it: the folder cannot be written, so neither can
    // the file. That is noted for the window as a failed write of the file
    // is, and the reason given; empty when it is held, or held elsewhere
    // (the change then simply waits for a later write).
    QString noteIfUnwritable() const;

private:
    QString m_path;
    QLockFile m_lock;
};
