#pragma once

#include <QString>
#include <QStringView>

#include <span>

// Ways of taking the composed text elsewhere. Each one returns a new string;
// the composed text itself is never changed.

// Drops the vowel marks U+064B..U+0652 (tanwin, the short vowels, shadda,
// sukun), the superscript alef U+0670 and the tatweel U+0640. Hamza and madda
// marks stay: they belong to the spelling, not to the vocalisation.
QString withoutVowelMarks(QStringView text);

// Arabic yeh U+064A and alef maksura U+0649 become Persian yeh U+06CC; Arabic
// kaf U+0643 becomes keheh U+06A9.
QString withPersianLetters(QStringView text);

// Wraps every non-empty line in RIGHT-TO-LEFT ISOLATE ... POP DIRECTIONAL
// ISOLATE, so a left-to-right program shows it right to left with its
// parentheses and punctuation in place. Line breaks (CR LF, CR, LF, U+2029)
// stay between the isolates, since a paragraph break ends an isolate.
QString forLeftToRightPrograms(QStringView text);

struct CopyAsEntry {
    const char *objectName;
    const char *label;
    QString (*convert)(QStringView);
};

// The "Copy as" entries of the field's menu, in menu order.
std::span<const CopyAsEntry> copyAsEntries();
// The entry's words in the user's language.
QString copyAsLabel(const CopyAsEntry &entry);
