#pragma once

#include "LentKeys.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

// The notes of lent keys of every running copy of the program, so that the
// keys of a copy that was killed are put back at a later start, and only
// those: one note per copy in a folder of the cache, "<token>.keys", beside
// "<token>.lock", which the copy holds locked (flock) while it runs. The
// kernel lets go of the lock however a copy ends, so a note whose lock can be
// taken belongs to a copy that is gone.
class LentKeyNotes : public QObject
{
    Q_OBJECT

public:
    // `legacy`: the single note of older versions, claimed as a dead copy's.
    explicit LentKeyNotes(const QString &folder, const QString &legacy = {}, QObject *parent = nullptr);
    // This copy's note goes if nothing is lent; its lock is let go.
    ~LentKeyNotes() override;

    // A note of a copy that is gone, held so that no other copy acts on it.
    struct Claimed {
        QString path;
        QString lockPath;
        LentKeys::Note note;
        QString damage; // why the file cannot be trusted whole; empty if it can
        int lockFd = -1;
    };
    // Every dead copy's note, claimed. A note whose lock cannot be taken
    // for any reason but a running copy holding it is left, and failed()
    // says so.
    QList<Claimed> claimDead();
    // Keeps `keep` of a claimed note (other displays' lines, keys the server
    // did not take back) and removes the rest; a damaged note is set aside
    // first. The claim is let go.
    void release(Claimed &claimed, const QList<LentKeys::Line> &keep);
    // The lines of the notes of the other copies running now.
    QList<LentKeys::Line> liveLines() const;

    // Notes this copy's lent keys. A failed write is tried again a few
    // times, a second apart, with what is lent by then; failed() says when
    // it cannot be done.
    void write(const QList<LentKeys::Line> &lines);
    bool isWritten() const { return !m_pending; }
    QString notePath() const;

Q_SIGNALS:
    void failed(const QString &message);

private:
    [[nodiscard]] bool tryWrite(QString *error);
    bool takeOwnLock();
    void removeStrayLocks() const;

    QString m_folder;
    QString m_legacy;
    QString m_token;
    int m_lockFd = -1;
    QSet<QString> m_claimed; // notes of dead copies held now
    QList<LentKeys::Line> m_lines;
    bool m_pending = false; // m_lines not yet on disk
    bool m_onDisk = false;  // a note of ours is there
    int m_tries = 0;
    bool m_told = false;
    QTimer m_retry;
};
