#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The texts the user composed, newest first, kept between runs in one small
// JSON file in the user's data folder. Read on first use, so that it costs
// nothing at start-up; written whole through UserFile on every change.
// A text longer than kInlineLimit is kept whole in a file of its own in the
// "history" folder beside it, the JSON holding its head, so that the history
// file stays small enough to read back. A file that cannot be read is set
// aside (UserFile), never written over.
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
    };

    // The file in QStandardPaths::AppDataLocation.
    History();
    explicit History(const QString &filePath);

    QString filePath() const { return m_path; }

    const QList<Entry> &entries() const;

    // Puts `text` first; the same text already in the list moves up rather
    // than appearing twice. Blank text is ignored. False when the file could
    // not be written (the list in memory still has it).
    bool add(const QString &text, const QDateTime &when = QDateTime::currentDateTime());
    bool clear();

    // Entry `index`'s whole text, read from its own file for a long one.
    QString fullText(int index) const;

    // "first words… — date", one line, for the menu.
    static QString label(const Entry &entry);

private:
    void load() const;
    bool save() const;

    QString longTextFolder() const;
    void forget(const Entry &entry) const;

    QString m_path;
    mutable QList<Entry> m_entries;
    mutable bool m_loaded = false;
    // Set when a damaged file could not be moved aside: it is never written over.
    mutable bool m_readOnly = false;
};
