#pragma once

#include "ArabicScript.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class DictionaryService;

// What a field's highlighter asks, paragraph by paragraph. Verdicts are
// kept per word, so checking a paragraph again after a key click costs a
// lookup for every word but the one the click touched. One per thread.
class SpellChecker
{
public:
    enum class Verdict { Correct, Misspelt, Unknown };

    explicit SpellChecker(DictionaryService &service);

    // Unknown while a dictionary the word may belong to is loading or
    // missing: such a word is never marked.
    Verdict check(QStringView word);
    QList<ArabicScript::Span> misspelt(QStringView paragraph);
    QStringList suggestions(QStringView word, int max = 7);

    void addToDictionary(QStringView word); // kept in the user's data folder
    void ignore(QStringView word);          // for this session only

private:
    DictionaryService &m_service;
    QSet<QString> m_ignored;     // folded keys
    QHash<QString, bool> m_seen; // word, marks stripped -> correct
};
