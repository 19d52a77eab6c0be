#pragma once

#include "TextSnapshot.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

// The field's text kept on disk while the program runs, so that a kill, a
// crash or a power cut loses at most the last moment of it. A change only
// starts a timer: the text is taken a moment later and written on a worker
// thread through UserFile, never on the path of a click. Each running copy
// of the program has a draft file of its own ("draft.txt", then
// "draft-2.txt"...), held by a lock; a draft whose lock is free when the
// program starts was left by a run that did not end cleanly. Texts that
// the history could not take yet (its lock held, its folder read-only) are
// written in the draft too, until they are safe there.
class Draft : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDelayMs = 1000;

    // Drafts in `folder` (the data folder unless given); `text` gives the
    // text to keep, breaks as "\n".
    explicit Draft(std::function<QString()> text, QString folder = {});
    ~Draft() override;

    // Empty until the first change or save claims a draft name.
    QString filePath() const { return m_path; }

    // The text changed: it is written within kDelayMs.
    void touch();
    // How the timer takes the text instead of calling `text`: `collect`
    // hands it over to its argument a slice at a time, now or later
    // (TextSnapshot, a big text a few paragraphs at a time), and each slice
    // is written as it comes: a big text is never held whole for its draft.
    using SliceCollector = std::function<void(TextSnapshot::Slices)>;
    void setSliceCollector(SliceCollector collect) { m_collectSlices = std::move(collect); }
    // Writes it now and waits for it (before the program ends).
    bool saveNow();
    // The text is safe elsewhere (in the history): the draft goes, unless
    // texts are still waiting in it.
    void discard();
    // Texts kept in the draft, besides the field's, until they are in the history.
    void setWaiting(const QStringList &texts);
    const QStringList &waiting() const { return m_waiting; }
    // The program ends now (on a signal): the lock goes, the draft stays.
    void release();

    struct LeftOver {
        QString text;
        QString path;
        bool whole = true; // false: the file was cut short, the text may be too
    };
    // Drafts left by runs that ended without their close, oldest first. A
    // draft that is not text is set aside (UserFile).
    QList<LeftOver> leftOvers() const;
    // Removes a left-over draft once its texts are kept.
    static void removeLeftOver(const LeftOver &leftOver);

private:
    void claim();
    void writeLater();
    void write(const QString &text);
    void writeInSlices();

    std::function<QString()> m_text;
    SliceCollector m_collectSlices;
    int m_generation = 0; // a text collected before a saveNow() or discard() is not written after it
    QString m_folder;
    QString m_path;
    QStringList m_waiting;
    std::unique_ptr<QLockFile> m_lock;
    bool m_claimTried = false;
    QTimer m_timer;
    QThreadPool m_writer; // one thread: the writes keep their order
};
