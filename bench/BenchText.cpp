/*
 * Appends random words until the text reaches the wanted length, then cuts the excess, so
 * benchmarks get repeatable input.
 */
#include "BenchText.h"

#include <random>

namespace {
// Letters of the keyboard, with a fatha now and then.
const QString kLetters = QStringLiteral(
    "\u0627\u0628\u067E\u062A\u062B\u062C\u0686\u062D\u062E\u062F\u0630\u0631\u0632\u0698\u0633"
    "\u0634\u0635\u0636\u0637\u0638\u0639\u063A\u0641\u0642\u06A9\u06AF\u0644\u0645\u0646\u0648"
    "\u0647\u06CC");
const QChar kFatha(0x064E);
} // namespace

QString makeBenchText(qsizetype length, TextShape shape)
{
    // The seed is fixed, and an added or dropped draw changes the text after it.
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> letter(0, int(kLetters.size()) - 1);
    std::uniform_int_distribution<int> wordLength(2, 7);
    std::uniform_int_distribution<int> paragraphLength(250, 400);
    std::uniform_int_distribution<int> percent(0, 99);

    QString text;
    // The last word adds at most 15 units (a space, 7 letters, 7 marks), so the text never
    // outgrows this.
    text.reserve(length + 16);
    // The loop stops before length + 1, so a single paragraph gets no break.
    qsizetype paragraphEnd = shape == TextShape::Paragraphs ? paragraphLength(rng) : length + 1;
    while (text.size() < length) {
        if (text.size() >= paragraphEnd) {
            text += QStringLiteral("\r\n");
            paragraphEnd = text.size() + paragraphLength(rng);
            continue;
        }
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char(' ');
        for (int i = wordLength(rng); i > 0; --i) {
            text += kLetters.at(letter(rng));
            if (percent(rng) < 10)
                text += kFatha;
        }
    }
    text.truncate(length);
    // A break begun at length - 1 loses its LF above; a letter replaces the CR to keep the length
    // exact.
    if (text.endsWith(QLatin1Char('\r'))) // never cut a break in half
        text[length - 1] = kLetters.at(0);
    return text;
}

const char *shapeName(TextShape shape)
{
    return shape == TextShape::Paragraphs ? "paragraphs" : "single";
}
