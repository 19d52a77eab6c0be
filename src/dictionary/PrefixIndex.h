#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Words by the prefix of their folded key, shortest first. Keys of one
// length are stored packed and sorted in one array, so finding the few
// shortest completions of a prefix is a binary search per length, and the
// whole Persian list takes a few megabytes.
class PrefixIndex
{
public:
    static constexpr int maxKeyLength = 40;

    // Words differing only in ZWNJ or ZWJ are kept once, in the form with the
    // joiner, which is today's spelling.
    void build(QStringList words);

    // Up to max words whose key starts with the folded prefix, shortest key
    // first, then in key order; the prefix itself is left out unless keepExact.
    QStringList complete(QStringView prefix, int max, bool keepExact = false) const;
    bool containsKey(QStringView key) const;
    qsizetype size() const { return m_wordStart.size(); }
    qsizetype bytes() const;

private:
    struct Bucket {
        std::vector<char16_t> keys; // n keys of this length, back to back
        std::vector<quint32> words; // the word of each key
    };
    QString word(quint32 id) const;
    // First index in the bucket whose key is not below the prefix.
    static std::size_t lowerBound(const Bucket &bucket, int length, QStringView prefix);

    std::vector<Bucket> m_buckets; // by key length
    std::vector<char16_t> m_pool;  // all words back to back
    std::vector<quint32> m_wordStart;
};
