/*
 * Folds words into comparable keys, merges a word with what was typed of it, and finds word
 * boundaries. The keys drop marks, tatweel and joiners, and keepWritten() uses them to tell
 * whether a word continues the typed text. wordAt() cuts out the run around a position and leaves
 * the splitting to words(), so both treat joiners alike.
 */
#include "ArabicScript.h"

#include <algorithm>

namespace ArabicScript {

// The two code points left out are the multiplication and division signs, which sit among the
// accented letters.
bool isLatinLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7);
}

QString stripMarks(QStringView word)
{
    QString out(word.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (QChar ch : word) {
        if (!ScriptChars::isMarkOrTatweel(ch.unicode()))
            *to++ = ch;
    }
    out.truncate(to - out.constData());
    return out;
}

QString withoutJoiners(QStringView word)
{
    QString out(word.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (QChar ch : word) {
        if (ch.unicode() != zwnj && ch.unicode() != zwj)
            *to++ = ch;
    }
    out.truncate(to - out.constData());
    return out;
}

// `out` needs room for word.size() units, as nothing is added but units may be dropped. No
// terminator is written; the count returned is the key's length.
qsizetype foldKeyInto(QStringView word, char16_t *out)
{
    qsizetype n = 0;
    for (QChar ch : word) {
        const char16_t c = ch.unicode();
        if (!ScriptChars::isMarkOrTatweel(c) && c != zwnj && c != zwj)
            out[n++] = ScriptChars::persianLetter(c);
    }
    return n;
}

QString foldKey(QStringView word)
{
    QString out(word.size(), Qt::Uninitialized);
    out.truncate(foldKeyInto(word, reinterpret_cast<char16_t *>(out.data())));
    return out;
}

namespace {

bool isJoiner(char16_t c)
{
    return c == zwnj || c == zwj;
}

} // namespace

QString keepWritten(QStringView written, QStringView word)
{
    // This check also assures that each letter written has its counterpart in the word, which the
    // stepping of `at` below relies on.
    if (!foldKey(word).startsWith(foldKey(written)))
        return word.toString();
    QString out;
    out.reserve(written.size() + word.size());
    qsizetype at = 0; // in word
    for (const QChar ch : written) {
        const char16_t c = ch.unicode();
        if (isJoiner(c)) {
            if (at < word.size() && word[at] == ch)
                ++at;
        } else if (!isMarkOrTatweel(c)) {
            // The word's joiners before the letter are kept, its marks on
            // the letters written give way to the ones written.
            for (; at < word.size() && (isJoiner(word[at].unicode()) || isMarkOrTatweel(word[at].unicode())); ++at)
                if (isJoiner(word[at].unicode()))
                    out.append(word[at]);
            ++at; // the word's own form of the letter written
        }
        out.append(ch);
    }
    // A mark or joiner written last replaces those the word has there: ب with fatha against ب with
    // kasra and ه keeps the fatha and adds just ه.
    const char16_t last = written.isEmpty() ? 0 : written.back().unicode();
    while (at < word.size() && ((isJoiner(last) && isJoiner(word[at].unicode())) || (isMarkOrTatweel(last) && isMarkOrTatweel(word[at].unicode()))))
        ++at;
    out.append(word.mid(std::min(at, word.size())));
    return out;
}

QList<Span> words(QStringView text)
{
    QList<Span> out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isWordChar(text[i].unicode())) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        qsizetype end = i;
        while (i < n) {
            const char16_t c = text[i].unicode();
            if (isWordChar(c)) {
                end = ++i;
            } else if (isJoiner(c)) {
                qsizetype j = i;
                while (j < n && isJoiner(text[j].unicode()))
                    ++j;
                if (j < n && isWordChar(text[j].unicode()))
                    i = j;
                else
                    break;
            } else {
                break;
            }
        }
        // A word of marks or tatweel alone has nothing to check.
        bool hasLetter = false;
        for (qsizetype k = start; k < end && !hasLetter; ++k)
            hasLetter = isLetter(text[k].unicode());
        if (hasLetter)
            out.append({start, end - start});
        i = end;
    }
    return out;
}

Span wordAt(QStringView text, qsizetype pos)
{
    // Words are found from the start of the run of word characters around
    // pos, so a joiner inside a compound is handled as words() handles it.
    qsizetype from = qBound<qsizetype>(0, pos, text.size());
    while (from > 0 && (isWordChar(text[from - 1].unicode()) || isJoiner(text[from - 1].unicode())))
        --from;
    qsizetype to = qBound<qsizetype>(0, pos, text.size());
    while (to < text.size() && (isWordChar(text[to].unicode()) || isJoiner(text[to].unicode())))
        ++to;
    for (const Span &s : words(text.mid(from, to - from))) {
        const Span w{s.start + from, s.length};
        // Both edges count: a word at 3 of length 4 answers for 3 to 7, so a caret just after it
        // finds it. `pos` is not clamped here, so one outside the text finds nothing.
        if (w.start <= pos && pos <= w.start + w.length)
            return w;
    }
    return {};
}

} // namespace ArabicScript
