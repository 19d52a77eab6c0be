// Prints script-chars.txt: the character classes of ScriptChars.h as ranges,
// for scripts/word_use.py, which cannot call them.
#include "ScriptChars.h"

#include <cstdio>

namespace {

void ranges(const char *kind, bool (*in)(char16_t))
{
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        if (!in(char16_t(c)))
            continue;
        unsigned last = c;
        while (last < 0xFFFF && in(char16_t(last + 1)))
            ++last;
        std::printf("%s %04X %04X\n", kind, c, last);
        c = last;
    }
}

} // namespace

int main()
{
    std::printf("# The Arabic script's character classes, made by zarnab_script_table from\n"
                "# src/unicode/ScriptChars.h: KIND FIRST LAST, code points in hex, or for\n"
                "# persian: FROM TO. Do not edit: change ScriptChars.h and print it anew.\n");
    ranges("letter", ScriptChars::isLetter);
    ranges("mark", ScriptChars::isMark);
    ranges("vowel", ScriptChars::isVowelMark);
    ranges("tatweel", [](char16_t c) { return c == ScriptChars::tatweel; });
    ranges("nonjoining", ScriptChars::isNonJoining);
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        if (const char16_t to = ScriptChars::persianLetter(char16_t(c)); to != c)
            std::printf("persian %04X %04X\n", c, unsigned(to));
    }
    return 0;
}
