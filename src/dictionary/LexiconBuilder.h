#pragma once

#include "DictionaryFiles.h"
#include "PrefixIndex.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

// Builds a language's lexicon from its Hunspell word list and the word-use
// table: the list's words, the words of real text that are common or that
// the list spells with or without a joiner, and our everyday words. The list
// is read in place and in two parts, the second on another core beside the
// word-use table. Slow (a second or more): run it off the user-interface
// thread.
class LexiconBuilder
{
public:
    enum class Result {
        Built,
        Failed,
        Changed, // the list was cut short while it was read: worth another try
    };

    LexiconBuilder(const DictionaryFiles &files, bool ownLists, const std::atomic_bool *cancelled);

    // entries: words of ours already gathered, to be indexed with the rest.
    // *index and *encoding are set when Built, *error when Failed.
    [[nodiscard]] Result build(PrefixIndex::Words entries, PrefixIndex *index, QByteArray *encoding, QString *error);

    // Calls add for each word of one of our lists (a word a line, '#' a note).
    static void readWordList(const QString &path, const std::function<void(const QString &)> &add);

private:
    struct Part;
    bool stopped() const;
    bool readPart(QByteArrayView part, bool counted, Part &out) const;

    DictionaryFiles m_files;
    bool m_ownLists;
    const std::atomic_bool *m_cancelled;
    QByteArray m_encoding;
    qsizetype m_listBytes = 0;
};
