#pragma once

#include "Language.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// Which words come next, from counts of word pairs and triples in real text
// (scripts/make-word-use), read in place from a table the build makes and
// the program carries (NextWordsImage.h): nothing is parsed when it is
// opened, and only the pages a lookup touches are read.
class NextWords
{
public:
    // The words before the caret a guess is made from: the keys (folded) of
    // the word two back and the last one, "^" for the start of a line or a
    // sentence, empty where there is none.
    struct Context {
        QString older, last;
    };
    struct Scored {
        QString word; // as the counted text spelt it
        float score;  // from 0 to 1, higher is likelier
    };

    // The table of a language, opened on first use; null when it is missing.
    static const NextWords *of(Language language);
    // An image whose layout fails its checks gives a table that offers
    // nothing; damage inside one that passes them never makes a lookup read
    // outside it or offer an empty word.
    explicit NextWords(QByteArrayView image);

    bool isValid() const { return m_valid; }
    // The context at the end of `before` (the text up to the word), read as
    // the table was counted: a sign after a word, or a token that is not a
    // word, starts a sentence.
    static Context contextOf(QStringView before);
    // The likeliest next words, best first. With a prefix (a folded key),
    // only words that go on from it and that were seen after the context
    // itself (not words counted alone).
    QList<Scored> after(const Context &context, int max, QStringView prefixKey = {}) const;

private:
    struct Run {
        std::uint32_t first = 0, end = 0, total = 0;
    };
    std::uint32_t number(std::size_t offset) const;
    QStringView string(std::size_t offsets, std::size_t units, std::uint32_t count, std::uint32_t i) const;
    std::uint32_t keyId(QStringView key) const;
    Run run(std::uint32_t older, std::uint32_t last) const;

    QByteArrayView m_image;
    bool m_valid = false;
    std::uint32_t m_keys = 0, m_words = 0, m_contexts = 0, m_continuations = 0, m_keyUnitCount = 0, m_wordUnitCount = 0;
    std::size_t m_keyOffsets = 0, m_keyUnits = 0, m_wordOffsets = 0, m_wordUnits = 0, m_contextAt = 0, m_nextAt = 0;
};
