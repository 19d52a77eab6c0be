#pragma once

#include "Language.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class FileWatch;

class DictionaryService;

// The word the user chose for each Latin spelling, kept in the data folder
// (spellings.txt) and shared with other running copies: a save merges into
// what they wrote since, under a lock. A damaged file is set aside. Where an
// event loop runs, what the others write meanwhile is taken in soon after,
// read off this thread (FileWatch).
class LearnedSpellings
{
public:
    explicit LearnedSpellings(const DictionaryService &service);
    // Choices not written yet (another copy held the file) are tried once
    // more rather than lost.
    ~LearnedSpellings();

    // `latin` is normalised (SpellingRules::normalised).
    QString chosen(Language language, const QString &latin);
    // Remembers the choice; returns the one it replaces, empty if none.
    QString learn(Language language, const QString &latin, const QString &chosen);
    // Takes back a choice (it was undone): `previous` comes back, or none.
    // A choice made since, here or in another copy, stays.
    void forget(Language language, const QString &latin, const QString &chosen, const QString &previous);

    QStringList damageReports() const { return m_damage; }
    QString path() const;

private:
    void load();
    // The file's choices; false (noted, set aside) when it is damaged.
    bool read(QHash<QString, QString> &learned);
    bool save();
    // The choices another copy wrote, with this copy's unsaved ones over them.
    void adopt(QHash<QString, QString> learned);
    // Whether the file holds what this copy last read or wrote.
    bool fileKnown() const;

    const DictionaryService &m_service;
    bool m_loaded = false;
    QHash<QString, QString> m_learned; // "fa\tsalam" -> the word chosen
    QHash<QString, QString> m_here; // chosen in this copy, not yet written
    QSet<QString> m_forgotten; // taken back in this copy, not yet written
    QStringList m_damage;
    std::unique_ptr<FileWatch> m_watch;
};
