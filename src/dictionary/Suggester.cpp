#include "Suggester.h"

#include "ArabicScript.h"

#include <algorithm>

namespace {

// Candidates looked up for one word, about 13 ms on a desktop.
constexpr int suggestBudget = 1500;

const QString persianLetters = QStringLiteral("ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیآئءأؤ");
const QString arabicLetters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوةيىءأإآؤئ");

// Letters readers and typists mix up; tried before any other edit.
const QString confusions[] = {
    QStringLiteral("یيى"), QStringLiteral("کك"), QStringLiteral("هة"), QStringLiteral("اأإآ"),
    QStringLiteral("تةط"), QStringLiteral("زذظض"), QStringLiteral("سصث"), QStringLiteral("حه"),
    QStringLiteral("قغ"), QStringLiteral("ءئؤأ"),
};

} // namespace

Suggester::Suggester(Language language)
    : m_alphabet(language == Language::Persian ? persianLetters : arabicLetters), m_language(language)
{
}

void Suggester::rankByUse(QStringList &words, const std::function<float(const QString &)> &use)
{
    // Forms only the rules derive, and two words run together, after the words listed.
    std::stable_sort(words.begin(), words.end(), [&use](const QString &a, const QString &b) {
        const float ua = a.contains(u' ') ? -2 : use(a);
        const float ub = b.contains(u' ') ? -2 : use(b);
        return ua > ub;
    });
}

QStringList Suggester::byEdits(QStringView word, int max, const Checks &checks) const
{
    const QString w = ArabicScript::stripMarks(word);
    QStringList out;
    if (w.isEmpty() || max <= 0)
        return out;
    const QString plain = ArabicScript::withoutJoiners(w);
    // Like Hunspell, give up on the rarer edits of a long word rather than keep the user waiting.
    int looked = 0;
    auto tryWord = [&](const QString &candidate) {
        if (++looked > suggestBudget)
            return true;
        // A joiner moved is no correction: the word reads the same to spell().
        if (out.size() < max && ArabicScript::withoutJoiners(candidate) != plain && !out.contains(candidate) && checks.spell(candidate))
            out.append(candidate);
        return out.size() >= max;
    };
    const qsizetype n = w.size();
    const QChar zwnj(ArabicScript::zwnj);

    for (qsizetype i = 0; i < n; ++i) {
        for (const QString &group : confusions) {
            if (!group.contains(w[i]))
                continue;
            for (QChar other : group) {
                if (other != w[i] && tryWord(QString(w).replace(i, 1, other)))
                    return out;
            }
        }
    }
    if (m_language == Language::Persian) {
        // spell takes a ZWNJ as optional, so only the list's own spelling counts here.
        for (qsizetype i = 1; i < n && out.size() < max; ++i) {
            if (w[i] == zwnj || w[i - 1] == zwnj || ArabicScript::isNonJoining(w[i - 1].unicode()))
                continue;
            const QString t = QString(w).insert(i, zwnj);
            if (!out.contains(t) && checks.listed(t))
                out.append(t);
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (tryWord(QString(w).remove(i, 1)))
            return out;
    }
    for (qsizetype i = 0; i + 1 < n; ++i) {
        QString t = w;
        std::swap(t[i], t[i + 1]);
        if (tryWord(t))
            return out;
    }
    for (qsizetype i = 0; i < n; ++i) {
        for (QChar c : m_alphabet) {
            if (c != w[i] && tryWord(QString(w).replace(i, 1, c)))
                return out;
        }
    }
    for (qsizetype i = 0; i <= n; ++i) {
        for (QChar c : m_alphabet) {
            if (tryWord(QString(w).insert(i, c)))
                return out;
        }
    }
    // Two words run together.
    for (qsizetype i = 2; i + 2 <= n && looked <= suggestBudget; ++i, ++looked) {
        const QString left = w.left(i);
        const QString right = w.mid(i);
        if (out.size() < max && checks.spell(left) && checks.spell(right)) {
            const QString both = left + u' ' + right;
            if (!out.contains(both))
                out.append(both);
        }
    }
    return out;
}
