/*
 * Finds where Persian text departs from the writing rules and lists the changes, each with its
 * position in the given text; apply() builds a new string from them. find() cuts the text into
 * paragraphs, and Fixer::line() cuts each into tokens and the runs of spaces and ZWNJs between
 * them. token() deals with single characters and, through joinedWord(), with affixes written onto
 * a word, while separator() decides from the tokens on both sides what a run should be. All append
 * to one list, which find() sorts because apply() needs it in order of position.
 */
#include "PersianFixer.h"

#include "ArabicScript.h"
#include "Dictionary.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace PersianFixer {

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation and leaves it as it is, so whoever shows a
// description has to translate it in the context "PersianFixer".
constexpr RuleInfo ruleTable[] = {
    {Rule::Letters, "letters", QT_TRANSLATE_NOOP("PersianFixer", "ي and ى become ی, ك becomes ک")},
    {Rule::HalfSpace, "half-space", QT_TRANSLATE_NOOP("PersianFixer", "a ZWNJ after می and نمی and before ها, های, تر, ترین, ام, ای")},
    {Rule::Spacing, "spacing", QT_TRANSLATE_NOOP("PersianFixer", "no doubled spaces or ZWNJs; no ZWNJ beside a space or after a non-joining letter")},
    {Rule::Punctuation, "punctuation", QT_TRANSLATE_NOOP("PersianFixer", "no space before ، ؛ ؟ . : ! and one space after")},
    {Rule::Quotes, "quotes", QT_TRANSLATE_NOOP("PersianFixer", "« » in place of straight quotes")},
    {Rule::Digits, "digits", QT_TRANSLATE_NOOP("PersianFixer", "Arabic-Indic and ASCII digits in Persian text as Persian digits")},
};

// Where a ZWNJ belongs; a certain affix is joined across a space without
// asking the dictionary (تر is also "wet", ای also "O", ام rarely alone).
struct Affix {
    const char16_t *text;
    bool prefix;
    // Read for suffixes only: separator() judges a prefix by the word after it, and joinedWord()
    // asks the dictionary for either kind.
    bool certain;
};
// In joinedWord() the first affix that passes the checks decides, so the order counts: های stands
// before ای, which it ends in.
constexpr Affix affixes[] = {
    {u"نمی", true, true}, {u"می", true, true},
    {u"ترین", false, false}, {u"های", false, true}, {u"ها", false, true},
    {u"تر", false, false}, {u"ام", false, false}, {u"ای", false, false},
};
// Short words that follow a lone می ("wine") rather than a verb.
constexpr const char16_t *notVerbs[] = {u"و", u"که", u"از", u"به", u"در", u"را", u"با", u"تا", u"یا"};

constexpr char16_t closingPunctuation[] = u"،؛؟.:!";

bool isPunctuation(char16_t c)
{
    return QStringView(closingPunctuation).contains(QChar(c));
}
// A no-break space is neither this nor a break, so it stays inside a token.
bool isSeparator(char16_t c)
{
    return c == u' ' || c == ArabicScript::zwnj;
}
// Wider than the paragraph ends find() cuts at: a tab or U+2028 stays within a line, where it
// keeps words apart but lets quotes pair across it.
bool isBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || c == 0x2029 || c == 0x2028;
}
// Marks and tatweel stripped, letters as Persian writes them.
QString persianWord(QStringView w)
{
    QString s = ArabicScript::stripMarks(w);
    for (QChar &ch : s)
        ch = QChar(ScriptChars::persianLetter(ch.unicode()));
    return s;
}
// The last letter of the token, marks skipped; 0 when it ends otherwise.
char16_t lastLetter(QStringView token)
{
    for (qsizetype i = token.size() - 1; i >= 0; --i) {
        const char16_t c = token[i].unicode();
        if (!ArabicScript::isMark(c))
            return ArabicScript::isLetter(c) ? c : 0;
    }
    return 0;
}

