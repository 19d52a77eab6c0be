#pragma once

#include "Language.h"
#include "LatticeWalk.h"
#include "LearnedSpellings.h"
#include "RankingWeights.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class Dictionary;
class DictionaryService;

// Arabic-script words from their usual Latin spellings ("salam", "7abibi"):
// the spellings a Latin word allows are walked against the dictionary's
// spelling index (LatticeWalk), so only real words come out, ranked by the
// rules' costs, use in real text and the user's own choices (RankingWeights),
// plus the letter-by-letter form for names and new words.
class Transliterator
{
public:
    explicit Transliterator(DictionaryService &service, const RankingWeights &weights = {});
    ~Transliterator();

    // Up to `max` spellings in Arabic script for a Latin word, best first. The
    // letter-by-letter form is always among them. Until the language's
    // dictionary is loaded, only the letter-by-letter form (the load starts).
    QStringList candidates(Language language, QStringView latin, int max = 9);
    // Remembers that the user chose `chosen` for `latin`; ranks it first next
    // time; kept in the data folder. Returns the choice it replaces, if any.
    QString learn(Language language, QStringView latin, const QString &chosen);
    // Takes a choice back (it was undone), putting `previous` back.
    void forget(Language language, QStringView latin, const QString &chosen, const QString &previous);

    // ASCII letters, the apostrophe and, in Arabic, the chat digits 2 3 5 6 7 8 9.
    static bool isSpellingChar(Language language, QChar c);
    // Whether `c` typed after the Latin letters `pending` goes on with the
    // word: a spelling character, or the hyphen after a beginning that ends
    // in the Arabic article ("al-", "el-", "wal-", "bil-", "lil-").
    static bool continuesWord(Language language, QStringView pending, QChar c);
    // ',' -> '،', '?' -> '؟', ';' -> '؛', '%' -> '٪'; other characters as they are.
    static QString punctuation(Language language, QChar c);
    // Each Latin letter or letter group as its usual Arabic-script letter.
    static QString letterByLetter(Language language, QStringView latin);

    // Problems met reading the learned choices (a damaged file set aside).
    QStringList damageReports() const { return m_learned.damageReports(); }
    QString learnedPath() const { return m_learned.path(); }

private:
    struct Ranked {
        QString word;
        float score;
    };
    // Every reading of the word with its score, best first.
    std::vector<Ranked> rank(Language language, const Dictionary &dictionary, const QString &text,
                             const QHash<QString, LatticeWalk::Hit> &hits);
    int frequencyRank(Language language, const QString &word);

    DictionaryService &m_service;
    const RankingWeights m_weights;
    LearnedSpellings m_learned;
    QHash<QString, int> m_common[2];    // common words by their key -> rank
    bool m_commonLoaded[2] = {false, false};
};
