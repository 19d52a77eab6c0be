/*
 * Keeps a list of damaged files shared by all threads, and words each for the user. note() stores
 * an entry before announcing it, so a window that starts listening late can still fetch earlier
 * ones with notes().
 */
#include "SetAsideNotes.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>

SetAsideNotes::SetAsideNotes()
{
    // First asked for on a loader thread, perhaps: it belongs to the
    // application's thread all the same, where the window listens.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

SetAsideNotes &SetAsideNotes::instance()
{
    // Built once, even if two threads ask first at the same moment.
    static SetAsideNotes notes;
    return notes;
}

void SetAsideNotes::note(const QString &path, const QString &aside, const QString &why, bool copied)
{
    const Note n{path, aside, why, copied};
    {
        // The lock ends before the signal goes out, as a slot calling notes() would otherwise wait
        // on it forever.
        QMutexLocker locker(&m_lock);
        m_notes.append(n);
    }
    // Emits at once on this object's own thread, and through its event loop from another.
    QMetaObject::invokeMethod(this, [this, n] { Q_EMIT noted(n); }, Qt::AutoConnection);
}

QList<SetAsideNotes::Note> SetAsideNotes::notes() const
{
    QMutexLocker locker(&m_lock);
    return m_notes;
}

QString SetAsideNotes::message(const Note &note)
{
    // The several-argument arg() fills all places in one pass, so a "%2" within a path stays as it
    // is.
    if (note.copied && !note.aside.isEmpty())
        return QCoreApplication::translate("SetAsideNotes", "%1 was damaged (%2). A copy of it was kept as %3; what "
                                                            "could be read of it is used.")
            .arg(QDir::toNativeSeparators(note.path), note.why, QDir::toNativeSeparators(note.aside));
    if (note.aside.isEmpty())
        return QCoreApplication::translate("SetAsideNotes", "%1 is damaged (%2) and could not be set aside; it is "
                                                            "not used.")
            .arg(QDir::toNativeSeparators(note.path), note.why);
    return QCoreApplication::translate("SetAsideNotes", "%1 was damaged (%2). It was kept aside as %3 and a new one "
                                                        "is started.")
        .arg(QDir::toNativeSeparators(note.path), note.why, QDir::toNativeSeparators(note.aside));
}
