#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class Dictionary;

// Arabic words as writers build them: clitics (و ف ب ل ك) and the article
// before a stem, attached pronouns after it (وبالمدرسة, كتابهم, مدرستها),
// so that a form is offered without having been counted whole.
namespace ArabicForms {

// Written before a stem, longest first; each one a word starts with is tried.
const QList<QString> &clitics();
// Whether the clitic may go before the stem: the article is not written
// twice, and ل before it makes لل.
bool joins(QStringView clitic, QStringView stem);

struct Formed {
    QString word;
    float use; // the stem's
};
// Words that go on from the prefix as [clitic] stem pronoun, the stem a
// whole word of the dictionary and the pronoun begun or not yet written;
// a teh marbuta is written as teh before the pronoun.
QList<Formed> withPronouns(const Dictionary &dictionary, QStringView prefix, int max);

} // namespace ArabicForms
