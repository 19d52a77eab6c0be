/*
 * Completes prefixes and looks up word use in packed arrays sorted by folded key. build() folds,
 * sorts and merges the words, then packs them so that one entry number serves the keys, the words
 * and their use. It also ranks the widest prefix ranges ahead of time into m_kept, with the same
 * range() and best() that complete() falls back on for the others. write() and read() must handle
 * the arrays in the same order.
 */
#include "PrefixIndex.h"

#include "ArabicScript.h"
#include "KeyOrder.h"
#include "LexiconFile.h"

#include <algorithm>
#include <string_view>

namespace {

int joiners(QStringView word)
{
    int n = 0;
    for (QChar ch : word)
        n += ch.unicode() == ArabicScript::zwnj || ch.unicode() == ArabicScript::zwj;
    return n;
}

} // namespace

// The words come by value because marks are stripped inside their own text block. A stop before
// the arrays are adopted leaves the members as they were; a later one only cuts short the kept
// lists, and complete() scans the ranges that have none.
void PrefixIndex::build(Words words, const std::atomic_bool *cancelled)
{
    const auto stop = [cancelled] { return cancelled && cancelled->load(std::memory_order_relaxed); };
    // Every word's key side by side, and the words in key order: one sort
    // of small numbers over one block of memory, no table of strings.
    const std::size_t n = words.size();
    std::vector<char16_t> keyText;
    keyText.reserve(words.text.size());
    // One more than the words, so that key i always ends where key i + 1 starts, for the last word
    // too.
    std::vector<quint32> keyFrom(n + 1, 0);
    std::vector<quint32> order;
    order.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        QStringView w = words.word(i);
        if (std::any_of(w.cbegin(), w.cend(), [](QChar c) { return ArabicScript::isMarkOrTatweel(c.unicode()); })) {
            // Marks stripped where the word lies: it only gets shorter.
            char16_t *at = words.text.data() + words.items[i].from;
            const char16_t *end = std::remove_if(at, at + w.size(), ArabicScript::isMarkOrTatweel);
            words.items[i].size = quint32(end - at);
            // The view taken above still has the old length, so it is fetched again before
            // folding.
            w = words.word(i);
        }
        const std::size_t at = keyText.size();
        keyFrom[i] = quint32(at);
        // The fold gets room for as many units as the word has; the unused tail is cut off once
        // the length is known.
        keyText.resize(at + std::size_t(w.size()));
        const qsizetype length = ArabicScript::foldKeyInto(w, keyText.data() + at);
        // A word with an empty or overlong key is dropped: its text is taken back, so its key
        // range is empty, and it never enters order.
        if (length == 0 || length > maxKeyLength) {
            keyText.resize(at);
            continue;
        }
        keyText.resize(at + std::size_t(length));
        order.push_back(quint32(i));
    }
    keyFrom[n] = quint32(keyText.size());
    // These views point into keyText, which must not grow or be cleared while keyOf is in use.
    const auto keyOf = [&](quint32 i) { return std::u16string_view(keyText.data() + keyFrom[i], keyFrom[i + 1] - keyFrom[i]); };
    if (stop())
        return;
    // Equal keys are ordered by word and then by position, which puts repeats side by side with
    // the first given in front. The merging below depends on that.
    KeyOrder::sort(order, keyOf, [&](quint32 a, quint32 b) {
        const int w = words.word(a).compare(words.word(b));
        return w < 0 || (w == 0 && a < b);
    });
    if (stop())
        return;

    // One form per spelling that differs only in joiners: such spellings
    // share a key, so they sit side by side. The form used more is kept,
    // else the one with more joiners, else the first given; a word given
    // twice counts with its greater use.
    std::vector<quint32> items; // the words kept, in (key, word) order
    items.reserve(order.size());
    for (std::size_t run = 0; run < order.size();) {
        std::size_t end = run + 1;
        while (end < order.size() && keyOf(order[end]) == keyOf(order[run]))
            ++end;
        if (end - run == 1) {
            items.push_back(order[run]);
            run = end;
            continue;
        }
        std::vector<std::pair<QString, quint32>> plain; // of each distinct word in the run, and the word
        for (std::size_t k = run; k < end; ++k) {
            const QStringView w = words.word(order[k]);
            // The greater use is written to the first of the repeats, whose number stands for them
            // all from here on.
            if (!plain.empty() && words.word(plain.back().second) == w) { // sorted: repeats are neighbours
                Words::Item &first = words.items[plain.back().second];
                first.use = std::max(first.use, words.items[order[k]].use);
                continue;
            }
            plain.push_back({joiners(w) ? ArabicScript::withoutJoiners(w) : w.toString(), order[k]});
        }
        // True marks a spelling already merged into an earlier one. Each entry left false yields
        // one kept item, so counting those tells the sort below how many items at the tail belong
        // to this run.
        std::vector<bool> taken(plain.size(), false);
        for (std::size_t a = 0; a < plain.size(); ++a) {
            if (taken[a])
                continue;
            quint32 best = plain[a].second;
            for (std::size_t b = a + 1; b < plain.size(); ++b) {
                if (taken[b] || plain[b].first != plain[a].first)
                    continue;
                taken[b] = true;
                const float use = words.items[plain[b].second].use, oldUse = words.items[best].use;
                const int j = joiners(words.word(plain[b].second)), oldJ = joiners(words.word(best));
                // With equal use 3, a form with one ZWNJ beats the form without; with uses 5 and 3
                // the first wins whatever its joiners. The uses are compared, not added up.
                if (use > oldUse || (use == oldUse && j > oldJ) || (use == oldUse && j == oldJ && plain[b].second < best))
                    best = plain[b].second;
            }
            items.push_back(best);
        }
        // Back in (key, word) order.
        std::sort(items.end() - std::ptrdiff_t(std::count(taken.begin(), taken.end(), false)), items.end(),
                  [&](quint32 x, quint32 y) { return words.word(x) < words.word(y); });
        run = end;
    }

    std::vector<char16_t> keys, text;
    std::vector<quint32> keyStart, wordStart;
    std::vector<float> use;
    std::size_t keyUnits = 0, wordUnits = 0;
    // A first pass only measures, so that the arrays can be reserved at their final size. A word
    // equal to its key adds no word units.
    for (const quint32 item : items) {
        const std::u16string_view key = keyOf(item);
        const QStringView w = words.word(item);
        keyUnits += key.size();
        if (w != QStringView(key.data(), qsizetype(key.size())))
            wordUnits += std::size_t(w.size());
    }
    keys.reserve(keyUnits);
    text.reserve(wordUnits);
    keyStart.reserve(items.size() + 1);
    wordStart.reserve(items.size() + 1);
    use.reserve(items.size());
    // Kept lists hold entry numbers, which mean nothing once the entries are replaced.
    m_kept.clear();
    for (const quint32 item : items) {
        const QStringView w = words.word(item);
        const std::u16string_view key = keyOf(item);
        keyStart.push_back(quint32(keys.size()));
        keys.insert(keys.end(), key.begin(), key.end());
        // The start is noted even when no text follows. Two equal starts in a row are how wordAt()
        // knows that the word is its key.
        wordStart.push_back(quint32(text.size()));
        // Most words are their own key, and are not written twice.
        if (w != QStringView(key.data(), qsizetype(key.size())))
            text.insert(text.end(), w.utf16(), w.utf16() + w.size());
        use.push_back(words.items[item].use);
    }
    keyStart.push_back(quint32(keys.size()));
    wordStart.push_back(quint32(text.size()));
    // keyOf and the views into words end here; from now on entries are reached through the member
    // arrays alone.
    items = {};
    order = {};
    keyText = {};
    keyFrom = {};
    words = Words();
    m_keys.adopt(std::move(keys));
    m_words.adopt(std::move(text));
    m_keyStart.adopt(std::move(keyStart));
    m_wordStart.adopt(std::move(wordStart));
    m_use.adopt(std::move(use));

    // The best of every range too wide to scan, for both ways of completing.
    // Each narrow range is skipped whole, so this is one pass over the keys.
    for (std::size_t i = 0; i < m_use.size() && !stop();) {
        const QStringView k = keyAt(i);
        // Used when even the whole key has a wide range: the walk then moves on by one entry.
        std::size_t next = i + 1;
        for (int len = 1; len <= k.size(); ++len) {
            const QString p = k.first(len).toString();
            const auto [b, e] = range(p);
            // Every longer prefix of this key has its range inside this one, so none of them can
            // be wide. The range holds entry i, so e lies past i and the walk always advances.
            if (e - b <= scanLimit) {
                next = e;
                break;
            }
            // Neighbouring entries share their first letters, so the lists are often there
            // already. Both are stored together, so finding the first is enough.
            if (m_kept.contains(p + u'0'))
                continue;
            std::vector<quint32> top;
            best(b, e, len, false, keptBest, &top);
            // The digit added to the prefix is the keepExact flag: 0 for the list without the
            // prefix itself, 1 for the list with it. complete() must build the same name.
            m_kept.insert(p + u'0', top);
            top.clear();
            best(b, e, len, true, keptBest, &top);
            m_kept.insert(p + u'1', top);
        }
        i = next;
    }
}

