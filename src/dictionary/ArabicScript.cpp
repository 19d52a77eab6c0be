#include "ArabicScript.h"

namespace ArabicScript {

bool isLetter(char16_t c)
{
    if (c == tatweel)
        return false;
    return (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x066F) || (c >= 0x0671 && c <= 0x06D3)
        || c == 0x06D5 || (c >= 0x06EE && c <= 0x06EF) || (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF
        || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08C9) || (c >= 0xFB50 && c <= 0xFDFB)
        || (c >= 0xFE70 && c <= 0xFEFC);
}

bool isMark(char16_t c)
{
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670
        || (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8)
        || (c >= 0x06EA && c <= 0x06ED) || (c >= 0x08CA && c <= 0x08FF && c != 0x08E2);
}

bool isWordChar(char16_t c)
{
    return isLetter(c) || isMark(c) || c == tatweel;
}

bool isNonJoining(char16_t c)
{
    switch (c) {
    case 0x0621: // hamza
    case 0x0622: case 0x0623: case 0x0624: case 0x0625: case 0x0627: // alefs, waw with hamza
    case 0x0629: // teh marbuta
    case 0x062F: case 0x0630: case 0x0631: case 0x0632: // dal thal reh zain
    case 0x0648: case 0x0671: case 0x0698: // waw, alef wasla, jeh
    case 0x06C0: case 0x06D5: // heh with yeh, ae
        return true;
    default:
        return false;
    }
}

bool isLatinLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7);
}

QString stripMarks(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (QChar ch : word) {
        if (!isMark(ch.unicode()) && ch.unicode() != tatweel)
            out.append(ch);
    }
    return out;
}

QString withoutJoiners(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (QChar ch : word) {
        if (ch.unicode() != zwnj && ch.unicode() != zwj)
            out.append(ch);
    }
    return out;
}

QString foldKey(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (QChar ch : word) {
        char16_t c = ch.unicode();
        if (isMark(c) || c == tatweel || c == zwnj || c == zwj)
            continue;
        if (c == 0x064A || c == 0x0649)
            c = 0x06CC;
        else if (c == 0x0643)
            c = 0x06A9;
        out.append(QChar(c));
    }
    return out;
}

namespace {

bool isJoiner(char16_t c)
{
    return c == zwnj || c == zwj;
}

} // namespace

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
        if (w.start <= pos && pos <= w.start + w.length)
            return w;
    }
    return {};
}

} // namespace ArabicScript
