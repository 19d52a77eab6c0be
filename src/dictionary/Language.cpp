/*
 * Judges from a word's letters whether it is Persian, Arabic or undecided, and which dictionaries
 * that leaves open.
 */
#include "Language.h"

#include "ArabicScript.h"

WordLanguage guessLanguage(QStringView word)
{
    char16_t last = 0;
    bool marks = false;
    for (QChar ch : word) {
        const char16_t c = ch.unicode();
        switch (c) {
        // One of these settles the word at once, even after a vowel mark has set `marks`.
        case 0x067E: case 0x0686: case 0x0698: case 0x06AF: case 0x06A9: case 0x06CC:
        case ArabicScript::zwnj:
            return WordLanguage::Persian;
        default:
            break;
        }
        // Vowel marks: Persian writes them rarely.
        if (ScriptChars::isVowelMark(c))
            marks = true;
        if (ArabicScript::isLetter(c))
            last = c;
    }
    // The ending counts, not the middle: U+0629 followed by another letter decides nothing here.
    if (marks || last == 0x0629 || ScriptChars::persianLetter(last) != last)
        return WordLanguage::Arabic;
    return WordLanguage::Either;
}

bool mayBe(WordLanguage guess, Language language)
{
    // For an Arabic guess and Language::Arabic both comparisons are false, hence equal, so the
    // answer is true.
    return guess == WordLanguage::Either
        || (guess == WordLanguage::Persian) == (language == Language::Persian);
}

QString languageCode(Language language)
{
    return language == Language::Persian ? QStringLiteral("fa") : QStringLiteral("ar");
}
