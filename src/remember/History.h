#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// The texts the user composed, newest first, kept between runs in one small
// JSON file in the user's data folder. Read on first use, so that it costs
// nothing at start-up. Every change is a read, merge and write (through
// UserFile) under a lock (MergeLock): copies of the program running at once
// each add to the file that the others wrote, and none writes over
// another's texts.
// A text longer than kInlineLimit is kept whole in a file of its own in the
// "history" folder beside it, the JSON holding its head, so that the history
// file stays small enough to read back. A file that cannot be read is set
// aside (UserFile), never written over; so is a long text's file that is not
// the length and SHA-1 noted for it, and its entry is marked as damaged.
class History
{
public:
    static constexpr int kMaxEntries = 50;
    // Clearing the field keeps its text only above this length: a stray
    // letter or two is not worth remembering.
    static constexpr int kMinClearedLength = 4;
    // Longer texts are kept in a file of their own.
    static constexpr qsizetype kInlineLimit = 32 * 1024;

    struct Entry {
        QString text; // the whole text, or its head when `file` holds the whole
        QDateTime when;
        QString file = {};     // absolute path of a long text's own file
        qsizetype length = 0;  // a long text's whole length
        QByteArray digest = {}; // a long text's SHA-1, to find it again
        qint64 bytes = -1;      // its file's size, -1 when not noted (older histories)
    };

    // The file in QStandardPaths::AppDataLocation.
    History();
    explicit History(const QString &filePath);

    QString filePath() const { return m_path; }

    // As last read or written by this copy.
    const QList<Entry> &entries() const;
    // Reads the file again, for what other running copies have added.
    void reload();

    // Puts `text` first; the same text already in the list moves up rather
    // than appearing twice. Blank text is ignored. False when the file could
    // not be written or its lock not had at once (the caller keeps the text).
    bool add(const QString &text, const QDateTime &when = QDateTime::currentDateTime());
    // Clears every text, those other copies added too.
    bool clear();

    // Entry `index`'s whole text, read from its own file for a long one.
    // A file that is missing, or not the text noted for it, gives what can be
    // had of it (at least the head) and `whole` false; a damaged one is set aside.
    QString fullText(int index, bool *whole = nullptr) const;
    QString fullText(const Entry &entry, bool *whole = nullptr) const;

    // A long text whose own file is gone or not the size noted for it.
    static bool isDamaged(const Entry &entry);
    // "first words… — date", one line, for the menu; a damaged entry says so.
    static QString label(const Entry &entry);

private:
    void load() const;
    // The file's entries; false when it is damaged and could not be set aside.
    [[nodiscard]] bool read(QList<Entry> &list) const;
    [[nodiscard]] bool write(const QList<Entry> &list) const;
    // Under the lock: the file read again, `change` applied, written. The
    // long-text files of entries that `change` drops (into its second
    // argument) go unless an entry still names them.
    [[nodiscard]] bool update(const std::function<bool(QList<Entry> &, QStringList &)> &change);

    QString longTextFolder() const;

    QString m_path;
    mutable QList<Entry> m_entries;
    mutable bool m_loaded = false;
    // Set when a damaged file could not be moved aside: it is never written over.
    mutable bool m_readOnly = false;
};
