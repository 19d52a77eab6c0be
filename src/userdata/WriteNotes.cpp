/*
 * Keeps one list of failing paths under a lock and signals only when a path enters or leaves it,
 * so repeated failures or successes stay silent.
 */
#include "WriteNotes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

WriteNotes::WriteNotes()
{
    // The first call of instance() may come from a worker, and queued signals need a thread with
    // an event loop.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

WriteNotes &WriteNotes::instance()
{
    static WriteNotes notes;
    return notes;
}

void WriteNotes::failed(const QString &path, const QString &why)
{
    const Note n{path, why};
    {
        QMutexLocker locker(&m_lock);
        // Only the path is compared: a later failure for another reason keeps the first reason.
        for (const Note &old : std::as_const(m_failing))
            if (old.path == path)
                return; // told already
        m_failing.append(n);
    }
    // Emitted after the lock is released, since a slot run directly may call failing(), which
    // takes the same lock.
    QMetaObject::invokeMethod(this, [this, n] { Q_EMIT noted(n); }, Qt::AutoConnection);
}

void WriteNotes::succeeded(const QString &path)
{
    {
        QMutexLocker locker(&m_lock);
        if (m_failing.removeIf([&path](const Note &n) { return n.path == path; }) == 0)
            return;
    }
    QMetaObject::invokeMethod(this, [this, path] { Q_EMIT cleared(path); }, Qt::AutoConnection);
}

QList<WriteNotes::Note> WriteNotes::failing() const
{
    QMutexLocker locker(&m_lock);
    return m_failing;
}

QString WriteNotes::message(const Note &note)
{
    const QFileInfo info(note.path);
    return QCoreApplication::translate("WriteNotes", "Could not save %1 in %2: %3.")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), note.why);
}
