#pragma once

#include "DictionaryFiles.h"
#include "PrefixIndex.h"
#include "SpellingIndex.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class MappedFile;

// A language's lexicon (the prefix and spelling indexes) and where it lives:
// mapped from its file in the cache folder, or, when that file could not be
// written, in an image in memory. A kept file is only used for the
// dictionary files, choice of lists and build of this program it was made
// with (its identity).
class LexiconCache
{
public:
    LexiconCache();
    ~LexiconCache();
    LexiconCache(const LexiconCache &) = delete;
    LexiconCache &operator=(const LexiconCache &) = delete;

    // The cache file of a lexicon: one per dictionary and choice of lists;
    // empty when there is no cache folder.
    static QString path(const DictionaryFiles &files, const DictionaryLoadOptions &options);
    // What a kept lexicon is only good for.
    static QByteArray identity(const DictionaryFiles &files, const DictionaryLoadOptions &options);

    // Uses the kept file when it is whole and its identity holds; the
    // checksum is checked unless this program has just written the file.
    [[nodiscard]] bool map(const QString &path, const QByteArray &identity, bool check = true);
    // Takes a lexicon just built and keeps it at path (when not empty), then
    // uses it from there, or from memory when it cannot be written.
    void adopt(PrefixIndex built, const QByteArray &encoding, const QString &path, const QByteArray &identity);

    // The file was cut short under its mapping: what the indexes answer may
    // be empty or wrong (never unsafe).
    bool cut() const;
    const PrefixIndex &index() const { return m_index; }
    const SpellingIndex &spellings() const { return m_spellings; }
    // The dictionary's declared encoding, as its .aff file names it.
    const QByteArray &encoding() const { return m_encoding; }

private:
    bool read(const char *data, std::size_t size, const QByteArray &identity);

    std::unique_ptr<MappedFile> m_mapped; // the lexicon file the indexes point into
    std::vector<std::uint64_t> m_image;   // or the image they point into, when it could not be kept
    PrefixIndex m_index;
    SpellingIndex m_spellings; // for Latin spellings
    QByteArray m_encoding;
};
