/*
 * Builds the table of how often each word of a language is used. read() opens the resource path()
 * names and hands its bytes to parse(), which takes them line by line: it decodes the word into
 * one shared buffer, normalises it there and adds its count to the entry of that spelling. Lines
 * that normalise alike thus add up. An unopened file and a cancelled run both give an empty table.
 */
#include "WordUseTable.h"

#include "ArabicScript.h"
#include "LineReader.h"
#include "PersianMorphology.h"
#include "Utf8.h"

#include <QFile>

#include <algorithm>
#include <span>
#include <vector>

namespace WordUseTable {

QString path(Language language)
{
    return language == Language::Persian ? QStringLiteral(":/dictionary/use-fa.tsv") : QStringLiteral(":/dictionary/use-ar.tsv");
}

ViewTable<WordUse> parse(QByteArrayView text, Language language, const std::atomic_bool *cancelled)
{
    ViewTable<WordUse> out(std::size_t(text.count('\n')), std::size_t(text.size()) / 2);
    std::vector<QChar> buffer(64);
    const std::span<const QString> prefixes = PersianMorphology::zwnjPrefixes();
    // The Persian verb prefixes, without their ZWNJ.
    std::vector<QString> prefixWords;
    for (const QString &prefix : prefixes)
        prefixWords.push_back(prefix.chopped(1));
    const bool whole = forEachLine(text, cancelled, [&](QByteArrayView line) {
        // word, count, whether OCR-listed
        const qsizetype tab1 = line.indexOf('\t');
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
        // Skips notes, lines with an empty word and lines with fewer or more than three fields;
        // returning true goes on to the next line.
        if (line.startsWith('#') || tab1 <= 0 || tab2 < 0 || line.indexOf('\t', tab2 + 1) >= 0)
            return true;
        // toInt() gives 0 for what is no number, and a negative count is raised to 0, so a bad
        // count cannot lower the sum; the word still gets its entry.
        const int count = std::max(0, line.sliced(tab1 + 1, tab2 - tab1 - 1).toInt());
        const bool ocr = line.sliced(tab2 + 1) == "1";
        // UTF-8 never decodes to more UTF-16 units than it has bytes, so room for tab1 units is
        // enough.
        if (std::size_t(tab1) > buffer.size())
            buffer.resize(std::size_t(tab1));
        qsizetype length = decodeShortUtf8(line.first(tab1), buffer.data());
        if (length < 0) {
            const QString decoded = QString::fromUtf8(line.first(tab1));
            if (std::size_t(decoded.size()) > buffer.size())
                buffer.resize(std::size_t(decoded.size()));
            std::copy(decoded.cbegin(), decoded.cend(), buffer.begin());
            length = decoded.size();
        }
        // Marks and tatweel out, where the word lies: it only gets shorter.
        QChar *const word = buffer.data();
        length = std::remove_if(word, word + length, [](QChar c) { return ArabicScript::isMarkOrTatweel(c.unicode()); }) - word;
        if (language == Language::Persian) { // Arabic letters typed for Persian ones
            for (QChar &c : std::span(word, std::size_t(length)))
                c = QChar(ScriptChars::persianLetter(c.unicode()));
        }
        const QStringView w(word, length);
        WordUse &u = out[w];
        u.add(count, ocr);
        // A Persian verb prefix written with a ZWNJ is used as often as the
        // words it starts, and is completed on its own.
        for (std::size_t k = 0; language == Language::Persian && k < prefixWords.size(); ++k) {
            // A prefix, ZWNJ and stem with count 7 add 7 to the whole word and 7 to the bare
            // prefix; the size check keeps out a prefix with nothing after it.
            if (w.startsWith(prefixes[k]) && w.size() > prefixes[k].size()) {
                out[prefixWords[k]].add(count, ocr);
            }
        }
        return true;
    });
    // Counts from only part of the lines would be too low, so the table is dropped.
    if (!whole)
        return {};
    return out;
}

ViewTable<WordUse> read(Language language, const std::atomic_bool *cancelled)
{
    QFile file(path(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return parse(bytes, language, cancelled);
}

} // namespace WordUseTable