namespace {

// Entry i's part of the text, with its bounds checked at each use and not
// only when the index was read: a mapped lexicon cut short underneath reads
// as zeros from then on.
template<typename Unit>
std::pair<const Unit *, std::size_t> span(const Packed<quint32> &starts, const Packed<Unit> &text, std::size_t i)
{
    // Covers an index with no entries as well, where starts may be empty.
    if (i + 1 >= starts.size())
        return {text.data(), 0};
    // Both ends are held within the text, and the end never falls before the start. With starts 10
    // and 14 in a text of 12 units, the two units from 10 are returned.
    const std::size_t from = std::min<std::size_t>(starts[i], text.size());
    const std::size_t to = std::clamp<std::size_t>(starts[i + 1], from, text.size());
    return {text.data() + from, to - from};
}

} // namespace

// The view points into m_keys and is good only until the arrays are replaced.
QStringView PrefixIndex::keyAt(std::size_t i) const
{
    const auto [at, size] = span(m_keyStart, m_keys, i);
    return QStringView(at, qsizetype(size));
}

QString PrefixIndex::wordAt(std::size_t i) const
{
    const auto [at, size] = span(m_wordStart, m_words, i);
    if (size == 0) // the word is its key
        return keyAt(i).toString();
    return QString::fromUtf16(at, qsizetype(size));
}

