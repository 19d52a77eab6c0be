#pragma once

#include "Packed.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <vector>

class LexiconWriter;
class LexiconReader;

// Words by the prefix of their folded key, the most used first. All keys
// sit packed in one sorted array, so a prefix is a range found by binary
// search; the best few of the widest ranges (the first letters) are picked
// once when the index is built, the narrower ones are scanned.
class PrefixIndex
{
public:
    static constexpr int maxKeyLength = 40;

    // The words to index, side by side in one block rather than a string each.
    struct Words {
        struct Item {
            quint32 from = 0;
            quint32 size = 0;
            float use = 0; // higher is used more
        };
        std::vector<char16_t> text;
        std::vector<Item> items;

        void add(QStringView word, float use)
        {
            items.push_back({quint32(text.size()), quint32(word.size()), use});
            text.insert(text.end(), word.utf16(), word.utf16() + word.size());
        }
        QStringView word(std::size_t i) const { return QStringView(text.data() + items[i].from, items[i].size); }
        std::size_t size() const { return items.size(); }
    };

    // Words differing only in ZWNJ or ZWJ are kept once: the form used more,
    // else the one with the joiner, which is today's spelling. Stops early,
    // leaving the index incomplete, once *cancelled turns true.
    void build(Words words, const std::atomic_bool *cancelled = nullptr);

    // Up to max words whose key starts with the folded prefix, most used
    // first, then shortest, then in key order; the prefix itself is left out
    // unless keepExact.
    QStringList complete(QStringView prefix, int max, bool keepExact = false) const;
    // How much the word is used (joiners aside); a negative number when it is
    // not in the index.
    float use(QStringView word) const;
    qsizetype size() const { return qsizetype(m_use.size()); }
    // Entry i, in key order.
    QStringView keyAt(std::size_t i) const;
    QString wordAt(std::size_t i) const;

    // Into and out of a lexicon file; read() points into the reader's memory,
    // which must outlive the index, and is false on a damaged image.
    void write(LexiconWriter &out) const;
    bool read(LexiconReader &in);

private:
    static constexpr std::size_t scanLimit = 3000; // wider ranges have their best kept
    static constexpr int keptBest = 12;

    bool better(std::size_t a, std::size_t b) const;
    // The entries whose key starts with the folded prefix.
    std::pair<std::size_t, std::size_t> range(QStringView key) const;
    void best(std::size_t begin, std::size_t end, int keyLength, bool keepExact, int max, std::vector<quint32> *out) const;

    // Entries sorted by key: where each key and word starts, one more at the
    // end. A word that is its own key is not written again: its range is empty.
    Packed<quint32> m_keyStart;
    Packed<char16_t> m_keys;
    Packed<quint32> m_wordStart;
    Packed<char16_t> m_words;
    Packed<float> m_use;
    QHash<QString, std::vector<quint32>> m_kept; // short prefix -> its best entries
};