// Holds a view and a reference to find()'s arguments, so it must not outlive that call; add()
// copies the strings, so the changes may.
struct Fixer {
    QStringView text;
    const Options &options;
    const Dictionary *dict;
    QList<Change> changes;

    void add(qsizetype pos, QStringView before, QStringView after, Rule rule)
    {
        changes.append({pos, before.toString(), after.toString(), rule});
    }

    // Without a dictionary both of these answer no, so a doubtful suffix stays apart.
    bool known(const QString &word) const { return dict && dict->spell(word); }
    bool knownExactly(const QString &word) const { return dict && dict->spellExact(word); }

    void line(qsizetype from, qsizetype to);
    void token(qsizetype from, qsizetype to, int &quotes, int quotesToChange,
               const std::vector<char> &letterBefore, const std::vector<char> &letterAfter, qsizetype lineStart);
    void joinedWord(qsizetype from, qsizetype to);
    void separator(qsizetype from, qsizetype to, QStringView a, QStringView b);
};

void Fixer::line(qsizetype from, qsizetype to)
{
    // For digits: the kind of the nearest letter on each side (1 Arabic script, 2 Latin).
    std::vector<char> before, after;
    if (options.digits) {
        before.assign(to - from + 1, 0);
        after.assign(to - from + 1, 0);
        for (qsizetype i = from; i < to; ++i) {
            const char16_t c = text[i].unicode();
            // Slot n holds the nearest letter before character n, and slot 0 stays 0 for none. In
            // "12 کتاب" both digits find 0 here and 1 in after, so they count as Persian.
            before[i - from + 1] = ArabicScript::isLetter(c) ? 1 : ArabicScript::isLatinLetter(c) ? 2 : before[i - from];
        }
        for (qsizetype i = to - 1; i >= from; --i) {
            const char16_t c = text[i].unicode();
            // This slot takes in the character itself, which makes no difference, as only digits
            // are looked up.
            after[i - from] = ArabicScript::isLetter(c) ? 1 : ArabicScript::isLatinLetter(c) ? 2 : after[i - from + 1];
        }
    }
    // Quotes pair up within a paragraph; an odd last one is left alone.
    const int quoteCount = int(text.mid(from, to - from).count(u'"'));
    // Three quotes give 2: the first two become « and », the third stays.
    const int quotesToChange = quoteCount - quoteCount % 2;
    int quotes = 0;

    qsizetype prevToken = -1, prevTokenEnd = -1;
    qsizetype i = from;
    while (i < to) {
        if (isBreak(text[i].unicode())) {
            // A word before the break must not be joined to one after it, so the next run gets no
            // left side.
            prevToken = -1;
            ++i;
            continue;
        }
        if (isSeparator(text[i].unicode())) {
            qsizetype j = i;
            while (j < to && isSeparator(text[j].unicode()))
                ++j;
            qsizetype k = j;
            while (k < to && !isSeparator(text[k].unicode()) && !isBreak(text[k].unicode()))
                ++k;
            const QStringView a = prevToken < 0 ? QStringView() : text.mid(prevToken, prevTokenEnd - prevToken);
            separator(i, j, a, text.mid(j, k - j));
            // Only the run is used up; the token looked at for b gets its own turn next.
            i = j;
            continue;
        }
        qsizetype j = i;
        while (j < to && !isSeparator(text[j].unicode()) && !isBreak(text[j].unicode()))
            ++j;
        token(i, j, quotes, quotesToChange, before, after, from);
        prevToken = i;
        prevTokenEnd = j;
        i = j;
    }
}

