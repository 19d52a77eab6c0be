// Any bytes as a word-use table, and as a word written and a completion put
// in its place: the table keeps only words without marks (in Persian with
// Persian yeh and keheh), the hand-made UTF-8 decoder agrees with Qt's, and
// a completion keeps every unit written, in its order, with the letters of
// the word it completes to.
#include "ArabicScript.h"
#include "PersianMorphology.h"
#include "Utf8.h"
#include "WordUseTable.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void failed(const char *what)
{
    std::fprintf(stderr, "words: %s\n", what);
    std::abort();
}

// Whether every unit of part stands in whole, in its order.
bool keptIn(QStringView part, QStringView whole)
{
    qsizetype at = 0;
    for (const QChar c : part) {
        at = whole.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

void table(QByteArrayView bytes)
{
    for (const Language language : allLanguages) {
        ViewTable<WordUse> use = WordUseTable::parse(bytes, language, nullptr);
        for (const auto &item : use.items()) {
            for (const QChar c : use.key(item)) {
                if (ArabicScript::isMarkOrTatweel(c.unicode()))
                    failed("a mark kept in a word");
                if (language == Language::Persian && ScriptChars::persianLetter(c.unicode()) != c.unicode())
                    failed("an Arabic yeh or kaf in a Persian word");
            }
        }
    }
    std::vector<QChar> out(std::size_t(bytes.size()) + 1);
    const qsizetype n = decodeShortUtf8(bytes, out.data());
    if (n >= 0 && QStringView(out.data(), n) != QString::fromUtf8(bytes))
        failed("the decoder and Qt's differ");
}

void completion(QStringView written, QStringView word)
{
    const QString kept = ArabicScript::keepWritten(written, word);
    const bool goesOn = ArabicScript::foldKey(word).startsWith(ArabicScript::foldKey(written));
    if (goesOn && (!keptIn(written, kept) || ArabicScript::foldKey(kept) != ArabicScript::foldKey(word)))
        failed("a completion lost a unit written, or is another word");
    if (!goesOn && kept != word)
        failed("a word that does not go on was changed");
    const QString plain = ArabicScript::stripMarks(written);
    const QString rest = PersianMorphology::restAfterJoiner(plain, word);
    if (!rest.isNull() && goesOn && ArabicScript::foldKey(plain + rest) != ArabicScript::foldKey(word))
        failed("what goes on from a ZWNJ is another word");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    table(bytes);
    // The same bytes as UTF-16, cut at the first zero unit: the word written, then the word.
    const QStringView units(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2));
    const qsizetype cut = units.indexOf(QChar(0));
    completion(units.first(cut < 0 ? units.size() / 2 : cut), units.mid(cut < 0 ? units.size() / 2 : cut + 1));
    return 0;
}
