#pragma once

#include "DictionaryFiles.h"
#include "Language.h"
#include "PrefixIndex.h"
#include "SpellingIndex.h"

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class Hunspell;

struct DictionaryLoadOptions {
    bool ownLists = true; // our hand-written word lists as well (left out to measure without them)
};

// One language's Hunspell dictionary and the index of its words, loaded
// whole by load() and read-only after that. Hunspell handles are not safe
// to share between threads, so every call into ours holds m_lock.
class Dictionary
{
public:
    ~Dictionary();

    using LoadOptions = DictionaryLoadOptions;
    // Slow (seconds): run it off the user-interface thread. Gives up, with
    // no dictionary, soon after *cancelled turns true.
    static std::unique_ptr<Dictionary> load(const DictionaryFiles &files, QString *error,
                                            const std::atomic_bool *cancelled = nullptr, const LoadOptions &options = {});

    Language language() const { return m_language; }
    QString encoding() const { return m_encoding; }
    bool ownLists() const { return m_ownLists; }

    // Marks and tatweel ignored; in Persian, a ZWNJ written or left out
    // where the word list has the other, and the common suffixes and verb
    // prefixes the list lacks on a word it has.
    bool spell(QStringView word) const;
    // As written but for marks and tatweel: a ZWNJ counts.
    bool spellExact(QStringView word) const;
    // How much the word is used in real text (higher is more); negative when unknown.
    float use(QStringView word) const { return m_index.use(word); }
    // Words within one edit, the likeliest confusions first.
    QStringList suggest(QStringView word, int max) const;
    QStringList complete(QStringView prefix, int max, bool keepExact = false) const
    {
        return m_index.complete(prefix, max, keepExact);
    }
    const PrefixIndex &index() const { return m_index; }
    const SpellingIndex &spellingIndex() const { return m_spellings; }

private:
    Dictionary() = default;
    QStringList suggestByEdits(QStringView word, int max) const;
    bool spellLocked(const QString &word) const;
    bool hunspellLocked(const QString &word) const;
    bool persianLocked(const QString &word, bool prefixes) const; // word without joiners
    bool persianStemLocked(const QString &word) const;

    Language m_language = Language::Persian;
    QString m_encoding;
    bool m_utf8 = true;
    bool m_ownLists = true;
    QString m_alphabet; // letters tried for edits
    std::unique_ptr<Hunspell> m_hunspell;
    QSet<QString> m_extra; // our own additions, marks stripped, without ZWNJ
    PrefixIndex m_index;
    SpellingIndex m_spellings; // for Latin spellings
    mutable QMutex m_lock;
};