void Fixer::token(qsizetype from, qsizetype to, int &quotes, int quotesToChange,
                  const std::vector<char> &letterBefore, const std::vector<char> &letterAfter, qsizetype lineStart)
{
    for (const ArabicScript::Span &w : ArabicScript::words(text.mid(from, to - from)))
        joinedWord(from + w.start, from + w.start + w.length);
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = text[i].unicode();
        if (const char16_t p = ScriptChars::persianLetter(c); p != c) {
            add(i, text.mid(i, 1), QString(QChar(p)), Rule::Letters);
        } else if (c == u'"') {
            // Pairs go by count alone, opening on even and closing on odd, whatever stands beside
            // them. The count runs on from token to token of the paragraph.
            if (quotes < quotesToChange)
                add(i, text.mid(i, 1), quotes % 2 == 0 ? u"«" : u"»", Rule::Quotes);
            ++quotes;
        } else if (options.digits && c >= 0x0660 && c <= 0x0669) {
            // U+0663 becomes U+06F3. These change whatever letters are near, unlike the ASCII
            // digits below.
            add(i, text.mid(i, 1), QString(QChar(c - 0x0660 + 0x06F0)), Rule::Digits);
        } else if (options.digits && c >= u'0' && c <= u'9') {
            // Persian when the nearest letter (before, or else after) is.
            const char near = letterBefore[i - lineStart] ? letterBefore[i - lineStart] : letterAfter[i - lineStart];
            if (near == 1)
                add(i, text.mid(i, 1), QString(QChar(c - u'0' + 0x06F0)), Rule::Digits);
        } else if (isPunctuation(c) && i + 1 < to && ArabicScript::isLetter(text[i + 1].unicode())) {
            // Needs an Arabic-script letter right after the mark, so 3.14 and ؟! stay as they are.
            // Where the mark ends the token, separator() sees to the space.
            add(i + 1, {}, u" ", Rule::Punctuation);
        }
    }
}

void Fixer::joinedWord(qsizetype from, qsizetype to)
{
    if (!dict)
        return;
    // Letters of the word and where each stands, marks kept with their letter.
    std::vector<qsizetype> at;
    QString s;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = text[i].unicode();
        if (!ArabicScript::isMarkOrTatweel(c)) {
            at.push_back(i);
            s.append(QChar(ScriptChars::persianLetter(c)));
        }
    }
    const QChar zwnj(ArabicScript::zwnj);
    for (const Affix &affix : affixes) {
        const QStringView a(affix.text);
        // For میروم the prefix می gives cut 2, so the dictionary is asked for می, a ZWNJ and روم.
        // At least two letters must stand beside the affix, which also keeps cut and cut - 1
        // within s.
        const qsizetype cut = affix.prefix ? a.size() : s.size() - a.size();
        if (s.size() < a.size() + 2 || (affix.prefix ? !s.startsWith(a) : !s.endsWith(a)))
            continue;
        // A non-joining letter ends its shape by itself, so no ZWNJ is wanted after it.
        if (s[cut] == zwnj || s[cut - 1] == zwnj || ArabicScript::isNonJoining(s[cut - 1].unicode()))
            continue;
        // Only where the dictionary has the word written with the ZWNJ.
        if (knownExactly(s.left(cut) + zwnj + s.mid(cut)))
            add(at[cut], {}, QString(zwnj), Rule::HalfSpace);
        // Ends the search even when the dictionary said no: for کتابهای only های is tried, not ای.
        return;
    }
}

