#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

// A list of the user's words with a count each, kept in one small text file:
//   zarnab-words 1
//   word<TAB>count
//   end N
// The last line lets a cut-off file be told from a whole one. A file that
// fails any check is renamed aside and the list starts empty.
class WordStore
{
public:
    struct LoadReport {
        bool damaged = false;
        QString setAsidePath; // where the damaged file went, empty if it could not be moved
        QString message;      // for the user, empty when all went well
    };

    explicit WordStore(QString path = {}) : m_path(std::move(path)) { }

    QString path() const { return m_path; }
    LoadReport load();
    bool save(QString *error = nullptr);
    bool isDirty() const { return m_dirty; }

    void add(QStringView word, int count = 1);
    void remove(QStringView word);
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
    QString m_path;
    QHash<QString, Entry> m_entries; // by folded key
    bool m_dirty = false;
};
