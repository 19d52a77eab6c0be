#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Reads one of the user's files again when another running program (the
// window, the IBus engine, another copy) has written it, never on this
// thread: `read` runs on a worker and gives back what to do with what it
// read, which runs here. The files are written whole and renamed into
// place, so the folder is watched and the file's identity (inode, size,
// time) compared. A write of this program's own, told by wroteHere(),
// is not read back, and a read that began before it is dropped.
class FileWatch : public QObject
{
public:
    // Runs off this thread: reads the file; returns what to run here with
    // what it found, or nothing (the file is missing, damaged or unchanged).
    using Read = std::function<std::function<void()>()>;

    FileWatch(QString path, Read read, QObject *parent = nullptr);
    ~FileWatch() override;

    // The file as it is on disk now was written here (or read here).
    void wroteHere();
    // Whether the file on disk is the one last written or read here: when
    // it is, what this program holds is all there is.
    bool isKnown() const;

private:
    struct Shared;
    void check();
    void readDone(unsigned generation, const std::function<void()> &adopt);

    QString m_path;
    Read m_read;
    QFileSystemWatcher m_watcher;
    QByteArray m_known;       // the identity of the file whose words are held here
    QByteArray m_seen;        // the identity of the file last read
    unsigned m_generation = 0; // one more at each write here
    bool m_reading = false;
    bool m_again = false;      // the file changed while it was read
    std::shared_ptr<Shared> m_shared;
};