// Higher use wins, then the shorter key, then the lower entry number, so two different entries
// never tie and the ranking comes out the same each time.
bool PrefixIndex::better(std::size_t a, std::size_t b) const
{
    if (m_use[a] != m_use[b])
        return m_use[a] > m_use[b];
    const qsizetype la = keyAt(a).size(), lb = keyAt(b).size();
    if (la != lb)
        return la < lb;
    return a < b;
}

// Needs keys sorted by code unit. For keys ab, abc, b and the prefix a, the result is {0, 2}, the
// end being one past the last match.
std::pair<std::size_t, std::size_t> PrefixIndex::range(QStringView key) const
{
    const std::size_t n = m_use.size();
    std::size_t lo = 0, hi = n;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (keyAt(mid) < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    // From here on no key is less than the prefix, so the keys that start with it come first and
    // the second search has a single turning point.
    const std::size_t first = lo;
    hi = n;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (keyAt(mid).startsWith(key))
            lo = mid + 1;
        else
            hi = mid;
    }
    return {first, lo};
}

// Inserts each entry into a short list held best first. The list must be empty or already in that
// order, and max at least 1, since a full list is judged by its last element.
void PrefixIndex::best(std::size_t begin, std::size_t end, int keyLength, bool keepExact, int max,
                       std::vector<quint32> *out) const
{
    for (std::size_t i = begin; i < end; ++i) {
        // Within the range every key starts with the prefix, so equal length means the prefix
        // itself.
        if (!keepExact && keyAt(i).size() == keyLength)
            continue;
        // A full list turns away most entries of a wide range with this one comparison.
        if (int(out->size()) == max && !better(i, out->back()))
            continue;
        const auto at = std::upper_bound(out->begin(), out->end(), quint32(i),
                                         [this](quint32 a, quint32 b) { return better(a, b); });
        out->insert(at, quint32(i));
        if (int(out->size()) > max)
            out->pop_back();
    }
}

QStringList PrefixIndex::complete(QStringView prefix, int max, bool keepExact) const
{
    QStringList out;
    const QString key = ArabicScript::foldKey(prefix);
    // An empty prefix would match every entry, so it gets no completions.
    if (key.isEmpty() || m_use.empty() || max <= 0)
        return out;
    std::vector<quint32> top;
    const auto kept = m_kept.constFind(key + (keepExact ? u'1' : u'0'));
    // The kept lists are cut at keptBest, so a request for 20 words has to scan even where a list
    // exists.
    if (kept != m_kept.cend() && max <= keptBest) {
        top.assign(kept->begin(), kept->begin() + std::min<std::size_t>(kept->size(), max));
    } else {
        const auto [b, e] = range(key);
        best(b, e, int(key.size()), keepExact, max, &top);
    }
    for (const quint32 i : top)
        out.append(wordAt(i));
    return out;
}

