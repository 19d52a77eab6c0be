#include "SpellingIndex.h"

#include "ArabicScript.h"
#include "LexiconFile.h"

#include <QHash>

#include <algorithm>
#include <numeric>

char16_t SpellingIndex::foldLetter(char16_t c)
{
    switch (c) {
    case 0x0622: case 0x0623: case 0x0625: case 0x0671: return 0x0627; // آ أ إ ٱ -> ا
    case 0x064A: case 0x0649: case 0x0626: return 0x06CC;              // ي ى ئ -> ی
    case 0x0643: return 0x06A9;                                        // ك -> ک
    case 0x0629: case 0x06C0: return 0x0647;                           // ة ۀ -> ه
    case 0x0624: return 0x0648;                                        // ؤ -> و
    default: break;
    }
    if (ArabicScript::isMark(c) || c == ArabicScript::tatweel || c == ArabicScript::zwnj || c == ArabicScript::zwj)
        return 0;
    return c;
}

QString SpellingIndex::key(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (QChar ch : word) {
        if (const char16_t c = foldLetter(ch.unicode()))
            out.append(QChar(c));
    }
    return out;
}

void SpellingIndex::build(const QStringList &words)
{
    struct Temp {
        QString key;
        qsizetype word;
    };
    // Of spellings that differ only in joiners, the one with most: today's.
    QHash<QString, qsizetype> chosen;
    chosen.reserve(words.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString plain = ArabicScript::withoutJoiners(words[i]);
        const auto it = chosen.find(plain);
        if (it == chosen.end())
            chosen.insert(plain, i);
        else if (words[i].size() > words[*it].size())
            *it = i;
    }
    std::vector<Temp> temp;
    temp.reserve(chosen.size());
    for (const qsizetype i : std::as_const(chosen)) {
        QString k = key(words[i]);
        if (!k.isEmpty() && k.size() < 0xFFFF && words[i].size() < 0xFFFF)
            temp.push_back({std::move(k), i});
    }
    std::sort(temp.begin(), temp.end(), [&](const Temp &a, const Temp &b) {
        return a.key < b.key || (a.key == b.key && words[a.word] < words[b.word]);
    });
    std::vector<Entry> entries;
    std::vector<char16_t> keys, text;
    entries.reserve(temp.size());
    for (qsizetype i = 0; i < qsizetype(temp.size()); ++i) {
        const QString &w = words[temp[i].word];
        if (i > 0 && temp[i].key == temp[i - 1].key && w == words[temp[i - 1].word])
            continue;
        const QString &k = temp[i].key;
        Entry e;
        // Keys of neighbours share their start often enough to share storage.
        if (!entries.empty() && QStringView(keys.data() + entries.back().keyStart, entries.back().keyLength) == k) {
            e.keyStart = entries.back().keyStart;
        } else {
            e.keyStart = std::uint32_t(keys.size());
            keys.insert(keys.end(), k.utf16(), k.utf16() + k.size());
        }
        e.keyLength = std::uint16_t(k.size());
        e.wordStart = std::uint32_t(text.size());
        e.wordLength = std::uint16_t(w.size());
        text.insert(text.end(), w.utf16(), w.utf16() + w.size());
        entries.push_back(e);
    }
    m_entries.adopt(std::move(entries));
    m_keys.adopt(std::move(keys));
    m_words.adopt(std::move(text));
}

void SpellingIndex::write(LexiconWriter &out) const
{
    out.add(m_entries);
    out.add(m_keys);
    out.add(m_words);
}

bool SpellingIndex::read(LexiconReader &in)
{
    if (!in.take(m_entries) || !in.take(m_keys) || !in.take(m_words))
        return false;
    for (const Entry &e : m_entries) {
        if (std::size_t(e.keyStart) + e.keyLength > m_keys.size() || std::size_t(e.wordStart) + e.wordLength > m_words.size())
            return false;
    }
    return true;
}

SpellingIndex::Range SpellingIndex::next(Range range, char16_t c) const
{
    // Within the range all keys share the first `depth` letters, so they are
    // sorted by the letter at `depth` (a key that ends there sorts first).
    std::uint32_t lo = range.begin, hi = range.end;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (charAt(mid, range.depth) < int(c))
            lo = mid + 1;
        else
            hi = mid;
    }
    const std::uint32_t first = lo;
    hi = range.end;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (charAt(mid, range.depth) <= int(c))
            lo = mid + 1;
        else
            hi = mid;
    }
    return {first, lo, range.depth + 1};
}

bool SpellingIndex::hasWord(Range range) const
{
    return !range.isEmpty() && m_entries[range.begin].keyLength == range.depth;
}

QStringList SpellingIndex::words(Range range) const
{
    QStringList out;
    for (std::uint32_t i = range.begin; i < range.end && m_entries[i].keyLength == range.depth; ++i) {
        const Entry &e = m_entries[i];
        out.append(QString::fromUtf16(m_words.data() + e.wordStart, e.wordLength));
    }
    return out;
}
