#pragma once

// The space that a chosen completion writes after its word is soft: the word
// may not be finished after all. What the next character does with it:
enum class SoftSpace {
    Stays,    // a letter, a digit, an opening sign: written after the space
    GoesOver, // a vowel mark or a closing sign: written before the space,
              // which stays after it ("word. ", "صفحهٔ ")
    Replaces, // a ZWNJ: the word goes on ("فرمان‌ها"), the space is gone
};

SoftSpace softSpaceBefore(char32_t typed);
