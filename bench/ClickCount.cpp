#include "ClickCount.h"

#include "ArabicScript.h"
#include "SoftSpace.h"
#include "WordCompleter.h"

#include <algorithm>

namespace {

// Whether every character of `s` goes before a completion's soft space.
bool givesWay(QStringView s)
{
    for (const char32_t c : s.toUcs4())
        if (softSpaceBefore(c) != SoftSpace::GoesOver)
            return false;
    return true;
}

} // namespace

ClickCount countClicks(WordCompleter &completer, const QString &text, bool learn)
{
    ClickCount count;
    for (const QString &line : text.split(u'\n')) {
        QString before; // the line so far, as the strip sees it
        for (const QString &token : line.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype from = before.size();
            before += token + u' ';
            count.plain += token.size() + 1;
            const auto spans = ArabicScript::words(token);
            if (spans.isEmpty()) {
                count.with += token.size() + 1;
                continue;
            }
            // Signs before the word («, an opening bracket) are typed, then the word.
            const qsizetype lead = spans.first().start;
            const QString word = token.sliced(lead, spans.first().length);
            const qsizetype rest = token.size() - lead - word.size();
            const QString wordBefore = before.first(from) + token.first(lead);
            qsizetype typed = 0;
            double clicks = double(lead);
            bool done = false, ahead = false;
            while (typed < word.size() && !done) {
                bool jumped = false;
                // With nothing typed yet, the strip offers the next words.
                const QStringView partial = QStringView(word).first(typed);
                const QString bare = ArabicScript::stripMarks(partial);
                const auto offered = completer.complete(partial, WordCompleter::kShown, wordBefore);
                // As the strip writes it: marks typed stay where the word goes on.
                const auto asWritten = [&](const QString &c) {
                    return bare != partial && c.startsWith(bare) ? partial.toString() + c.sliced(bare.size()) : c;
                };
                // The word itself, wherever the strip shows it, before a beginning of it.
                if (std::any_of(offered.begin(), offered.end(), [&](const auto &c) { return asWritten(c.word) == word; })) {
                    clicks += 1;
                    done = true;
                }
                for (const auto &c : offered) {
                    if (done)
                        break;
                    const QString w = asWritten(c.word);
                    const QString written = w + c.after;
                    if (c.after != u' ' && written.size() > typed && word.startsWith(written)) {
                        clicks += 1;
                        typed = written.size();
                        jumped = true;
                        break;
                    }
                    // The word goes on past the completion's soft space:
                    // a ZWNJ takes its place, marks go before it.
                    if (c.after == u' ' && w.size() > typed && word.startsWith(w)) {
                        const QStringView more = QStringView(word).sliced(w.size());
                        if (more.front() == QChar(ArabicScript::zwnj)) {
                            clicks += 2;
                            typed = w.size() + 1;
                            jumped = true;
                            break;
                        }
                        if (givesWay(more)) {
                            clicks += 1 + more.size();
                            done = true;
                            break;
                        }
                    }
                }
                ahead = ahead || ((done || jumped) && partial.isEmpty());
                if (!done && !jumped) {
                    clicks += 1;
                    ++typed;
                }
            }
            // After a completion, signs that end a word go before its soft
            // space; anything else needs the space taken back, then its own.
            const bool overSpace = givesWay(QStringView(token).sliced(lead + word.size()));
            const double cost = clicks + (done ? (rest && !overSpace ? 1 + rest + 1 : rest) : rest + 1);
            count.with += cost;
            if (ahead)
                count.ahead += double(token.size() + 1) - cost;
            if (learn)
                completer.noteWritten(word, wordBefore);
        }
        count.plain += 1; // the line break
        count.with += 1;
    }
    return count;
}
