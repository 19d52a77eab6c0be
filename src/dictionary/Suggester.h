#pragma once

#include "Language.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Corrections of a misspelt word: the words within one edit, letters readers
// and typists confuse tried first, then a ZWNJ put in (Persian), a letter
// left out, two swapped, one changed, one added, and last two words run
// together. Which words are right is the caller's to say.
class Suggester
{
public:
    struct Checks {
        std::function<bool(const QString &)> spell;  // right as the checker reads it (a ZWNJ optional)
        std::function<bool(const QString &)> listed; // in the list as written (a ZWNJ counts)
    };

    explicit Suggester(Language language = Language::Persian);

    // Up to max words, in the order of the edits. Counted rather than timed,
    // so a busy machine gets the same suggestions as an idle one.
    QStringList byEdits(QStringView word, int max, const Checks &checks) const;
    // The words people use most first; two words run together last.
    static void rankByUse(QStringList &words, const std::function<float(const QString &)> &use);

private:
    QString m_alphabet; // letters tried for edits
    Language m_language;
};
