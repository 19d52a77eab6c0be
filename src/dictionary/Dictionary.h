#pragma once

#include "DictionaryFiles.h"
#include "HunspellChecker.h"
#include "Language.h"
#include "LexiconCache.h"
#include "PrefixIndex.h"
#include "SpellingIndex.h"
#include "Suggester.h"

#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// One language's lexicon (its words, how much each is used, and the indexes
// that complete and spell them), and the Hunspell checker of its
// dictionary. The lexicon is built from the dictionary and our word-use
// tables once (LexiconBuilder), kept in the cache folder and mapped from
// there at later loads (LexiconCache). Hunspell is read only when something
// asks whether a word is right (spell(), suggest()): completions and
// from-Latin candidates never need it. Hunspell handles are not safe to
// share between threads, so every use of m_hunspell holds m_lock; the
// lexicon does not change once loaded, and is read without it.
class Dictionary
{
public:
    ~Dictionary();

    using LoadOptions = DictionaryLoadOptions;
    // Slow the first time (seconds), quick once the lexicon is kept: run it
    // off the user-interface thread. Gives up, with no dictionary, soon
    // after *cancelled turns true.
    [[nodiscard]] static std::unique_ptr<Dictionary> load(const DictionaryFiles &files, QString *error,
                                            const std::atomic_bool *cancelled = nullptr, const LoadOptions &options = {});

    Language language() const { return m_language; }
    QString encoding() const { return QString::fromLatin1(m_lexicon.encoding()); }
    bool ownLists() const { return m_ownLists; }
    // The lexicon came from the cache folder rather than being built.
    bool fromCache() const { return m_fromCache; }
    // The lexicon's file was cut short under its mapping: what it answers
    // may be empty or wrong (never unsafe), and it should be loaded again.
    bool cacheCut() const { return m_lexicon.cut(); }
    // The cache file of a lexicon: one per dictionary and choice of lists.
    static QString lexiconPath(const DictionaryFiles &files, const LoadOptions &options);

    // Hunspell is read: spell() and suggest() will not read it on first use.
    bool hasChecker() const { return m_checkerReady.load(std::memory_order_acquire); }
    // Reads Hunspell's tables (seconds) unless read already.
    void loadChecker() const;

    // Marks and tatweel ignored; in Persian, a ZWNJ written or left out
    // where the word list has the other, and the common suffixes and verb
    // prefixes the list lacks on a word it has.
    // Reads Hunspell first if need be (see hasChecker()).
    bool spell(QStringView word) const;
    // The lexicon alone, never Hunspell: a word it holds, or in Persian one
    // of its words with a common suffix or verb prefix.
    bool known(QStringView word) const;
    // As written but for marks and tatweel: a ZWNJ counts.
    bool spellExact(QStringView word) const;
    // How much the word is used in real text (higher is more); negative when unknown.
    float use(QStringView word) const { return m_lexicon.index().use(word); }
    // Words within one edit, the likeliest confusions first.
    QStringList suggest(QStringView word, int max) const;
    // Up to max words that go on from the prefix, the most used first (see
    // PrefixIndex::complete). A Persian prefix with a ZWNJ is gone on from:
    // each word begins with the prefix as written, and only words written
    // with a ZWNJ there, or endings written after one, are offered.
    QStringList complete(QStringView prefix, int max, bool keepExact = false) const;
    const PrefixIndex &index() const { return m_lexicon.index(); }
    const SpellingIndex &spellingIndex() const { return m_lexicon.spellings(); }

private:
    Dictionary() = default;
    // One try; *changed when the word list was cut short while it was read.
    [[nodiscard]] static std::unique_ptr<Dictionary> loadOnce(const DictionaryFiles &files, QString *error, const std::atomic_bool *cancelled,
                                                const LoadOptions &options, bool *changed);
    // m_lock held from here on.
    bool spellLocked(const QString &word) const;
    bool hunspellLocked(const QString &word) const;
    Suggester::Checks checksLocked() const;
    QStringList completeAfterJoiner(QStringView prefix, int max) const;
    // A Persian word (without joiners) known to the rules from stems that
    // stem() knows.
    bool persianForm(const QString &word, const std::function<bool(const QString &)> &stem) const;

    Language m_language = Language::Persian;
    bool m_ownLists = true;
    bool m_fromCache = false;
    DictionaryFiles m_files;
    LexiconCache m_lexicon;
    Suggester m_suggester;
    QSet<QString> m_extra; // our own additions, marks stripped, without ZWNJ
    mutable std::unique_ptr<HunspellChecker> m_hunspell; // read on first need
    mutable std::atomic_bool m_checkerReady{false};
    mutable QMutex m_lock;
};
