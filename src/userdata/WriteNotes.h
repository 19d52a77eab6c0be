#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

// The files that could not be written, for the window to tell the user:
// once for a file, until a write of it succeeds again. Drafts are written
// on a worker thread: failed() and succeeded() may be called from any
// thread, and the signals arrive on the thread the notes object lives in.
class WriteNotes : public QObject
{
    Q_OBJECT

public:
    struct Note {
        QString path;
        QString why;
    };

    static WriteNotes &instance();

    void failed(const QString &path, const QString &why);
    void succeeded(const QString &path);
    // The files whose last write failed, in the order they first did.
    QList<Note> failing() const;

    // One sentence for the user: what could not be saved, where, and why.
    static QString message(const Note &note);

Q_SIGNALS:
    void noted(const WriteNotes::Note &note);
    void cleared(const QString &path);

private:
    WriteNotes();

    mutable QMutex m_lock;
    QList<Note> m_failing;
};
