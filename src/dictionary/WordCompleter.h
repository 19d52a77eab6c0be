#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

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

    explicit WordCompleter(DictionaryService &service);

    QList<Completion> complete(QStringView partial, int max = 5);
    // Counts a finished word for the ranking (not saved at once).
    void noteWritten(QStringView word);

    // The word being written: what lies between the last space (or other
    // non-word character) before the caret and the caret, ZWNJ included.
    static QString partialWordBefore(QStringView text, qsizetype caret);
    static bool isPersianPrefix(QStringView word);

private:
    DictionaryService &m_service;
};
