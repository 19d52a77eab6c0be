#pragma once

#include "Language.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

class DictionaryService;
class SpellingIndex;

// Arabic-script words from their usual Latin spellings ("salam", "7abibi"):
// the spellings a Latin word allows are walked against the dictionary's
// spelling index, so only real words come out, plus the letter-by-letter
// form for names and new words.
class Transliterator
{
public:
    explicit Transliterator(DictionaryService &service);
    ~Transliterator();

    // Up to `max` spellings in Arabic script for a Latin word, best first. The
    // letter-by-letter form is always among them. Until the language's
    // dictionary is loaded, only the letter-by-letter form (the load starts).
    QStringList candidates(Language language, QStringView latin, int max = 9);
    // Remembers that the user chose `chosen` for `latin`; ranks it first next
    // time; kept in the data folder.
    void learn(Language language, QStringView latin, const QString &chosen);

    // ASCII letters, the apostrophe and, in Arabic, the chat digits 2 3 5 6 7 8 9.
    static bool isSpellingChar(Language language, QChar c);
    // ',' -> '،', '?' -> '؟', ';' -> '؛', '%' -> '٪'; other characters as they are.
    static QString punctuation(Language language, QChar c);
    // Each Latin letter or letter group as its usual Arabic-script letter.
    static QString letterByLetter(Language language, QStringView latin);

    // Problems met reading the learned choices (a damaged file set aside).
    QStringList damageReports() const { return m_damage; }
    QString learnedPath() const;

private:
    struct Found;
    void loadLearned();
    // The file's choices; false (noted, set aside) when it is damaged.
    bool readLearned(QHash<QString, QString> &learned);
    // Merged into what other running copies wrote since, under a lock.
    bool saveLearned();
    int frequencyRank(Language language, const QString &word);

    DictionaryService &m_service;
    bool m_learnedLoaded = false;
    QHash<QString, QString> m_learned; // "fa\tsalam" -> the word chosen
    QHash<QString, QString> m_learnedHere; // chosen in this copy, not yet written
    QHash<QString, int> m_common[2];    // common words by their key -> rank
    bool m_commonLoaded[2] = {false, false};
    QStringList m_damage;
};
