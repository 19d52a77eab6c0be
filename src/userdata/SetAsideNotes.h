#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

// What was set aside in this run, for the window to tell the user once.
// Files are read on worker threads too: note() may be called from any
// thread, and noted() arrives on the thread the notes object lives in.
class SetAsideNotes : public QObject
{
    Q_OBJECT

public:
    struct Note {
        QString path;  // the damaged file's own name
        QString aside; // where it went, empty if it could not be moved
        QString why;
        bool copied = false; // a copy went aside; the file is still read
    };

    static SetAsideNotes &instance();

    void note(const QString &path, const QString &aside, const QString &why, bool copied = false);
    QList<Note> notes() const;

    // One sentence for the user.
    static QString message(const Note &note);

Q_SIGNALS:
    void noted(const SetAsideNotes::Note &note);

private:
    SetAsideNotes();

    mutable QMutex m_lock;
    QList<Note> m_notes;
};
