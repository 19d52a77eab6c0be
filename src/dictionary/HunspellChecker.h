#pragma once

#include "DictionaryFiles.h"

#include <QByteArray>
#include <QString>

#include <memory>

class Hunspell;

// Hunspell over one dictionary, asked in its declared encoding. Reading its
// tables takes seconds. Not safe to share between threads: the caller locks.
class HunspellChecker
{
public:
    HunspellChecker(const DictionaryFiles &files, const QByteArray &encoding);
    ~HunspellChecker();
    HunspellChecker(const HunspellChecker &) = delete;
    HunspellChecker &operator=(const HunspellChecker &) = delete;

    // False also for a word with a letter the encoding cannot hold.
    bool spell(const QString &word);

private:
    std::unique_ptr<Hunspell> m_hunspell;
    QByteArray m_encoding;
    bool m_utf8;
};
