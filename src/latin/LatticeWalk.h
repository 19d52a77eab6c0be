#pragma once

#include "Language.h"
#include "SpellingIndex.h"

#include <QHash>
#include <QString>
#include <QStringView>

struct RankingWeights;

// The spellings a Latin word allows (the lattice of SpellingRules), walked
// against the dictionary's spelling index so that only the words it holds
// come out, each with the lowest cost it was reached at.
class LatticeWalk
{
public:
    struct Hit {
        float cost;
        int breadth; // index entries under the word's key: how productive it is
        bool affixed; // made with an ending or a beginning
    };

    // `text` is the normalised Latin word; it must outlive the walk.
    LatticeWalk(Language language, const SpellingIndex &index, const RankingWeights &weights, QStringView text);

    // Reads text from `from` on as a word after `before` (letters of a
    // beginning already written, its cost `cost`).
    void walk(qsizetype from, const QString &before, float cost);

    const QHash<QString, Hit> &hits() const { return m_hits; }

private:
    // skipped: the vowels of open syllables read as no letter so far.
    void step(qsizetype pos, SpellingIndex::Range range, float cost, int skipped);
    // Where a word of the index ends before the last letters: those may be an ending.
    void endings(qsizetype pos, SpellingIndex::Range range, float cost);
    void tehMarbutaBeforeEnding(QStringView rest, SpellingIndex::Range range, float cost);
    void add(const QString &word, float cost, int breadth, bool affixed);

    Language m_language;
    const SpellingIndex &m_index;
    const RankingWeights &m_weights;
    QStringView m_text;
    qsizetype m_stemStart = 0;
    QString m_before;
    int m_steps = 0;
    int m_vowels = 0; // runs of vowels in the word after its beginning
    QHash<QString, Hit> m_hits;
};