// Works out in want what the run should be, by the first case that fits: no token on one side, a
// mark after it, a mark before it, an affix to join, then plain tidying. A run that is already
// right adds no change.
void Fixer::separator(qsizetype from, qsizetype to, QStringView a, QStringView b)
{
    const QStringView run = text.mid(from, to - from);
    const bool hasSpace = run.contains(u' ');
    QString want;
    Rule rule = Rule::Spacing;
    const char16_t aLast = a.isEmpty() ? 0 : a.back().unicode();
    if (a.isEmpty() || b.isEmpty()) {
        want = run.toString().remove(QChar(ArabicScript::zwnj)); // spaces at a line's ends are left
    } else if (isPunctuation(b.front().unicode())) {
        // Tested before the mark on the left, so a space between ؟ and ! goes too.
        want.clear();
        rule = Rule::Punctuation;
    } else if (isPunctuation(aLast)) {
        want = QStringLiteral(" ");
        rule = Rule::Punctuation;
    } else {
        const QList<ArabicScript::Span> aw = ArabicScript::words(a), bw = ArabicScript::words(b);
        bool join = false;
        const char16_t aLetter = lastLetter(a);
        // Both words must touch the run; a bracket or quote in between rules out joining.
        if (!aw.isEmpty() && !bw.isEmpty() && aw.back().start + aw.back().length == a.size() && bw.front().start == 0) {
            const QString left = persianWord(a.mid(aw.back().start, aw.back().length));
            const QString right = persianWord(b.first(bw.front().length));
            for (const Affix &affix : affixes) {
                const QStringView x(affix.text);
                if (affix.prefix ? left != x : right != x)
                    continue;
                if (affix.prefix) {
                    const bool notVerb = std::any_of(std::begin(notVerbs), std::end(notVerbs),
                                                     [&](const char16_t *w) { return right == QStringView(w); });
                    // So می روم is joined, but می که is not.
                    join = right.size() >= 2 && !notVerb;
                } else {
                    // کتاب ها is joined at once, بزرگ تر only if the dictionary knows the word
                    // with a ZWNJ.
                    join = left.size() >= 2 && (affix.certain || known(left + QChar(ArabicScript::zwnj) + right));
                }
                break;
            }
        }
        if (join) {
            // کار ها becomes کارها with nothing between, since ر does not join onward; after the ب
            // of کتاب a ZWNJ is needed.
            want = ArabicScript::isNonJoining(aLetter) ? QString() : QString(QChar(ArabicScript::zwnj));
            rule = Rule::HalfSpace;
        } else if (hasSpace) {
            want = QStringLiteral(" ");
        } else {
            // The run is ZWNJs alone here. One is kept after a joining letter with a word
            // character next; after a non-joining letter, a digit or a Latin letter none is.
            const bool joins = aLetter && !ArabicScript::isNonJoining(aLetter) && ArabicScript::isWordChar(b.front().unicode());
            want = joins ? QString(QChar(ArabicScript::zwnj)) : QString();
        }
    }
    if (want != run)
        add(from, run, want, rule);
}

} // namespace

std::span<const RuleInfo> rules()
{
    return ruleTable;
}

QList<Change> find(QStringView text, const Options &options, const Dictionary *persian)
{
    Fixer fixer{text, options, persian, {}};
    qsizetype start = 0;
    // Goes one step past the last character, so that the text after the last break is handled as
    // well; \r\n only adds an empty line.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\n' || text[i] == u'\r' || text[i].unicode() == 0x2029) {
            fixer.line(start, i);
            start = i + 1;
        }
    }
    // Insertions before the replacement at the same place, as apply() reads them.
    std::stable_sort(fixer.changes.begin(), fixer.changes.end(), [](const Change &x, const Change &y) {
        // A ك right after ، gets a space put before it and is itself replaced, both at one
        // position. With the replacement first, apply() would already be past that position and
        // would skip the space.
        return x.position < y.position || (x.position == y.position && x.before.isEmpty() && !y.before.isEmpty());
    });
    return fixer.changes;
}

QString apply(QStringView text, const QList<Change> &changes)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype at = 0;
    for (const Change &c : changes) {
        // The changes must come in order of position: one that starts before at is dropped, as is
        // one that runs past the end of the text.
        if (c.position < at || c.position + c.before.size() > text.size())
            continue; // overlaps one already applied: keep the text as it was
        out.append(text.mid(at, c.position - at));
        out.append(c.after);
        // An insertion leaves at on its own position, so a replacement at the same place still
        // goes through.
        at = c.position + c.before.size();
    }
    out.append(text.mid(at));
    return out;
}

} // namespace PersianFixer
