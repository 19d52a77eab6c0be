/*
 * Converts mistyped text key for key between the Latin, Persian and Arabic layouts and picks the
 * reading with more known words. The script that fills the text decides the course: mostly Arabic
 * script has one Latin reading to weigh against it, other text has a Persian and an Arabic one.
 * Words in Arabic script are counted with the dictionaries, Latin words with the built-in list.
 * With usable layouts, the result carries a reading for each direction besides the chosen text.
 */
#include "LayoutFix.h"

#include "ArabicScript.h"
#include "Dictionary.h"
#include "DictionaryService.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Words of a Latin reading that a small built-in list of English words
// knows: no English dictionary is installed with the program.
const char *const englishWords[] = {
    "the", "of", "and", "to", "in", "is", "it", "you", "that", "for", "on", "are", "with", "as", "be",
    "this", "was", "have", "not", "or", "at", "but", "from", "by", "we", "an", "they", "can", "all",
    "if", "my", "your", "what", "so", "do", "no", "yes", "hello", "hi", "ok", "thanks", "please",
    "git", "status", "commit", "push", "pull", "ls", "cd", "make", "sudo", "apt", "install", "file",
    "www", "http", "https", "com", "org", "google", "email", "password", "user", "name", "test",
    "good", "time", "day", "how", "where", "when", "who", "why", "new", "one", "two", "me", "he",
    "she", "his", "her", "our", "will", "would", "there", "here", "about", "out", "up", "just",
};

bool isEnglishWord(const QString &w)
{
    // The set is built once, at the first call. Words are lowered before the lookup, so an entry
    // with a capital in the list would never be found.
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char *w : englishWords)
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words.contains(w.toLower());
}

// `known` is -1 when the dictionary did not load, which fix() keeps apart from 0, a dictionary
// that knows none of the words.
struct Score {
    int known = 0;
    int total = 0;
};

Score arabicScriptScore(const QString &text, Language language, DictionaryService &service)
{
    Score s;
    const QList<ArabicScript::Span> spans = ArabicScript::words(text);
    s.total = int(spans.size());
    if (!service.waitUntilLoaded(language))
        return {-1, s.total};
    const auto dictionary = service.use(language);
    for (const ArabicScript::Span &span : spans)
        s.known += dictionary->spell(QStringView(text).mid(span.start, span.length));
    return s;
}

Score latinScore(const QString &text)
{
    Score s;
    // Anything but an ASCII letter parts words: "push,pull" counts as two, both known.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        ++s.total;
        s.known += isEnglishWord(w);
    }
    return s;
}

int arabicScriptLetters(QStringView text)
{
    int n = 0;
    for (QChar c : text)
        n += ArabicScript::isLetter(c.unicode());
    return n;
}

} // namespace

namespace LayoutFix {

QString convert(QStringView text, const KeyLayout &from, const KeyLayout &to)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Space, newlines and the like are the same on every layout.
        if (c.isSpace()) {
            out += c;
            continue;
        }
        // A surrogate pair is looked up as one character; the step after it, together with the
        // loop's own, moves past both halves.
        const qsizetype len = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, len).toString();
        i += len - 1;
        const std::optional<KeyLayout::Place> place = from.find(ch);
        // One key may type several letters, as with lam-alef, so the output can be longer than the
        // text.
        const QString typed = place ? lettersOfLigatures(to.text(place->keycode, place->shift)) : QString();
        out += typed.isEmpty() ? ch : typed;
    }
    return out;
}

Layouts Layouts::compile()
{
    return {KeyLayout::compile("us"), KeyLayout::compile("ir"), KeyLayout::compile("ara")};
}

Result fix(QStringView text, const Layouts &layouts, DictionaryService &service)
{
    Result r;
    // If even one layout is missing the text comes back as it was, undecided and with both
    // readings empty.
    if (!layouts.usable()) {
        r.text = text.toString();
        return r;
    }
    // More than half of the characters, plain spaces aside, must be Arabic-script letters. Five of
    // ten is not enough, and empty text takes the Latin course below.
    const bool fromArabicScript = arabicScriptLetters(text) * 2 > int(text.size() - text.count(u' '));
    if (fromArabicScript) {
        // Typed on an Arabic-script layout while meaning Latin. Which one: the
        // layout that types all of it, Persian first.
        const KeyLayout &from = [&]() -> const KeyLayout & {
            for (QChar c : text) {
                // One letter that the Persian layout cannot type is enough to settle on Arabic.
                if (ArabicScript::isLetter(c.unicode()) && !layouts.persian->find(QString(c)))
                    return *layouts.arabic;
            }
            return *layouts.persian;
        }();
        r.toLatin = convert(text, from, *layouts.latin);
        r.toArabicScript = text.toString();
        const Score latin = latinScore(r.toLatin);
        // Comparing addresses works because the lambda returns a reference to the layout held in
        // `layouts`; were it to return a copy, this would always say Arabic.
        const Language language = &from == &*layouts.persian ? Language::Persian : Language::Arabic;
        const Score asIs = arabicScriptScore(r.toArabicScript, language, service);
        // Even without the dictionary, a single English word in the Latin reading is enough to
        // decide.
        r.decided = asIs.known >= 0 || latin.known > 0;
        // A missing dictionary counts as no known words here. With 2 Latin words against 1 the
        // text is converted; with -1 and no Latin word it stays as it is, undecided.
        r.direction = latin.known > std::max(asIs.known, 0) || (asIs.known < 0 && latin.known > 0) ? Direction::ToLatin : Direction::ToArabicScript;
        if (asIs.known >= 0 && latin.known <= asIs.known)
            r.direction = Direction::ToArabicScript; // it was right as it was
        // Must come after the tie rule above, which also catches 0 against 0 and would keep the
        // text.
        if (asIs.known >= 0 && latin.known == 0 && asIs.known == 0)
            r.direction = Direction::ToLatin; // nothing reads as words either way: it was mistyped
        r.text = r.direction == Direction::ToLatin ? r.toLatin : r.toArabicScript;
        return r;
    }
    // Latin typed while meaning Persian or Arabic.
    const QString persian = convert(text, *layouts.latin, *layouts.persian);
    const QString arabic = convert(text, *layouts.latin, *layouts.arabic);
    const Score fa = arabicScriptScore(persian, Language::Persian, service);
    const Score ar = arabicScriptScore(arabic, Language::Arabic, service);
    r.toLatin = text.toString();
    // With neither dictionary there is nothing to weigh: the text stays as typed, and the Persian
    // reading is still handed over.
    if (fa.known < 0 && ar.known < 0) {
        r.toArabicScript = persian;
        r.decided = false;
        r.text = r.toLatin;
        return r;
    }
    // A tie goes to Persian. If just one dictionary loaded, its reading wins even with no known
    // word, as 0 is more than -1.
    r.toArabicScript = ar.known > fa.known ? arabic : persian;
    const int best = std::max(fa.known, ar.known);
    const Score latin = latinScore(r.toLatin);
    r.decided = true;
    // Converting needs at least one known word and wins a tie: 1 against 1 converts, 0 against 1
    // leaves the Latin text.
    r.direction = best >= latin.known && best > 0 ? Direction::ToArabicScript : Direction::ToLatin;
    // No known words on either side is taken for mistyped text, as in the other direction.
    if (best == 0 && latin.known == 0)
        r.direction = Direction::ToArabicScript;
    r.text = r.direction == Direction::ToLatin ? r.toLatin : r.toArabicScript;
    return r;
}

} // namespace LayoutFix
