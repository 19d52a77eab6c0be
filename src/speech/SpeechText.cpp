#include "SpeechText.h"

#include "ScriptChars.h"

#include <optional>

namespace {

bool endsSentence(QChar c)
{
    switch (c.unicode()) {
    case u'.': case u'!': case u'?': case u'\n': case u'\r':
    case 0x061F: // Arabic question mark
    case 0x06D4: // Arabic full stop
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool inWord(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c.unicode() == 0x200C || c.unicode() == 0x200D;
}

bool hasSpeakable(QStringView s)
{
    for (QChar c : s)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

} // namespace

QList<SpeechPiece> speechPieces(QStringView text)
{
    // Words first, each with its guess; a word that could be either language
    // goes with the words around it.
    struct Word {
        qsizetype start, end;
        WordLanguage guess;
    };
    QList<Word> words;
    for (qsizetype i = 0; i < text.size();) {
        if (!inWord(text[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && inWord(text[j]))
            ++j;
        words.append({i, j, guessLanguage(text.sliced(i, j - i))});
        i = j;
    }

    // Undecided text: Arabic when it is vowelled (Persian rarely is), else Persian.
    Language fallback = Language::Persian;
    for (QChar c : text)
        if (ScriptChars::isVowelMark(c.unicode()))
            fallback = Language::Arabic;

    QList<SpeechPiece> pieces;
    qsizetype pieceStart = 0;
    std::optional<Language> current = std::nullopt;
    // An undecided sentence keeps the voice of the one before it.
    Language last = fallback;
    auto close = [&](qsizetype end) {
        const Language lang = current.value_or(last);
        if (end > pieceStart && hasSpeakable(text.sliced(pieceStart, end - pieceStart)))
            pieces.append({pieceStart, end - pieceStart, lang});
        pieceStart = end;
        last = lang;
        current.reset();
    };
    for (const Word &word : words) {
        for (qsizetype k = pieceStart; k < word.start; ++k) {
            if (endsSentence(text[k])) {
                close(k + 1);
                break;
            }
        }
        if (word.guess == WordLanguage::Either)
            continue;
        const Language lang = word.guess == WordLanguage::Persian ? Language::Persian : Language::Arabic;
        // Undecided words before the first decided one go with it.
        if (current && *current != lang)
            close(word.start);
        current = lang;
    }
    close(text.size());
    return pieces;
}
