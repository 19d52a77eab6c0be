#pragma once

// How the spellings of a Latin word are weighed. A reading's score is the
// cost of the letter rules it took (see SpellingRules), plus or minus these;
// the lowest score comes first. Costs are in the rules' own unit: about 0.1
// for a usual alternative letter, 1 for a rare one.
struct RankingWeights {
    // The walk.
    float maxCost = 4.0f; // a reading dearer than this is given up
    int maxSteps = 40000; // nodes walked per word: bounds the time of an odd input
    float doubledAsTwo = 0.3f; // a doubled consonant written twice, not once with a shadda
    float closedVowelWritten = 0.3f; // an Arabic vowel written before two consonants (it is short)
    float closedVowelLeftOut = -0.1f; // ... and left out, as it mostly is
    float tehBeforeEnding = 0.1f; // a spoken "t" read as a teh marbuta opened before an ending
    float sunLetterArticle = 0.3f; // "assalam": the article before a doubled sun letter
    // A word spelt with three vowels or more writes them for a reason: each
    // vowel of an open syllable read as no letter, past the first, costs
    // this ("sabahan" is صباحا, which reads two of its a's, before سبحان,
    // which reads one).
    float vowelsLeftOut = 0.5f;
    int vowelsLeftOutFrom = 3; // vowels (runs of them) in the word

    // Use in real text (the word-use table), or our own list of everyday
    // words when it is wanted: a listed word gains listedGain, less for a rare one.
    float listedGain = 1.2f;
    float listedRankLoss = 0.6f; // lost over the first listedRanks words of the list
    float listedRanks = 400.0f;
    float useGainFrom = 0.5f; // use below this counts as none
    float useGainPerUnit = 0.12f; // taken off per unit of use (a log of the count)
    float useGainMost = 1.2f; // reached at a use of 10 (about a thousand counted, in the OCR list)
    float useGainPastMost = 0.06f; // per unit past it: the most used words still keep their order
    float unusedLoss = 0.4f; // a word with no use at all...
    float unusedBreadthGain = 0.1f; // ... less this per doubling of the index entries under its key
    float useTieBreak = 0.01f; // of two spellings of one key, the one used more

    // Letters the index does not tell apart at the end of a word.
    float finalAlefMaksuraForI = 0.3f; // a final "i" or "y" is ي (حبيبي), not ى
    float finalHehOrYehForA = 0.3f; // a final spoken "a" is ة or ى (مدرسة), not ه or ي
    float finalAlefMaksuraForShortA = 0.15f; // ى is mostly a long "aa"; a short one is ة more often

    float affixed = 0.3f; // a reading made with an ending or a beginning of ours

    // The user's own writing (the word counts).
    float writtenGainPerDoubling = 0.4f;
    float writtenGainMost = 1.2f;
};
