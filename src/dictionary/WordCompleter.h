#pragma once

#include "Language.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class DictionaryService;

// Completions of the word being written: first the words this user has
// written most, then the dictionary's, the most used in real text first.
// Arabic stems are also offered behind the clitics written before them
// (و ف ب ل ك ال ...), after the words listed, each form checked by Hunspell.
class WordCompleter
{
public:
    struct Completion {
        QString word;
        QChar after; // a space, or a ZWNJ after a Persian prefix such as می
        friend bool operator==(const Completion &, const Completion &) = default;
    };

    // How many the completion strip offers at most (fewer when they do not fit).
    static constexpr int kShown = 7;

    explicit WordCompleter(DictionaryService &service);

    // before: the text before the word (its line will do). When the word
    // could be either language, the language the words before it are
    // written in is offered first. Words often seen after the words before
    // come first; with nothing written of the word, those are the words
    // offered (the next word).
    QList<Completion> complete(QStringView partial, int max = kShown, QStringView before = {});
    // The language being written, until a word shows another (the command
    // line's LANG); otherwise the words before tell.
    void setWriting(Language language) { m_writing = language == Language::Persian ? WordLanguage::Persian : WordLanguage::Arabic; }
    // Off: no words from the words before (to measure what they give).
    void setNextWords(bool on) { m_nextWords = on; }
    // Counts a finished word for the ranking (not saved at once) and, given
    // the text before it, as a word seen after the word before it: for the
    // rest of the session, such words come first where that word comes again.
    void noteWritten(QStringView word, std::optional<QString> before = std::nullopt);
    // Takes back the second count, the word's writing undone.
    void forgetWritten(QStringView word, const QString &before);
    // The language the keyboard writes: it decides where neither the word
    // nor the words before it show one. A keyboard turned to another
    // language is written in from then on, whatever the words written before.
    void setKeyboardLanguage(std::optional<Language> language);

    // The word being written: what lies between the last space (or other
    // non-word character) before the caret and the caret, ZWNJ included.
    static QString partialWordBefore(QStringView text, qsizetype caret);
    static bool isPersianPrefix(QStringView word);
    // The language of the last word before that shows one, Either if none does.
    static WordLanguage languageBefore(QStringView text);

private:
    // The language of the words before: their letters, else, where no
    // keyboard language is set, for words both scripts spell alike
    // (من به خانه), the dictionary that uses them more.
    WordLanguage textLanguage(QStringView before);
    // Words seen after the words before that go on from the prefix (any, when
    // empty): those this user wrote there first, then the table's.
    QStringList following(QStringView prefix, QStringView before, int max);

    DictionaryService &m_service;
    std::optional<Language> m_keyboard;
    WordLanguage m_writing = WordLanguage::Either; // of the last word that showed one
    bool m_nextWords = true;
    // The words written after each word (its key; "^" at a sentence's
    // start) in this session, the most written first; bounded, past which
    // no new pair is kept.
    struct Written {
        QString word, key;
        WordLanguage language;
        int count;
    };
    QHash<QString, std::vector<Written>> m_written;
    qsizetype m_writtenPairs = 0;
    static constexpr qsizetype kWrittenPairsMost = 50000;
    static constexpr qsizetype kWrittenAfterMost = 4096;
};
