#include "PrefixIndex.h"

#include "ArabicScript.h"

#include <QHash>

#include <algorithm>

namespace {

int joiners(QStringView word)
{
    int n = 0;
    for (QChar ch : word)
        n += ch.unicode() == ArabicScript::zwnj || ch.unicode() == ArabicScript::zwj;
    return n;
}

} // namespace

void PrefixIndex::build(QStringList words)
{
    // One form per spelling that differs only in joiners: the one with most.
    QHash<QString, qsizetype> chosen;
    chosen.reserve(words.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        words[i] = ArabicScript::stripMarks(words[i]);
        const QString plain = ArabicScript::withoutJoiners(words[i]);
        const auto it = chosen.find(plain);
        if (it == chosen.end())
            chosen.insert(plain, i);
        else if (joiners(words[i]) > joiners(words[*it]))
            *it = i;
    }

    struct Entry {
        QString key;
        quint32 word;
    };
    std::vector<std::vector<Entry>> byLength(maxKeyLength + 1);
    m_pool.clear();
    m_wordStart.clear();
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        const QString &w = words[*it];
        QString key = ArabicScript::foldKey(w);
        if (key.isEmpty() || key.size() > maxKeyLength)
            continue;
        const auto id = quint32(m_wordStart.size());
        m_wordStart.push_back(quint32(m_pool.size()));
        m_pool.insert(m_pool.end(), w.utf16(), w.utf16() + w.size());
        byLength[key.size()].push_back({std::move(key), id});
    }
    m_wordStart.push_back(quint32(m_pool.size()));

    m_buckets.assign(maxKeyLength + 1, {});
    for (int len = 1; len <= maxKeyLength; ++len) {
        auto &entries = byLength[len];
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            return a.key < b.key || (a.key == b.key && a.word < b.word);
        });
        Bucket &bucket = m_buckets[len];
        bucket.keys.reserve(entries.size() * len);
        bucket.words.reserve(entries.size());
        for (const Entry &e : entries) {
            bucket.keys.insert(bucket.keys.end(), e.key.utf16(), e.key.utf16() + len);
            bucket.words.push_back(e.word);
        }
        entries = {};
    }
}

QString PrefixIndex::word(quint32 id) const
{
    const quint32 start = m_wordStart[id];
    return QString::fromUtf16(m_pool.data() + start, m_wordStart[id + 1] - start);
}

std::size_t PrefixIndex::lowerBound(const Bucket &bucket, int length, QStringView prefix)
{
    std::size_t lo = 0;
    std::size_t hi = bucket.words.size();
    const auto p = prefix.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        const QStringView key(bucket.keys.data() + mid * length, p);
        if (key.compare(prefix) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

QStringList PrefixIndex::complete(QStringView prefix, int max, bool keepExact) const
{
    QStringList out;
    const QString key = ArabicScript::foldKey(prefix);
    if (key.isEmpty() || m_buckets.empty())
        return out;
    const int p = int(key.size());
    for (int len = p; len <= maxKeyLength && out.size() < max; ++len) {
        if (len == p && !keepExact)
            continue;
        const Bucket &bucket = m_buckets[len];
        for (std::size_t i = lowerBound(bucket, len, key); i < bucket.words.size() && out.size() < max; ++i) {
            if (QStringView(bucket.keys.data() + i * len, p) != key)
                break;
            out.append(word(bucket.words[i]));
        }
    }
    return out;
}

bool PrefixIndex::containsKey(QStringView key) const
{
    const QString k = ArabicScript::foldKey(key);
    if (k.isEmpty() || k.size() > maxKeyLength || m_buckets.empty())
        return false;
    const int len = int(k.size());
    const Bucket &bucket = m_buckets[len];
    const std::size_t i = lowerBound(bucket, len, k);
    return i < bucket.words.size() && QStringView(bucket.keys.data() + i * len, len) == k;
}

qsizetype PrefixIndex::bytes() const
{
    qsizetype n = qsizetype(m_pool.size() * 2 + m_wordStart.size() * 4);
    for (const Bucket &b : m_buckets)
        n += qsizetype(b.keys.size() * 2 + b.words.size() * 4);
    return n;
}
