#pragma once

// What the program knows of the Arabic script's characters, in one place:
// which are letters and marks, which letters never join the next, and the
// Arabic letters Persian writes otherwise. scripts/word_use.py reads the same
// facts from script-chars.txt, which zarnab_script_table prints from these
// functions (a test checks that the two agree).
namespace ScriptChars {

inline constexpr char16_t zwnj = 0x200C;
inline constexpr char16_t zwj = 0x200D;
inline constexpr char16_t tatweel = 0x0640;
inline constexpr char16_t superscriptAlef = 0x0670;

// Inline: the dictionary's loader asks these of every unit of its word lists.

// A letter of the Arabic script, tatweel excluded.
inline bool isLetter(char16_t c)
{
    if (c >= 0x0621 && c <= 0x064A) // the common case first
        return c != tatweel;
    return c == 0x0620 || (c >= 0x066E && c <= 0x066F) || (c >= 0x0671 && c <= 0x06D3)
        || c == 0x06D5 || (c >= 0x06EE && c <= 0x06EF) || (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF
        || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08C9) || (c >= 0xFB50 && c <= 0xFDFB)
        || (c >= 0xFE70 && c <= 0xFEFC);
}

// A combining mark written over or under a letter.
inline bool isMark(char16_t c)
{
    if (c < 0x064B) // letters, most of all
        return c >= 0x0610 && c <= 0x061A;
    if (c <= 0x065F)
        return true;
    if (c < 0x06D6) // more letters
        return c == superscriptAlef;
    return (c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8)
        || (c >= 0x06EA && c <= 0x06ED) || (c >= 0x08CA && c <= 0x08FF && c != 0x08E2);
}

// The vowel marks a reader adds and a writer leaves out: tanwin, the short
// vowels, shadda and sukun. Hamza and madda marks belong to the spelling.
inline bool isVowelMark(char16_t c)
{
    return c >= 0x064B && c <= 0x0652;
}

// A mark or tatweel: what is left out where words are compared.
inline bool isMarkOrTatweel(char16_t c)
{
    return isMark(c) || c == tatweel;
}

// Arabic yeh and alef maksura as Persian yeh, Arabic kaf as keheh; any other
// unit as it is.
inline char16_t persianLetter(char16_t c)
{
    switch (c) {
    case 0x064A: // ARABIC LETTER YEH
    case 0x0649: // ARABIC LETTER ALEF MAKSURA
        return 0x06CC;
    case 0x0643: // ARABIC LETTER KAF
        return 0x06A9;
    default:
        return c;
    }
}

// A letter that never joins the next one (ا د ذ ر ز ژ و ...).
bool isNonJoining(char16_t c);

} // namespace ScriptChars