float PrefixIndex::use(QStringView word) const
{
    const QString k = ArabicScript::foldKey(word);
    if (k.isEmpty())
        return -1;
    // The word as written; under the same key a yeh or kaf of the other
    // language is another word.
    const QString plain = ArabicScript::withoutJoiners(ArabicScript::stripMarks(word));
    // A key sorts before the longer keys that start with it, so the exact matches lead the range
    // and the loop can stop at the first longer one.
    for (auto [b, e] = range(k); b < e && keyAt(b) == k; ++b) {
        if (ArabicScript::withoutJoiners(wordAt(b)) == plain)
            return m_use[b];
    }
    return -1;
}

void PrefixIndex::write(LexiconWriter &out) const
{
    out.add(m_keyStart);
    out.add(m_keys);
    out.add(m_wordStart);
    out.add(m_words);
    out.add(m_use);
    // The kept lists in key order, so that one program writes one image.
    QStringList names = m_kept.keys();
    names.sort();
    // The hash is laid flat as names and lists, each with its starts and a closing end. Two names
    // of 2 units with 12 entries each give nameStart 0, 2, 4 and itemStart 0, 12, 24; an empty
    // hash gives a single 0 in both.
    std::vector<quint32> nameStart, itemStart, items;
    std::vector<char16_t> text;
    for (const QString &name : std::as_const(names)) {
        nameStart.push_back(quint32(text.size()));
        text.insert(text.end(), name.utf16(), name.utf16() + name.size());
        itemStart.push_back(quint32(items.size()));
        const std::vector<quint32> &kept = m_kept[name];
        items.insert(items.end(), kept.begin(), kept.end());
    }
    nameStart.push_back(quint32(text.size()));
    itemStart.push_back(quint32(items.size()));
    out.addCopy(nameStart);
    out.addCopy(text);
    out.addCopy(itemStart);
    out.addCopy(items);
}

// The members are taken before they are checked, so the index must not be queried after false.
bool PrefixIndex::read(LexiconReader &in)
{
    Packed<quint32> nameStart, itemStart, items;
    Packed<char16_t> names;
    if (!in.take(m_keyStart) || !in.take(m_keys) || !in.take(m_wordStart) || !in.take(m_words) || !in.take(m_use)
        || !in.take(nameStart) || !in.take(names) || !in.take(itemStart) || !in.take(items))
        return false;
    const std::size_t n = m_use.size();
    // Starts must begin at 0, never fall, and close at the total: 0, 3, 3, 7 passes for three
    // entries and a total of 7, while 0, 4, 3, 7 does not.
    const auto ends = [](const Packed<quint32> &starts, std::size_t count, std::size_t total) {
        if (starts.size() != count + 1 || starts[0] != 0 || starts.back() != total)
            return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (starts[i] > starts[i + 1])
                return false;
        }
        return true;
    };
    // The test for an empty nameStart has to come before size() - 1, which would wrap around at
    // zero.
    if (!ends(m_keyStart, n, m_keys.size()) || !ends(m_wordStart, n, m_words.size())
        || nameStart.size() != itemStart.size() || nameStart.empty()
        || !ends(nameStart, nameStart.size() - 1, names.size()) || !ends(itemStart, itemStart.size() - 1, items.size()))
        return false;
    // complete() hands these numbers straight to wordAt(), so each must name an entry.
    for (const quint32 i : items) {
        if (i >= n)
            return false;
    }
    m_kept.clear();
    for (std::size_t k = 0; k + 1 < nameStart.size(); ++k) {
        const QString name = QString::fromUtf16(names.data() + nameStart[k], nameStart[k + 1] - nameStart[k]);
        // The lists are copied into m_kept, unlike the arrays above, which go on pointing into the
        // reader's memory.
        m_kept.insert(name, std::vector<quint32>(items.begin() + itemStart[k], items.begin() + itemStart[k + 1]));
    }
    return true;
}
