#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class FileWatch;

// A list of the user's words with a count each, kept in one small text file:
//   zarnab-words 1
//   word<TAB>count
//   end N
// The last line lets a cut-off file be told from a whole one. A file that
// fails any check is renamed aside and the list starts empty.
// Copies of the program running at once share the file: save() reads it
// again under a lock (MergeLock) and adds this copy's changes since it last
// read it, so that none writes over another's words. A count changed in two
// copies gets both changes (the changes are added, not the larger count
// taken), as the word was written in both; a word removed in one copy goes,
// whatever the others counted before.
class WordStore
{
public:
    struct LoadReport {
        bool damaged = false;
        QString setAsidePath; // where the damaged file went, empty if it could not be moved
        QString message;      // for the user, empty when all went well
    };

    explicit WordStore(QString path = {});
    ~WordStore();
    WordStore(WordStore &&) noexcept;
    WordStore &operator=(WordStore &&) noexcept;

    QString path() const { return m_path; }
    LoadReport load();
    bool save(QString *error = nullptr);
    bool isDirty() const { return m_dirty; }
    // Takes in, soon and without waiting on the file, what other copies
    // write to it while this one runs (their words, with this copy's changes
    // not yet saved over them). Needs an event loop; the store must stay
    // where it is from then on.
    void watch();

    void add(QStringView word, int count = 1);
    void remove(QStringView word);
    // Takes back `count` writings of a word (the edit that wrote it was
    // undone): a word no longer counted goes, here and from the file, unless
    // another copy counted it meanwhile.
    void unlearn(QStringView word, int count = 1);
    bool contains(QStringView word) const;
    int count(QStringView word) const;
    qsizetype size() const { return m_entries.size(); }

    // Words whose folded key starts with the prefix's (the prefix itself left
    // out unless keepExact), most counted first, then the shorter.
    QStringList complete(QStringView prefix, int max, bool keepExact = false) const;

private:
    struct Entry {
        QString word;
        int count = 0;
    };
    using Entries = QHash<QString, Entry>; // by folded key
    // The file's words; false (with `report` filled) when it is damaged.
    bool read(Entries &entries, LoadReport &report) const;
    // The file's words as another copy wrote them, this copy's changes over them.
    void adopt(Entries entries);

    QString m_path;
    Entries m_entries;
    // What this copy changed since it last read the file.
    Entries m_added; // counts added
    QSet<QString> m_removed;
    bool m_dirty = false;
    std::unique_ptr<FileWatch> m_watch;
};
