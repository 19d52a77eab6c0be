#include "SoftSpace.h"

#include <QChar>

SoftSpace softSpaceBefore(char32_t typed)
{
    if (typed == 0x200C)
        return SoftSpace::Replaces;
    // Marks sit on the word's last letter; nothing is written on a space.
    if (QChar::isMark(typed))
        return SoftSpace::GoesOver;
    switch (QChar::category(typed)) {
    case QChar::Punctuation_Close:    // ) ] }
    case QChar::Punctuation_FinalQuote: // » ”
        return SoftSpace::GoesOver;
    default:
        break;
    }
    // Signs that end a word or a sentence, in both scripts. Not every other
    // punctuation: # % & * / @ \ ٪ may well follow a space.
    switch (typed) {
    case u'.': case u',': case u':': case u';': case u'!': case u'?':
    case 0x060C: // ARABIC COMMA
    case 0x061B: // ARABIC SEMICOLON
    case 0x061F: // ARABIC QUESTION MARK
    case 0x06D4: // ARABIC FULL STOP
    case 0x2026: // HORIZONTAL ELLIPSIS
        return SoftSpace::GoesOver;
    default:
        return SoftSpace::Stays;
    }
}
