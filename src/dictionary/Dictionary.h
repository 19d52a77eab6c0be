#pragma once

#include "DictionaryFiles.h"
#include "Language.h"
#include "PrefixIndex.h"
#include "SpellingIndex.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class Hunspell;
class MappedFile;

struct DictionaryLoadOptions {
    bool ownLists = true; // our hand-written word lists as well (left out to measure without them)
    // Where the compact lexicon is kept between runs; built anew each time when empty.
    QString cacheFolder;
};

// One language's lexicon (its words, how much each is used, and the indexes
// that complete and spell them), and the Hunspell checker of its
// dictionary. The lexicon is built from the dictionary and our word-use
// tables once, kept in the cache folder and mapped from there at later
// loads. Hunspell is read only when something asks whether a word is right
// (spell(), suggest()): completions and from-Latin candidates never need it.
// Hunspell handles are not safe to share between threads, so every call
// into ours holds m_lock.
class Dictionary
{
public:
    ~Dictionary();

    using LoadOptions = DictionaryLoadOptions;
    // Slow the first time (seconds), quick once the lexicon is kept: run it
    // off the user-interface thread. Gives up, with no dictionary, soon
    // after *cancelled turns true.
    static std::unique_ptr<Dictionary> load(const DictionaryFiles &files, QString *error,
                                            const std::atomic_bool *cancelled = nullptr, const LoadOptions &options = {});

    Language language() const { return m_language; }
    QString encoding() const { return m_encoding; }
    bool ownLists() const { return m_ownLists; }
    // The lexicon came from the cache folder rather than being built.
    bool fromCache() const { return m_fromCache; }
    // The lexicon's file was cut short under its mapping: what it answers
    // may be empty or wrong (never unsafe), and it should be loaded again.
    bool cacheCut() const;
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
    // One try; *changed when the word list was cut short while it was read.
    static std::unique_ptr<Dictionary> loadOnce(const DictionaryFiles &files, QString *error, const std::atomic_bool *cancelled,
                                                const LoadOptions &options, bool *changed);
    QStringList suggestByEdits(QStringView word, int max) const;
    bool spellLocked(const QString &word) const;
    bool hunspellLocked(const QString &word) const;
    // Word without joiners; lexiconOnly leaves Hunspell out, and the lock is not needed then.
    bool persianLocked(const QString &word, bool prefixes, bool lexiconOnly = false) const;
    bool persianStemLocked(const QString &word, bool lexiconOnly) const;
    // The checksum is checked unless this program has just written the file.
    bool mapLexicon(const QString &path, const QByteArray &identity, bool check = true);
    bool readLexicon(const char *data, std::size_t size, const QByteArray &identity, bool checked);
    void keepLexicon(const QString &path, const QByteArray &identity);

    Language m_language = Language::Persian;
    QString m_encoding;
    bool m_utf8 = true;
    bool m_ownLists = true;
    QString m_alphabet; // letters tried for edits
    bool m_fromCache = false;
    DictionaryFiles m_files;
    mutable std::unique_ptr<Hunspell> m_hunspell; // read on first need
    mutable std::atomic_bool m_checkerReady{false};
    std::unique_ptr<MappedFile> m_mapped; // the lexicon file the indexes point into
    std::vector<std::uint64_t> m_image; // or the image they point into, when it could not be kept
    QSet<QString> m_extra; // our own additions, marks stripped, without ZWNJ
    PrefixIndex m_index;
    SpellingIndex m_spellings; // for Latin spellings
    mutable QMutex m_lock;
};
